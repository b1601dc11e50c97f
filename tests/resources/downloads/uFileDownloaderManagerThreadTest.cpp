// The file-downloader manager thread's list, driven through its direct calls and
// commands without starting the thread: the Chromium downloads' reports and
// logins against a recording callback, the commands that name a row by its
// download ID, the removals and the shutdown, and the 48-bit counts of the posted
// reports; the record of the unfinished downloads' part files, whose leftovers the
// thread removes when it starts.
#include "resources/downloads/uFileDownloaderManagerThread.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "foundation/GlobalLookupListsForTests.h"
#include "platform/win/Messages.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uFileDownloaderManagerOwner.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "resources/downloads/uUnfinishedDownloads.h"

namespace {

// The service object's side, recording what the thread asked.
class TOwnerDouble final : public IFileDownloaderManagerOwner {
 public:
  void NextStatus(unsigned aInitThread, bool aOK) override { Reports.emplace_back(aInitThread, aOK); }
  bool DownloaderList_GetNextPending(TDownloaderListItem& aDstItem) override {
    if (Pending.empty()) return false;
    const bool Copied = Pending.front()->CopyToDownloaderListItem(&aDstItem);
    Pending.erase(Pending.begin());
    return Copied;
  }
  void DownloaderList_DownloadEnded(quint16 aItemID, int aStatus) override { Ended.emplace_back(aItemID, aStatus); }
  void StartDownload(const QString& aURL) override { Started.append(aURL); }
  void SendUpdateFDItemCount(int aCount) override { Counts.push_back(aCount); }
  IFileDownloaderOwner* FileDownloaderOwner() override { return nullptr; }

  std::vector<std::unique_ptr<TDownloaderListItem>> Pending;
  std::vector<std::pair<unsigned, bool>> Reports;
  std::vector<std::pair<quint16, int>> Ended;
  QStringList Started;
  std::vector<int> Counts;
};

// The engine's callback of one download, recording what it was told.
class TCallbackDouble final : public ICefDownloadItemCallback {
 public:
  void Cancel() override { Calls.append(QStringLiteral("cancel")); }
  void Pause() override { Calls.append(QStringLiteral("pause")); }
  void Resume() override { Calls.append(QStringLiteral("resume")); }
  QStringList Calls;
};

TCEFDownloadReport Report(quint32 aID, qint64 aReceived, qint64 aTotal, int aPercent) {
  TCEFDownloadReport Result;
  Result.ID = aID;
  Result.URL = QStringLiteral("https://files.example.test/a.zip");
  Result.OriginalURL = QStringLiteral("https://example.test/get?a");
  Result.RecBytes = aReceived;
  Result.TotalBytes = aTotal;
  Result.Percent = aPercent;
  Result.IsValid = true;
  Result.IsInProgress = true;
  return Result;
}

class FileDownloaderManagerThread : public testing::Test {
 protected:
  // The scheme table gives addresses their scheme and default port.
  void SetUp() override { EnsureGlobalLookupLists(); }
  // A Chromium tab's download with Chromium ID aCEFID; its download ID is aID.
  void AddCEF(quint16 aID, quint32 aCEFID, const QString& aURI, int aType = DOWNLOAD_ITEM_CHROMIUM_BROWSER) {
    Thread.AddCEFDownloadItem(aID, 3, aCEFID, aURI, QStringLiteral("a.zip"), QStringLiteral("/d/a.zip"),
                              QStringLiteral("/d"), aType);
  }
  TDownloaderThreadInfo Row(int aIndex) {
    TDownloaderThreadInfo Info;
    EXPECT_TRUE(Thread.GetItem(aIndex, Info)) << aIndex;
    return Info;
  }
  // A report that hands the row its engine callback.
  std::shared_ptr<TCallbackDouble> GiveCallback(quint32 aCEFID) {
    auto Callback = std::make_shared<TCallbackDouble>();
    QString Name;
    EXPECT_FALSE(Thread.UpdateCEFDownloadItem(Report(aCEFID, 10, 100, 10), Callback, Name));
    return Callback;
  }

  TOwnerDouble Owner;
  TFileDownloaderManagerThread Thread{&Owner};
};

}  // namespace

TEST(FileDownloaderCounts, A48BitCountTravelsBesideTheIDAndComesBackWhole) {
  struct TCase {
    quint16 ID;
    qint64 Count;
    win::WPARAM WParam;
    win::LPARAM LParam;
  };
  for (const TCase& Case : {TCase{5, 0x123456789LL, 0x00050001u, 0x23456789},
                            TCase{0xFFFE, 0xFFFFFFFFFFFFLL, 0xFFFEFFFFu, static_cast<win::LPARAM>(0xFFFFFFFFu)},
                            TCase{0, 0, 0, 0}, TCase{1, 4096, 0x00010000u, 4096}}) {
    win::WPARAM WParam = 0;
    win::LPARAM LParam = 0;
    TFileDownloaderManagerThread::PackWorkCount(Case.ID, Case.Count, WParam, LParam);
    EXPECT_EQ(WParam, Case.WParam) << Case.Count;
    EXPECT_EQ(static_cast<quint32>(LParam), static_cast<quint32>(Case.LParam)) << Case.Count;
    quint16 ID = 0;
    qint64 Count = -1;
    TFileDownloaderManagerThread::UnpackWorkCount(WParam, LParam, ID, Count);
    EXPECT_EQ(ID, Case.ID);
    EXPECT_EQ(Count, Case.Count);
  }
}

TEST_F(FileDownloaderManagerThread, ANewRowStartsRunningWithNoCountsAndTellsTheWindow) {
  EXPECT_EQ(Thread.Status(), 1) << "created, not running";
  AddCEF(7, 70, QStringLiteral("https://example.test/a.zip"));
  AddCEF(8, 80, QStringLiteral("https://example.test/b.zip"));
  EXPECT_EQ(Owner.Counts, (std::vector<int>{1, 2}));
  const TDownloaderThreadInfo First = Row(0);
  EXPECT_EQ(First.ID, 7);
  EXPECT_EQ(First.Status, DOWNLOAD_ROW_RUNNING);
  EXPECT_EQ(First.WorkCount, -1);
  EXPECT_EQ(First.WorkCountMax, -1);
  EXPECT_TRUE(First.Downloading);
  EXPECT_GT(First.StartTime, 0);
  EXPECT_EQ(Row(1).ThreadCounter, First.ThreadCounter + 1);
  TDownloaderThreadInfo Outside;
  EXPECT_FALSE(Thread.GetItem(2, Outside));
  EXPECT_EQ(Thread.SearchItem(QStringLiteral("https://example.test/b.zip")), 1);
  EXPECT_EQ(Thread.SearchItem(QStringLiteral("https://EXAMPLE.test/b.zip")), -1) << "exact";
}

TEST_F(FileDownloaderManagerThread, ChromiumReportsCompleteARowOnceAndKeepItsLatestCallback) {
  AddCEF(1, 10, QStringLiteral("https://example.test/get?a"));
  QString Name = QStringLiteral("left over");
  EXPECT_FALSE(Thread.UpdateCEFDownloadItem(Report(99, 1, 2, 50), nullptr, Name)) << "no row has that Chromium ID";
  EXPECT_TRUE(Name.isEmpty());

  // Progress keeps the callback; the row takes the report's addresses and counts.
  const std::shared_ptr<TCallbackDouble> Callback = GiveCallback(10);
  TDownloaderThreadInfo Info = Row(0);
  EXPECT_EQ(Info.URI, QStringLiteral("https://files.example.test/a.zip"));
  EXPECT_EQ(Info.WorkCount, 10);
  EXPECT_EQ(Info.WorkCountMax, 100);
  EXPECT_TRUE(Thread.CEFDownloadItemExists(QStringLiteral("HTTPS://EXAMPLE.TEST/GET?A"))) << "letter case ignored";

  // 100 % with no size ever reported: what arrived is the size; only the first
  // such report completes the row.
  TCEFDownloadReport Done = Report(10, 5000, -1, 100);
  EXPECT_TRUE(Thread.UpdateCEFDownloadItem(Done, nullptr, Name));
  EXPECT_EQ(Name, QStringLiteral("a.zip"));
  Info = Row(0);
  EXPECT_EQ(Info.Status, DOWNLOAD_ROW_FINISHED);
  EXPECT_EQ(Info.WorkCountMax, 5000);
  EXPECT_FALSE(Info.Downloading);
  EXPECT_FALSE(Thread.UpdateCEFDownloadItem(Done, nullptr, Name)) << "a repeated report answers false";
  EXPECT_FALSE(Thread.HasActiveDownloads());
  EXPECT_EQ(Thread.ActiveDownloads(), 1) << "finished rows count too";

  // The callback was released with the completion: a cancel reaches nobody.
  Thread.CancelItem(1);
  EXPECT_TRUE(Callback->Calls.isEmpty());
  EXPECT_EQ(Row(0).Status, DOWNLOAD_ROW_FINISHED);

  // An invalid report leaves a finished row finished.
  TCEFDownloadReport Invalid = Report(10, 5000, 5000, 100);
  Invalid.IsValid = false;
  EXPECT_FALSE(Thread.UpdateCEFDownloadItem(Invalid, nullptr, Name));
  EXPECT_EQ(Row(0).Status, DOWNLOAD_ROW_FINISHED);
}

TEST_F(FileDownloaderManagerThread, ReportsEndRowsAsTheyTell) {
  struct TCase {
    const char* Name;
    TCEFDownloadReport Report;
    bool Result;
    int Status;
  };
  TCEFDownloadReport Cancelled = Report(1, 10, 100, 10);
  Cancelled.IsCanceled = true;
  TCEFDownloadReport Invalid = Report(1, 10, 100, 10);
  Invalid.IsValid = false;
  TCEFDownloadReport Complete = Report(1, 10, 100, 10);
  Complete.IsComplete = true;
  const TCase Cases[] = {
      {"cancelled", Cancelled, false, DOWNLOAD_ROW_CANCELLED},
      {"invalid while running", Invalid, false, DOWNLOAD_ROW_ERROR},
      {"all bytes of a known size", Report(1, 100, 100, 99), true, DOWNLOAD_ROW_FINISHED},
      {"the engine says complete", Complete, true, DOWNLOAD_ROW_FINISHED},
      {"zero of zero is no completion", Report(1, 0, 0, 0), false, DOWNLOAD_ROW_RUNNING},
      {"progress", Report(1, 50, 100, 50), false, DOWNLOAD_ROW_RUNNING},
  };
  for (const TCase& Case : Cases) {
    TFileDownloaderManagerThread Fresh(&Owner);
    Fresh.AddCEFDownloadItem(4, 0, 1, QStringLiteral("https://example.test/x"), QStringLiteral("x"),
                             QStringLiteral("/d/x"), QStringLiteral("/d"), DOWNLOAD_ITEM_CHROMIUM);
    QString Name;
    EXPECT_EQ(Fresh.UpdateCEFDownloadItem(Case.Report, nullptr, Name), Case.Result) << Case.Name;
    TDownloaderThreadInfo Info;
    ASSERT_TRUE(Fresh.GetItem(0, Info));
    EXPECT_EQ(Info.Status, Case.Status) << Case.Name;
  }
}

TEST_F(FileDownloaderManagerThread, LoginsGoOnlyToDownloadsOfTheSameProtectionSpace) {
  const QString Challenged = QStringLiteral("https://files.example.test/private/a.zip");
  struct TRowCase {
    const char* Name;
    const char* URI;
    qint64 Received;  // -1: none reported
    int Type;
    bool Marked;
  };
  const TRowCase Rows[] = {
      {"the challenged address itself, bytes received", "https://files.example.test/private/a.zip", 100,
       DOWNLOAD_ITEM_CHROMIUM_BROWSER, true},
      {"same scheme, host and port, nothing received", "https://files.example.test/other/b.zip", -1,
       DOWNLOAD_ITEM_CHROMIUM, true},
      {"same space, host in other letter case", "https://FILES.example.test/c.zip", -1, DOWNLOAD_ITEM_CHROMIUM, true},
      {"same space but bytes received", "https://files.example.test/d.zip", 10, DOWNLOAD_ITEM_CHROMIUM, false},
      {"the parent domain", "https://example.test/e.zip", -1, DOWNLOAD_ITEM_CHROMIUM, false},
      {"a subdomain", "https://cdn.files.example.test/f.zip", -1, DOWNLOAD_ITEM_CHROMIUM, false},
      {"another port", "https://files.example.test:8443/g.zip", -1, DOWNLOAD_ITEM_CHROMIUM, false},
      {"another scheme", "http://files.example.test/h.zip", -1, DOWNLOAD_ITEM_CHROMIUM, false},
  };
  quint32 CEFID = 100;
  for (const TRowCase& Case : Rows) {
    AddCEF(static_cast<quint16>(CEFID), CEFID, QString::fromLatin1(Case.URI), Case.Type);
    if (Case.Received >= 0) {
      TCEFDownloadReport Progress = Report(CEFID, Case.Received, 1000, 10);
      Progress.URL = QString::fromLatin1(Case.URI);
      QString Name;
      EXPECT_FALSE(Thread.UpdateCEFDownloadItem(Progress, nullptr, Name));
    }
    ++CEFID;
  }
  Thread.SetCEFAuthData(Challenged, QStringLiteral("files.example.test"), QStringLiteral("Staff"),
                        QStringLiteral("ann"), QStringLiteral("pw"));
  for (int I = 0; I < static_cast<int>(std::size(Rows)); ++I)
    EXPECT_EQ(Row(I).Status == DOWNLOAD_ROW_WAITING_LOGIN, Rows[I].Marked) << Rows[I].Name;
  EXPECT_TRUE(Thread.CheckCEFAuthData(QStringLiteral("files.example.test"), QStringLiteral("Staff"),
                                      QStringLiteral("ann"), QStringLiteral("pw")));
  EXPECT_FALSE(Thread.CheckCEFAuthData(QStringLiteral("files.example.test"), QStringLiteral("Staff"),
                                       QStringLiteral("ann"), QStringLiteral("PW")))
      << "credentials compare exactly";

  // New credentials for the same realm and space, none for another realm.
  Thread.UpdateCEFAuthData(QStringLiteral("https://files.example.test/login"), QStringLiteral("files.example.test"),
                           QStringLiteral("Guests"), QStringLiteral("eve"), QStringLiteral("x"));
  EXPECT_FALSE(Thread.CheckCEFAuthData(QStringLiteral("files.example.test"), QStringLiteral("Guests"),
                                       QStringLiteral("eve"), QStringLiteral("x")));
  Thread.UpdateCEFAuthData(QStringLiteral("https://files.example.test/login"), QStringLiteral("files.example.test"),
                           QStringLiteral("Staff"), QStringLiteral("bob"), QStringLiteral("pw2"));
  EXPECT_TRUE(Thread.CheckCEFAuthData(QStringLiteral("files.example.test"), QStringLiteral("Staff"),
                                      QStringLiteral("bob"), QStringLiteral("pw2")));
  EXPECT_FALSE(Thread.CheckCEFAuthData(QStringLiteral("files.example.test"), QStringLiteral("Staff"),
                                       QStringLiteral("ann"), QStringLiteral("pw")));

  // The login given: the waiting rows of that host and realm run on.
  Thread.ResumeDownloads(QStringLiteral("files.example.test"), QStringLiteral("Other"));
  EXPECT_EQ(Row(0).Status, DOWNLOAD_ROW_WAITING_LOGIN) << "another realm resumes nothing";
  Thread.SetProcessingStatus(QStringLiteral("files.example.test"), QStringLiteral("Staff"));
  for (int I = 0; I < static_cast<int>(std::size(Rows)); ++I) EXPECT_EQ(Row(I).Status, DOWNLOAD_ROW_RUNNING) << I;

  // A failed request fails the active rows of its address only.
  Thread.SetProcessingError(QStringLiteral("https://example.test/e.zip"));
  EXPECT_EQ(Row(4).Status, DOWNLOAD_ROW_ERROR);
  EXPECT_EQ(Row(5).Status, DOWNLOAD_ROW_RUNNING);
}

TEST_F(FileDownloaderManagerThread, PauseAndResumeDriveOnlyChromiumDownloads) {
  AddCEF(1, 10, QStringLiteral("https://example.test/a.zip"));
  const std::shared_ptr<TCallbackDouble> Callback = GiveCallback(10);
  Thread.PauseItem(1);
  EXPECT_FALSE(Row(0).Downloading);
  Thread.ResumeItem(1);
  EXPECT_TRUE(Row(0).Downloading);
  EXPECT_EQ(Callback->Calls, (QStringList{QStringLiteral("pause"), QStringLiteral("resume")}));

  // A row of the program's own downloader is neither paused nor resumed.
  auto Entry = std::make_unique<TDownloaderListItem>(2, QStringLiteral("https://example.test/b.zip"),
                                                     QStringLiteral("b.zip"), QStringLiteral("/d"), false,
                                                     DOWNLOAD_ITEM_CHROMIUM);
  Owner.Pending.push_back(std::move(Entry));
  Thread.StartPendingDownloads();
  EXPECT_EQ(Owner.Started, QStringList{QStringLiteral("https://example.test/b.zip")})
      << "the main module's browser carries out an entry of item type 1";
  Thread.PauseItem(2);
  EXPECT_TRUE(Row(1).Downloading) << "no callback yet: nothing to pause";
}

TEST_F(FileDownloaderManagerThread, CommandsHitTheirDownloadAfterARemovalInBetween) {
  for (quint16 ID : {11, 12, 13}) AddCEF(ID, ID, QStringLiteral("https://example.test/%1").arg(ID));
  std::vector<std::shared_ptr<TCallbackDouble>> Callbacks;
  for (quint32 ID : {11u, 12u, 13u}) Callbacks.push_back(GiveCallback(ID));
  QString Name;
  ASSERT_TRUE(Thread.UpdateCEFDownloadItem(Report(11, 100, 100, 100), nullptr, Name));

  // The window read row 2 (ID 13) and asked to cancel it; a "remove finished"
  // came first, so row 2 no longer exists and row 1 is ID 13 now.
  Thread.RemoveFinishedItems();
  EXPECT_EQ(Thread.ActiveDownloads(), 2);
  EXPECT_EQ(Owner.Ended, (std::vector<std::pair<quint16, int>>{{11, DOWNLOAD_ROW_UNLISTED}}));
  Thread.CancelItem(13);
  EXPECT_EQ(Callbacks[2]->Calls, QStringList{QStringLiteral("cancel")});
  EXPECT_TRUE(Callbacks[1]->Calls.isEmpty());
  EXPECT_EQ(Row(1).ID, 13);
  EXPECT_EQ(Row(1).Status, DOWNLOAD_ROW_CANCELLED);

  // Removing one row by ID cancels an unfinished engine download first.
  Thread.RemoveDownloadItem(12);
  EXPECT_EQ(Callbacks[1]->Calls, QStringList{QStringLiteral("cancel")});
  EXPECT_EQ(Thread.ActiveDownloads(), 1);
  EXPECT_EQ(Row(0).ID, 13);

  // Commands for IDs no row has change nothing; the count goes out all the same.
  const std::size_t Counts = Owner.Counts.size();
  Thread.RemoveDownloadItem(500);
  Thread.CancelItem(500);
  Thread.RemoveFinishedItems();
  EXPECT_EQ(Owner.Counts.size(), Counts + 2);
  EXPECT_EQ(Owner.Counts.back(), 0) << "the cancelled row was finished with";
}

TEST_F(FileDownloaderManagerThread, ReportsOfTheOwnDownloaderSetStatusCountsAndEnd) {
  AddCEF(21, 0, QStringLiteral("https://example.test/a"), DOWNLOAD_ITEM_OWN_THREAD);
  Thread.SetWorkCountMax(21, 0x123456789LL);
  Thread.SetWorkCount(21, 77);
  EXPECT_EQ(Row(0).WorkCount, 77);
  Thread.SetDownloadStatus(21, DOWNLOAD_ROW_WAITING_LOGIN);
  EXPECT_TRUE(Thread.HasActiveDownloads());
  EXPECT_TRUE(Owner.Ended.empty()) << "waiting for a login is no end";
  Thread.SetDownloadStatus(21, DOWNLOAD_ROW_FINISHED);
  const TDownloaderThreadInfo Info = Row(0);
  EXPECT_EQ(Info.Status, DOWNLOAD_ROW_FINISHED);
  EXPECT_EQ(Info.WorkCount, 0x123456789LL) << "a finished row counts its whole size";
  EXPECT_EQ(Owner.Ended, (std::vector<std::pair<quint16, int>>{{21, DOWNLOAD_ROW_FINISHED}}));
  EXPECT_FALSE(Thread.HasActiveDownloads());
}

TEST_F(FileDownloaderManagerThread, AfterShutdownTheListIsGoneAndNothingIsListed) {
  AddCEF(1, 10, QStringLiteral("https://example.test/a.zip"));
  const std::shared_ptr<TCallbackDouble> Callback = GiveCallback(10);
  Thread.QuitAllChildThreads();
  EXPECT_TRUE(Callback->Calls.isEmpty()) << "a hard stop ends downloader threads, not engine downloads";
  EXPECT_EQ(Thread.ActiveDownloads(), 0);
  AddCEF(2, 20, QStringLiteral("https://example.test/b.zip"));
  EXPECT_EQ(Thread.ActiveDownloads(), 0);
  TDownloaderThreadInfo Info;
  EXPECT_FALSE(Thread.GetItem(0, Info));
  QString Path;
  EXPECT_FALSE(Thread.SearchCEFDownloadItem(QStringLiteral("https://example.test/b.zip"), QString(), 20, Path));
}

TEST_F(FileDownloaderManagerThread, ABrowserDownloadIsFoundByEitherAddressAndTakesItsChromiumID) {
  auto Entry = std::make_unique<TDownloaderListItem>(5, QStringLiteral("https://example.test/start"),
                                                     QStringLiteral("s.bin"), QStringLiteral("/d/"), false,
                                                     DOWNLOAD_ITEM_CHROMIUM);
  Owner.Pending.push_back(std::move(Entry));
  Thread.StartPendingDownloads();
  QString Path;
  EXPECT_FALSE(Thread.SearchCEFDownloadItem(QStringLiteral("https://example.test/other"), QString(), 9, Path));
  ASSERT_TRUE(Thread.SearchCEFDownloadItem(QStringLiteral("https://cdn.example.test/s.bin"),
                                           QStringLiteral("https://example.test/start"), 9, Path));
  EXPECT_EQ(Path, QStringLiteral("/d/s.bin"));
  QString Name;
  EXPECT_FALSE(Thread.UpdateCEFDownloadItem(Report(9, 1, 10, 10), nullptr, Name));
  EXPECT_EQ(Name, QStringLiteral("s.bin")) << "the report found the row by its new Chromium ID";
}

namespace {

QStringList RecordLines(const QString& aRecord) {
  QFile File(aRecord);
  return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                        : QStringList();
}

bool Write(const QString& aPath, const QByteArray& aBytes, QIODevice::OpenMode aMode = QIODevice::WriteOnly) {
  QFile File(aPath);
  return File.open(aMode) && File.write(aBytes) == aBytes.size();
}

}  // namespace

// A run records the part file of each row until the row finishes; killed, it leaves
// the record of its unfinished ones, and the next start removes those part files,
// and nothing else: not a file of the user's with the same ending, not what a record
// edited by hand names beside them (no other file, no link), and no row's of the run.
TEST(UnfinishedDownloads, TheNextStartRemovesThePartFilesOfTheRowsLeftUnfinishedOnly) {
  EnsureGlobalLookupLists();
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QString Downloads = Folder.path() + QStringLiteral("/Downloads");
  ASSERT_TRUE(QDir().mkpath(Downloads));
  const QString Record = Folder.path() + QStringLiteral("/data/unfinished-downloads.txt");
  const auto In = [&](const char* aName) { return Downloads + u'/' + QLatin1String(aName); };
  const auto List = [&](TFileDownloaderManagerThread& aThread, quint16 aID, const char* aName, int aType) {
    aThread.AddCEFDownloadItem(aID, 3, aID * 10u, QStringLiteral("https://example.test/") + QLatin1String(aName),
                               QLatin1String(aName), In(aName), Downloads, aType);
    ASSERT_TRUE(Write(DownloadPartPath(In(aName)), "part"));
  };
  {
    TOwnerDouble Owner;
    TFileDownloaderManagerThread Before(&Owner, Record);
    List(Before, 1, "engine.bin", DOWNLOAD_ITEM_CHROMIUM_BROWSER);
    List(Before, 2, "own.bin", DOWNLOAD_ITEM_OWN_THREAD);
    List(Before, 3, "done.bin", DOWNLOAD_ITEM_CHROMIUM_BROWSER);
    List(Before, 4, "mine.bin", DOWNLOAD_ITEM_OWN_THREAD);
    EXPECT_EQ(RecordLines(Record).size(), 4);
    // Two finish: their writers gave the part files the targets' names.
    ASSERT_TRUE(QFile::rename(DownloadPartPath(In("done.bin")), In("done.bin")));
    QString Name;
    EXPECT_TRUE(Before.UpdateCEFDownloadItem(Report(30, 100, 100, 100), nullptr, Name));
    ASSERT_TRUE(QFile::rename(DownloadPartPath(In("mine.bin")), In("mine.bin")));
    Before.SetDownloadStatus(4, DOWNLOAD_ROW_FINISHED);
    // One fails: its part file stays until the next start.
    Before.SetDownloadStatus(2, DOWNLOAD_ROW_ERROR);
    EXPECT_EQ(RecordLines(Record), (QStringList{DownloadPartPath(In("engine.bin")), DownloadPartPath(In("own.bin"))}));
  }
  // Beside them: a file of the user's, and lines no run of ours writes.
  ASSERT_TRUE(Write(In("notes.download"), "the user's"));
  ASSERT_TRUE(Write(In("keep.txt"), "kept"));
  ASSERT_TRUE(QFile::link(In("notes.download"), In("link.download")));
  ASSERT_TRUE(Write(Record, (In("keep.txt") + u'\n' + In("link.download") + QStringLiteral("\nrelative.download\n")).toUtf8(),
                    QIODevice::Append));

  TOwnerDouble Owner;
  TFileDownloaderManagerThread Next(&Owner, Record);
  // A row listed before the thread ran writes its part file already.
  List(Next, 5, "early.bin", DOWNLOAD_ITEM_CHROMIUM_BROWSER);
  Next.Start();
  ASSERT_TRUE(win::RunUntil([&] { return Next.Status() == THREAD_STATUS_IDLE; }, 10000));
  EXPECT_FALSE(QFileInfo::exists(DownloadPartPath(In("engine.bin"))));
  EXPECT_FALSE(QFileInfo::exists(DownloadPartPath(In("own.bin"))));
  EXPECT_TRUE(QFileInfo::exists(In("done.bin")));
  EXPECT_TRUE(QFileInfo::exists(In("mine.bin")));
  EXPECT_TRUE(QFileInfo::exists(In("notes.download")));
  EXPECT_TRUE(QFileInfo::exists(In("keep.txt")));
  EXPECT_TRUE(QFileInfo(In("link.download")).isSymLink());
  EXPECT_TRUE(QFileInfo::exists(DownloadPartPath(In("early.bin"))));
  EXPECT_EQ(RecordLines(Record), QStringList{DownloadPartPath(In("early.bin"))}) << "only this run's row is recorded";
}

// The user's downloads through the service object and its real file-downloader
// manager thread: downloads from loopback nginx and data: addresses into a
// temporary downloads folder, the rows and their 48-bit counts, the commands of
// the downloads window by row, the file names a download gets, the external
// download manager (a script that writes down its arguments), the question before
// a finished download is opened, the save dialog, and the list under several
// threads at once; a first download into a folder not made yet, and its part file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <semaphore>
#include <thread>
#include <vector>

#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "platform/win/Shell.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uFileDownloaderManagerOwner.h"
#include "resources/downloads/uFileDownloaderManagerThread.h"
#include "service/manager/uDownloadManager.h"
#include "support/NginxServer.h"

namespace {

constexpr int kPatienceMs = 20000;

QByteArray RandomBytes(qsizetype aSize) {
  QByteArray Bytes(aSize, Qt::Uninitialized);
  QRandomGenerator Generator(7);
  for (qsizetype I = 0; I < aSize; ++I) Bytes[I] = static_cast<char>(Generator.bounded(256));
  return Bytes;
}

QByteArray ReadAll(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// A script that writes its argument count and then each argument on a line of
// its own into aRecord.
bool WriteRecordingScript(const QString& aPath, const QString& aRecord) {
  const QByteArray Body = "#!/bin/sh\n{ printf '%s\\n' \"$#\"; for A in \"$@\"; do printf '%s\\n' \"$A\"; done; } >> '" +
                          QFile::encodeName(aRecord) + "'\n";
  return WriteTextFile(aPath, Body) &&
         QFile::setPermissions(aPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

class UserDownloads : public testing::Test {
 protected:
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    ASSERT_TRUE(Folder.isValid());
    ASSERT_TRUE(QDir().mkpath(Target()));
    SetDialogService(Questions);
    Manager = std::make_unique<TDownloadManager>(&Owner);
    Manager->SetDownloadFormViewer(std::make_unique<TDownloadFormViewerDouble>(WindowLog));
    Manager->StartThread(TManagedThread::FileDownloaderManager);
    // The bit comes from the thread itself, once its queue exists.
    ASSERT_TRUE(win::RunUntil(
        [&] { return (Manager->InitializedThreads() & DM_STATUS_FILEDOWNLOADER_READY) != 0; }, kPatienceMs));
    for (unsigned Bit = 1; Bit <= DM_STATUS_ALL_READY; Bit <<= 1) {
      if (Bit != DM_STATUS_FILEDOWNLOADER_READY) Manager->NextStatus(Bit, true);
    }
    ASSERT_TRUE(win::RunUntil([&] { return Manager->Status() == DM_STATUS_RUNNING; }, kPatienceMs));
    Manager->SetDownloadsDir(Target());
    ASSERT_EQ(Manager->DownloadsDir(), Target());
  }
  void TearDown() override {
    Manager.reset();
    win::SetShellOpener({});
    SetDialogService(nullptr);
    if (Nginx) {
      EXPECT_TRUE(Nginx->Stop());
    }
  }
  QString Target() const { return Folder.path() + QStringLiteral("/downloads"); }
  QString Saved(const QString& aName) const { return Target() + u'/' + aName; }
  void StartNginx() {
    Nginx = std::make_unique<TNginxServer>(Folder.path() + QStringLiteral("/nginx"));
    ASSERT_TRUE(WriteTextFile(Nginx->DocumentRoot() + QStringLiteral("/big.bin"), Big));
    ASSERT_TRUE(WriteTextFile(Nginx->DocumentRoot() + QStringLiteral("/mid.bin"), Big.left(512 * 1024)));
    ASSERT_TRUE(WriteTextFile(Nginx->DocumentRoot() + QStringLiteral("/small.txt"), "a small file\n"));
    ASSERT_TRUE(WriteTextFile(Nginx->DocumentRoot() + QStringLiteral("/report.pdf"), "%PDF-1.4\n%%EOF\n"));
    ASSERT_TRUE(WriteTextFile(Nginx->DocumentRoot() + QStringLiteral("/setup.sh"), "#!/bin/sh\necho hello\n"));
    ASSERT_TRUE(Nginx->Start()) << Nginx->Error().toStdString();
  }
  TDownloaderThreadInfo Row(int aIndex) {
    TDownloaderThreadInfo Info;
    Info.Status = DOWNLOAD_ROW_UNLISTED;
    (void)Manager->FileDownloader_GetItem(aIndex, Info);
    return Info;
  }
  // The index of the row that saves into aName; -1 for none.
  int RowOf(const QString& aName) {
    for (int I = 0; I < Manager->ActiveDownloads(); ++I) {
      if (Row(I).FileName == aName) return I;
    }
    return -1;
  }
  bool WaitForRow(const QString& aName, int aStatus, int aTimeoutMs = kPatienceMs) {
    return win::RunUntil(
        [&] {
          const int Index = RowOf(aName);
          return Index >= 0 && Row(Index).Status == aStatus;
        },
        static_cast<win::DWORD>(aTimeoutMs));
  }
  // The main thread keeps serving the service object's window meanwhile.
  static void Pump(int aMs) { win::RunUntil([] { return false; }, static_cast<win::DWORD>(aMs)); }

  QTemporaryDir Folder;
  TPrivateDataFolders Data;
  std::shared_ptr<TTestDialogService> Questions = std::make_shared<TTestDialogService>();
  std::shared_ptr<TCallLog> WindowLog = std::make_shared<TCallLog>();
  TMainModuleDouble Owner;
  std::unique_ptr<TDownloadManager> Manager;
  std::unique_ptr<TNginxServer> Nginx;
  const QByteArray Big = RandomBytes(3 * 1024 * 1024);
};

}  // namespace

TEST_F(UserDownloads, ADownloadFromTheServerLandsInTheDownloadsFolderAndItsRowCountsItsBytes) {
  StartNginx();
  Manager->DownloaderList_AddPendingDownload(Nginx->Url(QStringLiteral("/big.bin")), false, DOWNLOAD_ITEM_OWN_THREAD);
  ASSERT_TRUE(WaitForRow(QStringLiteral("big.bin"), DOWNLOAD_ROW_FINISHED)) << Row(0).LastError.toStdString();
  EXPECT_EQ(ReadAll(Saved(QStringLiteral("big.bin"))), Big);
  const TDownloaderThreadInfo Info = Row(0);
  EXPECT_EQ(Info.URI, Nginx->Url(QStringLiteral("/big.bin")));
  EXPECT_EQ(Info.FullPath, Saved(QStringLiteral("big.bin")));
  EXPECT_EQ(Info.WorkCount, Big.size()) << "the counts came through the posted reports";
  EXPECT_EQ(Info.WorkCountMax, Big.size());
  EXPECT_EQ(Info.ItemType, DOWNLOAD_ITEM_OWN_THREAD);
  EXPECT_FALSE(Manager->HasActiveDownloads());
  EXPECT_EQ(Manager->DownloaderList_Count(), 0) << "a finished request that opens nothing is dropped";
  ASSERT_TRUE(win::RunUntil([&] { return WindowLog->Calls.contains(QStringLiteral("UpdateItemCount 1")); }, 2000));
  EXPECT_TRUE(WindowLog->Calls.contains(QStringLiteral("Execute"))) << "ShowDownloadForm brings the window up";

  // A 48-bit count reaches the row whole: ID and high bits share WPARAM.
  Manager->FileDownloader_UpdateWorkCount(Info.ID, 0x123456789LL);
  ASSERT_TRUE(win::RunUntil([&] { return Row(0).WorkCount == 0x123456789LL; }, 2000));
  Manager->FileDownloader_UpdateWorkCountMax(Info.ID, 0xFFFFFFFFFFFFLL);
  ASSERT_TRUE(win::RunUntil([&] { return Row(0).WorkCountMax == 0xFFFFFFFFFFFFLL; }, 2000));
}

// A fresh home has no downloads folder yet: the first download makes it. While it
// runs only its part file is there, so the name never shows a file half written;
// the record of unfinished downloads lists the part file until the download is whole.
TEST_F(UserDownloads, TheFirstDownloadMakesItsFolderAndItsNameShowsOnlyTheWholeFile) {
  StartNginx();
  const QString Fresh = Folder.path() + QStringLiteral("/fresh/Downloads");
  Manager->SetDownloadsDir(Fresh);
  const QString Saved = Fresh + QStringLiteral("/mid.bin");
  const QString Part = Saved + QStringLiteral(".download");
  const QString Record = Data.DataFolder() + QStringLiteral("unfinished-downloads.txt");
  Manager->DownloaderList_AddPendingDownload(Nginx->Url(QStringLiteral("/slow/mid.bin")), false,
                                             DOWNLOAD_ITEM_OWN_THREAD);
  ASSERT_TRUE(win::RunUntil([&] { return Manager->ActiveDownloads() == 1 && Row(0).WorkCount > 0; }, kPatienceMs))
      << Row(0).LastError.toStdString();
  EXPECT_TRUE(QFileInfo::exists(Part));
  EXPECT_FALSE(QFileInfo::exists(Saved)) << "no file of the final name while it runs";
  EXPECT_EQ(ReadAll(Record), Part.toUtf8() + '\n');
  ASSERT_TRUE(WaitForRow(QStringLiteral("mid.bin"), DOWNLOAD_ROW_FINISHED)) << Row(0).LastError.toStdString();
  EXPECT_EQ(ReadAll(Saved), Big.left(512 * 1024));
  EXPECT_FALSE(QFileInfo::exists(Part));
  EXPECT_FALSE(QFileInfo::exists(Record)) << "nothing is left unfinished";
}

TEST_F(UserDownloads, WindowCommandsHitTheDownloadOfTheirRowAfterARemovalInBetween) {
  StartNginx();
  Manager->DownloaderList_AddPendingDownload(Nginx->Url(QStringLiteral("/small.txt")), false, 0);
  ASSERT_TRUE(WaitForRow(QStringLiteral("small.txt"), DOWNLOAD_ROW_FINISHED));
  Manager->DownloaderList_AddPendingDownload(Nginx->Url(QStringLiteral("/slow/mid.bin")), false, 0);
  Manager->DownloaderList_AddPendingDownload(Nginx->Url(QStringLiteral("/slow/big.bin")), false, 0);
  ASSERT_TRUE(win::RunUntil([&] { return Manager->ActiveDownloads() == 3 && Row(2).WorkCount > 0; }, kPatienceMs));
  ASSERT_EQ(Row(1).FileName, QStringLiteral("mid.bin"));
  ASSERT_EQ(Row(2).FileName, QStringLiteral("big.bin"));

  // The user removes the finished row and then cancels row 2 before the thread
  // took the removal: the cancel names big.bin, which is in row 1 once the removal
  // ran. The thread is held where it hands a browser download to the main module,
  // outside every lock, so both commands queue up behind that download.
  std::binary_semaphore Gate{0};
  std::atomic<bool> Held{false};
  Owner.OnStartDownload = [&](const QString&) {
    Held.store(true);
    Gate.acquire();
  };
  Manager->DownloaderList_AddPendingDownload(QStringLiteral("https://example.test/hold.zip"), false,
                                             DOWNLOAD_ITEM_CHROMIUM);
  const bool HeldInTime = win::RunUntil([&] { return Held.load(); }, kPatienceMs);
  if (HeldInTime) {
    EXPECT_EQ(Row(2).FileName, QStringLiteral("big.bin"));
    Manager->FileDownloader_RemoveFinished();
    Manager->FileDownloader_CancelItem(2);
    // Pausing and resuming the program's own downloads changes nothing.
    Manager->FileDownloader_PauseItem(1);
    Manager->FileDownloader_ResumeItem(1);
  }
  Gate.release();
  ASSERT_TRUE(HeldInTime);
  ASSERT_TRUE(WaitForRow(QStringLiteral("big.bin"), DOWNLOAD_ROW_CANCELLED));
  EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("big.bin")))) << "a cancelled download leaves no partial file";
  ASSERT_TRUE(WaitForRow(QStringLiteral("mid.bin"), DOWNLOAD_ROW_FINISHED));
  EXPECT_EQ(ReadAll(Saved(QStringLiteral("mid.bin"))), Big.left(512 * 1024));
  EXPECT_EQ(Manager->ActiveDownloads(), 3);
  EXPECT_EQ(Row(RowOf(QStringLiteral("hold.zip"))).Status, DOWNLOAD_ROW_RUNNING);
  Owner.OnStartDownload = nullptr;

  // Removing one row by its index takes that row only.
  Manager->FileDownloader_RemoveSingleItem(RowOf(QStringLiteral("big.bin")));
  ASSERT_TRUE(win::RunUntil([&] { return Manager->ActiveDownloads() == 2; }, 5000));
  EXPECT_EQ(Row(0).FileName, QStringLiteral("mid.bin"));
  Manager->FileDownloader_RemoveSingleItem(RowOf(QStringLiteral("hold.zip")));
  ASSERT_TRUE(win::RunUntil([&] { return Manager->ActiveDownloads() == 1; }, 5000));
  EXPECT_EQ(Manager->DownloaderList_Count(), 0);
}

TEST_F(UserDownloads, AddressesWithoutAFileNameAreCalledFileNumberedWhileTaken) {
  ASSERT_TRUE(WriteTextFile(Saved(QStringLiteral("report.pdf")), "old"));
  struct TCase {
    const char* Address;
    const char* Name;
  };
  for (const TCase& Case : {TCase{"data:text/plain,hello", "File"}, TCase{"https://example.test/folder/", "File"},
                            TCase{"", "File"}, TCase{"https://example.test/a%20b.txt", "a b.txt"},
                            TCase{"https://example.test/report.pdf?x=1", "report (1).pdf"}}) {
    EXPECT_EQ(Manager->SuggestFileName(QString::fromLatin1(Case.Address), Target()), QString::fromLatin1(Case.Name))
        << Case.Address;
  }

  // Two data: downloads: the second finds "File" taken.
  Manager->DownloaderList_AddPendingDownload(QStringLiteral("data:text/plain,first"), false, 0);
  ASSERT_TRUE(WaitForRow(QStringLiteral("File"), DOWNLOAD_ROW_FINISHED));
  Manager->DownloaderList_AddPendingDownload(QStringLiteral("data:text/plain,second"), false, 0);
  ASSERT_TRUE(WaitForRow(QStringLiteral("File (1)"), DOWNLOAD_ROW_FINISHED));
  EXPECT_EQ(ReadAll(Saved(QStringLiteral("File"))), QByteArray("first"));
  EXPECT_EQ(ReadAll(Saved(QStringLiteral("File (1)"))), QByteArray("second"));

  // A name that would be a device or a folder is no file name.
  for (const char* Name : {"..", "CON", "a/b:c*?.txt"}) {
    Manager->DownloaderList_AddPendingDownload(QString::fromLatin1(Name), QStringLiteral("data:,x"), false, 0);
  }
  ASSERT_TRUE(WaitForRow(QStringLiteral("abc.txt"), DOWNLOAD_ROW_FINISHED)) << "forbidden characters are dropped";
  // Listed at once, before either file was written: they still get names of their own.
  ASSERT_TRUE(WaitForRow(QStringLiteral("File (2)"), DOWNLOAD_ROW_FINISHED));
  ASSERT_TRUE(WaitForRow(QStringLiteral("File (3)"), DOWNLOAD_ROW_FINISHED));
  EXPECT_FALSE(QFileInfo::exists(Target() + QStringLiteral("/CON")));
}

TEST_F(UserDownloads, TheExternalDownloadManagerGetsTheAddressAsOneArgument) {
  const QString Record = Folder.path() + QStringLiteral("/edm.txt");
  const QString Script = Folder.path() + QStringLiteral("/edm.sh");
  ASSERT_TRUE(WriteRecordingScript(Script, Record));
  Manager->SetEDMExecutable(Script);
  Manager->SetEDMParameters(QStringLiteral("-add \"%s\" --quiet"));
  Manager->SetUseEDM(true);
  const QString Address = QStringLiteral("https://example.test/a b\";rm -rf x;'.zip");
  Manager->DownloaderList_AddPendingDownload(Address, false, DOWNLOAD_ITEM_OWN_THREAD);
  ASSERT_TRUE(win::RunUntil([&] { return ReadAll(Record).count('\n') >= 4; }, 10000));
  EXPECT_EQ(ReadAll(Record), "3\n-add\n" + Address.toUtf8() + "\n--quiet\n");
  EXPECT_EQ(Manager->DownloaderList_Count(), 0) << "the external manager has the download";

  // A control character would end the argument's line: refused, downloaded here.
  EXPECT_FALSE(Manager->ExecuteEDM(QStringLiteral("https://example.test/a\nb")));
  // A template with two addresses fits no single address.
  Manager->SetEDMParameters(QStringLiteral("%s %s"));
  EXPECT_FALSE(Manager->ExecuteEDM(QStringLiteral("https://example.test/x")));
  // A Chromium tab's own download never goes to it.
  Manager->SetEDMParameters(QStringLiteral("%s"));
  Manager->DownloaderList_AddPendingDownload(QStringLiteral("https://example.test/tab.zip"), false,
                                             DOWNLOAD_ITEM_CHROMIUM_BROWSER);
  EXPECT_EQ(Manager->DownloaderList_Count(), 1);

  // With its program missing the download stays with the program itself.
  Manager->SetEDMExecutable(Folder.path() + QStringLiteral("/missing-edm"));
  Manager->DownloaderList_AddPendingDownload(QStringLiteral("save.txt"), QStringLiteral("data:,kept"), false, 0);
  ASSERT_TRUE(WaitForRow(QStringLiteral("save.txt"), DOWNLOAD_ROW_FINISHED));
  EXPECT_EQ(ReadAll(Saved(QStringLiteral("save.txt"))), QByteArray("kept"));
  EXPECT_EQ(ReadAll(Record).count('\n'), 4) << "the script ran once";
}

TEST_F(UserDownloads, AFinishedDownloadIsOpenedAfterAskingAndAProgramNever) {
  StartNginx();
  const QString Record = Folder.path() + QStringLiteral("/opened.txt");
  const QString Opener = Folder.path() + QStringLiteral("/opener.sh");
  ASSERT_TRUE(WriteRecordingScript(Opener, Record));
  win::SetShellOpener({Opener});
  Questions->BoxAnswer = TMessageBoxResult::Yes;

  Manager->DownloaderList_AddPendingDownload(Nginx->Url(QStringLiteral("/setup.sh")), true, 0);
  ASSERT_TRUE(WaitForRow(QStringLiteral("setup.sh"), DOWNLOAD_ROW_FINISHED));
  Pump(300);
  EXPECT_FALSE(QFileInfo::exists(Record)) << "a script is never opened";
  EXPECT_TRUE(Questions->Boxes.empty()) << "nor asked about";

  Manager->DownloaderList_AddPendingDownload(Nginx->Url(QStringLiteral("/report.pdf")), true, 0);
  ASSERT_TRUE(win::RunUntil([&] { return QFileInfo::exists(Record); }, kPatienceMs));
  ASSERT_TRUE(win::RunUntil([&] { return ReadAll(Record).count('\n') >= 2; }, 5000));
  EXPECT_EQ(ReadAll(Record), "1\n" + QFile::encodeName(Saved(QStringLiteral("report.pdf"))) + "\n");
  ASSERT_EQ(Questions->Boxes.size(), 1u);
  EXPECT_EQ(Questions->Boxes[0].Buttons, TMessageBoxButtons::YesNo);
  EXPECT_TRUE(Questions->Boxes[0].Text.startsWith(Saved(QStringLiteral("report.pdf"))));
  EXPECT_TRUE(win::IsFromInternet(Saved(QStringLiteral("report.pdf")))) << "the origin mark stays";
  EXPECT_TRUE(WindowLog->Calls.filter(QStringLiteral("Execute")).isEmpty()) << "no window for a download to open";

  // The opened request is gone; the program's stays until its row goes.
  EXPECT_EQ(Manager->DownloaderList_Count(), 1);
  Manager->FileDownloader_RemoveFinished();
  ASSERT_TRUE(win::RunUntil([&] { return Manager->DownloaderList_Count() == 0; }, 5000));

  // Answered No, nothing opens.
  Questions->BoxAnswer = TMessageBoxResult::No;
  Manager->DownloaderList_AddPendingDownload(QStringLiteral("note.txt"), Nginx->Url(QStringLiteral("/small.txt")),
                                             true, 0);
  ASSERT_TRUE(win::RunUntil([&] { return Questions->Boxes.size() == 2; }, kPatienceMs));
  Pump(300);
  EXPECT_EQ(ReadAll(Record).count('\n'), 2);
}

TEST_F(UserDownloads, TheSaveDialogPicksTheFileAndAnExistingOneIsReplacedOnlyOnYes) {
  Manager->SetAskForDownloadDir(true);
  const QString Elsewhere = Folder.path() + QStringLiteral("/elsewhere");
  ASSERT_TRUE(QDir().mkpath(Elsewhere));
  ASSERT_TRUE(WriteTextFile(Elsewhere + QStringLiteral("/taken.txt"), "keep me"));

  Questions->FileAnswers = {Elsewhere + QStringLiteral("/taken.txt")};
  Questions->BoxAnswer = TMessageBoxResult::No;
  Manager->DownloaderList_AddPendingDownload(QStringLiteral("a?b.txt"), QStringLiteral("data:,new"), false, 0);
  ASSERT_EQ(Questions->FileDialogs.size(), 1u);
  EXPECT_EQ(Questions->FileDialogs[0].Kind, TFileDialogKind::Save);
  EXPECT_EQ(Questions->FileDialogs[0].Options.FileName, QStringLiteral("ab.txt"));
  EXPECT_EQ(Questions->FileDialogs[0].Options.InitialDir, Target());
  EXPECT_EQ(Questions->FileDialogs[0].Options.Filter, QStringLiteral("All files|*.*"));
  ASSERT_EQ(Questions->Boxes.size(), 1u);
  EXPECT_EQ(Questions->Boxes[0].Title, QStringLiteral("Saving image file"));
  EXPECT_EQ(Questions->Boxes[0].Text,
            QStringLiteral("There is a file with that name.\r\n\r\nAre you sure you want to replace it?"));
  EXPECT_EQ(Manager->DownloaderList_Count(), 0) << "No starts nothing";

  // Cancelled: nothing either.
  Manager->DownloaderList_AddPendingDownload(QStringLiteral("x.txt"), QStringLiteral("data:,new"), false, 0);
  EXPECT_EQ(Manager->DownloaderList_Count(), 0);

  // Asked from another thread, the dialog still runs on this one.
  Questions->FileAnswers = {Elsewhere + QStringLiteral("/taken.txt")};
  Questions->BoxAnswer = TMessageBoxResult::Yes;
  std::atomic<bool> Done{false};
  std::thread Asker([&] {
    Manager->DownloaderList_AddPendingDownload(QStringLiteral("x.txt"), QStringLiteral("data:,new"), false, 0);
    Done.store(true);
  });
  ASSERT_TRUE(win::RunUntil([&] { return Done.load(); }, kPatienceMs));
  Asker.join();
  ASSERT_TRUE(WaitForRow(QStringLiteral("taken.txt"), DOWNLOAD_ROW_FINISHED));
  EXPECT_EQ(ReadAll(Elsewhere + QStringLiteral("/taken.txt")), QByteArray("new"));
  EXPECT_EQ(Row(0).Directory, Elsewhere);
}

TEST_F(UserDownloads, ClosingAsksOnlyWhileADownloadRuns) {
  EXPECT_TRUE(Manager->CheckRunningDownloads());
  EXPECT_TRUE(Questions->Boxes.empty());
  StartNginx();
  Manager->DownloaderList_AddPendingDownload(Nginx->Url(QStringLiteral("/slow/big.bin")), false, 0);
  ASSERT_TRUE(win::RunUntil([&] { return Manager->HasActiveDownloads(); }, kPatienceMs));
  Questions->BoxAnswer = TMessageBoxResult::No;
  EXPECT_FALSE(Manager->CheckRunningDownloads());
  Questions->BoxAnswer = TMessageBoxResult::Yes;
  EXPECT_TRUE(Manager->CheckRunningDownloads());
  ASSERT_EQ(Questions->Boxes.size(), 2u);
  EXPECT_EQ(Questions->Boxes[0].Icon, TMessageBoxIcon::Warning);
  EXPECT_EQ(Questions->Boxes[0].Text,
            QStringLiteral("There are active downloads.\r\n\r\nAre you sure you want to exit?"));
  // The service object goes with the download still running: its thread is ended.
}

TEST_F(UserDownloads, TheListTakesDownloadsCommandsAndRemovalsFromSeveralThreadsAtOnce) {
  constexpr int kThreads = 4;
  constexpr int kEach = 8;
  std::atomic<int> Running{kThreads};
  std::vector<std::thread> Workers;
  for (int T = 0; T < kThreads; ++T) {
    Workers.emplace_back([&, T] {
      for (int I = 0; I < kEach; ++I) {
        Manager->DownloaderList_AddPendingDownload(QStringLiteral("t%1-%2.txt").arg(T).arg(I),
                                                   QStringLiteral("data:,%1-%2").arg(T).arg(I), false, 0);
        TDownloaderThreadInfo Info;
        (void)Manager->FileDownloader_GetItem(I, Info);
        Manager->FileDownloader_PauseItem(I);
        if (I % 3 == 0) Manager->FileDownloader_RemoveFinished();
        (void)Manager->HasActiveDownloads();
        (void)Manager->DownloaderList_GetItemPath(I);
      }
      Running.fetch_sub(1);
    });
  }
  ASSERT_TRUE(win::RunUntil([&] { return Running.load() == 0; }, kPatienceMs));
  for (std::thread& Worker : Workers) Worker.join();
  ASSERT_TRUE(win::RunUntil([&] { return !Manager->HasActiveDownloads() && !Manager->DownloaderList_HasPending(); },
                            kPatienceMs));
  for (int T = 0; T < kThreads; ++T) {
    for (int I = 0; I < kEach; ++I) {
      EXPECT_EQ(ReadAll(Saved(QStringLiteral("t%1-%2.txt").arg(T).arg(I))), QStringLiteral("%1-%2").arg(T).arg(I).toUtf8());
    }
  }
  Manager->FileDownloader_RemoveFinished();
  ASSERT_TRUE(win::RunUntil([&] { return Manager->ActiveDownloads() == 0; }, 5000));
  EXPECT_EQ(Manager->DownloaderList_Count(), 0);
}

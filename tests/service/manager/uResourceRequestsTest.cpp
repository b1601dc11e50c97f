// The resource requests of the service object, with its real dispatchers, fetch
// children and task children fetching from nginx on loopback: sharing, revalidation,
// stopped and refused elements, the schemes a document may use, the public suffix
// list, the external address, storing into cache.db, and cookies through the jar.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "FetchManagerHarness.h"
#include "storage/core/StorageTestSupport.h"
#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "foundation/uMutexWrapper.h"
#include "platform/win/Messages.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/uMessageNumbers.h"
#include "support/NginxServer.h"

namespace {

// Runs SQL on cache.db with the sqlite3 tool under the file's named mutex, as every
// user of the file does: a read between the cache thread's steps would make one of
// its writes find the file locked, or the tool find the file busy and answer nothing.
QByteArray CacheCli(const QString& aFile, const QString& aSQL) {
  // The mutex is found by its name, so the text must match the one the service uses; with another
  // name the tool would run unprotected.
  TMutexWrapper FileLock(QStringLiteral("Quillmere_cachedb_mutex"));
  FileLock.Acquire();
  QByteArray Output = SQLiteCli(aFile, aSQL);
  FileLock.Release();
  return Output;
}

// A web panel that asks for the external address.
class TWebPanelDouble final : public IResourceWebPanel {
 public:
  TWebPanelDouble() {
    // The window records each message it gets in arrival order. Tests wait with win::RunUntil
    // until Messages is no longer empty.
    FHandle = win::CreateMessageWindow([this](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
      Messages.push_back({aMsg, aWParam, aLParam});
      return win::LRESULT(0);
    });
  }
  // The window's handler holds a pointer to this object, so the window has to go before the object
  // does.
  ~TWebPanelDouble() override { win::DestroyWindow(FHandle); }
  win::HWND Handle() override { return FHandle; }
  // The external address test passes the same 9 to the manager and finds it again in the message's
  // LPARAM.
  qint32 PageID() const override { return 9; }
  win::DWORD WorkerThreadID() const override { return 0; }
  void SetResponseText(const QString&) override {}
  void SetResourceInfo(const QString& aText) override { Info = aText; }

  QString Info;
  std::vector<std::tuple<win::UINT, win::WPARAM, win::LPARAM>> Messages;

 private:
  win::HWND FHandle = 0;
};

class ResourceRequests : public testing::Test {
 protected:
  // One server and one folder serve the whole suite. The files must be in the document root before
  // tests ask for them, so they are written before the server starts.
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    const QString Root = sServer->DocumentRoot();
    QDir().mkpath(Root + QStringLiteral("/list"));
    const auto Write = [](const QString& aPath, const QByteArray& aBytes) {
      QFile File(aPath);
      ASSERT_TRUE(File.open(QIODevice::WriteOnly));
      File.write(aBytes);
    };
    Write(Root + QStringLiteral("/page.html"), "<html><body><p>A page</p></body></html>");
    Write(Root + QStringLiteral("/style.css"), "p { color: red }");
    // The eight bytes of the PNG signature and 64 filler bytes. The length is given explicitly, so
    // it does not depend on how the literal is read.
    Write(Root + QStringLiteral("/image.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'i'));
    // The text differs from the kept copy that the public suffix test writes, which is how that
    // test tells that the file was replaced.
    Write(Root + QStringLiteral("/list/effective_tld_names.dat"), "// the list from the server\ncom\n");
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }

  static void TearDownTestSuite() {
    if (sServer != nullptr) {
      EXPECT_TRUE(sServer->Stop());
    }
    // The server goes before the folder, because it serves from files inside it.
    delete sServer;
    delete sFolder;
    sServer = nullptr;
    sFolder = nullptr;
  }

  // Stops the service while the documents and the other fixture members still exist.
  void TearDown() override { FHarness.Stop(); }

  static QString Url(const QString& aPath) { return sServer->Url(aPath); }

  // Both databases are off unless a test asks for them, so most tests here run without cache.db.
  TDownloadManager& StartManager(bool aCache = false, bool aBookmarks = false) {
    return FHarness.Start(aCache, aBookmarks);
  }

  static bool AwaitStatus(TResourceElement* aElement, quint8 aStatus) { return AwaitElementStatus(aElement, aStatus); }
  // The extra argument also ends the wait at another final status. The refused login test relies
  // on it: it waits here and then finds RES_STATUS_DOWNLOAD_CANCELLED.
  static bool AwaitDone(TResourceElement* aElement) { return AwaitElementStatus(aElement, RES_STATUS_OK, true); }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;

  // The documents outlive the service object, whose elements point at them.
  TTestDocument FDocument{1, QStringLiteral("127.0.0.1")};
  TTestDocument FOther{2, QStringLiteral("127.0.0.1")};
  // For tests that need documents with other IDs, hosts or flags. Declared before FHarness, so
  // these too are destroyed after it.
  std::vector<std::unique_ptr<TTestDocument>> FExtraDocuments;
  TFetchManagerHarness FHarness;
  // Shorthands into the harness; they have to be declared after it, since they bind to its
  // members.
  TFetchOwnerDouble& FFetchOwner = FHarness.FetchOwner;
  TFakeClock& FClock = FHarness.Clock;
};

QTemporaryDir* ResourceRequests::sFolder = nullptr;
TNginxServer* ResourceRequests::sServer = nullptr;

TEST_F(ResourceRequests, AFetchedTextReachesItsDocument) {
  TDownloadManager& Manager = StartManager();
  TResourceElement* Text = nullptr;
  // True means that a request was queued, and Text then points to the element to wait for. The
  // number before it is the download priority.
  ASSERT_TRUE(Manager.LoadText(Url(QStringLiteral("/page.html")), QString(), &FDocument, 3, Text, false));
  ASSERT_NE(Text, nullptr);
  ASSERT_TRUE(AwaitStatus(Text, RES_STATUS_OK));
  EXPECT_TRUE(dynamic_cast<TTextResourceElement*>(Text)->TextString().contains(QStringLiteral("A page")));
  // The element can be complete before its document has been told, so the document's notice needs
  // a wait of its own.
  ASSERT_TRUE(win::RunUntil([&] { return !FDocument.Completed().empty(); }, 5000));
  EXPECT_EQ(FDocument.Completed()[0], std::make_pair(Text->ID(), false));
  EXPECT_EQ(FDocument.Texts(), std::vector<qint32>{Text->ID()});
}

TEST_F(ResourceRequests, TwoDocumentsShareAStyleSheetWhileItLoads) {
  TDownloadManager& Manager = StartManager();
  TURI Address;
  // This address keeps the first request unfinished, so the second document asks while the style
  // sheet is still on its way.
  Address.SetURI(Url(QStringLiteral("/stall")));
  TResourceElement* First = nullptr;
  TResourceElement* Second = nullptr;
  ASSERT_TRUE(Manager.LoadStyle(&Address, nullptr, &FDocument, 4, First));
  ASSERT_TRUE(Manager.LoadStyle(&Address, nullptr, &FOther, 4, Second));
  // The second request joins the first: one element, one fetch and two owner entries, one for each
  // document.
  EXPECT_EQ(First, Second);
  EXPECT_EQ(First->OwnerInfoListCount(), 2);
  EXPECT_FALSE(FDocument.CanChangeCodePage);
  // A document that loads no external links asks for none.
  TTestDocument Plain(3);
  Plain.ExternalLinks = false;
  TResourceElement* None = nullptr;
  // Refused outright: the call answers false and leaves None null, which tells it apart from a
  // reuse, where the call is false but the element is set.
  EXPECT_FALSE(Manager.LoadStyle(&Address, nullptr, &Plain, 4, None));
  EXPECT_EQ(None, nullptr);
  EXPECT_FALSE(Manager.LoadImage(Url(QStringLiteral("/fresh/image.png")), nullptr, nullptr, &Plain, 2, false, false,
                                 None, false));
  EXPECT_EQ(None, nullptr);
  // What it carries itself still loads.
  EXPECT_TRUE(Manager.LoadImage(QStringLiteral("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADU"
                                               "lEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="),
                                nullptr, nullptr, &Plain, 2, false, false, None, false));
  EXPECT_NE(None, nullptr);
}

TEST_F(ResourceRequests, ACompleteImageIsReusedByItsOwnerAndRevalidatedForAnother) {
  TDownloadManager& Manager = StartManager();
  TResourceElement* First = nullptr;
  ASSERT_TRUE(Manager.LoadImage(Url(QStringLiteral("/fresh/image.png")), nullptr, nullptr, &FDocument, 2, false, false,
                                First, false));
  ASSERT_TRUE(AwaitStatus(First, RES_STATUS_OK));
  // Taken as a base so that the checks below count just what the later requests add.
  const int Listed = Manager.ImageCount();

  // Its owner asks again: complete and fresh, used at once, nothing queued.
  TResourceElement* Again = nullptr;
  // False with an element set means that it is ready for use at once. A caller that took false for
  // a failure would lose the picture.
  EXPECT_FALSE(Manager.LoadImage(Url(QStringLiteral("/fresh/image.png")), nullptr, nullptr, &FDocument, 2, false, false,
                                 Again, false));
  EXPECT_EQ(Again, First);
  EXPECT_EQ(Manager.ImageCount(), Listed);

  // Another document gets a new element that revalidates the first.
  TResourceElement* Revalidating = nullptr;
  // Although the first element is complete, the second document owns no part of it. It gets its
  // own element, and the list grows by one.
  EXPECT_TRUE(Manager.LoadImage(Url(QStringLiteral("/fresh/image.png")), nullptr, nullptr, &FOther, 2, false, false,
                                Revalidating, false));
  ASSERT_NE(Revalidating, First);
  EXPECT_EQ(Manager.ImageCount(), Listed + 1);
  ASSERT_TRUE(AwaitDone(Revalidating));
  EXPECT_EQ(Revalidating->Status(), RES_STATUS_OK);
}

TEST_F(ResourceRequests, APrintingDocumentReusesAStaleImageAndDataImagesAreNotRevalidated) {
  TDownloadManager& Manager = StartManager();
  TResourceElement* Stale = nullptr;
  ASSERT_TRUE(Manager.LoadImage(Url(QStringLiteral("/nocache/image.png")), nullptr, nullptr, &FDocument, 2, false,
                                false, Stale, false));
  ASSERT_TRUE(AwaitStatus(Stale, RES_STATUS_OK));
  // The premise of the test: this answer may not be reused unasked, so the reuse below can come
  // just from the Printing flag.
  ASSERT_TRUE(Stale->MustRevalidate());
  FDocument.Printing = true;
  TResourceElement* Printed = nullptr;
  // The same document and address as before. While it prints, the stale element is good enough and
  // nothing is queued.
  EXPECT_FALSE(Manager.LoadImage(Url(QStringLiteral("/nocache/image.png")), nullptr, nullptr, &FDocument, 2, false,
                                 false, Printed, false));
  EXPECT_EQ(Printed, Stale);
  FDocument.Printing = false;
  TResourceElement* Revalidated = nullptr;
  // With printing over, the same request gives a new element, which shows that the reuse was tied
  // to the flag and not to the owner.
  EXPECT_TRUE(Manager.LoadImage(Url(QStringLiteral("/nocache/image.png")), nullptr, nullptr, &FDocument, 2, false,
                                false, Revalidated, false));
  EXPECT_NE(Revalidated, Stale);

  const QString Data = QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
  TResourceElement* Inline = nullptr;
  ASSERT_TRUE(Manager.LoadImage(Data, nullptr, nullptr, &FDocument, 2, false, false, Inline, false));
  ASSERT_TRUE(AwaitDone(Inline));
  TResourceElement* Second = nullptr;
  // FOther does not own the element, and for a network image that would mean a new one. A data:
  // address has no server to ask, so the complete element is shared.
  EXPECT_FALSE(Manager.LoadImage(Data, nullptr, nullptr, &FOther, 2, false, false, Second, false));
  EXPECT_EQ(Second, Inline);
}

TEST_F(ResourceRequests, AStoppedElementIsQueuedAgainWithTheHigherPriority) {
  TDownloadManager& Manager = StartManager();
  TResourceElement* Stalled = nullptr;
  ASSERT_TRUE(Manager.LoadText(Url(QStringLiteral("/stall")), QString(), &FDocument, 1, Stalled, false));
  // The fetch has to be under way before it is stopped, so that the element is aborted in the
  // middle of its work.
  ASSERT_TRUE(AwaitStatus(Stalled, RES_STATUS_LOADING));
  Stalled->StopThreadUsage(false);
  ASSERT_EQ(Stalled->Status(), RES_STATUS_ABORTED);
  TResourceElement* Again = nullptr;
  // An aborted element is taken up again instead of being replaced. It was queued with priority 1
  // and is asked for with 3, so it now waits with 3.
  EXPECT_TRUE(Manager.LoadText(Url(QStringLiteral("/stall")), QString(), &FOther, 3, Again, false));
  EXPECT_EQ(Again, Stalled);
  EXPECT_EQ(Stalled->DownloadPriority(), 3);
  // Loading once more proves that the element really was claimed again and not just marked as
  // waiting.
  EXPECT_TRUE(AwaitStatus(Stalled, RES_STATUS_LOADING));
  EXPECT_EQ(FOther.Texts(), std::vector<qint32>{Stalled->ID()});
}

// The media player's playlist: a text element of the player, told by
// RESOURCE_FINISHED_PLAYER_MSG, never a document's, and gone once taken.
TEST_F(ResourceRequests, APlaylistIsThePlayersAloneAndGoesWhenTaken) {
  TDownloadManager& Manager = StartManager();
  TWebPanelDouble Player;
  qint32 ID = -1;
  // A playlist may not come from a file: address. The refusal leaves ID as it was, at -1.
  EXPECT_FALSE(Manager.MultiMediaPlayer_LoadPlaylist(QStringLiteral("file:///etc/passwd"), &Player, ID));
  EXPECT_EQ(ID, -1);
  ASSERT_TRUE(Manager.MultiMediaPlayer_LoadPlaylist(Url(QStringLiteral("/page.html")), &Player, ID));
  ASSERT_GT(ID, 0);
  TResourceElement* Text = nullptr;
  // The same address, asked for by a document while the player's request is listed, must give
  // another element, since the playlist is not shared.
  ASSERT_TRUE(Manager.LoadText(Url(QStringLiteral("/page.html")), QString(), &FDocument, 3, Text, false));
  ASSERT_NE(Text, nullptr);
  EXPECT_NE(Text->ID(), ID);
  // The player is told by a message to its window, whose WPARAM carries the ID to take the
  // playlist with.
  ASSERT_TRUE(win::RunUntil([&] { return !Player.Messages.empty(); }, 10000));
  EXPECT_EQ(std::get<0>(Player.Messages[0]), RESOURCE_FINISHED_PLAYER_MSG);
  EXPECT_EQ(std::get<1>(Player.Messages[0]), static_cast<win::WPARAM>(ID));
  QByteArray Data;
  int Code = 0;
  // Hands over the bytes and the HTTP status code and drops the element, so the second call with
  // the same ID below answers false.
  ASSERT_TRUE(Manager.MultiMediaPlayer_TakePlaylist(ID, Data, Code));
  // The bytes as the server sent them: no page was made of them.
  EXPECT_EQ(Data, QByteArray("<html><body><p>A page</p></body></html>"));
  EXPECT_EQ(Code, 200);
  EXPECT_FALSE(Manager.MultiMediaPlayer_TakePlaylist(ID, Data, Code));
  // The document's own request still comes to an end after the playlist has gone.
  ASSERT_TRUE(AwaitDone(Text));
}

TEST_F(ResourceRequests, AnElementWhoseLoginWasRefusedIsReplaced) {
  {
    // Set under the lock and before the manager starts, so its threads find the answer in place at
    // the first login. The block releases the lock before the start.
    const std::lock_guard Guard(FFetchOwner.Lock);
    FFetchOwner.LoginStatus = LOGIN_STATUS_CANCELLED;
  }
  TDownloadManager& Manager = StartManager();
  // A page shows its error page instead; a style sheet is cancelled.
  TURI Address;
  Address.SetURI(Url(QStringLiteral("/auth/style.css")));
  TResourceElement* Refused = nullptr;
  ASSERT_TRUE(Manager.LoadStyle(&Address, nullptr, &FDocument, 4, Refused));
  ASSERT_TRUE(AwaitDone(Refused));
  ASSERT_EQ(Refused->Status(), RES_STATUS_DOWNLOAD_CANCELLED);
  TResourceElement* Replacement = nullptr;
  // Unlike a stopped element, one whose login was refused is not taken up again. The same document
  // asking for the same address gets a new one.
  EXPECT_TRUE(Manager.LoadStyle(&Address, nullptr, &FDocument, 4, Replacement));
  EXPECT_NE(Replacement, Refused);
}

TEST_F(ResourceRequests, ADocumentUsesOnlyTheSchemesItMay) {
  TDownloadManager& Manager = StartManager();
  // Accepted is the answer expected from LoadText for that address and those two document flags.
  struct TRow {
    const char* Address;
    bool FileDocument;
    bool UserStarted;
    bool Accepted;
  };
  // file: needs a document that is itself a file, while whois: and dns: need a load started by the
  // user. The mailto: address is refused with both flags off.
  const TRow Rows[] = {
      {"mailto:someone@example.test", false, false, false},
      {"file:///etc/hostname", false, false, false},
      {"file:///etc/hostname", true, false, true},
      {"whois://127.0.0.1:1/example.test", false, false, false},
      {"whois://127.0.0.1:1/example.test", false, true, true},
      {"dns://127.0.0.1:1/example.test", false, true, true},
  };
  qint32 DocID = 10;
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Address);
    // Each row gets its own document, kept in the fixture because an accepted element goes on
    // pointing to it after the loop.
    TTestDocument* Document = FExtraDocuments.emplace_back(std::make_unique<TTestDocument>(++DocID)).get();
    Document->FileDocument = Row.FileDocument;
    Document->UserStarted = Row.UserStarted;
    // A marker that is not null and is compared but not dereferenced. A refusal has to leave the
    // caller's pointer alone, and a null start could not tell that from clearing it.
    TResourceElement* Element = reinterpret_cast<TResourceElement*>(this);
    EXPECT_EQ(Manager.LoadText(QString::fromLatin1(Row.Address), QString(), Document, 3, Element, false), Row.Accepted);
    if (!Row.Accepted) {
      EXPECT_EQ(Element, reinterpret_cast<TResourceElement*>(this));
    }
  }
  // A style sheet or image of a file: document from a page of the network is refused as well.
  TTestDocument* Web = FExtraDocuments.emplace_back(std::make_unique<TTestDocument>(++DocID)).get();
  TResourceElement* Image = nullptr;
  // Web keeps the default flags, so it counts as a page of the network. The image request must
  // apply the same rule for file: as the text request does.
  EXPECT_FALSE(Manager.LoadImage(QStringLiteral("file:///etc/hostname"), nullptr, nullptr, Web, 2, false, false, Image,
                                 false));
}

TEST_F(ResourceRequests, ThePublicSuffixListIsFetchedOnlyWhenTheKeptCopyIsOld) {
  TDownloadManager& Manager = StartManager();
  Manager.SetPublicSuffixListURI(Url(QString()));
  // The manager judges the age of this file, so it is written first and the clock is then moved in
  // relation to it.
  const QString Kept = GetAppDataFolder() + QStringLiteral("effective_tld_names.dat");
  {
    QFile File(Kept);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("// the kept copy\n");
  }
  // Read in UTC and turned into a TDateTime, in which 1.0 is one day. The ages below then start
  // from the file's real time of writing.
  const QDateTime Written = QFileInfo(Kept).lastModified().toUTC();
  const TDateTime Day = 1.0;
  TDateTime Base = 0;
  ASSERT_TRUE(TryEncodeDateTime({Written.date().year(), Written.date().month(), Written.date().day(),
                                 Written.time().hour(), Written.time().minute(), Written.time().second(),
                                 Written.time().msec()},
                                Base));
  // At ten days the kept copy is still good and nothing is queued; at fifteen days it is fetched
  // anew. The limit lies somewhere between the two.
  FClock.Set(Base + 10 * Day);
  EXPECT_FALSE(Manager.LoadTLD(4));
  FClock.Set(Base + 15 * Day);
  EXPECT_TRUE(Manager.LoadTLD(4));
  // Waits for the file and not for an element, because the result that counts is the replaced
  // copy. Comparing the whole text also rules out a half-written file.
  EXPECT_TRUE(win::RunUntil(
      [&] {
        QFile File(Kept);
        return File.open(QIODevice::ReadOnly) && File.readAll() == "// the list from the server\ncom\n";
      },
      20000));
  // Without an address nothing is asked.
  Manager.SetPublicSuffixListURI(QString());
  // Fifteen days further on, so the refusal comes from the missing address and not from a copy
  // that is still fresh.
  FClock.Set(Base + 30 * Day);
  EXPECT_FALSE(Manager.LoadTLD(4));
}

TEST_F(ResourceRequests, TheExternalAddressReachesThePanelAndTheQuestionGoes) {
  TDownloadManager& Manager = StartManager();
  TWebPanelDouble Panel;
  // Without a service address there is nothing to ask, and 0 stands for no request. A real request
  // answers a positive ID.
  EXPECT_EQ(Manager.ExternalIP_LoadResource(&Panel, 9), 0);
  Manager.SetExternalIPServiceURI(Url(QString()));
  const qint32 ID = Manager.ExternalIP_LoadResource(&Panel, 9);
  ASSERT_GT(ID, 0);
  ASSERT_TRUE(win::RunUntil([&] { return !Panel.Messages.empty(); }, 20000));
  const auto [Msg, WParam, LParam] = Panel.Messages[0];
  EXPECT_EQ(Msg, WEB_EXTERNAL_IP_INFO);
  EXPECT_EQ(WParam, static_cast<win::WPARAM>(ID));
  // The page ID is in the bits above the low byte and the status in the low byte: 9 << 8 is 2304,
  // to which RES_STATUS_OK is added.
  EXPECT_EQ(LParam, (9 << 8) | RES_STATUS_OK);
  EXPECT_TRUE(Panel.Info.contains(QStringLiteral("127.0.0.1"))) << Panel.Info.toStdString();
  // The element asked for its removal, which the hidden window carried out.
  QStringList Pending;
  // The removal is carried out some time after the panel has been told, so the list is polled.
  // Pending is cleared each time so that lines of an earlier poll do not count.
  EXPECT_TRUE(win::RunUntil(
      [&] {
        Pending.clear();
        Manager.GetResourcesInfo(Pending);
        return Pending.isEmpty();
      },
      5000));
}

TEST_F(ResourceRequests, AFetchedElementIsStoredInCacheDbOnlyWithBothDatabasesAndASize) {
  // Four combinations, of which just one may store: the bookmarks database present and a size of
  // 50 MiB, which is 52428800 bytes.
  for (const bool Bookmarks : {true, false}) {
    for (const qint64 Size : {qint64(0), qint64(50) * 1024 * 1024}) {
      SCOPED_TRACE(QStringLiteral("bookmarks %1, size %2").arg(Bookmarks).arg(Size).toStdString());
      // The harness holds one service at a time, so it is stopped before each new start.
      TearDown();
      TDownloadManager& Manager = StartManager(true, Bookmarks);
      Manager.SetMaxDatabaseSize(Size);
      TTestDocument* Document = FExtraDocuments
                                    .emplace_back(std::make_unique<TTestDocument>(
                                        20 + static_cast<qint32>(FExtraDocuments.size()), QStringLiteral("127.0.0.1")))
                                    .get();
      TResourceElement* Text = nullptr;
      // Each combination has an address of its own, such as ?152428800 or ?00, so a row stored by
      // an earlier one is not counted for a later one.
      const QString Address = Url(QStringLiteral("/page.html?%1%2").arg(Bookmarks).arg(Size));
      ASSERT_TRUE(Manager.LoadText(Address, QString(), Document, 3, Text, false));
      ASSERT_TRUE(AwaitStatus(Text, RES_STATUS_OK));
      const QString CacheFile = GetAppDataFolder() + QStringLiteral("cache.db");
      TURI Parsed;
      Parsed.SetURI(Address);
      // SQLite keeps integers as signed 64-bit numbers, so a hash above the signed maximum has to
      // be looked for as its negative counterpart.
      const QString Count = QStringLiteral("SELECT count(*) FROM cache WHERE rsc_urihash=%1;")
                                .arg(static_cast<qint64>(Parsed.Hash()));
      const bool Stored = Bookmarks && Size > 0;
      if (Stored) {
        // The row is written by another thread after the element is complete, so it is polled for.
        EXPECT_TRUE(win::RunUntil([&] { return CacheCli(CacheFile, Count).trimmed() == "1"; }, 10000));
      } else {
        // Nothing signals that a row will not come, so the test gives the writer 300 ms before it
        // counts. The count must be 0; an empty answer from the tool would fail as well.
        QThread::msleep(300);
        EXPECT_EQ(CacheCli(CacheFile, Count).trimmed(), "0");
      }
      FHarness.Stop();
    }
  }
}

// The ID of the one pending element; 0 when there is not exactly one.
qint32 OnlyPendingID(TDownloadManager& aManager) {
  QStringList Pending;
  aManager.GetResourcesInfo(Pending);
  if (Pending.size() != 1) return 0;
  const QRegularExpressionMatch Match = QRegularExpression(QStringLiteral("ID:(\\d+),")).match(Pending[0]);
  return Match.hasMatch() ? Match.captured(1).toInt() : 0;
}

TEST_F(ResourceRequests, AFeedsCachedCopyLeavesTheListWithItsJob) {
  TDownloadManager& Manager = StartManager(true, true);
  const QString Address = Url(QStringLiteral("/page.html?feed"));
  const QString CacheFile = GetAppDataFolder() + QStringLiteral("cache.db");
  // The number is the expected feed count in each round. At first just the job is listed; in the
  // second round the copy now in cache.db is listed beside it.
  for (const int Listed : {1, 2}) {
    SCOPED_TRACE(Listed);
    ASSERT_TRUE(Manager.LoadFeed(Address, QStringLiteral("News"), 5, 0, 1));
    EXPECT_EQ(Manager.FeedCount(), Listed);
    // The cached copy is not queued for fetching, so the job is the one pending element in both
    // rounds.
    const qint32 Job = OnlyPendingID(Manager);
    ASSERT_GT(Job, 0);
    ASSERT_TRUE(AwaitDone(Manager.GetResourceByID(Job)));
    // The first round must leave its answer in cache.db, or the second would find no cached copy
    // and list one element instead of two.
    EXPECT_TRUE(win::RunUntil([&] { return CacheCli(CacheFile, QStringLiteral("SELECT count(*) FROM cache;")).trimmed() != "0"; }, 10000));
    // As the job scheduler does once it has read the result.
    Manager.RemoveResourceFromPending(Job);
    Manager.RemoveFeedResource(Job);
    // In the second round one removal takes two entries away: the job and the cached copy that
    // came with it.
    EXPECT_EQ(Manager.FeedCount(), 0);
  }
}

TEST_F(ResourceRequests, ACookieSetByOneAnswerGoesBackWithTheNext) {
  {
    // Cookies are switched on before the manager starts, under the lock that guards the owner's
    // settings.
    const std::lock_guard Guard(FFetchOwner.Lock);
    FFetchOwner.Config.HTTP_cfg.AllowCookies = true;
  }
  TDownloadManager& Manager = StartManager();
  // The page's own host, so the cookie is no third party's.
  TTestDocument* Document =
      FExtraDocuments.emplace_back(std::make_unique<TTestDocument>(30, QStringLiteral("localhost"))).get();
  const QString Site = QStringLiteral("http://localhost:%1").arg(sServer->HttpPort());
  TResourceElement* Setting = nullptr;
  ASSERT_TRUE(Manager.LoadText(Site + QStringLiteral("/set-cookie"), QString(), Document, 3, Setting, false));
  // The first answer has to be in before the second request goes out, or there would be no cookie
  // to send back yet.
  ASSERT_TRUE(AwaitStatus(Setting, RES_STATUS_OK));
  TResourceElement* Echo = nullptr;
  ASSERT_TRUE(Manager.LoadText(Site + QStringLiteral("/cookie"), QString(), Document, 3, Echo, false));
  ASSERT_TRUE(AwaitStatus(Echo, RES_STATUS_OK));
  const QString Text = dynamic_cast<TTextResourceElement*>(Echo)->TextString();
  // The cookie is named fetched and has the value 1. Finding it in the page text shows that the
  // server received it with the second request.
  EXPECT_TRUE(Text.contains(QStringLiteral("cookie=fetched=1"))) << Text.toStdString();
}

}  // namespace

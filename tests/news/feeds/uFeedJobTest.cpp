#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "FeedTestSupport.h"
#include "RecordingFeedPanel.h"
#include "FetchManagerHarness.h"
#include "foundation/uCertificates.h"
#include "foundation/uCodePages.h"
#include "foundation/uConfigRecords.h"
#include "foundation/uFeedRecords.h"
#include "news/feeds/uFeedMessages.h"
#include "news/feeds/uFeedResourceKind.h"
#include "news/feeds/uFeedThread.h"
#include "resources/elements/uResourceElement.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uJobRegistry.h"
#include "support/NginxServer.h"
#include "support/ReplyWindow.h"
#include "support/TestCertificates.h"
#include "service/manager/uFeedsDatabaseCalls.h"
#include "service/manager/uJobSchedulerLink.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uResourceTasks.h"

namespace {

// Feeds served by nginx, fetched by the service object's fetch children and stored
// in feeds.db; the job scheduler is the harness's recording thread.
class FeedJobs : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    sCerts = new TTestCertificateSet;
    QDir().mkpath(sServer->DocumentRoot());
    const QDir Data(FeedFixturePath(QString()));
    for (const QString& Name : Data.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(Data.filePath(Name), sServer->DocumentRoot() + u'/' + Name));
    // The same feed as a page of HTML, and as an RSS file.
    ASSERT_TRUE(QFile::copy(Data.filePath(QStringLiteral("rss2-basic.xml")),
                            sServer->DocumentRoot() + QStringLiteral("/rss2-basic.html")));
    ASSERT_TRUE(QFile::copy(Data.filePath(QStringLiteral("rss2-basic.xml")),
                            sServer->DocumentRoot() + QStringLiteral("/rss2-basic.rss")));
    // 17 MiB of feed: one item whose description is far too long.
    QByteArray Huge = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Huge</title><item>"
                      "<title>Big</title><description>";
    Huge += QByteArray(17 * 1024 * 1024, 'x');
    Huge += "</description></item></channel></rss>";
    WriteFile(QStringLiteral("hostile-huge.xml"), Huge);
    ASSERT_TRUE(WriteTestCertificateSet(sFolder->path() + QStringLiteral("/certs"), QStringLiteral("localhost"),
                                        *sCerts));
    ASSERT_TRUE(AddUserTrustedRoot(sCerts->Root->Cert.get()));
    for (const TServerIdentityFiles* Site : {&sCerts->Good, &sCerts->Expired, &sCerts->WrongHost,
                                             &sCerts->UntrustedRoot})
      sServer->AddTlsSite(*Site);
    sServer->EnableAccessLog();
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
    // A document that names an outside DTD and entity on this very server: a
    // request for them in the access log would mean the reader went to fetch them.
    WriteFile(QStringLiteral("hostile-xxe-probe.xml"),
              "<?xml version=\"1.0\"?>\n<!DOCTYPE rss SYSTEM \"" + Address(QStringLiteral("probe.dtd")).toUtf8() +
                  "\" [<!ENTITY remote SYSTEM \"" + Address(QStringLiteral("probe-entity.txt")).toUtf8() +
                  "\">]>\n<rss version=\"2.0\"><channel><title>Probe</title><item><title>Remote &remote; "
                  "end</title><link>http://127.0.0.1/p/1</link></item></channel></rss>\n");
  }
  static void WriteFile(const QString& aName, const QByteArray& aData) {
    QFile File(sServer->DocumentRoot() + u'/' + aName);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    ASSERT_EQ(File.write(aData), aData.size());
  }
  static void TearDownTestSuite() {
    delete sServer;
    sServer = nullptr;
    delete sCerts;
    sCerts = nullptr;
    delete sFolder;
    sFolder = nullptr;
  }

  void SetUp() override {
    UseFeedGlobalLists();
    FManager = &FHarness.Start(false, false, true, [](TManagerFixture& aManager) {
      aManager.SetThreadFactory(TManagedThread::FeedsDB, {});
      RegisterFeedResourceKind(*aManager.Get());
    });
    FScheduler = std::make_unique<TJobSchedulerLink>(*FManager);
    // The fixtures are dated 2003: without automatic deletion every item counts.
    UseAutoDelete(0);
  }
  void UseAutoDelete(int aValue) {
    TFeedConfig Config;
    Config.AutoDelete = aValue;
    ManagerSettings(FManager)->SetFeedConfig(Config);
  }
  void TearDown() override {
    FScheduler.reset();
    FHarness.Stop();
  }

  static QString Address(const QString& aFile) {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(sServer->HttpPort()).arg(aFile);
  }
  int Subscribe(const QString& aFile) {
    TFeedSubscription Subscription;
    Subscription.FolderID = RootID();
    Subscription.name = aFile;
    Subscription.Link = Address(aFile);
    return FeedsDatabaseCalls(FManager)->Feeds_InsertSubsciption(Subscription) ? Subscription.id : -1;
  }
  int RootID() { return Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_folderid=-1;")).toInt(); }
  QString Cli(const QString& aSQL) {
    return QString::fromUtf8(SQLiteCli(FHarness.DataFolder() + QStringLiteral("feeds.db"), aSQL)).trimmed();
  }

  struct TOutcome {
    int Status = -1;
    int NewItems = -1;
  };
  // Runs the subscription's job to its end, as the scheduler would start it.
  TOutcome Run(int aSubscriptionID, const QString& aAddress) {
    TOutcome Result;
    EXPECT_TRUE(FScheduler->LoadFeed(aAddress, QStringLiteral("Feed"), aSubscriptionID, 0, 1));
    qint32 JobID = 0;
    const qint32 ResourceID = FinishedJob(FHarness, JOB_TYPE_FEED, JobID, FFinished++);
    EXPECT_NE(ResourceID, 0);
    EXPECT_EQ(JobID, aSubscriptionID);
    QString Name, Response;
    int Color = 0, AnnType = 0;
    EXPECT_TRUE(
        FScheduler->GetFeedResourceInfo(ResourceID, Result.NewItems, Result.Status, Name, Color, AnnType, Response));
    // As the scheduler lets go of a finished job: off the pending list, then freed.
    ResourceTasks(FManager)->RemoveResourceFromPending(ResourceID);
    FScheduler->RemoveFeedResource(ResourceID);
    return Result;
  }

  // The page of every stored item of the subscription.
  QStringList StoredPages(int aSubscriptionID) {
    QStringList Pages;
    TFastObjectList<TFeedItem> Items;
    EXPECT_TRUE(FeedsDatabaseCalls(FManager)->Feeds_GetFeedItems(Items, aSubscriptionID, 0));
    for (int I = 0; I < Items.Count(); ++I) {
      QString Page;
      EXPECT_TRUE(FeedsDatabaseCalls(FManager)->Feeds_GetFeedItemContent(Page, Items[I]->id));
      Pages.append(Page);
    }
    return Pages;
  }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
  static TTestCertificateSet* sCerts;
  TFetchManagerHarness FHarness;
  TDownloadManager* FManager = nullptr;
  // The scheduler's way to the service object's feed jobs.
  std::unique_ptr<TJobSchedulerLink> FScheduler;
  int FFinished = 0;
};

QTemporaryDir* FeedJobs::sFolder = nullptr;
TNginxServer* FeedJobs::sServer = nullptr;
TTestCertificateSet* FeedJobs::sCerts = nullptr;

}  // namespace

TEST_F(FeedJobs, StoresNewItemsOnceAndRefusesWhatIsNoFeed) {
  const struct {
    const char* File;
    int Status;
    int NewItems;
    int Rows;
  } Cases[] = {
      {"rss2-basic.xml", RES_STATUS_OK, 2, 2},
      {"rss2-basic.rss", RES_STATUS_OK, 2, 2},
      {"atom-basic.xml", RES_STATUS_OK, 2, 2},
      {"rdf-basic.xml", RES_STATUS_OK, 1, 1},
      {"rss2-dateless.xml", RES_STATUS_OK, 1, 1},
      {"rss2-empty-item.xml", RES_STATUS_OK, 1, 1},
      {"rss2-no-items.xml", RES_STATUS_OK, 0, 0},
      {"rss2-basic.html", RES_STATUS_PROCESSING_ERROR, 0, 0},
      {"rdf-other-prefix.xml", RES_STATUS_PROCESSING_ERROR, 0, 0},
      {"hostile-laughs.xml", RES_STATUS_PROCESSING_ERROR, 0, 0},
      {"hostile-script.xml", RES_STATUS_OK, 1, 1},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.File);
    const QString File = QString::fromLatin1(Case.File);
    const int ID = Subscribe(File);
    ASSERT_GT(ID, 0);
    const TOutcome First = Run(ID, Address(File));
    EXPECT_EQ(First.Status, Case.Status);
    EXPECT_EQ(First.NewItems, Case.NewItems);
    const QString Count = QStringLiteral("SELECT COUNT(*) FROM items WHERE fitm_subscriptionid=%1;").arg(ID);
    EXPECT_EQ(Cli(Count).toInt(), Case.Rows);
    if (Case.Status != RES_STATUS_OK) continue;
    // The unchanged feed again: nothing new.
    const TOutcome Second = Run(ID, Address(File));
    EXPECT_EQ(Second.Status, RES_STATUS_OK);
    EXPECT_EQ(Second.NewItems, 0);
    EXPECT_EQ(Cli(Count).toInt(), Case.Rows);
  }
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM items WHERE fitm_description LIKE '%alert%' OR "
                               "fitm_title LIKE '%alert%';")),
            QStringLiteral("0"));
  // A feed that is not there ends the job with its fetch failure and stores nothing.
  const int Missing = Subscribe(QStringLiteral("missing.xml"));
  EXPECT_NE(Run(Missing, Address(QStringLiteral("missing.xml"))).Status, RES_STATUS_OK);

  // A subscription deleted meanwhile fails even without items.
  EXPECT_EQ(Run(987654, Address(QStringLiteral("rss2-no-items.xml"))).Status, RES_STATUS_PROCESSING_ERROR);
}

TEST_F(FeedJobs, StoredTextsAndDates) {
  const int ID = Subscribe(QStringLiteral("rss2-basic.xml"));
  ASSERT_EQ(Run(ID, Address(QStringLiteral("rss2-basic.xml"))).NewItems, 2);
  EXPECT_EQ(Cli(QStringLiteral("SELECT fitm_title || '|' || fitm_description FROM items ORDER BY id;")),
            QStringLiteral("First story|The first description\nSecond story|The second description"));
  TFastObjectList<TFeedItem> Items;
  ASSERT_TRUE(FeedsDatabaseCalls(FManager)->Feeds_GetFeedItems(Items, ID, 0));
  ASSERT_EQ(Items.Count(), 2);
  double First = Items[0]->Date, Second = Items[1]->Date;
  if (First > Second) std::swap(First, Second);
  EXPECT_NEAR(First, UTCDay(2003, 6, 10, 4, 0, 0), 1.0 / 86400);
  EXPECT_NEAR(Second, UTCDay(2003, 6, 11, 7, 30, 0), 1.0 / 86400);

  // Under the default deletion period items of 2003 are too old to keep: the feed is
  // still read, with nothing new. Undated items take the fetch time, so they stay.
  TFeedConfig Default;
  InitFeedConfig(Default);
  UseAutoDelete(Default.AutoDelete);
  const int Old = Subscribe(QStringLiteral("atom-basic.xml"));
  const TOutcome TooOld = Run(Old, Address(QStringLiteral("atom-basic.xml")));
  EXPECT_EQ(TooOld.Status, RES_STATUS_OK);
  EXPECT_EQ(TooOld.NewItems, 0);
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM items WHERE fitm_subscriptionid=%1;").arg(Old)),
            QStringLiteral("0"));
  const int Dateless = Subscribe(QStringLiteral("rss2-dateless.xml"));
  ASSERT_EQ(Run(Dateless, Address(QStringLiteral("rss2-dateless.xml"))).NewItems, 1);
  Items.ClearAndFree();
  ASSERT_TRUE(FeedsDatabaseCalls(FManager)->Feeds_GetFeedItems(Items, Dateless, 0));
  ASSERT_EQ(Items.Count(), 1);
  EXPECT_GT(Items[0]->Date, UTCDay(2020, 1, 1, 0, 0, 0));
}

// Two titles a few digits apart whose hashes are the same: both are new items, and
// fetching the feed again still finds each of them stored.
TEST_F(FeedJobs, ItemsWhoseHashesCollideAreBothStored) {
  const QString File = QStringLiteral("colliding.xml");
  QByteArray Feed = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Colliding</title>";
  for (const QByteArray Id : {QByteArray("472-184"), QByteArray("472-193")})
    Feed += "<item><title>Story " + Id + "</title><link>http://127.0.0.1/472/" + Id +
            "</link><description><![CDATA[<p>The <b>story</b> " + Id +
            " in a paragraph or two of text.</p><p>More text.</p>]]></description>"
            "<pubDate>Tue, 10 Jun 2003 04:00:00 GMT</pubDate><guid>urn:bench:" + Id + "</guid></item>";
  WriteFile(File, Feed + "</channel></rss>");
  const int ID = Subscribe(File);
  ASSERT_GT(ID, 0);
  const TOutcome First = Run(ID, Address(File));
  EXPECT_EQ(First.Status, RES_STATUS_OK);
  EXPECT_EQ(First.NewItems, 2);
  const QString Rows =
      QStringLiteral("SELECT COUNT(DISTINCT fitm_hash) || '|' || group_concat(fitm_title, '|') FROM "
                     "(SELECT * FROM items WHERE fitm_subscriptionid=%1 ORDER BY fitm_title);")
          .arg(ID);
  EXPECT_EQ(Cli(Rows), QStringLiteral("1|Story 472-184|Story 472-193"));
  const TOutcome Second = Run(ID, Address(File));
  EXPECT_EQ(Second.Status, RES_STATUS_OK);
  EXPECT_EQ(Second.NewItems, 0);
  EXPECT_EQ(Cli(Rows), QStringLiteral("1|Story 472-184|Story 472-193"));
}

// Feeds served as application/rss+xml without a charset, whose bytes only the XML
// declaration names: every item reads in that encoding, and its relative links
// resolve against the feed's address.
TEST_F(FeedJobs, TheXmlDeclarationNamesTheEncodingAndTheAddressTheBase) {
  const struct {
    const char* File;
    const char* Encoding;
    int CodePage;
    QString Title;
  } Cases[] = {
      {"koi8.rss", "KOI8-R", 20866, QStringLiteral(u"\u041F\u0440\u0438\u0432\u0435\u0442")},
      {"sjis.rss", "Shift_JIS", 932, QStringLiteral(u"\u65E5\u672C\u8A9E\u306E\u30CB\u30E5\u30FC\u30B9")},
      {"latin2.rss", "ISO-8859-2", 28592, QStringLiteral(u"\u017Blu\u0165ou\u010Dk\u00FD k\u016F\u0148")},
      {"euckr.rss", "EUC-KR", 51949, QStringLiteral(u"\uC548\uB155\uD558\uC138\uC694")},
      {"big5.rss", "Big5", 950, QStringLiteral(u"\u7E41\u9AD4\u4E2D\u6587")},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.File);
    const QString Text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<rss version=\"2.0\"><channel>"
                                        "<title>%2</title><item><title>%2</title><description>&lt;a href=\"/p/2\"&gt;"
                                        "%2&lt;/a&gt; &lt;img src=\"images/chart.png\"&gt;</description></item>"
                                        "</channel></rss>\n")
                             .arg(QLatin1String(Case.Encoding), Case.Title);
    QByteArray Bytes;
    ASSERT_TRUE(WideToBytes(Text, Case.CodePage, Bytes, 0));
    WriteFile(QLatin1String(Case.File), Bytes);
    const int ID = Subscribe(QLatin1String(Case.File));
    ASSERT_EQ(Run(ID, Address(QLatin1String(Case.File))).NewItems, 1);
    TFastObjectList<TFeedItem> Items;
    ASSERT_TRUE(FeedsDatabaseCalls(FManager)->Feeds_GetFeedItems(Items, ID, 0));
    ASSERT_EQ(Items.Count(), 1);
    EXPECT_EQ(Items[0]->Title, Case.Title);
    const QStringList Pages = StoredPages(ID);
    ASSERT_EQ(Pages.size(), 1);
    EXPECT_TRUE(Pages[0].contains(QStringLiteral("href=\"") + Address(QStringLiteral("p/2")) + u'"')) << Pages[0].toStdString();
    EXPECT_TRUE(Pages[0].contains(QStringLiteral("src=\"") + Address(QStringLiteral("images/chart.png")) + u'"'))
        << Pages[0].toStdString();
  }
}

TEST_F(FeedJobs, HostileFeedsStoreCleanItemsOrFail) {
  const struct {
    const char* File;
    int Status;
    int NewItems;
  } Cases[] = {
      {"hostile-script.xml", RES_STATUS_OK, 1},
      {"hostile-xxe.xml", RES_STATUS_OK, 1},
      {"hostile-xxe-probe.xml", RES_STATUS_OK, 1},
      {"hostile-laughs.xml", RES_STATUS_PROCESSING_ERROR, 0},
      // Past a feed's 16 MiB the fetch itself ends, before anything is read.
      {"hostile-huge.xml", RES_STATUS_DOWNLOAD_ERROR, 0},
      // Bytes that are no UTF-8 decode to replacement characters.
      {"hostile-bad-utf8.xml", RES_STATUS_OK, 1},
      {"hostile-unclosed.xml", RES_STATUS_PROCESSING_ERROR, 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.File);
    const QString File = QString::fromLatin1(Case.File);
    const int ID = Subscribe(File);
    ASSERT_GT(ID, 0);
    const TOutcome Outcome = Run(ID, Address(File));
    EXPECT_EQ(Outcome.Status, Case.Status);
    EXPECT_EQ(Outcome.NewItems, Case.NewItems);
    const QStringList Pages = StoredPages(ID);
    EXPECT_EQ(Pages.size(), Case.NewItems);
    for (const QString& Page : Pages) {
      for (const char* Gone : {"<script", "<iframe", "<form", "<input", "<meta", "<object", "<embed", "<base",
                               "onerror", "onclick", "javascript:", "alert(", "root:", "/etc/passwd"})
        EXPECT_FALSE(Page.contains(QLatin1String(Gone), Qt::CaseInsensitive)) << Gone;
    }
  }
  const QStringList Requests = sServer->AccessLogLines();
  EXPECT_FALSE(Requests.isEmpty());
  for (const QString& Line : Requests) {
    EXPECT_FALSE(Line.contains(QStringLiteral("probe.dtd"))) << Line.toStdString();
    EXPECT_FALSE(Line.contains(QStringLiteral("probe-entity"))) << Line.toStdString();
  }
}

TEST_F(FeedJobs, HttpsFeedsNeedATrustedCertificateForTheirHost) {
  const QString Feed = QStringLiteral("rss2-basic.xml");
  const struct {
    const char* Name;
    int Site;
    bool Stored;
  } Cases[] = {
      {"good", 0, true}, {"expired", 1, false}, {"wrong host", 2, false}, {"untrusted root", 3, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const int ID = Subscribe(Feed);
    const QString Secure = QStringLiteral("https://localhost:%1/%2").arg(sServer->TlsPort(Case.Site)).arg(Feed);
    const TOutcome Outcome = Run(ID, Secure);
    EXPECT_EQ(Outcome.Status == RES_STATUS_OK, Case.Stored);
    EXPECT_EQ(Outcome.NewItems, Case.Stored ? 2 : 0);
    EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM items WHERE fitm_subscriptionid=%1;").arg(ID)).toInt(),
              Case.Stored ? 2 : 0);
  }
}

TEST_F(FeedJobs, TitlesAndLinksAgreeWithNewsboat) {
  // The fixtures whose titles hold no markup, each read by both readers (an item
  // without title and description is dropped here and kept there, so that fixture
  // is left out).
  const QStringList Files = {QStringLiteral("rss2-basic.xml"), QStringLiteral("rdf-basic.xml"),
                             QStringLiteral("rss2-dateless.xml"), QStringLiteral("rss2-cdata-escaped.xml")};
  QStringList Addresses;
  for (const QString& File : Files) Addresses.append(Address(File));
  QTemporaryDir Home;
  QByteArray Output;
  ASSERT_TRUE(RunNewsboat(Home.path(), Addresses, {QStringLiteral("-x"), QStringLiteral("reload")}, Output));
  const QString Cache = Home.filePath(QStringLiteral("cache.db"));
  for (const QString& File : Files) {
    SCOPED_TRACE(File.toStdString());
    const int ID = Subscribe(File);
    ASSERT_EQ(Run(ID, Address(File)).Status, RES_STATUS_OK);
    const QString Theirs =
        QString::fromUtf8(SQLiteCli(Cache, QStringLiteral("SELECT title FROM rss_item WHERE feedurl='%1' "
                                                           "ORDER BY title;")
                                               .arg(Address(File))))
            .trimmed();
    EXPECT_FALSE(Theirs.isEmpty());
    EXPECT_EQ(Cli(QStringLiteral("SELECT fitm_title FROM items WHERE fitm_subscriptionid=%1 ORDER BY fitm_title;")
                      .arg(ID)),
              Theirs);
    const QStringList Links = QString::fromUtf8(SQLiteCli(Cache, QStringLiteral("SELECT url FROM rss_item WHERE "
                                                                                 "feedurl='%1';")
                                                                     .arg(Address(File))))
                                  .split(u'\n', Qt::SkipEmptyParts);
    const QString Pages = StoredPages(ID).join(u'\n');
    for (const QString& Link : Links)
      EXPECT_TRUE(Pages.contains(QStringLiteral("href=\"%1\"").arg(Link.trimmed()))) << Link.toStdString();
  }
}

TEST_F(FeedJobs, FiftyJobsStoreWhileTheCoordinatorReadsItems) {
  constexpr int kJobs = 50;
  std::vector<int> Subscriptions;
  for (int I = 0; I < kJobs; ++I) {
    Subscriptions.push_back(Subscribe(QStringLiteral("rss2-basic.xml")));
    ASSERT_GT(Subscriptions.back(), 0);
  }
  TReplyWindow Window;
  TRecordingFeedPanel Panel(Window.Handle());
  const std::unique_ptr<IFeedCoordinatorStore> Store = ManagerFeedCoordinatorStore(*FManager);
  TFeedThread Coordinator(&Panel, Store.get());
  Coordinator.Start();
  ASSERT_TRUE(Coordinator.WaitForQueue(10000));
  ASSERT_EQ(Window.Await(FEED_READY_MSG), 0);
  Window.Clear();

  // Every job at once, as after an import; each one its own address.
  for (int I = 0; I < kJobs; ++I) {
    const QString Feed = Address(QStringLiteral("rss2-basic.xml?job=%1").arg(I));
    ASSERT_TRUE(FScheduler->LoadFeed(Feed, QStringLiteral("Feed"), Subscriptions[I], 0, 1));
  }
  const auto Finished = [&] {
    std::vector<qint32> Resources;
    for (const TRecordedMessage& Post : FHarness.Threads().PostsTo(TManagedThread::JobScheduler))
      if (Post.Msg == RESOURCE_FINISHED_JOB_MSG && (Post.WParam >> 24) == JOB_TYPE_FEED)
        Resources.push_back(static_cast<qint32>(Post.WParam & 0xFFFFFF));
    return Resources;
  };
  // Meanwhile the tab keeps asking for the folders and the items of one feed after another.
  int Asked = 0;
  QElapsedTimer Clock;
  Clock.start();
  while (static_cast<int>(Finished().size()) < kJobs && Clock.elapsed() < 60000) {
    const bool Folders = Asked % 5 == 0;
    const win::UINT Command = Folders ? FEED_LOAD_FOLDERS_MSG : FEED_GET_ITEMS_MSG;
    const win::WPARAM Subscription = static_cast<win::WPARAM>(Subscriptions[Asked % kJobs]);
    ASSERT_TRUE(win::PostThreadMessage(Coordinator.ThreadID(), Command, Folders ? 0 : Subscription, 0));
    const win::UINT Reply = Folders ? FEED_FOLDERS_LOADED_MSG : FEED_ITEMS_LOADED_MSG;
    ASSERT_TRUE(win::RunUntil([&] { return Window.CountOf(Reply) + Window.CountOf(FEED_ERROR_MSG) > 0; }, 10000));
    EXPECT_EQ(Window.CountOf(FEED_ERROR_MSG), 0);
    Window.Clear();
    ++Asked;
  }
  const std::vector<qint32> Resources = Finished();
  ASSERT_EQ(static_cast<int>(Resources.size()), kJobs);
  EXPECT_GT(Asked, 0);
  int NewItems = 0;
  for (const qint32 ResourceID : Resources) {
    int New = 0, Status = 0, Color = 0, AnnType = 0;
    QString Name, Response;
    ASSERT_TRUE(FScheduler->GetFeedResourceInfo(ResourceID, New, Status, Name, Color, AnnType, Response));
    EXPECT_EQ(Status, RES_STATUS_OK);
    NewItems += New;
    ResourceTasks(FManager)->RemoveResourceFromPending(ResourceID);
    FScheduler->RemoveFeedResource(ResourceID);
  }
  EXPECT_EQ(NewItems, 2 * kJobs);
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM items;")).toInt(), 2 * kJobs);

  Coordinator.Terminate();
  win::PostThreadMessage(Coordinator.ThreadID(), win::WM_QUIT, 0, 0);
  Coordinator.WaitFor();
}

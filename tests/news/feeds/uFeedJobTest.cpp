#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "FeedTestSupport.h"
#include "FetchManagerHarness.h"
#include "foundation/uConfigRecords.h"
#include "foundation/uFeedRecords.h"
#include "news/feeds/uFeedResourceKind.h"
#include "resources/elements/uResourceElement.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uJobRegistry.h"
#include "support/NginxServer.h"

namespace {

// Feeds served by nginx, fetched by the service object's fetch children and stored
// in feeds.db; the job scheduler is the harness's recording thread.
class FeedJobs : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    QDir().mkpath(sServer->DocumentRoot());
    const QDir Data(FeedFixturePath(QString()));
    for (const QString& Name : Data.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(Data.filePath(Name), sServer->DocumentRoot() + u'/' + Name));
    // The same feed as a page of HTML, and as an RSS file.
    ASSERT_TRUE(QFile::copy(Data.filePath(QStringLiteral("rss2-basic.xml")),
                            sServer->DocumentRoot() + QStringLiteral("/rss2-basic.html")));
    ASSERT_TRUE(QFile::copy(Data.filePath(QStringLiteral("rss2-basic.xml")),
                            sServer->DocumentRoot() + QStringLiteral("/rss2-basic.rss")));
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }
  static void TearDownTestSuite() {
    delete sServer;
    sServer = nullptr;
    delete sFolder;
    sFolder = nullptr;
  }

  void SetUp() override {
    UseFeedGlobalLists();
    FManager = &FHarness.Start(false, false, true, [](TDownloadManager& aManager) {
      aManager.SetThreadFactory(TManagedThread::FeedsDB, {});
      RegisterFeedResourceKind(aManager);
    });
    // The fixtures are dated 2003: without automatic deletion every item counts.
    UseAutoDelete(0);
  }
  void UseAutoDelete(int aValue) {
    TFeedConfig Config;
    Config.AutoDelete = aValue;
    FManager->SetFeedConfig(Config);
  }
  void TearDown() override { FHarness.Stop(); }

  static QString Address(const QString& aFile) {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(sServer->HttpPort()).arg(aFile);
  }
  int Subscribe(const QString& aFile) {
    TFeedSubscription Subscription;
    Subscription.FolderID = RootID();
    Subscription.name = aFile;
    Subscription.Link = Address(aFile);
    return FManager->Feeds_InsertSubsciption(Subscription) ? Subscription.id : -1;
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
    EXPECT_TRUE(FManager->LoadFeed(aAddress, QStringLiteral("Feed"), aSubscriptionID, 0, 1));
    qint32 JobID = 0;
    const qint32 ResourceID = FinishedJob(FHarness, JOB_TYPE_FEED, JobID, FFinished++);
    EXPECT_NE(ResourceID, 0);
    EXPECT_EQ(JobID, aSubscriptionID);
    QString Name, Response;
    int Color = 0, AnnType = 0;
    EXPECT_TRUE(FManager->GetFeedResourceInfo(ResourceID, Result.NewItems, Result.Status, Name, Color, AnnType,
                                              Response));
    // As the scheduler lets go of a finished job: off the pending list, then freed.
    FManager->RemoveResourceFromPending(ResourceID);
    FManager->RemoveFeedResource(ResourceID);
    return Result;
  }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
  TFetchManagerHarness FHarness;
  TDownloadManager* FManager = nullptr;
  int FFinished = 0;
};

QTemporaryDir* FeedJobs::sFolder = nullptr;
TNginxServer* FeedJobs::sServer = nullptr;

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
  ASSERT_TRUE(FManager->Feeds_GetFeedItems(Items, ID, 0));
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
  ASSERT_TRUE(FManager->Feeds_GetFeedItems(Items, Dateless, 0));
  ASSERT_EQ(Items.Count(), 1);
  EXPECT_GT(Items[0]->Date, UTCDay(2020, 1, 1, 0, 0, 0));
}

#include "FeedPanelTestSupport.h"

#include <QDir>
#include <QFile>

#include "FeedTestSupport.h"
#include "foundation/uConfigRecords.h"
#include "foundation/uFeedRecords.h"
#include "news/feeds/uFeedResourceKind.h"
#include "news/ui/uFeedPanel.h"
#include "news/ui/uFeedSelectorTree.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uJobRegistry.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uFeedsDatabaseCalls.h"
#include "service/manager/uJobSchedulerLink.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uResourceTasks.h"

void FeedPanelTest::SetUpTestSuite() {
  sFolder = new QTemporaryDir;
  sServer = new TNginxServer(sFolder->path());
  QDir().mkpath(sServer->DocumentRoot());
  const QDir Data(FeedFixturePath(QString()));
  for (const QString& Name : Data.entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(Data.filePath(Name), sServer->DocumentRoot() + u'/' + Name));
  ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
}

void FeedPanelTest::TearDownTestSuite() {
  delete sServer;
  sServer = nullptr;
  delete sFolder;
  sFolder = nullptr;
}

void FeedPanelTest::SetUp() {
  // The stored layout defaults are made at this density too.
  Service->PixelsPerInch = FDpi;
  UseFeedGlobalLists();
  FManager = &FHarness.Start(false, false, true, [](TManagerFixture& aManager) {
    aManager.SetThreadFactory(TManagedThread::FeedsDB, {});
    RegisterFeedResourceKind(*aManager.Get());
  });
  // The fixtures are dated 2003: without automatic deletion every item counts.
  TFeedConfig Config;
  Config.AutoDelete = 0;
  ManagerSettings(FManager)->SetFeedConfig(Config);
  Main.Form->Manager = FManager;
}

void FeedPanelTest::TearDown() {
  // Freed while the service object still runs.
  if (Panel != nullptr) {
    EXPECT_TRUE(Main.Form->FreeComponent(Panel));
  }
  Panel = nullptr;
  FHarness.Stop();
}

QString FeedPanelTest::Address(const QString& aFile) {
  return QStringLiteral("http://127.0.0.1:%1/%2").arg(sServer->HttpPort()).arg(aFile);
}

void FeedPanelTest::WriteFeed(const QString& aName, const QByteArray& aData) {
  QFile File(sServer->DocumentRoot() + u'/' + aName);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  ASSERT_EQ(File.write(aData), aData.size());
}

int FeedPanelTest::Subscribe(const QString& aFile, int aFolderID, const QString& aName) {
  TFeedSubscription Subscription;
  Subscription.FolderID = aFolderID < 0 ? RootID() : aFolderID;
  Subscription.name = aName.isEmpty() ? aFile : aName;
  Subscription.Link = Address(aFile);
  return FeedsDatabaseCalls(FManager)->Feeds_InsertSubsciption(Subscription) ? Subscription.id : -1;
}

int FeedPanelTest::RunFeed(int aSubscriptionID, const QString& aFile) {
  TJobSchedulerLink Scheduler(*FManager);
  if (!Scheduler.LoadFeed(Address(aFile), QStringLiteral("Feed"), aSubscriptionID, 0, 1)) return -1;
  qint32 JobID = 0;
  const qint32 ResourceID = FinishedJob(FHarness, JOB_TYPE_FEED, JobID, FFinished++);
  if (ResourceID == 0) return -1;
  int NewItems = -1, Status = -1, Color = 0, AnnType = 0;
  QString Name, Response;
  if (!Scheduler.GetFeedResourceInfo(ResourceID, NewItems, Status, Name, Color, AnnType, Response)) NewItems = -1;
  ResourceTasks(FManager)->RemoveResourceFromPending(ResourceID);
  Scheduler.RemoveFeedResource(ResourceID);
  return NewItems;
}

int FeedPanelTest::RootID() { return Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_folderid=-1;")).toInt(); }

QString FeedPanelTest::Cli(const QString& aSQL) {
  return QString::fromUtf8(SQLiteCli(FHarness.DataFolder() + QStringLiteral("feeds.db"), aSQL)).trimmed();
}

TFeedPanel* FeedPanelTest::MakePanel(int aWidth, int aHeight) {
  auto* Made = TComponent::CreateOwned<TFeedPanel>(*Main.Form);
  Made->SetParent(Main.Form.get());
  Made->SetBounds(0, 0, aWidth, aHeight);
  Made->SetDownloadManager(FManager);
  Made->AfterCreation();
  EXPECT_TRUE(Idle(Made));
  return Made;
}

bool FeedPanelTest::Idle(TFeedPanel* aPanel, int aTimeoutMs) {
  return RunQtUntil([&] { return aPanel->ThreadInitialized() && aPanel->Tasks() == 0; }, aTimeoutMs);
}

TTreeNode* FeedPanelTest::FindNode(TFeedPanel* aPanel, const QString& aText) {
  std::function<TTreeNode*(TTreeNode*)> Search = [&](TTreeNode* aNode) -> TTreeNode* {
    if (aNode == nullptr) return nullptr;
    if (aNode->Text() == aText) return aNode;
    for (int I = 0; I < aNode->Count(); ++I)
      if (TTreeNode* Found = Search(aNode->Item(I))) return Found;
    return nullptr;
  };
  TTreeNodes& Nodes = aPanel->SelectorTree()->Items();
  for (int I = 0; I < Nodes.RootCount(); ++I)
    if (TTreeNode* Found = Search(Nodes.Root(I))) return Found;
  return nullptr;
}

// The FTP tab's panel with its real connection thread against pyftpdlib on
// loopback: an address with user and password opening its start folder,
// uploads and downloads as batches with a cancelled item, folders made,
// renamed and removed on the server, the layouts, stale folder answers and the
// tab's address.
#include "ftp/ui/uFTPPanel.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "DialogTestSupport.h"
#include "bookmarks/uFTPBookmark.h"
#include "ManagerTestDoubles.h"
#include "foundation/uGlobalVarInitialization.h"
#include "ftp/uFTPMessages.h"
#include "ftp/uFTPThread.h"
#include "ftp/ui/uFTPTransferList.h"
#include "ftp/ui/uFileEnumerator.h"
#include "ftp/ui/uLocalDirectoryExplorer.h"
#include "ftp/ui/uRemoteDirectoryExplorer.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ListControls.h"
#include "platform/win/Messages.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uCertificateVerdicts.h"
#include "service/manager/uManagerMessages.h"
#include "storage/core/StorageTestSupport.h"
#include "foundation/uCertificateTexts.h"
#include "foundation/uCertificates.h"
#include "foundation/uMessageBoxes.h"
#include "platform/vcl/QtDialogService.h"
#include "ftp/ui/FtpUiTestSupport.h"
#include "support/FakeClock.h"
#include "support/FakeFtpPanelDialogs.h"
#include "bookmarks/uFTPBookmarksDBThread.h"
#include "bookmarks/ui/uFTPBookmarkExplorer.h"
#include "bookmarks/ui/uFTPBookmarkManager.h"
#include "bookmarks/ui/uFTPConnectFrm.h"
#include "ftp/ui/uFTPSiteDialogs.h"
#include "platform/vcl/SpinEdit.h"
#include "storage/core/uDatabaseThread.h"
#include "support/FtpServers.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"
#include "ui/controls/uImgLibrary.h"
#include "support/TestCertificates.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

constexpr int kPatienceMs = 20000;

QByteArray Sha256Of(const QString& aPath) {
  QFile File(aPath);
  if (!File.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(File.readAll(), QCryptographicHash::Sha256);
}

void WriteFile(const QString& aPath, const QByteArray& aData) {
  QFile File(aPath);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(aData);
}

class FTPPanel : public testing::Test {
 protected:
  void SetUp() override {
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    GlobalTranslations().DefaultEnglishValues();
    Manager = std::make_unique<TManagerFixture>(&Owner);
    Main.Form->Manager = Manager->Get();
    // Start-up ends without the database threads, so that settings can change.
    for (unsigned Bit = 1; Bit <= DM_STATUS_ALL_READY; Bit <<= 1) Manager->NextStatus(Bit, true);
    ASSERT_TRUE(RunQtUntil([&] { return Manager->Status() == DM_STATUS_RUNNING; }, kPatienceMs));
    Source = Folder.path() + QStringLiteral("/source");
    Target = Folder.path() + QStringLiteral("/target");
    ASSERT_TRUE(QDir().mkpath(Source));
    ASSERT_TRUE(QDir().mkpath(Target));
  }
  void TearDown() override {
    delete Panel;
    Panel = nullptr;
  }
  // In aPage when given; aWhileStarting runs before the thread reports ready.
  void MakePanel(int aLayout = 0, TGenericTabPage* aPage = nullptr, const std::function<void()>& aWhileStarting = {}) {
    ManagerSettings(Manager->Get())->SetFTPLayout(aLayout);
    TWinControl* Parent = aPage != nullptr ? static_cast<TWinControl*>(aPage) : Main.Form.get();
    Panel = new TFTPPanel(Parent);
    Panel->SetParent(Parent);
    Panel->SetBounds(0, 0, 1000, 700);
    Panel->SetDownloadManager(Manager->Get());
    Panel->SetLocalDriveSource([this] {
      return QList<TLocalDrive>{{QStringLiteral("Source"), Source + u'/'}, {QStringLiteral("Target"), Target + u'/'}};
    });
    Panel->AfterCreation();
    if (aWhileStarting) {
      ASSERT_TRUE(Panel->Initializing());
      aWhileStarting();
    }
    Main.Form->Show();
    ASSERT_TRUE(RunQtUntil([&] { return !Panel->Initializing(); }, kPatienceMs));
  }
  bool Idle() {
    return RunQtUntil(
        [&] {
          return Panel->Tasks() == 0 && Panel->RemoteExplorer()->Status() == EXPLORER_STATUS_IDLE &&
                 Panel->LocalExplorer()->Status() == EXPLORER_STATUS_IDLE;
        },
        kPatienceMs);
  }
  // Selects a local drive (1 source, 2 target) and waits for its listing.
  void OpenLocal(int aDrive) {
    Panel->LocalExplorer()->SelectFolder(LOCAL_DRIVE_ID_BASE + static_cast<quint32>(aDrive));
    Panel->LocalExplorer()->ClickFolders();
    ASSERT_TRUE(Idle());
  }
  static void SelectAllFiles(TDirectoryExplorer& aExplorer) {
    TListBoxEx* List = aExplorer.FilesEn()->List();
    // The current row first: setting it selects that row alone.
    if (List->Count() > 0) List->SetItemIndex(0);
    for (int I = 0; I < List->Count(); ++I) List->SetSelected(I, true);
  }
  static QStringList FileNames(TDirectoryExplorer& aExplorer) {
    QStringList Names;
    for (int I = 0; I < aExplorer.FilesEn()->ListCount(); ++I) Names << aExplorer.FilesEn()->List()->ItemText(I);
    Names.sort();
    return Names;
  }

  QTemporaryDir Folder;
  QString Source, Target;
  TPrivateDataFolders Folders;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TMainModuleDouble Owner;
  std::unique_ptr<TManagerFixture> Manager;
  TFTPPanel* Panel = nullptr;
};

}  // namespace

TEST_F(FTPPanel, AnAddressGivenWhileTheTabStartsOpensOnlyForDefaultTaskOne) {
  TPyftpdlibServer Server(Folder.path());
  ASSERT_TRUE(Server.Start(QStringLiteral("user"), QStringLiteral("secret")));
  const QString Address = QStringLiteral("ftp://user:secret@127.0.0.1:%1/").arg(Server.Port());
  // The page's default task: 1 opens what waits; 2 reads the command line (empty
  // here); any other only ends the start-up.
  for (const int Task : {0, 2, 1}) {
    auto* Page = TComponent::CreateOwned<TGenericTabPage>(*Main.Form);
    Page->SetParent(Main.Form.get());
    Page->SetBounds(0, 0, 1000, 700);
    Page->SetDefaultTask(Task);
    MakePanel(0, Page, [&] { EXPECT_TRUE(Panel->OpenURI(Address, true)); });
    if (Task == 1) {
      EXPECT_TRUE(RunQtUntil([&] { return Panel->RemoteExplorer()->Connected(); }, kPatienceMs));
      EXPECT_TRUE(Idle());
    } else {
      Pump(500);
      EXPECT_FALSE(Panel->RemoteExplorer()->Connected()) << Task;
      EXPECT_EQ(Panel->Tasks(), 0u) << Task;
      EXPECT_EQ(Panel->PendingURI(), Address) << "still waiting, task " << Task;
    }
    delete Panel;
    Panel = nullptr;
    Main.Form->FreeComponent(Page);
  }
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(FTPPanel, TheSiteExplorerTakesTheSettingsSpeedsWhenMadeAndWhenTheTabTakesTheSettings) {
  SetFTPPanelDialogs(&FTPSiteDialogs());
  ManagerSettings(Manager->Get())->SetBookmarkAnimSpeed(1);
  ManagerSettings(Manager->Get())->SetBookmarkAutoNavSpeed(5);
  MakePanel();
  Panel->RemoteExplorer()->BookmarksBtn()->Click();
  TFTPBookmarkExplorer* Explorer = TFTPSiteDialogs::ExplorerOf(*Panel);
  ASSERT_NE(Explorer, nullptr);
  EXPECT_TRUE(Explorer->AnimateItems());
  EXPECT_EQ(Explorer->AnimationDurationMS(), 500);
  EXPECT_EQ(Explorer->AutoNavIntervalMS(), 250u);
  // Level 0 turns both off.
  ManagerSettings(Manager->Get())->SetBookmarkAnimSpeed(0);
  ManagerSettings(Manager->Get())->SetBookmarkAutoNavSpeed(0);
  Panel->UpdateCfg();
  EXPECT_FALSE(Explorer->AnimateItems());
  EXPECT_FALSE(Explorer->AutoNavItems());
  Explorer->BeforeDestruction();
}

TEST_F(FTPPanel, AnAddressOpensItsFolderAndBatchesGoBothWays) {
  TPyftpdlibServer Server(Folder.path());
  Server.SetWritable(true);
  ASSERT_TRUE(Server.Start(QStringLiteral("user"), QStringLiteral("secret")));
  ASSERT_TRUE(QDir().mkpath(Server.Root() + QStringLiteral("/pub")));
  const QStringList Names{"a.txt", "b.bin", "c.dat"};
  // The first file is large, so that the thread is still on it when the last is cancelled.
  for (int I = 0; I < Names.size(); ++I)
    WriteFile(Source + u'/' + Names[I], QByteArray(I == 0 ? 32 * 1024 * 1024 : 1000 * I + 7, static_cast<char>('a' + I)));
  // The icon library, for the buttons of the tab's picture.
  TTempSystemFolders SystemFolders;
  ASSERT_TRUE(SystemFolders.IsValid());
  SetResourceReader(&BuiltInIconPackage);
  CreateGlobalImgLibrary();
  struct TLibraryScope {
    TFTPPanel*& Panel;
    ~TLibraryScope() {
      delete Panel;
      Panel = nullptr;
      DestroyGlobalImgLibrary();
      SetResourceReader(nullptr);
    }
  } Library{Panel};
  MakePanel();
  EXPECT_EQ(Panel->GetTabCaption(0), QString());

  ASSERT_TRUE(Panel->OpenURI(QStringLiteral("ftp://user:secret@127.0.0.1:%1/pub").arg(Server.Port()), true));
  ASSERT_TRUE(RunQtUntil([&] { return Panel->RemoteExplorer()->Connected(); }, kPatienceMs));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->RemoteExplorer()->SelectedFolderPath(), QStringLiteral("/pub"));
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("127.0.0.1"));
  const QStringList Log = Panel->LogLines();
  EXPECT_TRUE(Log.contains(QStringLiteral("Connecting to the FTP server..."))) << Log.join(u'\n').toStdString();
  EXPECT_TRUE(Log.contains(QStringLiteral("Connected")));
  EXPECT_TRUE(Log.contains(QStringLiteral("0 Files (0 B)"))) << Log.join(u'|').toStdString();
  // The tab's address names the user, never the password.
  EXPECT_EQ(Panel->URI(), QStringLiteral("ftp://user@127.0.0.1:%1").arg(Server.Port()));
  EXPECT_TRUE(Service->Boxes.empty());

  // Upload: three files from the source drive into /pub.
  OpenLocal(1);
  SelectAllFiles(*Panel->LocalExplorer());
  ASSERT_TRUE(Panel->CanTransferFiles());
  Panel->UploadBtnClick();
  EXPECT_EQ(Panel->QueueLb()->Count(), 3);
  EXPECT_EQ(Panel->Batch().Count(), 3);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->QueueLb()->Count(), 0) << "emptied at the end";
  for (const QString& Name : Names)
    EXPECT_EQ(Sha256Of(Server.Root() + QStringLiteral("/pub/") + Name), Sha256Of(Source + u'/' + Name)) << Name.toStdString();
  EXPECT_EQ(FileNames(*Panel->RemoteExplorer()), Names);
  if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
    // The documentation's picture of the tab; the root's caption is the machine's name.
    Pump(50);
    ASSERT_TRUE(Panel->Widget()->grab().toImage().save(QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/ftp-tab.png")));
  }

  // Download into the target drive, with the last item cancelled while it waits.
  OpenLocal(2);
  SelectAllFiles(*Panel->RemoteExplorer());
  ASSERT_TRUE(Panel->CanTransferFiles());
  Panel->DownloadBtnClick();
  ASSERT_EQ(Panel->Batch().Count(), 3);
  Panel->QueueLb()->SetSelected(2, true);
  Panel->CancelSelectedFiles();
  EXPECT_EQ(Panel->RowTexts(2).value(5), QStringLiteral("Canceled"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->QueueLb()->Count(), 0);
  EXPECT_TRUE(Service->Boxes.empty());
  for (const QString& Name : {Names[0], Names[1]})
    EXPECT_EQ(Sha256Of(Target + u'/' + Name), Sha256Of(Source + u'/' + Name)) << Name.toStdString();
  EXPECT_FALSE(QFile::exists(Target + u'/' + Names[2])) << "cancelled while waiting";
}

TEST_F(FTPPanel, QuickFolderClicksListTheLastAndARefusedStartFolderFallsBackToTheRoot) {
  TPyftpdlibServer Server(Folder.path());
  ASSERT_TRUE(Server.Start(QStringLiteral("user"), QStringLiteral("secret")));
  ASSERT_TRUE(QDir().mkpath(Server.Root() + QStringLiteral("/one")));
  ASSERT_TRUE(QDir().mkpath(Server.Root() + QStringLiteral("/two")));
  WriteFile(Server.Root() + QStringLiteral("/two/inside.txt"), "x");
  MakePanel();
  ASSERT_TRUE(Panel->OpenURI(QStringLiteral("ftp://user:secret@127.0.0.1:%1/missing/files").arg(Server.Port()), true));
  ASSERT_TRUE(RunQtUntil([&] { return Panel->RemoteExplorer()->Connected(); }, kPatienceMs));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(Service->Boxes.empty()) << "no box for a refused start folder";
  EXPECT_TRUE(Panel->RemoteExplorer()->SelectedIsRoot());
  EXPECT_EQ(FileNames(*Panel->RemoteExplorer()), QStringList());

  // Two clicks before the first answer: the last folder is listed, no box.
  TRemoteDirectoryExplorer& Remote = *Panel->RemoteExplorer();
  TTreeNode* Root = Remote.FoldersTv()->Items().GetFirstNode();
  ASSERT_NE(Root, nullptr);
  ASSERT_EQ(Root->Count(), 2);
  const quint32 One = static_cast<quint32>(Root->Item(0)->Data());
  const quint32 Two = static_cast<quint32>(Root->Item(1)->Data());
  Remote.SelectFolder(One);
  Remote.ClickFolders();
  // The tab's own answer path: a second request while the first is still queued.
  Remote.ResetStatus();
  Remote.SelectFolder(Two);
  Remote.ClickFolders();
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(Service->Boxes.empty());
  EXPECT_EQ(Remote.SelectedID(), Two);
  EXPECT_EQ(FileNames(Remote), QStringList{QStringLiteral("inside.txt")});
}

TEST_F(FTPPanel, TheLayoutPlacesTheExplorersAndTheButtonsFollowIt) {
  struct TCase {
    int Created;
    int Later;
    bool RemoteLeft;
    const char* UpperHint;
  };
  // A value other than 0 and 1 at creation builds the second arrangement; set
  // later it leaves the arrangement as it was.
  for (const TCase& Case : {TCase{0, 0, true, "Upload"}, TCase{1, 1, false, "Download"},
                            TCase{2, 2, false, "Upload"}, TCase{0, 1, false, "Download"},
                            TCase{1, 2, false, "Upload"}}) {
    SCOPED_TRACE(testing::Message() << Case.Created << " then " << Case.Later);
    MakePanel(Case.Created);
    ManagerSettings(Manager->Get())->SetFTPLayout(Case.Later);
    Panel->UpdateCfg();
    EXPECT_EQ(Panel->RemotePnl()->Parent() == Panel->LeftPnl(), Case.RemoteLeft);
    EXPECT_EQ(Panel->LocalExplorer()->Parent() == Panel->LeftPnl(), !Case.RemoteLeft);
    EXPECT_EQ(Panel->UploadBtn()->Hint(), QString::fromLatin1(Case.UpperHint));
    EXPECT_LT(Panel->UploadBtn()->Top(), Panel->DownloadBtn()->Top());
    delete Panel;
    Panel = nullptr;
  }
}

TEST_F(FTPPanel, FoldersAreMadeRenamedAndRemovedOnBothSides) {
  const QString Data = Folder.path() + QStringLiteral("/data");
  ASSERT_TRUE(QDir().mkpath(Data));
  const QByteArray SavedDataHome = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(Data));
  TPyftpdlibServer Server(Folder.path());
  Server.SetWritable(true);
  ASSERT_TRUE(Server.Start(QStringLiteral("user"), QStringLiteral("secret")));
  MakePanel();
  ASSERT_TRUE(Panel->OpenURI(QStringLiteral("ftp://user:secret@127.0.0.1:%1").arg(Server.Port()), true));
  ASSERT_TRUE(RunQtUntil([&] { return Panel->RemoteExplorer()->Connected(); }, kPatienceMs));
  ASSERT_TRUE(Idle());
  OpenLocal(1);

  const auto Answer = [](const QString& aName) {
    return std::make_unique<TRunnerScope>([aName](TCustomForm& aForm) {
      auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
      ASSERT_NE(Box, nullptr);
      Box->Edit1->SetText(aName);
      Box->OkBtnClick(Box->OkBtn);
    });
  };
  const auto Child = [](TDirectoryExplorer& aExplorer, const QString& aName) {
    const TTreeNode* Node = aExplorer.FoldersTv()->Selected();
    for (int I = 0; Node != nullptr && I < Node->Count(); ++I)
      if (Node->Item(I)->Text() == aName) return static_cast<quint32>(Node->Item(I)->Data());
    return NO_NODE_ID;
  };
  struct TSide {
    TDirectoryExplorer* Explorer;
    QString Disk;
    quint32 Top;
  };
  const TSide Sides[] = {{Panel->RemoteExplorer(), Server.Root(), 0},
                         {Panel->LocalExplorer(), Source, LOCAL_DRIVE_ID_BASE + 1}};
  for (const TSide& Side : Sides) {
    SCOPED_TRACE(Side.Disk.toStdString());
    TDirectoryExplorer& Explorer = *Side.Explorer;
    Explorer.SelectFolder(Side.Top);
    Explorer.EnableComponents();
    {
      const auto Runner = Answer(QStringLiteral("made"));
      Explorer.FAddFolderBtn->Click();
      ASSERT_TRUE(Idle());
    }
    ASSERT_TRUE(QFileInfo(Side.Disk + QStringLiteral("/made")).isDir());
    Explorer.SelectFolder(Side.Top);
    const quint32 Made = Child(Explorer, QStringLiteral("made"));
    ASSERT_NE(Made, NO_NODE_ID);
    Explorer.SelectFolder(Made);
    Explorer.EnableComponents();
    {
      const auto Runner = Answer(QStringLiteral("renamed"));
      Explorer.FRenameFolderBtn->Click();
      ASSERT_TRUE(Idle());
    }
    EXPECT_FALSE(QFileInfo::exists(Side.Disk + QStringLiteral("/made")));
    ASSERT_TRUE(QFileInfo(Side.Disk + QStringLiteral("/renamed")).isDir());
    Explorer.SelectFolder(Side.Top);
    const quint32 Renamed = Child(Explorer, QStringLiteral("renamed"));
    ASSERT_NE(Renamed, NO_NODE_ID);
    Explorer.SelectFolder(Renamed);
    Explorer.EnableComponents();
    Service->BoxAnswer = TMessageBoxResult::Yes;
    Explorer.FDeleteFolderBtn->Click();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(QFileInfo::exists(Side.Disk + QStringLiteral("/renamed")));
    EXPECT_EQ(Explorer.SelectedID(), Side.Top);
  }
  EXPECT_TRUE(QFileInfo(Data + QStringLiteral("/Trash/files/renamed")).isDir()) << "the local one went to the trash";
  for (const auto& Box : Service->Boxes) EXPECT_NE(Box.Title, QStringLiteral("Network error")) << Box.Text.toStdString();
  delete Panel;
  Panel = nullptr;
  if (SavedDataHome.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", SavedDataHome);
}

TEST_F(FTPPanel, AFailedFileEmptiesTheListAndTellsHowManyFailed) {
  TPyftpdlibServer Server(Folder.path());
  ASSERT_TRUE(Server.Start(QStringLiteral("user"), QStringLiteral("secret")));
  WriteFile(Server.Root() + QStringLiteral("/kept.txt"), "kept");
  WriteFile(Server.Root() + QStringLiteral("/gone.txt"), "gone");
  MakePanel();
  // Without a batch the list opens no menu.
  EXPECT_FALSE(Panel->QueueMouseUp(5, 5));
  ASSERT_TRUE(Panel->OpenURI(QStringLiteral("ftp://user:secret@127.0.0.1:%1").arg(Server.Port()), true));
  ASSERT_TRUE(RunQtUntil([&] { return Panel->RemoteExplorer()->Connected(); }, kPatienceMs));
  ASSERT_TRUE(Idle());
  OpenLocal(2);
  SelectAllFiles(*Panel->RemoteExplorer());
  // Gone from the server after it was listed: that one file fails.
  ASSERT_TRUE(QFile::remove(Server.Root() + QStringLiteral("/gone.txt")));
  Panel->DownloadBtnClick();
  ASSERT_EQ(Panel->QueueLb()->Count(), 2);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->QueueLb()->Count(), 0);
  EXPECT_EQ(Panel->Batch().Count(), 0);
  EXPECT_TRUE(QFile::exists(Target + QStringLiteral("/kept.txt")));
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Network error"));
  EXPECT_TRUE(Service->Boxes[0].Text.startsWith(QStringLiteral("There was an error downloading the files.")));
  EXPECT_TRUE(Service->Boxes[0].Text.endsWith(QStringLiteral("1 of 2 files failed."))) << Service->Boxes[0].Text.toStdString();
  EXPECT_EQ(Panel->Tasks(), 0u);

  // The connection's notice empties a batch that is still there.
  TSelectedFileInfo Item;
  Item.Name = QStringLiteral("x");
  Panel->Batch().Start({Item}, 1);
  Panel->QueueLb()->SetCount(1);
  Panel->QueueLb()->SetItemIndex(0);
  Panel->Perform(FTP_CONNECTED_MSG, 0, 0);
  EXPECT_EQ(Panel->QueueLb()->Count(), 0);
  EXPECT_EQ(Panel->Batch().Count(), 0);
}

namespace {

// The test root, trusted by the program's own store for this run.
const TTestCertificateSet& Certificates() {
  static QTemporaryDir Folder;
  static TTestCertificateSet* Set = [] {
    auto* Made = new TTestCertificateSet;
    if (WriteTestCertificateSet(Folder.path(), QStringLiteral("127.0.0.1"), *Made))
      static_cast<void>(AddUserTrustedRoot(Made->Root->Cert.get()));
    return Made;
  }();
  return *Set;
}

}  // namespace

TEST_F(FTPPanel, ASavedSiteConnectsOverTlsAndABadCertificateIsRefusedThroughTheQuestion) {
  struct TCase {
    const char* Label;
    const TServerIdentityFiles* Identity;
    bool Connects;
  };
  const TTestCertificateSet& Set = Certificates();
  ASSERT_NE(Set.Root, nullptr);
  for (const TCase& Case : {TCase{"good", &Set.Good, true}, TCase{"expired", &Set.Expired, false}}) {
    SCOPED_TRACE(Case.Label);
    QTemporaryDir ServerFolder;
    TVsftpdServer Server(ServerFolder.path());
    Server.SetTls(Case.Identity->CertFile, Case.Identity->KeyFile, false);
    ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
    WriteFile(Server.Root() + QStringLiteral("/readme.txt"), "hello");
    Service->Boxes.clear();
    Service->BoxAnswer = TMessageBoxResult::No;
    MakePanel();
    TFTPBookmark Site;
    Site.SetName(QStringLiteral("Test site"));
    Site.SetHost(QStringLiteral("127.0.0.1"));
    Site.SetPort(Server.Port());
    Site.SetUsername(QStringLiteral("anonymous"));
    Site.SetPassword(QStringLiteral("guest@example.invalid"));
    Site.SetUseTLS(FTP_TLS_EXPLICIT);
    Site.SetDataPortProtection(1);
    ASSERT_TRUE(Panel->ConnectToBookmark(Site));
    ASSERT_TRUE(RunQtUntil([&] { return Panel->Tasks() == 0; }, kPatienceMs));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Panel->RemoteExplorer()->Connected(), Case.Connects);
    if (Case.Connects) {
      EXPECT_TRUE(Service->Boxes.empty());
      EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("Test site (127.0.0.1)"));
      EXPECT_EQ(FileNames(*Panel->RemoteExplorer()), QStringList{QStringLiteral("readme.txt")});
    } else {
      // The certificate question, answered No, then the failed connect.
      ASSERT_EQ(Service->Boxes.size(), 2u);
      EXPECT_EQ(Service->Boxes[1].Text.section(QStringLiteral("\r\n"), 0, 0),
                QStringLiteral("There was an error connecting to the server."));
    }
    delete Panel;
    Panel = nullptr;
  }
}

TEST_F(FTPPanel, RowsShowTheirStatusWithTheBarAndThePercentageInverted) {
  MakePanel();
  const TFakeClock Clock;
  Panel->Batch().SetClock(Clock.Function());
  UseFixedFont(Panel->QueueLb()->Font());
  UseFixedFont(Panel->QueueHC()->Font());
  const auto Item = [&](const char* aName, quint8 aStatus, qint64 aSize, qint64 aWork, double aSeconds) {
    TSelectedFileInfo Result;
    Result.Name = QString::fromLatin1(aName);
    Result.Status = aStatus;
    Result.Size = aSize;
    Result.WorkCount = aWork;
    Result.StartDT = Clock.Now() - aSeconds * TFakeClock::kSecond;
    return Result;
  };
  Panel->Batch().Start({Item("empty.txt", TRANSFER_WAITING, 0, 0, 0),
                        Item("half.iso", TRANSFER_RUNNING, 3 * 1024 * 1024, 1536 * 1024, 2),
                        Item("done.bin", TRANSFER_FINISHED, 4096, 4096, 0),
                        Item("broken.dat", TRANSFER_ERROR, 1000, 300, 0),
                        Item("skipped.png", TRANSFER_CANCELLED, 2048, 0, 0)},
                       1);
  Panel->QueueLb()->SetCount(5);
  EXPECT_EQ(Panel->RowTexts(0), (QStringList{"empty.txt", "0%", "0 B", "0 B", "", "Waiting"}));
  EXPECT_EQ(Panel->RowTexts(1),
            (QStringList{"half.iso", "50%", "1.50 MiB", "3.00 MiB", "768.00 KiB/s", "00:00:02"}));
  EXPECT_EQ(Panel->RowTexts(2), (QStringList{"done.bin", "100%", "4.00 KiB", "4.00 KiB", "", "Finished"}));
  EXPECT_EQ(Panel->RowTexts(3).value(5), QStringLiteral("Error"));
  EXPECT_EQ(Panel->RowTexts(4).value(5), QStringLiteral("Canceled"));
  Pump(50);
  TWinControl* Lower = Panel->QueueLb()->Parent();
  ExpectLikePicture(Lower->Widget()->grab().toImage(), "ftp-transfer-rows.png");
  Panel->Batch().Clear();
  Panel->QueueLb()->SetCount(0);
}

TEST_F(FTPPanel, ACommandThatCannotBePostedLeavesTheTabIdle) {
  MakePanel();
  // The connection thread's queue goes away under the tab.
  ASSERT_TRUE(win::PostThreadMessage(Panel->Thread()->ThreadID(), win::WM_QUIT, 0, 0));
  ASSERT_TRUE(RunQtUntil([&] { return Panel->Thread()->Finished(); }, kPatienceMs));
  EXPECT_TRUE(Panel->OpenURI(QStringLiteral("ftp://127.0.0.1:2/"), true));
  Pump(100);
  EXPECT_EQ(Panel->Tasks(), 0u);
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  EXPECT_FALSE(Panel->RemoteExplorer()->BusyParent());
}

TEST_F(FTPPanel, TheConnectButtonConnectsWithTheDialogsProfile) {
  TFakeFtpPanelDialogs Dialogs;
  TPyftpdlibServer Server(Folder.path());
  ASSERT_TRUE(Server.Start(QStringLiteral("user"), QStringLiteral("secret")));
  MakePanel();
  // Cancelled: nothing happens.
  Panel->RemoteExplorer()->ConnectBtn()->Click();
  EXPECT_EQ(Dialogs.ConnectDialogs, 1);
  EXPECT_EQ(Dialogs.Shown.Username(), QStringLiteral("anonymous")) << "the tab's profile, anonymous at first";
  EXPECT_EQ(Dialogs.Shown.Password(), QStringLiteral("guest@example.invalid"));
  EXPECT_TRUE(Dialogs.ShownEditing);
  EXPECT_FALSE(Dialogs.ShownWithName);
  EXPECT_EQ(Panel->Tasks(), 0u);
  EXPECT_FALSE(Panel->RemoteExplorer()->Connected());

  Dialogs.Answer = std::make_unique<TFTPBookmark>();
  Dialogs.Answer->SetHost(QStringLiteral("127.0.0.1"));
  Dialogs.Answer->SetPort(Server.Port());
  Dialogs.Answer->SetUsername(QStringLiteral("user"));
  Dialogs.Answer->SetPassword(QStringLiteral("secret"));
  Panel->RemoteExplorer()->ConnectBtn()->Click();
  ASSERT_TRUE(RunQtUntil([&] { return Panel->RemoteExplorer()->Connected(); }, kPatienceMs));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(Service->Boxes.empty());
  EXPECT_TRUE(Panel->RemoteExplorer()->SelectedIsRoot());

  // The bookmark explorer opens below the bookmarks button, in the tab's coordinates.
  Panel->RemoteExplorer()->BookmarksBtn()->Click();
  ASSERT_EQ(Dialogs.ExplorerShownAt.size(), 1u);
  const QPoint Below = Panel->RemoteExplorer()->BookmarksPt();
  EXPECT_EQ(Dialogs.ExplorerShownAt[0], Below + QPoint(Panel->RemoteExplorer()->Left() + Panel->RemotePnl()->Left() +
                                                           Panel->UpperPnl()->Left(),
                                                       Panel->RemoteExplorer()->Top() + Panel->RemotePnl()->Top() +
                                                           Panel->UpperPnl()->Top()));
  EXPECT_GT(Dialogs.Hidden, 0) << "requests hide it";
}

// The real site dialogs: the connect dialog played by the modal runner, the
// saved sites' explorer over the FTP bookmarks database, and its manager.
class FTPSiteDialogsTest : public FTPPanel {
 protected:
  void SetUp() override {
    FTPPanel::SetUp();
    SetFTPPanelDialogs(&FTPSiteDialogs());
  }
  void TearDown() override {
    if (Panel != nullptr)
      if (TFTPBookmarkExplorer* Explorer = TFTPSiteDialogs::ExplorerOf(*Panel)) Explorer->BeforeDestruction();
    FTPPanel::TearDown();
  }
  void StartSitesDatabase() {
    Manager->SetThreadFactory(TManagedThread::FTPBookmarksDB, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<TFTPBookmarksDBThread>(DatabaseOwner(&aOwner)));
    });
    Manager->StartThread(TManagedThread::FTPBookmarksDB);
    ASSERT_TRUE(RunQtUntil(
        [&] { return (Manager->InitializedThreads() & DM_STATUS_FTPBOOKMARKSDB_READY) != 0; }, kPatienceMs));
  }
  static void PointAt(TFTPBookmarkExplorer& aExplorer, int aRow) {
    const TExplorerLayout Layout = aExplorer.Layout();
    const int X = Layout.Items.Left + 5;
    const int Y = Layout.Items.Top + aRow * aExplorer.ItemHeight() + aExplorer.ItemHeight() / 2;
    aExplorer.Perform(win::WM_MOUSEMOVE, 0, (Y << 16) | X);
  }
  static void ClickHere(TFTPBookmarkExplorer& aExplorer, int aRow) {
    PointAt(aExplorer, aRow);
    const TExplorerLayout Layout = aExplorer.Layout();
    const int X = Layout.Items.Left + 5;
    const int Y = Layout.Items.Top + aRow * aExplorer.ItemHeight() + aExplorer.ItemHeight() / 2;
    aExplorer.Perform(win::WM_LBUTTONDOWN, 0, (Y << 16) | X);
    aExplorer.Perform(win::WM_LBUTTONUP, 0, (Y << 16) | X);
  }
};

TEST_F(FTPSiteDialogsTest, TheConnectButtonConnectsThroughTheConnectDialog) {
  TVsftpdServer Server(Folder.path());
  ASSERT_TRUE(Server.Start()) << qPrintable(Server.Error());
  MakePanel();
  int Shown = 0;
  {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TFTPConnectFrm*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      ++Shown;
      EXPECT_FALSE(Dialog->NameEdt->Visible()) << "a connection, not a saved site";
      EXPECT_EQ(Dialog->UsernameEdt->Text(), QStringLiteral("anonymous")) << "the tab's profile";
      Dialog->HostEdt->SetText(QStringLiteral("127.0.0.1"));
      Dialog->PortSpn->SetValue(Server.Port());
      Dialog->OkBtnClick(nullptr);
    });
    Panel->RemoteExplorer()->ConnectBtn()->Click();
  }
  EXPECT_EQ(Shown, 1);
  ASSERT_TRUE(RunQtUntil([&] { return Panel->RemoteExplorer()->Connected(); }, kPatienceMs));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(Service->Boxes.empty());
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("127.0.0.1"));
}

TEST_F(FTPSiteDialogsTest, ASiteChosenInTheExplorerConnectsAndManageOpensTheManager) {
  TPyftpdlibServer Server(Folder.path());
  ASSERT_TRUE(Server.Start(QStringLiteral("user"), QStringLiteral("secret")));
  StartSitesDatabase();
  MakePanel();
  // Before a connection there is nothing to save.
  Panel->RemoteExplorer()->BookmarksBtn()->Click();
  TFTPBookmarkExplorer* Explorer = TFTPSiteDialogs::ExplorerOf(*Panel);
  ASSERT_NE(Explorer, nullptr);
  Explorer->SetAnimationSpeed(0);
  EXPECT_FALSE(Explorer->CanAddItem());
  // The preset public sites are written at the first start: once they show, they
  // go, so that the only row is the loopback site.
  ASSERT_TRUE(RunQtUntil([&] { return !Explorer->Waiting() && Explorer->ChildCount() > 0; }, kPatienceMs));
  const int Root = Explorer->RootBookmarkID();
  ASSERT_GT(Root, 0);
  ASSERT_TRUE(RunQtUntil(
      [&] {
        static_cast<void>(SQLiteCli(Folders.DataFolder() + QStringLiteral("ftpbookmarks.db"),
                                    QStringLiteral("DELETE FROM bookmarks WHERE ftpbk_parent_id=%1;").arg(Root)));
        return SQLiteCli(Folders.DataFolder() + QStringLiteral("ftpbookmarks.db"),
                         QStringLiteral("SELECT count(*) FROM bookmarks WHERE ftpbk_parent_id=%1;").arg(Root))
                   .trimmed() == "0";
      },
      kPatienceMs));
  // A saved site as the dialog makes it: the tab's profile with its address.
  TFTPBookmark Site;
  ASSERT_TRUE(Panel->CopyToBookmark(Site));
  Site.SetBookmarkType(BOOKMARK_TYPE_BOOKMARK);
  Site.SetName(QStringLiteral("Loopback"));
  Site.SetHost(QStringLiteral("127.0.0.1"));
  Site.SetPort(Server.Port());
  Site.SetUsername(QStringLiteral("user"));
  Site.SetPassword(QStringLiteral("secret"));
  Site.SetParentID(Root);
  BookmarkDatabaseCalls(Manager->Get())->FTPBookmark_Insert(Site);
  int Row = -1;
  ASSERT_TRUE(RunQtUntil(
      [&] {
        if (Explorer->Waiting() || Explorer->GetAnimationStatus() != besIdle) return false;
        for (int I = 0; I < Explorer->ChildCount() && Row < 0; ++I) {
          PointAt(*Explorer, I);
          // The root also holds the preset public sites: only the loopback one is clicked.
          TFTPBookmark Shown;
          if (Explorer->CopySelectedBookmark(&Shown) && Shown.Name() == Site.Name()) Row = I;
        }
        if (Row < 0) Explorer->RefreshData();
        return Row >= 0;
      },
      kPatienceMs));
  ClickHere(*Explorer, Row);
  ASSERT_TRUE(RunQtUntil([&] { return Panel->RemoteExplorer()->Connected(); }, kPatienceMs));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(Service->Boxes.empty());
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("Loopback (127.0.0.1)"));
  EXPECT_FALSE(Explorer->Visible());
  EXPECT_EQ(TFTPSiteDialogs::ExplorerOf(*Panel), Explorer) << "one explorer per tab";

  // Connected, the site can be saved; the manager opens from the explorer.
  Panel->RemoteExplorer()->BookmarksBtn()->Click();
  EXPECT_TRUE(Explorer->CanAddItem());
  bool ManagerShown = false;
  {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      ManagerShown = dynamic_cast<TFTPBookmarkManager*>(&aForm) != nullptr;
      aForm.SetModalResult(mrCancel);
    });
    ASSERT_TRUE(Explorer->OnManageBookmarks);
    Explorer->OnManageBookmarks(Explorer);
  }
  EXPECT_TRUE(ManagerShown);
}

namespace {

// Presses Enter in the next message box the program's dialog service shows and
// keeps what it showed. A box that never comes is no hang: the timer gives up.
class TEnterInNextBox {
 public:
  TEnterInNextBox() {
    FTimer.setInterval(20);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (Box == nullptr || !Box->isVisible()) {
        if (++FTicks > 250) FTimer.stop();
        return;
      }
      FTimer.stop();
      Shown = true;
      Text = Box->text();
      QWidget* Focused = Box->focusWidget();
      QTest::keyClick(Focused != nullptr ? Focused : Box, Qt::Key_Return);
    });
    FTimer.start();
  }
  bool Shown = false;
  QString Text;

 private:
  QTimer FTimer;
  int FTicks = 0;
};

}  // namespace

// The real box over Qt: Enter in a certificate question refuses, for the FTP
// client and for the manager's question (the one the mail, news and IRC clients,
// the page engine and the downloads ask). A plain question shows that Enter
// reaches the box: it takes that box's default, Yes.
TEST_F(FTPPanel, EnterInTheCertificateQuestionBoxRefuses) {
  MakePanel();
  const std::shared_ptr<IDialogService> Recording = DialogService();
  SetDialogService(std::make_shared<TQtDialogService>());
  const QString Warning = GetCertWarningText(0x1, 0, 0);
  struct TRow {
    const char* Who;
    std::function<bool()> Ask;
    bool Answer;
  };
  const TRow Rows[] = {
      {"FTP client", [&] { return Panel->AskCertificateQuestion(Warning); }, false},
      {"manager", [&] { return CertificateVerdicts(Manager->Get())->AskCertificateQuestion(Warning); }, false},
      {"plain question", [&] { return AskYesNo(Main.Form->Handle(), QStringLiteral("Quillmere"), Warning); }, true},
  };
  for (const TRow& Row : Rows) {
    const TEnterInNextBox Enter;
    EXPECT_EQ(Row.Ask(), Row.Answer) << Row.Who;
    EXPECT_TRUE(Enter.Shown) << Row.Who;
    EXPECT_EQ(Enter.Text, Warning) << Row.Who;
  }
  SetDialogService(Recording);
}

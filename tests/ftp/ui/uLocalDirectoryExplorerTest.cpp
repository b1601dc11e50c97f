// The local explorer on a temporary tree, with the desktop trash in a temporary
// data folder: the computer node, drives and folders listed by the worker,
// hidden entries, deletion to the trash, refused renames and folder creations,
// the model's name check, several files in one request, a stale reply, "Open
// file" through a recording opener, and fast clicks while listings run.
#include "ftp/ui/uLocalDirectoryExplorer.h"

#include <sys/stat.h>
#include <utime.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ftp/uLocalDirectoryExplorerThread.h"
#include "ftp/uLocalDirectoryMessages.h"
#include "ftp/ui/FtpUiTestSupport.h"
#include "ftp/ui/uFileEnumerator.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ListControls.h"
#include "platform/win/Messages.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

class TTestLocalExplorer final : public TLocalDirectoryExplorer {
 public:
  using TLocalDirectoryExplorer::AddFolderBtnClick;
  using TLocalDirectoryExplorer::DeleteFileBtnClick;
  using TLocalDirectoryExplorer::DeleteFolderBtnClick;
  using TLocalDirectoryExplorer::FoldersTvClick;
  using TLocalDirectoryExplorer::RenameFileBtnClick;
  using TLocalDirectoryExplorer::RenameFolderBtnClick;
  using TLocalDirectoryExplorer::TLocalDirectoryExplorer;

  QString RootName;  // empty: the computer's

 protected:
  QString GetRootInfoNodeName() const override {
    return RootName.isEmpty() ? TLocalDirectoryExplorer::GetRootInfoNodeName() : RootName;
  }
};

// 2026-03-14 09:26:53 local time, as seconds since 1970 in this zone.
time_t FixedTime() {
  struct tm Local {};
  Local.tm_year = 126;
  Local.tm_mon = 2;
  Local.tm_mday = 14;
  Local.tm_hour = 9;
  Local.tm_min = 26;
  Local.tm_sec = 53;
  Local.tm_isdst = -1;
  return mktime(&Local);
}

void Write(const QString& aPath, const QByteArray& aBytes) {
  QFile File(aPath);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(aBytes);
  File.close();
  const utimbuf Times{FixedTime(), FixedTime()};
  ASSERT_EQ(utime(QFile::encodeName(aPath).constData(), &Times), 0);
}

class LocalDirectoryExplorer : public FtpUiFixture {
 protected:
  void SetUp() override {
    FtpUiFixture::SetUp();
    ASSERT_TRUE(Temp.isValid());
    Tree = Temp.path() + QStringLiteral("/tree");
    Data = Temp.path() + QStringLiteral("/data");
    ASSERT_TRUE(QDir().mkpath(Tree + QStringLiteral("/sub")));
    ASSERT_TRUE(QDir().mkpath(Tree + QStringLiteral("/docs")));
    ASSERT_TRUE(QDir().mkpath(Data));
    Write(Tree + QStringLiteral("/readme.txt"), QByteArray(1536, 'r'));
    Write(Tree + QStringLiteral("/.hidden"), "h");
    Write(Tree + QStringLiteral("/photo.png"), QByteArray(3000, 'p'));
    Write(Tree + QStringLiteral("/notes.md"), "notes");
    Write(Tree + QStringLiteral("/sub/inner.txt"), "inner");
    SavedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(Data));
  }
  void TearDown() override {
    Explorer = nullptr;
    FtpUiFixture::TearDown();
    if (SavedDataHome.isNull())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", SavedDataHome);
  }

  void MakeExplorer(QList<TLocalDrive> aDrives = {}) {
    if (aDrives.isEmpty()) aDrives = {{QStringLiteral("/"), QStringLiteral("/")}, {QStringLiteral("Fixture"), Tree + u'/'}};
    Explorer = TComponent::CreateOwned<TTestLocalExplorer>(*Form);
    Explorer->SetParent(Form.get());
    Explorer->SetBounds(0, 0, 420, 520);
    Explorer->SetDriveSource([aDrives] { return aDrives; });
    Explorer->RootName = RootName;
    Explorer->OnRequest = [this](TObject*) { ++Requests; };
    Explorer->OnUpdated = [this](TObject*) { ++Updated; };
    Explorer->AfterCreation();
    Form->Show();
    ASSERT_TRUE(RunQtUntil([&] { return Explorer->Status() == EXPLORER_STATUS_IDLE; }, 10000));
    Explorer->EnableComponents();
  }
  quint32 Drive(int aNumber) const { return LOCAL_DRIVE_ID_BASE + static_cast<quint32>(aNumber); }
  bool WaitIdle() {
    return RunQtUntil([&] { return Explorer->Status() == EXPLORER_STATUS_IDLE; }, 10000);
  }
  // Selects the folder and clicks it, then waits for its listing.
  void Open(quint32 aID) {
    Explorer->SelectFolder(aID);
    ASSERT_EQ(Explorer->SelectedID(), aID);
    const int Before = Updated;
    Explorer->FoldersTvClick();
    ASSERT_TRUE(RunQtUntil([&] { return Updated > Before && Explorer->Status() == EXPLORER_STATUS_IDLE; }, 10000));
  }
  quint32 Child(quint32 aFolder, const QString& aName) {
    Explorer->SelectFolder(aFolder);
    const TTreeNode* Node = Explorer->FoldersTv()->Selected();
    for (int I = 0; Node != nullptr && I < Node->Count(); ++I)
      if (Node->Item(I)->Text() == aName) return static_cast<quint32>(Node->Item(I)->Data());
    return NO_NODE_ID;
  }
  QStringList TreeChildren(quint32 aFolder) {
    Explorer->SelectFolder(aFolder);
    QStringList Names;
    const TTreeNode* Node = Explorer->FoldersTv()->Selected();
    for (int I = 0; Node != nullptr && I < Node->Count(); ++I) Names << Node->Item(I)->Text();
    return Names;
  }
  QStringList FileNames() {
    QStringList Names;
    for (int I = 0; I < Explorer->FilesEn()->ListCount(); ++I) Names << Explorer->FilesEn()->List()->ItemText(I);
    return Names;
  }
  int FileIndex(const QString& aName) { return static_cast<int>(FileNames().indexOf(aName)); }
  void AnswerName(const QString& aName) {
    Runner.reset();
    Runner = std::make_unique<TRunnerScope>([aName](TCustomForm& aForm) {
      auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
      ASSERT_NE(Box, nullptr);
      Box->Edit1->SetText(aName);
      Box->OkBtnClick(Box->OkBtn);
    });
  }
  QString Trash(const QString& aPart) const { return Data + QStringLiteral("/Trash/") + aPart; }

  QTemporaryDir Temp;
  QString Tree, Data;
  QByteArray SavedDataHome;
  TTestLocalExplorer* Explorer = nullptr;
  std::unique_ptr<TRunnerScope> Runner;
  QString RootName;
  int Requests = 0;
  int Updated = 0;
};

}  // namespace

TEST_F(LocalDirectoryExplorer, TheComputerHoldsTheDrivesAndIsNeverRead) {
  MakeExplorer();
  ASSERT_EQ(Explorer->SelectedID(), NO_NODE_ID);
  Explorer->SelectRootNode();
  EXPECT_TRUE(Explorer->SelectedIsRoot());
  EXPECT_EQ(Explorer->SelectedImgIdx(), TREE_IMAGE_ROOT);
  EXPECT_EQ(TreeChildren(0), (QStringList{QStringLiteral("/"), QStringLiteral("Fixture")}));
  Explorer->SelectRootNode();
  Open(0);
  EXPECT_EQ(Requests, 1);
  EXPECT_EQ(Explorer->FilesEn()->ListCount(), 0);
  TFastList<TFileInfoNode> Kept;
  EXPECT_FALSE(Explorer->Thread()->CopyToNodeList(0, Kept)) << "nothing was listed for the computer";
  EXPECT_EQ(Explorer->Thread()->FolderID(), 0u);
  // A reload of the computer keeps its drives.
  Explorer->SelectRootNode();
  Explorer->RefreshChildren(NO_NODE_ID);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(TreeChildren(0), (QStringList{QStringLiteral("/"), QStringLiteral("Fixture")}));
  Open(Drive(2));
  EXPECT_EQ(FileNames().size(), 4);
}

TEST_F(LocalDirectoryExplorer, DrivesAndFoldersAreListedWithHiddenEntries) {
  MakeExplorer();
  Open(Drive(1));
  EXPECT_TRUE(TreeChildren(Drive(1)).contains(QStringLiteral("tmp"))) << "the root folder's own entries";
  Explorer->SelectFolder(Drive(2));
  EXPECT_EQ(Explorer->SelectedFolderPath(), Tree + u'/');
  Open(Drive(2));
  EXPECT_EQ(TreeChildren(Drive(2)), (QStringList{QStringLiteral("docs"), QStringLiteral("sub")}));
  Explorer->SelectFolder(Drive(2));
  EXPECT_EQ(FileNames(), (QStringList{QStringLiteral(".hidden"), QStringLiteral("notes.md"), QStringLiteral("photo.png"),
                                      QStringLiteral("readme.txt")}));
  for (const QString& Name : FileNames()) EXPECT_TRUE(Name != u'.' && Name != QStringLiteral(".."));
  Explorer->FilesEn()->SetListItemIndex(FileIndex(QStringLiteral("readme.txt")));
  EXPECT_EQ(Explorer->SelectedFileSize(), 1536u);
  EXPECT_EQ(Explorer->SelectedFilePath(), Tree + QStringLiteral("/readme.txt"));

  const quint32 Sub = Child(Drive(2), QStringLiteral("sub"));
  ASSERT_NE(Sub, NO_NODE_ID);
  Open(Sub);
  EXPECT_EQ(FileNames(), QStringList{QStringLiteral("inner.txt")});
  EXPECT_EQ(Explorer->SelectedFolderPath(), Tree + QStringLiteral("/sub"));
  // A folder already listed is not read again.
  Explorer->SelectFolder(Drive(2));
  Open(Drive(2));
  EXPECT_EQ(FileNames().size(), 4);
}

TEST_F(LocalDirectoryExplorer, DeletingAFolderMovesItToTheTrashAndListsTheParentAgain) {
  MakeExplorer();
  Open(Drive(2));
  const quint32 Sub = Child(Drive(2), QStringLiteral("sub"));
  Explorer->SelectFolder(Sub);
  Dialogs->BoxAnswer = TMessageBoxResult::Yes;
  bool Deleted = false;
  Explorer->OnDeletedFolder = [&](TObject*) { Deleted = true; };
  const int Before = Updated;
  Explorer->DeleteFolderBtnClick();
  ASSERT_TRUE(RunQtUntil([&] { return Deleted && Updated > Before && Explorer->Status() == EXPLORER_STATUS_IDLE; },
                         10000));
  ASSERT_EQ(Dialogs->Boxes.size(), 1u) << "our own question only";
  EXPECT_EQ(Dialogs->Boxes[0].Title, QStringLiteral("Deleting directory"));
  EXPECT_FALSE(QFileInfo::exists(Tree + QStringLiteral("/sub")));
  EXPECT_TRUE(QFileInfo::exists(Trash(QStringLiteral("files/sub/inner.txt"))));
  QFile Info(Trash(QStringLiteral("info/sub.trashinfo")));
  ASSERT_TRUE(Info.open(QIODevice::ReadOnly));
  EXPECT_TRUE(Info.readAll().contains("Path=" + QFile::encodeName(Tree) + "/sub"));
  EXPECT_EQ(Explorer->SelectedID(), Drive(2)) << "the selection went up with the folder";
  EXPECT_EQ(TreeChildren(Drive(2)), QStringList{QStringLiteral("docs")});
}

TEST_F(LocalDirectoryExplorer, RefusedRenamesAndFolderCreationsEndIdleWithoutAMessage) {
  MakeExplorer();
  Open(Drive(2));
  Explorer->SelectFolder(Drive(2));
  // Appears on disk after the listing, so the model does not know it.
  Write(Tree + QStringLiteral("/later.txt"), "later");
  int Renamed = 0;
  Explorer->OnRenamedFile = [&](TObject*) { ++Renamed; };
  for (const QString& Name : {QStringLiteral("docs/x.txt"), QStringLiteral("later.txt")}) {
    Explorer->FilesEn()->SetListItemIndex(FileIndex(QStringLiteral("notes.md")));
    ASSERT_TRUE(Explorer->SelectedIsFile());
    AnswerName(Name);
    Explorer->RenameFileBtnClick();
    ASSERT_TRUE(WaitIdle()) << qPrintable(Name);
  }
  Pump(100);
  EXPECT_EQ(Renamed, 1) << "the name with a separator never became a request";
  EXPECT_TRUE(QFileInfo::exists(Tree + QStringLiteral("/notes.md")));
  EXPECT_FALSE(QFileInfo::exists(Tree + QStringLiteral("/docs/x.txt")));
  QFile Later(Tree + QStringLiteral("/later.txt"));
  ASSERT_TRUE(Later.open(QIODevice::ReadOnly));
  EXPECT_EQ(Later.readAll(), "later") << "never replaced";
  EXPECT_TRUE(Dialogs->Boxes.empty());
  EXPECT_TRUE(Explorer->FoldersTv()->Enabled());

  // The folder became a file after the listing: the system refuses the new folder.
  const quint32 Docs = Child(Drive(2), QStringLiteral("docs"));
  ASSERT_TRUE(QDir(Tree).rmdir(QStringLiteral("docs")));
  Write(Tree + QStringLiteral("/docs"), "a file now");
  Explorer->SelectFolder(Docs);
  int Added = 0;
  Explorer->OnAddedFolder = [&](TObject*) { ++Added; };
  AnswerName(QStringLiteral("new"));
  Explorer->AddFolderBtnClick();
  ASSERT_TRUE(RunQtUntil([&] { return Added == 1; }, 10000));
  EXPECT_TRUE(WaitIdle());
  EXPECT_TRUE(Dialogs->Boxes.empty());
  EXPECT_TRUE(QFileInfo(Tree + QStringLiteral("/docs")).isFile());

  // A name the model holds is refused before any request.
  Explorer->SelectFolder(Drive(2));
  int Adding = 0;
  Explorer->OnAddFolder = [&](TObject*) { ++Adding; };
  AnswerName(QStringLiteral("README.TXT"));
  Explorer->AddFolderBtnClick();
  EXPECT_EQ(Adding, 0);
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, QStringLiteral("Existing name"));
}

TEST_F(LocalDirectoryExplorer, SeveralFilesGoToTheTrashInOneRequest) {
  MakeExplorer();
  Open(Drive(2));
  Explorer->SelectFolder(Drive(2));
  for (const QString& Name : {QStringLiteral("notes.md"), QStringLiteral("photo.png"), QStringLiteral("readme.txt")})
    Explorer->FilesEn()->SetListSelItem(FileIndex(Name), true);
  int Deleting = 0, Deleted = 0;
  Explorer->OnDeleteFile = [&](TObject*) { ++Deleting; };
  Explorer->OnDeletedFile = [&](TObject*) { ++Deleted; };
  Dialogs->BoxAnswer = TMessageBoxResult::Yes;
  const int Before = Updated;
  Explorer->DeleteFileBtnClick();
  ASSERT_TRUE(RunQtUntil([&] { return Deleted == 1 && Updated > Before && Explorer->Status() == 0; }, 10000));
  EXPECT_EQ(Deleting, 1);
  for (const char* Name : {"notes.md", "photo.png", "readme.txt"}) {
    EXPECT_TRUE(QFileInfo::exists(Trash(QStringLiteral("files/") + QLatin1String(Name)))) << Name;
    EXPECT_TRUE(QFileInfo::exists(Trash(QStringLiteral("info/%1.trashinfo").arg(QLatin1String(Name))))) << Name;
  }
  Explorer->SelectFolder(Drive(2));
  EXPECT_EQ(FileNames(), QStringList{QStringLiteral(".hidden")});
}

TEST_F(LocalDirectoryExplorer, AReplyForAnotherFolderChangesNothing) {
  MakeExplorer();
  Open(Drive(2));
  Explorer->SelectFolder(Drive(2));
  const int Files = Explorer->FilesEn()->ListCount();
  const quint32 Sub = Child(Drive(2), QStringLiteral("sub"));
  Explorer->SetFolderID(Sub);
  win::PostMessage(Explorer->Handle(), LOCAL_LIST_DIR_DONE_MSG, Drive(2), 1);
  const int Before = Updated;
  Pump(100);
  EXPECT_EQ(Updated, Before);
  Explorer->SelectFolder(Drive(2));
  EXPECT_EQ(Explorer->FilesEn()->ListCount(), Files);
  EXPECT_EQ(Explorer->Status(), EXPLORER_STATUS_IDLE);
}

TEST_F(LocalDirectoryExplorer, OpenFileHandsThePathToTheOpenerAsItsOneArgument) {
  const QString Bin = Temp.path() + QStringLiteral("/bin");
  ASSERT_TRUE(QDir().mkpath(Bin));
  const QString Record = Temp.path() + QStringLiteral("/opened");
  {
    QFile Script(Bin + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(Script.open(QIODevice::WriteOnly));
    Script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + QFile::encodeName(Record) + ".part\"\nmv \"" +
                 QFile::encodeName(Record) + ".part\" \"" + QFile::encodeName(Record) + "\"\n");
    Script.close();
    ASSERT_TRUE(Script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  }
  const QByteArray SavedPath = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(Bin) + ":" + SavedPath);
  Write(Tree + QStringLiteral("/with space; $(x).txt"), "odd");
  MakeExplorer();
  Open(Drive(2));
  Explorer->SelectFolder(Drive(2));
  Explorer->FilesEn()->SetListItemIndex(FileIndex(QStringLiteral("with space; $(x).txt")));
  Explorer->EnableComponents();
  EXPECT_TRUE(Explorer->FExecuteBtn->Enabled());
  Explorer->OpenSelectedFile();
  const bool Opened = RunQtUntil([&] { return QFileInfo::exists(Record); }, 10000);
  qputenv("PATH", SavedPath);
  ASSERT_TRUE(Opened);
  QFile Seen(Record);
  ASSERT_TRUE(Seen.open(QIODevice::ReadOnly));
  EXPECT_EQ(Seen.readAll(), "1\n" + QFile::encodeName(Tree) + "/with space; $(x).txt\n");
}

TEST_F(LocalDirectoryExplorer, FoldersClickedFasterThanListingsEndSettleIdle) {
  MakeExplorer();
  Open(Drive(2));
  const quint32 Folders[] = {Drive(2), Child(Drive(2), QStringLiteral("sub")), Child(Drive(2), QStringLiteral("docs")),
                             Drive(1)};
  for (int Round = 0; Round < 60; ++Round) {
    Explorer->SelectFolder(Folders[Round % 4]);
    if (Round % 3 == 0)
      Explorer->ClickFolders();
    else
      Explorer->FoldersTvClick();
    if (Round % 5 == 0) Explorer->RefreshChildren(NO_NODE_ID);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  ASSERT_TRUE(WaitIdle());
  Pump(100);
  EXPECT_EQ(Explorer->Status(), EXPLORER_STATUS_IDLE);
  Open(Drive(2));
  Explorer->SelectFolder(Drive(2));
  EXPECT_EQ(FileNames().size(), 4);
}

TEST_F(LocalDirectoryExplorer, PictureOfTheFixtureTree) {
  TTempSystemFolders Folders;
  ASSERT_TRUE(Folders.IsValid());
  SetResourceReader(&BuiltInIconPackage);
  CreateGlobalImgLibrary();
  RootName = QStringLiteral("quill-pc");
  MakeExplorer({{QStringLiteral("Fixture"), Tree + u'/'}});
  UseFixedFont(Explorer->FoldersTv()->Font());
  UseFixedFont(Explorer->FilesEn()->List()->Font());
  UseFixedFont(Explorer->FilesEn()->Header()->Font());
  Open(Drive(1));
  Explorer->SelectFolder(Drive(1));
  Explorer->FilesEn()->SetListItemIndex(FileIndex(QStringLiteral("readme.txt")));
  Explorer->EnableComponents();
  Pump(50);
  ExpectLikePicture(Explorer->Widget()->grab().toImage(), "local-directory-explorer.png");
  (void)Form->FreeComponent(Explorer);
  Explorer = nullptr;
  DestroyGlobalImgLibrary();
  SetResourceReader(nullptr);
}

// The explorer base over a model of its own (a subclass that records the
// operations it is asked for): the not-ready status, the last request, path
// chains, reloading, the name checks, sorting into the two views, the transfer
// records, the folder menu and a listing of a chain folder.
#include "ftp/ui/uDirectoryExplorer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <vector>

#include "ftp/ui/FtpUiTestSupport.h"
#include "ftp/ui/uFileEnumerator.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/Menus.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

struct TEntry {
  QString Name;
  qint64 Size = 0;
  bool Folder = false;
};

struct TRequest {
  QString Kind;
  quint32 ID;
  QStringList Paths;
};

// Paths as a server gives them: the root is "/", each level adds "/" and a name.
class TTestExplorer final : public TDirectoryExplorer {
 public:
  using TDirectoryExplorer::AddFileInfoNodes;
  using TDirectoryExplorer::AddFolderTreeNodes;
  using TDirectoryExplorer::AddFolderBtnClick;
  using TDirectoryExplorer::FoldersTvClick;
  using TDirectoryExplorer::FoldersTvMouseUp;
  using TDirectoryExplorer::RebuildTree;
  using TDirectoryExplorer::RenameFileBtnClick;
  using TDirectoryExplorer::RenameFolderBtnClick;
  using TDirectoryExplorer::RootNode;
  using TDirectoryExplorer::ShowFolderFiles;
  using TDirectoryExplorer::TDirectoryExplorer;

  bool Lists = false;  // RequestFolderContents starts a listing
  std::vector<TRequest> Requests;

  // A drive-like level under the root, as the local explorer has.
  void BuildDrives(const QStringList& aNames) {
    TCSGuard Guard(RootNodeCS.get());
    CreateRootInfoNode(QStringLiteral("PC"));
    for (const QString& Name : aNames) {
      auto Node = std::make_unique<TFileInfoNode>(NextID(), RootNode());
      Node->Name = Name;
      Node->SetIsFolder(true);
      RootNode()->ChildNodes().Add(Node.release());
    }
  }
  // The entries of a listing of folder aID, shown as the subclasses show them.
  void Listing(quint32 aID, const std::vector<TEntry>& aEntries) {
    TFastList<TFileInfoNode> List;
    for (const TEntry& Entry : aEntries) {
      auto* Node = new TFileInfoNode(0, nullptr);
      Node->Name = Entry.Name;
      Node->Size = Entry.Size;
      Node->SetIsFolder(Entry.Folder);
      List.Add(Node);
    }
    ASSERT_TRUE(AddFileInfoNodes(aID, List));
    AddFolderTreeNodes(aID);
    ShowFolderFiles(aID);
    List.ClearAndFree();
  }
  TTreeNode* TreeNode(quint32 aID) const { return FindTreeNode(aID); }

 protected:
  QString GetNodePath(const TFileInfoNode* aNode) override {
    if (aNode->IsRoot()) return QStringLiteral("/");
    const QString Parent = GetNodePath(aNode->ParentNode());
    return Parent.endsWith(u'/') ? Parent + aNode->Name : Parent + u'/' + aNode->Name;
  }
  QString GetRootInfoNodeName() const override { return QStringLiteral("Server"); }
  void FillTree() override {
    TCSGuard Guard(RootNodeCS.get());
    TTreeNode* Root = AddTreeNode(nullptr, RootNode()->Name, 0, TREE_IMAGE_ROOT);
    for (int I = 0; I < RootNode()->ChildNodes().Count(); ++I) {
      const TFileInfoNode* Drive = RootNode()->ChildNodes()[I];
      AddChildTreeNodes(AddTreeNode(Root, Drive->Name, Drive->ID(), TREE_IMAGE_DRIVE), Drive);
    }
  }
  bool RequestFolderContents(quint32 aFolderID, const QString& aFolderPath, bool) override {
    Requests.push_back({QStringLiteral("list"), aFolderID, {aFolderPath}});
    if (!Lists) return false;
    TCSGuard Guard(RequestCS.get());
    FLastID = aFolderID;
    return true;
  }
  bool DeleteFiles(quint32 aFileID, const QStringList& aPaths) override {
    Requests.push_back({QStringLiteral("delete files"), aFileID, aPaths});
    return true;
  }
  bool CreateFolder(quint32 aFolderID, const QString& aPath) override {
    Requests.push_back({QStringLiteral("create"), aFolderID, {aPath}});
    return true;
  }
  bool RenameFolder(quint32 aFolderID, const QString& aOldPath, const QString& aNewPath) override {
    Requests.push_back({QStringLiteral("rename folder"), aFolderID, {aOldPath, aNewPath}});
    return true;
  }
  bool RenameFile(quint32 aFileID, const QString& aOldPath, const QString& aNewPath) override {
    Requests.push_back({QStringLiteral("rename file"), aFileID, {aOldPath, aNewPath}});
    return true;
  }
};

class DirectoryExplorer : public FtpUiFixture {
 protected:
  void SetUp() override {
    FtpUiFixture::SetUp();
    Explorer = TComponent::CreateOwned<TTestExplorer>(*Form);
    Explorer->SetParent(Form.get());
    Explorer->SetBounds(0, 0, 420, 500);
    Explorer->AfterCreation();
    Explorer->OnNodeClicked = [this](TObject*) { ++Clicked; };
    Explorer->OnUpdated = [this](TObject*) { ++Updated; };
    Form->Show();
  }
  // /pub/files as the tab builds a start folder, with files selected.
  quint32 Chain() {
    const quint32 Files = Explorer->AddPathInfoNode(QStringLiteral("/pub/files/"));
    Explorer->FillTreeWithFileInfo();
    Explorer->SelectFolder(Files);
    return Files;
  }
  // Answers the name dialog with aName (OK), or cancels it.
  void AnswerName(const QString& aName, bool aOk = true) {
    // The old scope goes first: its end clears whatever runner is installed.
    Runner.reset();
    Runner = std::make_unique<TRunnerScope>([aName, aOk](TCustomForm& aForm) {
      auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
      ASSERT_NE(Box, nullptr);
      Box->Edit1->SetText(aName);
      if (aOk)
        Box->OkBtnClick(Box->OkBtn);
      else
        Box->CancelBtnClick(Box->CancelBtn);
    });
  }
  quint32 ChildID(quint32 aFolder, const QString& aName) {
    const TTreeNode* Node = Explorer->TreeNode(aFolder);
    for (int I = 0; Node != nullptr && I < Node->Count(); ++I)
      if (Node->Item(I)->Text() == aName) return static_cast<quint32>(Node->Item(I)->Data());
    return NO_NODE_ID;
  }
  QStringList FileNames() {
    QStringList Names;
    for (int I = 0; I < Explorer->FilesEn()->ListCount(); ++I) Names << Explorer->FilesEn()->List()->ItemText(I);
    return Names;
  }

  TTestExplorer* Explorer = nullptr;
  std::unique_ptr<TRunnerScope> Runner;
  int Clicked = 0;
  int Updated = 0;
};

}  // namespace

TEST_F(DirectoryExplorer, UntilReadyClicksLoadNothingAndTheLastRequestIsNotRepeated) {
  Explorer->Lists = true;
  const quint32 Files = Chain();
  ASSERT_EQ(Explorer->Status(), EXPLORER_STATUS_NOT_READY);
  Explorer->FoldersTvClick();
  EXPECT_TRUE(Explorer->Requests.empty());
  EXPECT_EQ(Clicked, 0);
  Explorer->EnableComponents();
  EXPECT_FALSE(Explorer->FoldersTv()->Enabled());
  EXPECT_FALSE(Explorer->FilesEn()->Enabled());

  Explorer->ResetStatus();
  EXPECT_TRUE(Explorer->FoldersTv()->Enabled());
  Explorer->FoldersTvClick();
  ASSERT_EQ(Explorer->Requests.size(), 1u);
  EXPECT_EQ(Explorer->Requests[0].ID, Files);
  EXPECT_EQ(Explorer->Requests[0].Paths, QStringList{QStringLiteral("/pub/files")});
  EXPECT_EQ(Clicked, 1);
  Explorer->FoldersTvClick();
  EXPECT_EQ(Explorer->Requests.size(), 1u) << "the folder of the last request";
  EXPECT_EQ(Clicked, 2);
  Explorer->ClickFolders();
  EXPECT_EQ(Explorer->Requests.size(), 2u);
  Explorer->ResetStatus();
  Explorer->FoldersTvClick();
  EXPECT_EQ(Explorer->Requests.size(), 3u);
}

TEST_F(DirectoryExplorer, PathChainsStopAtAnEmptyComponent) {
  const quint32 Files = Chain();
  ASSERT_NE(Files, NO_NODE_ID);
  EXPECT_EQ(Explorer->SelectedFolderPath(), QStringLiteral("/pub/files"));
  EXPECT_EQ(Explorer->SelectedLevel(), 2);
  EXPECT_EQ(Explorer->AddPathInfoNode(QString()), NO_NODE_ID);
  ASSERT_NE(Explorer->RootNode(), nullptr);
  EXPECT_EQ(Explorer->RootNode()->ChildNodes().Count(), 1) << "an empty path keeps the model";

  EXPECT_EQ(Explorer->AddPathInfoNode(QStringLiteral("/")), NO_NODE_ID);
  EXPECT_EQ(Explorer->RootNode()->Name, QStringLiteral("Server"));
  EXPECT_EQ(Explorer->RootNode()->ChildNodes().Count(), 0) << "the separator alone: a root only";

  const quint32 A = Explorer->AddPathInfoNode(QStringLiteral("a//b"));
  ASSERT_EQ(Explorer->RootNode()->ChildNodes().Count(), 1);
  const TFileInfoNode* First = Explorer->RootNode()->ChildNodes()[0];
  EXPECT_EQ(First->Name, QStringLiteral("a"));
  EXPECT_EQ(First->ID(), A);
  EXPECT_EQ(First->ChildNodes().Count(), 0);
  EXPECT_GT(A, Files) << "IDs are never handed out twice";
}

TEST_F(DirectoryExplorer, ReloadingTheRootsSiblingsDoesNothing) {
  Chain();
  Explorer->ResetStatus();
  Explorer->RefreshSiblings(0);
  Explorer->RefreshSiblings(NO_NODE_ID);
  Explorer->RefreshSiblings(123456);
  EXPECT_TRUE(Explorer->Requests.empty());
  EXPECT_EQ(Explorer->RootNode()->ChildNodes().Count(), 1);
}

TEST_F(DirectoryExplorer, NamesAreCheckedBeforeAnyRequest) {
  const quint32 Files = Chain();
  Explorer->ResetStatus();
  Explorer->Listing(Files, {{QStringLiteral("Docs"), 0, true}, {QStringLiteral("notes.txt"), 10}});
  const quint32 Docs = ChildID(Files, QStringLiteral("Docs"));
  ASSERT_NE(Docs, NO_NODE_ID);
  Explorer->SelectFolder(Docs);

  AnswerName(QStringLiteral("docs"));
  Explorer->RenameFolderBtnClick();
  EXPECT_TRUE(Explorer->Requests.empty()) << "the same name but for case";
  EXPECT_TRUE(Dialogs->Boxes.empty());

  AnswerName(QStringLiteral("NOTES.txt"));
  Explorer->RenameFolderBtnClick();
  EXPECT_TRUE(Explorer->Requests.empty());
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, QStringLiteral("Existing name"));

  AnswerName(QStringLiteral("Papers"));
  Explorer->RenameFolderBtnClick();
  ASSERT_EQ(Explorer->Requests.size(), 1u);
  EXPECT_EQ(Explorer->Requests[0].Kind, QStringLiteral("rename folder"));
  EXPECT_EQ(Explorer->Requests[0].Paths,
            (QStringList{QStringLiteral("/pub/files/Docs"), QStringLiteral("/pub/files/Papers")}));

  Explorer->SelectFolder(Files);
  Explorer->ShowFolderFiles(Files);
  Explorer->FilesEn()->SetListItemIndex(0);
  AnswerName(QStringLiteral("docs"));
  Explorer->RenameFileBtnClick();
  EXPECT_EQ(Dialogs->Boxes.size(), 2u) << "a file may not take a folder's name";
  AnswerName(QStringLiteral("todo.txt"));
  Explorer->RenameFileBtnClick();
  ASSERT_EQ(Explorer->Requests.size(), 2u);
  EXPECT_EQ(Explorer->Requests[1].Paths,
            (QStringList{QStringLiteral("/pub/files/notes.txt"), QStringLiteral("/pub/files/todo.txt")}));
  AnswerName(QStringLiteral("ignored"), false);
  Explorer->RenameFileBtnClick();
  EXPECT_EQ(Explorer->Requests.size(), 2u) << "cancelled";
}

TEST_F(DirectoryExplorer, ANewFolderJoinsItsParentWithOneSeparator) {
  const quint32 Files = Chain();
  Explorer->ResetStatus();
  const struct {
    quint32 Folder;
    const char* Path;
  } Cases[] = {{0, "/x"}, {Files, "/pub/files/x"}};
  for (const auto& Case : Cases) {
    Explorer->SelectFolder(Case.Folder);
    Explorer->Requests.clear();
    AnswerName(QStringLiteral("x"));
    Explorer->AddFolderBtnClick();
    ASSERT_EQ(Explorer->Requests.size(), 1u);
    EXPECT_EQ(Explorer->Requests[0].ID, Case.Folder);
    EXPECT_EQ(Explorer->Requests[0].Paths, QStringList{QString::fromLatin1(Case.Path)});
  }
}

TEST_F(DirectoryExplorer, FilesFollowTheListsOrderAndFoldersTheirNames) {
  const quint32 Files = Chain();
  Explorer->ResetStatus();
  Explorer->FilesEn()->SetHeaderOrder1(THeaderOrder::hoNone);
  Explorer->FilesEn()->SetHeaderOrder2(THeaderOrder::hoUp);
  Explorer->Listing(Files, {{QStringLiteral("b.txt"), 300},
                            {QStringLiteral("zeta"), 5, true},
                            {QStringLiteral("a.txt"), 900},
                            {QStringLiteral("alpha"), 999, true},
                            {QStringLiteral("c.txt"), 1}});
  EXPECT_EQ(FileNames(), (QStringList{QStringLiteral("c.txt"), QStringLiteral("b.txt"), QStringLiteral("a.txt")}));
  const TTreeNode* Node = Explorer->TreeNode(Files);
  ASSERT_EQ(Node->Count(), 2);
  EXPECT_EQ(Node->Item(0)->Text(), QStringLiteral("alpha"));
  EXPECT_EQ(Node->Item(1)->Text(), QStringLiteral("zeta"));
  EXPECT_EQ(Updated, 1);

  // A click on "Size" reverses the files in place.
  const THeaderSection* Size = Explorer->FilesEn()->Header()->Section(1);
  QMouseEvent Press(QEvent::MouseButtonPress, QPointF((Size->Left() + Size->Right()) / 2, 10), QPointF(),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent Release(QEvent::MouseButtonRelease, QPointF((Size->Left() + Size->Right()) / 2, 10), QPointF(),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Explorer->FilesEn()->Header()->Widget(), &Press);
  QCoreApplication::sendEvent(Explorer->FilesEn()->Header()->Widget(), &Release);
  EXPECT_EQ(FileNames(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
  EXPECT_EQ(Explorer->FilesEn()->List()->OnDataFind(nullptr, QStringLiteral("c.txt")), 2);
  EXPECT_EQ(Explorer->FilesEn()->List()->OnDataFind(nullptr, QStringLiteral("C.txt")), -1);
}

TEST_F(DirectoryExplorer, SelectedFilesBecomeTransferRecords) {
  const quint32 Files = Chain();
  Explorer->ResetStatus();
  Explorer->Listing(Files, {{QStringLiteral("a.bin"), 1},
                            {QStringLiteral("b.bin"), 2},
                            {QStringLiteral("sub"), 0, true},
                            {QStringLiteral("c.bin"), 3},
                            {QStringLiteral("d.bin"), 4}});
  TSelectedFileInfoArray Records;
  EXPECT_FALSE(Explorer->GetSelectedFileInfoArray(Records)) << "nothing selected";
  for (const int Index : {0, 2, 3}) Explorer->FilesEn()->SetListSelItem(Index, true);
  ASSERT_TRUE(Explorer->GetSelectedFileInfoArray(Records));
  ASSERT_EQ(Records.size(), 3);
  const QStringList Names{QStringLiteral("a.bin"), QStringLiteral("c.bin"), QStringLiteral("d.bin")};
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(Records[I].Name, Names[I]);
    EXPECT_EQ(Records[I].SrcPath, QStringLiteral("/pub/files/"));
    EXPECT_TRUE(Records[I].DstPath.isEmpty());
    EXPECT_EQ(Records[I].ID, ChildID(Files, QStringLiteral("sub")) + static_cast<quint32>(I == 0 ? -2 : I));
    EXPECT_EQ(Records[I].Status, 0);
  }
}

TEST_F(DirectoryExplorer, AnEmptyFolderShowsAnEmptyListAndStillTellsOfIt) {
  const quint32 Files = Chain();
  Explorer->ResetStatus();
  Explorer->Listing(Files, {{QStringLiteral("x.txt"), 1}});
  EXPECT_EQ(Explorer->FilesEn()->ListCount(), 1);
  const int Before = Updated;
  Explorer->ShowFolderFiles(Explorer->AddPathInfoNode(QStringLiteral("/empty")));
  EXPECT_EQ(Updated, Before + 1);
  Explorer->ShowFolderFiles(987654);
  EXPECT_EQ(Updated, Before + 2) << "also for a folder not in the model";
}

TEST_F(DirectoryExplorer, TheFolderMenuFollowsTheKindOfTheSelection) {
  Explorer->BuildDrives({QStringLiteral("C")});
  Explorer->RebuildTree();
  Explorer->ResetStatus();
  std::vector<TMenu*> Shown;
  SetPopupMenuTracker([&](TMenu& aMenu, win::UINT, int, int) {
    Shown.push_back(&aMenu);
    return true;
  });
  Explorer->SelectRootNode();
  ASSERT_TRUE(Explorer->SelectedIsRoot());
  Explorer->FoldersTvMouseUp(mbRight, 5, 5);
  EXPECT_TRUE(Shown.empty()) << "no menu for the root";

  const quint32 Drive = Explorer->RootNode()->ChildNodes()[0]->ID();
  Explorer->SelectFolder(Drive);
  ASSERT_TRUE(Explorer->SelectedIsDrive());
  Explorer->FoldersTvMouseUp(mbRight, 5, 5);
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0], static_cast<TMenu*>(Explorer->FoldersMenu()));
  EXPECT_TRUE(Explorer->FRefreshFolderMI->Enabled());
  EXPECT_TRUE(Explorer->FAddFolderMI->Enabled());
  EXPECT_FALSE(Explorer->FDeleteFolderMI->Enabled());
  EXPECT_FALSE(Explorer->FRenameFolderMI->Enabled());
  Explorer->FoldersTvMouseUp(mbLeft, 5, 5);
  EXPECT_EQ(Shown.size(), 1u) << "the right button only";
  SetPopupMenuTracker(nullptr);
}

TEST_F(DirectoryExplorer, AListingOfAChainFolderShowsEachSubFolderOnce) {
  const quint32 Files = Chain();
  Explorer->ResetStatus();
  const quint32 Pub = Explorer->SelectedParentID();
  Explorer->SelectFolder(Pub);
  Explorer->Listing(Pub, {{QStringLiteral("files"), 0, true}, {QStringLiteral("other"), 0, true},
                          {QStringLiteral("readme"), 5}});
  const TFileInfoNode* PubNode = Explorer->RootNode()->ChildNodes()[0];
  ASSERT_EQ(PubNode->ChildNodes().Count(), 3);
  EXPECT_EQ(PubNode->ChildDirCount(), 2);
  const TTreeNode* Tree = Explorer->TreeNode(Pub);
  ASSERT_EQ(Tree->Count(), 2);
  EXPECT_EQ(Tree->Item(0)->Text(), QStringLiteral("files"));
  EXPECT_EQ(Tree->Item(1)->Text(), QStringLiteral("other"));
  EXPECT_NE(ChildID(Pub, QStringLiteral("files")), Files) << "the listed folder is a node of its own";
  EXPECT_EQ(FileNames(), QStringList{QStringLiteral("readme")});
}

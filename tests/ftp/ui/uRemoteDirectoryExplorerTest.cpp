// The server's pane as the tab drives it: the root's caption, requests raised as
// events, answers for the pending folder only, the buttons by status and the
// tab's busy flag, and remote paths.
#include "ftp/ui/uRemoteDirectoryExplorer.h"

#include <functional>
#include <vector>

#include "ftp/ui/FtpUiTestSupport.h"
#include "ftp/ui/uFileEnumerator.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ListControls.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// One OnRequest event as it was raised. Tests check how many there are as well as their content,
// so an extra request fails a test too.
struct TRaised {
  quint32 ID;
  QString Path;
  bool Updated;
};

// Nothing here answers a request by itself. The handler only records it, and a test calls Answer
// when it wants to, so the busy state in between can be examined.
class RemoteExplorer : public FtpUiFixture {
 protected:
  void SetUp() override {
    FtpUiFixture::SetUp();
    // The form owns the explorer, so the fixture keeps a plain pointer and never deletes it.
    Explorer = TComponent::CreateOwned<TRemoteDirectoryExplorer>(*Form);
    Explorer->SetParent(Form.get());
    Explorer->SetBounds(0, 0, 420, 500);
    // The handler is in place before AfterCreation, so a request raised during creation would be
    // recorded as well and would upset the counts.
    Explorer->OnRequest = [this](TObject*, quint32 aID, const QString& aPath, bool aUpdated) {
      Raised.push_back({aID, aPath, aUpdated});
      return true;
    };
    Explorer->AfterCreation();
    Form->Show();
  }
  // The server has to be set first: SetConnected(true) without one leaves the tree empty, as the
  // first test shows.
  void Connect(const QString& aServer) {
    Explorer->SetServer(aServer);
    Explorer->SetConnected(true);
  }
  // A listing of folder aID with the given folders and files, answered as the tab does.
  void Answer(quint32 aID, const QStringList& aFolders, const QStringList& aFiles, bool aResult = true) {
    // The list holds plain pointers. Each node is released into it and freed by ClearAndFree after
    // the call, so the explorer must have taken what it needs by the time ResultAvailable returns.
    TFastList<TFileInfoNode> List;
    for (const QString& Name : aFolders + aFiles) {
      auto Node = std::make_unique<TFileInfoNode>(0, nullptr);
      Node->Name = Name;
      // The flag comes from the name alone: with folders {first} and files {a.txt}, "first" is a
      // folder and "a.txt" is not. A name given in both lists would be added twice, both times as
      // a folder.
      Node->SetIsFolder(aFolders.contains(Name));
      List.Add(Node.release());
    }
    Explorer->ResultAvailable(aID, aResult, List);
    List.ClearAndFree();
  }
  // Searches depth first, a node before its children. A null node is returned before aMatch is
  // called, so a matcher never has to check for null, and an empty tree simply gives null.
  static TTreeNode* Find(TTreeNode* aNode, const std::function<bool(const TTreeNode*)>& aMatch) {
    if (aNode == nullptr || aMatch(aNode)) return aNode;
    for (int I = 0; I < aNode->Count(); ++I)
      if (TTreeNode* Found = Find(aNode->Item(I), aMatch)) return Found;
    return nullptr;
  }
  TTreeNode* TreeRoot() { return Explorer->FoldersTv()->Items().GetFirstNode(); }
  // Gives an empty list both for a folder without children and for an ID that is not in the tree,
  // so an empty result alone does not prove that the folder exists.
  QStringList Children(quint32 aID) {
    QStringList Names;
    // A tree node carries its folder's ID in Data, which links the captions in the tree to the IDs
    // in requests and answers.
    const TTreeNode* Node = Find(TreeRoot(), [aID](const TTreeNode* N) { return static_cast<quint32>(N->Data()) == aID; });
    for (int I = 0; Node != nullptr && I < Node->Count(); ++I) Names << Node->Item(I)->Text();
    return Names;
  }
  // Takes the first node with that caption, at whatever depth, so folder names within one test
  // should differ. NO_NODE_ID means that no node has it.
  quint32 ChildID(const QString& aName) {
    const TTreeNode* Node = Find(TreeRoot(), [&](const TTreeNode* N) { return N->Text() == aName; });
    return Node != nullptr ? static_cast<quint32>(Node->Data()) : NO_NODE_ID;
  }
  // The order of this list is the order of the columns in the expected vectors below; a button
  // added or moved here changes all of them.
  std::vector<bool> Enabled() {
    std::vector<bool> Result;
    for (TSpeedButton* B : {Explorer->ConnectBtn(), Explorer->BookmarksBtn(), Explorer->ConfigBtn(),
                            Explorer->FRefreshBtn, Explorer->FAddFolderBtn, Explorer->FDeleteFolderBtn,
                            Explorer->FRenameFolderBtn, Explorer->FDeleteFileBtn, Explorer->FRenameFileBtn})
      Result.push_back(B->Enabled());
    return Result;
  }

  TRemoteDirectoryExplorer* Explorer = nullptr;
  std::vector<TRaised> Raised;
};

}  // namespace

TEST_F(RemoteExplorer, WithoutAServerTheRootIsTheRemoteServerAndConnectedClears) {
  EXPECT_EQ(Explorer->Status(), EXPLORER_STATUS_IDLE);
  EXPECT_EQ(Explorer->RootInfoNodeName(), QStringLiteral("Remote server"));
  EXPECT_FALSE(Explorer->Connected());
  EXPECT_EQ(Explorer->FoldersTv()->Items().Count(), 0);
  // Connected without a server clears instead of building a root.
  Explorer->SetConnected(true);
  EXPECT_EQ(Explorer->FoldersTv()->Items().Count(), 0);
  Connect(QStringLiteral("Site (127.0.0.1)"));
  ASSERT_EQ(Explorer->FoldersTv()->Items().Count(), 1);
  EXPECT_EQ(Explorer->FoldersTv()->Items().GetFirstNode()->Text(), QStringLiteral("Site (127.0.0.1)"));
  // The flag is raised first so that the check below shows the disconnect itself clearing it,
  // along with the tree and the server name.
  Explorer->SetBusyParent(true);
  Explorer->SetConnected(false);
  EXPECT_EQ(Explorer->FoldersTv()->Items().Count(), 0);
  EXPECT_TRUE(Explorer->Server().isEmpty());
  EXPECT_FALSE(Explorer->BusyParent());
  // The bookmark explorer opens just below its button.
  const QPoint At = Explorer->BookmarksPt();
  EXPECT_EQ(At, QPoint(Explorer->BookmarksBtn()->Left(), Explorer->BookmarksBtn()->Top() + Explorer->BookmarksBtn()->Height()));
  EXPECT_LT(Explorer->ConnectBtn()->Left(), Explorer->BookmarksBtn()->Left());
  EXPECT_LT(Explorer->ConfigBtn()->Left(), Explorer->FRefreshBtn->Left());
}

// Walks down two levels, from "/" to "/first" to "/first/second", answering each request before
// the next click, and then sends answers that do not fit the pending request.
TEST_F(RemoteExplorer, RequestsCarryRemotePathsAndOnlyThePendingAnswerCounts) {
  Connect(QStringLiteral("127.0.0.1"));
  Explorer->SelectRootNode();
  Explorer->ClickFolders();
  ASSERT_EQ(Raised.size(), 1u);
  // The root has ID 0, which is why the answers and lookups for it below use 0.
  EXPECT_EQ(Raised[0].ID, 0u);
  EXPECT_EQ(Raised[0].Path, QStringLiteral("/"));
  EXPECT_FALSE(Raised[0].Updated);
  EXPECT_EQ(Explorer->Status(), EXPLORER_STATUS_BUSY);
  Answer(0, {QStringLiteral("first")}, {QStringLiteral("a.txt")});
  EXPECT_EQ(Explorer->Status(), EXPLORER_STATUS_IDLE);
  EXPECT_EQ(Children(0), QStringList{QStringLiteral("first")});
  // Only "a.txt" is counted: the folder "first" went into the tree and not into the file list.
  EXPECT_EQ(Explorer->FilesEn()->ListCount(), 1);

  const quint32 First = ChildID(QStringLiteral("first"));
  Explorer->SelectFolder(First);
  Explorer->ClickFolders();
  // Selecting and clicking together raise one request, so the count goes from 1 to 2. The same
  // holds for the next folder.
  ASSERT_EQ(Raised.size(), 2u);
  EXPECT_EQ(Raised[1].Path, QStringLiteral("/first"));
  Answer(First, {QStringLiteral("second")}, {});
  const quint32 Second = ChildID(QStringLiteral("second"));
  Explorer->SelectFolder(Second);
  Explorer->ClickFolders();
  ASSERT_EQ(Raised.size(), 3u);
  EXPECT_EQ(Raised[2].Path, QStringLiteral("/first/second"));

  // An answer for another folder leaves tree, list and status, but the buttons follow.
  Explorer->FRefreshBtn->SetEnabled(true);
  Answer(First, {QStringLiteral("other")}, {QStringLiteral("b.txt")});
  EXPECT_EQ(Explorer->Status(), EXPLORER_STATUS_BUSY);
  EXPECT_EQ(Children(First), QStringList{QStringLiteral("second")});
  EXPECT_FALSE(Explorer->FRefreshBtn->Enabled());
  // The short form without a list is held to the same rule: First is not the pending folder, so
  // the explorer stays busy.
  Explorer->ResultAvailable(First);
  EXPECT_EQ(Explorer->Status(), EXPLORER_STATUS_BUSY);

  // A failed listing shows what the folder held and returns to idle.
  Answer(Second, {}, {QStringLiteral("c.txt")});
  EXPECT_EQ(Explorer->FilesEn()->ListCount(), 1);
  // Asks for the same folder again. The failed answer carries two files, yet the count stays at 1
  // with "c.txt", so the content of a failed listing is dropped.
  Explorer->ClickFolders();
  Answer(Second, {}, {QStringLiteral("c.txt"), QStringLiteral("d.txt")}, false);
  EXPECT_EQ(Explorer->Status(), EXPLORER_STATUS_IDLE);
  EXPECT_EQ(Explorer->FilesEn()->ListCount(), 1);
  EXPECT_EQ(Explorer->FilesEn()->List()->ItemText(0), QStringLiteral("c.txt"));
}

TEST_F(RemoteExplorer, TheTabsBusyFlagDisablesEditingButNotTheTabsButtons) {
  // Columns: connect, bookmarks, settings, refresh, add, remove and rename folder,
  // delete and rename file.
  using V = std::vector<bool>;
  Explorer->EnableComponents();
  EXPECT_EQ(Enabled(), (V{true, true, true, false, false, false, false, false, false})) << "not connected";
  Connect(QStringLiteral("127.0.0.1"));
  Explorer->SelectRootNode();
  Explorer->ClickFolders();
  // A listing of the explorer's own turns off all nine buttons, the first three included. The
  // tab's busy flag further down leaves those three on.
  EXPECT_EQ(Enabled(), (V{false, false, false, false, false, false, false, false, false})) << "listing";
  Answer(0, {QStringLiteral("pub")}, {QStringLiteral("a.txt")});
  Explorer->SelectRootNode();
  Explorer->EnableComponents();
  // At the root, refresh and add work, but the root itself cannot be removed or renamed. The file
  // buttons are off, no file having been chosen.
  EXPECT_EQ(Enabled(), (V{true, true, true, true, true, false, false, false, false})) << "root";
  Explorer->SelectFolder(ChildID(QStringLiteral("pub")));
  Explorer->ClickFolders();
  Answer(ChildID(QStringLiteral("pub")), {}, {QStringLiteral("b.txt")});
  // The file buttons need a chosen file. The test calls EnableComponents after choosing it, so the
  // check does not rely on the selection refreshing the buttons.
  Explorer->FilesEn()->List()->SetItemIndex(0);
  Explorer->EnableComponents();
  EXPECT_EQ(Enabled(), (V{true, true, true, true, true, true, true, true, true})) << "folder and file";
  Explorer->SetBusyParent(true);
  // No EnableComponents call comes before this check or the last one: SetBusyParent has to refresh
  // the buttons itself, in both directions.
  EXPECT_EQ(Enabled(), (V{true, true, true, false, false, false, false, false, false})) << "tab busy";
  Explorer->SetBusyParent(false);
  EXPECT_EQ(Enabled(), (V{true, true, true, true, true, true, true, true, true}));
}

TEST_F(RemoteExplorer, ResetDirectoriesAsksForTheRootAgain) {
  Connect(QStringLiteral("127.0.0.1"));
  // The returned ID belongs to the last folder of the path, "files", as the requested path below
  // confirms.
  const quint32 Files = Explorer->AddPathInfoNode(QStringLiteral("/pub/files"));
  Explorer->FillTreeWithFileInfo();
  Explorer->SelectFolder(Files);
  Explorer->ClickFolders();
  ASSERT_EQ(Raised.size(), 1u);
  EXPECT_EQ(Raised[0].Path, QStringLiteral("/pub/files"));
  // The request for "/pub/files" is still unanswered here. The reset must raise the root's request
  // all the same, and the folders added before must be gone from the tree.
  Explorer->ResetDirectories();
  ASSERT_EQ(Raised.size(), 2u);
  EXPECT_EQ(Raised[1].ID, 0u);
  EXPECT_EQ(Raised[1].Path, QStringLiteral("/"));
  EXPECT_EQ(Children(0), QStringList());
}

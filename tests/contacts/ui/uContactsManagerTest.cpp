// The contacts manager over a real contacts.db: a sender added as a new
// contact, new folders, contacts dragged to another folder, folders and
// contacts removed, what may not be dragged, OK that stores everything,
// Cancel that leaves the file as it was, and a save that fails.
#include "contacts/ui/uContactsManager.h"

#include <gtest/gtest.h>

#include <QFile>

#include "ContactsServiceFixture.h"
#include "contacts/uVCard.h"
#include "contacts/ui/uContactEnumerator.h"
#include "contacts/ui/uVCardEditor.h"
#include "contacts/ui/uVCardViewer.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// In milliseconds, and a limit rather than a delay: the waits end as soon as their condition
// holds.
constexpr win::DWORD kPatience = 20000;

class ContactsManager : public ContactsServiceFixture {
 protected:
  // Stores the tree that the tests start from. The root "Contacts" holds Root 0 to Root 3 and the
  // folders Work and Home; Work holds Colleague, Home holds Sister and the empty folder Kids. That
  // makes six contacts, and the counts in the tests below rest on these numbers.
  void SetUp() override {
    ContactsServiceFixture::SetUp();
    auto Root = Load();
    ASSERT_TRUE(Root);
    Root->SetName(QStringLiteral("Contacts"));
    Root->SetIsModified(true);
    for (int I = 0; I < 4; ++I)
      AddTestCard(*Root, 100 + I, QStringLiteral("Root %1").arg(I), QStringLiteral("root%1@example.org").arg(I));
    ASSERT_TRUE(Root->AddFolder(QStringLiteral("Work"), 200));
    ASSERT_TRUE(Root->AddFolder(QStringLiteral("Home"), 201));
    AddTestCard(*Root->SubFolders()[0], 300, QStringLiteral("Colleague"), QStringLiteral("col@example.org"));
    ASSERT_TRUE(Root->SubFolders()[1]->AddFolder(QStringLiteral("Kids"), 202));
    AddTestCard(*Root->SubFolders()[1], 310, QStringLiteral("Sister"), QStringLiteral("sis@example.org"));
    Store(*Root);
  }

  // Runs the window with aScript as the user once the tree is loaded.
  bool Run(const std::function<void(TContactsManagerFrm&)>& aScript, const QString& aName = QString(),
           const QString& aEmail = QString()) {
    // The tree arrives from the database thread, so the script must not start before the window
    // reports it as loaded. The script has to end the window itself, through PressOk or
    // CancelBtnClick. Run gives true when the window ended with a stored OK and false after
    // Cancel.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Window = dynamic_cast<TContactsManagerFrm*>(&aForm);
      ASSERT_NE(Window, nullptr);
      ASSERT_TRUE(RunQtUntil([&] { return Window->Updated() && Window->Status() == 0; }, kPatience));
      aScript(*Window);
    });
    return Launcher.Execute(Main->Form.get(), aName, aEmail);
  }
  // OK, and the save's reply.
  static void PressOk(TContactsManagerFrm& aWindow) {
    aWindow.OkBtnClick();
    // The reply to the save comes in later as a message. This waits for the end of the save, not
    // for its success, so the test of a failing save can use it too.
    ASSERT_TRUE(RunQtUntil([&] { return !aWindow.Saving(); }, kPatience));
  }

  // Searches depth first, a node before its children, and returns the first match in tree order. A
  // null node comes straight back, so an empty tree gives nullptr.
  static TTreeNode* Find(TTreeNode* aNode, const QString& aName) {
    if (aNode == nullptr || aNode->Text() == aName) return aNode;
    for (int I = 0; I < aNode->Count(); ++I)
      if (TTreeNode* Found = Find(aNode->Item(I), aName)) return Found;
    return nullptr;
  }
  static TTreeNode* Node(TContactsManagerFrm& aWindow, const QString& aName) {
    return Find(aWindow.FFoldersTV->Items().GetFirstNode(), aName);
  }
  static void SelectFolder(TContactsManagerFrm& aWindow, const QString& aName) {
    // The change handler is called directly, so the contact list shows the new folder by the time
    // this returns.
    aWindow.FFoldersTV->SetSelected(Node(aWindow, aName));
    aWindow.FoldersTVChange();
  }
  // A point of the tree on the node's row.
  static QPoint At(TContactsManagerFrm& aWindow, const QString& aName) {
    // The node must exist. Its parents are expanded first, because a node in a closed folder has
    // no row to hit. The rows are then probed pixel by pixel at x = 5 until the tree names the
    // wanted node. A point goes stale once a later call expands a folder above it.
    TTreeNode* Wanted = Node(aWindow, aName);
    for (TTreeNode* Up = Wanted->Parent(); Up != nullptr; Up = Up->Parent()) Up->SetExpanded(true);
    for (int Y = 0; Y < aWindow.FFoldersTV->Height(); ++Y)
      if (aWindow.FFoldersTV->GetNodeAt(5, Y) == Wanted) return QPoint(5, Y);
    ADD_FAILURE() << "no row for " << aName.toStdString();
    return QPoint(-1, -1);
  }
  static void ClickRow(TContactsManagerFrm& aWindow, int aRow) {
    aWindow.FContactEnumerator->SetListItemIndex(aRow);
    aWindow.ContactListClick();
  }
  // Keeps the order of the folder, which the drag and remove tests compare as well as the names.
  static QStringList Names(const TContactFolder& aFolder) {
    QStringList Result;
    for (const auto& Card : aFolder.Contacts()) Result.append(Card->PreferredFullName());
    return Result;
  }
  // Looks at direct sub folders only. The result points into aFolder's tree, so that tree must
  // outlive it.
  static const TContactFolder* Sub(const TContactFolder& aFolder, const QString& aName) {
    for (const auto& Each : aFolder.SubFolders())
      if (Each->Name() == aName) return Each.get();
    return nullptr;
  }
  QByteArray FileBytes() const {
    // The name of the local variable hides the method File(), hence the this->. A file that cannot
    // be opened gives an empty array, which is why the caller first asserts that the bytes are not
    // empty.
    QFile File(this->File());
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }

  TContactsManagerLauncher Launcher;
};

TEST_F(ContactsManager, ASenderOpensAsANewContactInTheRootAndCancelLeavesTheFileAlone) {
  const QByteArray Before = FileBytes();
  ASSERT_FALSE(Before.isEmpty());
  const auto Check = [](const QString& aShown) {
    // Captures the expected name by value, because the script runs after Check has returned and
    // its argument is gone.
    return [aShown](TContactsManagerFrm& aWindow) {
      EXPECT_EQ(aWindow.SelectedFolderLevel(), 0);
      // Four stored contacts and the sender make five, with the sender selected in the last row,
      // index 4.
      EXPECT_EQ(aWindow.FContactEnumerator->ListCount(), 5);
      EXPECT_EQ(aWindow.SelectedRow(), 4);
      EXPECT_EQ(aWindow.VCardEditor()->Viewer()->UserFullName(), aShown);
      EXPECT_EQ(aWindow.VCardEditor()->Viewer()->UserEmail(), QStringLiteral("ann@example.org"));
      // A contact that is not stored yet has a number from 0x40000000 up, far from the 100 to 310
      // used by the stored cards.
      EXPECT_GE(aWindow.VCardID(), 0x40000000);
      aWindow.CancelBtnClick();
    };
  };
  EXPECT_FALSE(Run(Check(QStringLiteral("Ann Example")), QStringLiteral("Ann Example"),
                   QStringLiteral("ann@example.org")));
  // Without a name the sender is shown as "New contact", but the address is still taken over.
  EXPECT_FALSE(Run(Check(QStringLiteral("New contact")), QString(), QStringLiteral("ann@example.org")));
  EXPECT_EQ(FileBytes(), Before);
}

TEST_F(ContactsManager, TwoNewFoldersUnderTheRootGetNumberedNames) {
  EXPECT_TRUE(Run([](TContactsManagerFrm& aWindow) {
    ClickRow(aWindow, 0);
    aWindow.AddFolderBtnClick();
    // The selection stays on the root after adding. If it moved to the new folder, the second one
    // would land inside the first and need no number.
    EXPECT_EQ(aWindow.SelectedFolderLevel(), 0);
    aWindow.AddFolderBtnClick();
    EXPECT_EQ(aWindow.SelectedFolderLevel(), 0);
    // The contact still selected is shown again.
    EXPECT_EQ(aWindow.SelectedRow(), 0);
    EXPECT_EQ(aWindow.VCardEditor()->Viewer()->UserFullName(), QStringLiteral("Root 0"));
    PressOk(aWindow);
  }));
  const auto Root = Load();
  ASSERT_TRUE(Root);
  // Work and Home plus the two new ones.
  EXPECT_EQ(Root->SubFolderCount(), 4);
  EXPECT_NE(Sub(*Root, QStringLiteral("New folder")), nullptr);
  EXPECT_NE(Sub(*Root, QStringLiteral("New folder (1)")), nullptr);
}

TEST_F(ContactsManager, SelectedContactsDraggedToAFolderGoToItsEndInListOrder) {
  EXPECT_TRUE(Run([](TContactsManagerFrm& aWindow) {
    // Selects rows 1 to 3 by a click and two additions, which leaves only Root 0 behind after the
    // drop.
    ClickRow(aWindow, 1);
    aWindow.FContactEnumerator->SetListSelItem(2, true);
    aWindow.FContactEnumerator->SetListSelItem(3, true);
    const QPoint Work = At(aWindow, QStringLiteral("Work"));
    TObject* List = aWindow.FContactEnumerator->List();
    // The contacts already are in the root, so it is refused as a target.
    EXPECT_FALSE(aWindow.FoldersTVDragOver(List, 5, At(aWindow, QStringLiteral("Contacts")).y()));
    EXPECT_TRUE(aWindow.FoldersTVDragOver(List, Work.x(), Work.y()));
    aWindow.FoldersTVDragDrop(List, Work.x(), Work.y());
    EXPECT_EQ(aWindow.FContactEnumerator->ListCount(), 1);
    SelectFolder(aWindow, QStringLiteral("Work"));
    // Colleague and the three that were moved.
    EXPECT_EQ(aWindow.FContactEnumerator->ListCount(), 4);
    PressOk(aWindow);
  }));
  const auto Root = Load();
  ASSERT_TRUE(Root);
  EXPECT_EQ(Names(*Root), QStringList{QStringLiteral("Root 0")});
  // Colleague was there first and stays first; the moved contacts follow in the order of the list
  // they came from.
  EXPECT_EQ(Names(*Sub(*Root, QStringLiteral("Work"))),
            (QStringList{QStringLiteral("Colleague"), QStringLiteral("Root 1"), QStringLiteral("Root 2"),
                         QStringLiteral("Root 3")}));
}

TEST_F(ContactsManager, RemovingAFolderAsksAndTakesItsContactsAlong) {
  EXPECT_TRUE(Run([this](TContactsManagerFrm& aWindow) {
    SelectFolder(aWindow, QStringLiteral("Home"));
    EXPECT_EQ(aWindow.FContactEnumerator->ListCount(), 1);
    (*Dialogs)->BoxAnswer = TMessageBoxResult::No;
    // The answer No must leave the folder in place; the second call, answered with Yes, removes
    // it.
    aWindow.RemoveFolderBtnClick();
    EXPECT_NE(Node(aWindow, QStringLiteral("Home")), nullptr);
    (*Dialogs)->BoxAnswer = TMessageBoxResult::Yes;
    aWindow.RemoveFolderBtnClick();
    // Both questions were recorded, so the second one is at index 1.
    ASSERT_EQ((*Dialogs)->Boxes.size(), 2u);
    EXPECT_EQ((*Dialogs)->Boxes[1].Title, QStringLiteral("Deleting contacts folder"));
    EXPECT_EQ((*Dialogs)->Boxes[1].Text, QStringLiteral("All the contacts inside this folder will also be deleted."
                                                       "\r\n\r\nAre you sure you want to delete the folder?"));
    EXPECT_EQ(Node(aWindow, QStringLiteral("Home")), nullptr);
    // Kids lies inside Home and goes with it.
    EXPECT_EQ(Node(aWindow, QStringLiteral("Kids")), nullptr);
    EXPECT_EQ(aWindow.SelectedFolderLevel(), 0);
    EXPECT_EQ(aWindow.FContactEnumerator->ListCount(), 4);
    PressOk(aWindow);
  }));
  const auto Root = Load();
  ASSERT_TRUE(Root);
  EXPECT_EQ(Sub(*Root, QStringLiteral("Home")), nullptr);
  // Six contacts less Sister. The count is read from the table itself, since a row left behind
  // without its folder might not show in the loaded tree.
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM contacts")), QStringLiteral("5"));
}

TEST_F(ContactsManager, RemovingTwoContactsShrinksTheListAndEmptiesTheEditor) {
  EXPECT_TRUE(Run([](TContactsManagerFrm& aWindow) {
    ClickRow(aWindow, 0);
    // Rows 0 and 2 are chosen with a gap on purpose. Removing row 0 first moves Root 2 up to row
    // 1, so a second removal by the old index 2 would take Root 3 instead.
    aWindow.FContactEnumerator->SetListSelItem(2, true);
    EXPECT_EQ(aWindow.VCardEditor()->Viewer()->UserFullName(), QStringLiteral("Root 0"));
    aWindow.RemoveContactBtnClick();
    EXPECT_EQ(aWindow.FContactEnumerator->ListCount(), 2);
    EXPECT_EQ(aWindow.VCardEditor()->Viewer()->UserFullName(), QString());
    PressOk(aWindow);
  }));
  const auto Root = Load();
  EXPECT_EQ(Names(*Root), (QStringList{QStringLiteral("Root 1"), QStringLiteral("Root 3")}));
}

TEST_F(ContactsManager, TheRootStaysAndNoFolderGoesIntoItsOwnSubFolder) {
  EXPECT_FALSE(Run([](TContactsManagerFrm& aWindow) {
    TObject* Tree = aWindow.FFoldersTV;
    // The root is selected when the window opens, and it cannot be removed.
    EXPECT_FALSE(aWindow.FRemoveFolderBtn->Enabled());
    // Kids first: showing it moves the rows below its parent.
    const QPoint Kids = At(aWindow, QStringLiteral("Kids"));
    const QPoint Root = At(aWindow, QStringLiteral("Contacts"));
    const QPoint Work = At(aWindow, QStringLiteral("Work"));
    const QPoint Home = At(aWindow, QStringLiteral("Home"));
    // The button press decides which folder is being dragged; the drag-over calls that follow,
    // with the tree as source, are judged for that folder.
    aWindow.FoldersTVMouseDown(Root.x(), Root.y());
    EXPECT_FALSE(aWindow.FoldersTVDragOver(Tree, Work.x(), Work.y()));

    aWindow.FoldersTVMouseDown(Home.x(), Home.y());
    // Home may go neither into Kids, which is its own sub folder, nor onto itself. Either would
    // cut the branch off from the root.
    EXPECT_FALSE(aWindow.FoldersTVDragOver(Tree, Kids.x(), Kids.y()));
    EXPECT_FALSE(aWindow.FoldersTVDragOver(Tree, Home.x(), Home.y()));
    // The move itself refuses as well, so the rule does not rest on the drag-over answer alone.
    EXPECT_FALSE(aWindow.MoveFolder(static_cast<int>(Node(aWindow, QStringLiteral("Kids"))->Data()),
                                    static_cast<int>(Node(aWindow, QStringLiteral("Home"))->Data())));
    // A drop on a refused target must change nothing: Home is still there and still directly under
    // the root.
    aWindow.FoldersTVDragDrop(Tree, Kids.x(), Kids.y());
    EXPECT_NE(Node(aWindow, QStringLiteral("Home")), nullptr);
    EXPECT_EQ(Node(aWindow, QStringLiteral("Home"))->Parent(), aWindow.FFoldersTV->Items().GetFirstNode());

    // Each drag starts with a button press on its folder.
    aWindow.FoldersTVMouseDown(Home.x(), Home.y());
    EXPECT_TRUE(aWindow.FoldersTVDragOver(Tree, Work.x(), Work.y()));
    aWindow.FoldersTVDragDrop(Tree, Work.x(), Work.y());
    // The same folder does move when the target is allowed, so the refusals above come from the
    // targets and not from Home.
    EXPECT_EQ(Node(aWindow, QStringLiteral("Home"))->Parent(), Node(aWindow, QStringLiteral("Work")));
    aWindow.CancelBtnClick();
  }));
}

TEST_F(ContactsManager, OkStoresEditsThatTheNextWindowShows) {
  EXPECT_TRUE(Run([](TContactsManagerFrm& aWindow) {
    SelectFolder(aWindow, QStringLiteral("Work"));
    aWindow.AddContactBtnClick();
    // Colleague and the new contact.
    EXPECT_EQ(aWindow.FContactEnumerator->ListCount(), 2);
    // Renamed in place: a sibling's name is refused, another is taken.
    TTreeViewEx& Tree = *aWindow.FFoldersTV;
    ASSERT_TRUE(Tree.EditNode(Node(aWindow, QStringLiteral("Work"))));
    Tree.Editor()->SetText(QStringLiteral("Home"));
    Tree.EndEdit(false);
    // Home is a sibling of Work under the root, so the edit is dropped and the old name stays.
    EXPECT_NE(Node(aWindow, QStringLiteral("Work")), nullptr);
    ASSERT_TRUE(Tree.EditNode(Node(aWindow, QStringLiteral("Work"))));
    Tree.Editor()->SetText(QStringLiteral("Office"));
    Tree.EndEdit(false);
    EXPECT_NE(Node(aWindow, QStringLiteral("Office")), nullptr);
    PressOk(aWindow);
  }));
  EXPECT_TRUE(Launcher.ResultOk());
  // A second window loads the tree afresh, so what it shows has been through the database and is
  // not left over from the first. The new contact follows Colleague, in row 1.
  EXPECT_FALSE(Run([](TContactsManagerFrm& aWindow) {
    SelectFolder(aWindow, QStringLiteral("Office"));
    EXPECT_EQ(aWindow.FContactEnumerator->ListCount(), 2);
    ClickRow(aWindow, 1);
    EXPECT_EQ(aWindow.VCardEditor()->Viewer()->UserFullName(), QStringLiteral("New contact"));
    aWindow.CancelBtnClick();
  }));
}

TEST_F(ContactsManager, AFailedSaveShowsOneErrorAndKeepsTheWindowWithItsEdits) {
  // The root folder's row takes the save's date: refusing it fails the save.
  Cli(QStringLiteral("CREATE TRIGGER quill_refuse BEFORE UPDATE ON folders BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
  // The result is false because the window is in the end left through Cancel; the failed OK does
  // not close it.
  EXPECT_FALSE(Run([this](TContactsManagerFrm& aWindow) {
    aWindow.AddContactBtnClick();
    PressOk(aWindow);
    ASSERT_EQ((*Dialogs)->Boxes.size(), 1u);
    EXPECT_EQ((*Dialogs)->Boxes[0].Text, QStringLiteral("There was an error saving the address book."));
    EXPECT_EQ((*Dialogs)->Boxes[0].Icon, TMessageBoxIcon::Error);
    // No result has been set, so the window is still open and the user can try again or cancel.
    EXPECT_EQ(aWindow.ModalResult(), mrNone);
    // The four root contacts and the one just added, which the failed save has not taken away.
    EXPECT_EQ(aWindow.FContactEnumerator->ListCount(), 5);
    EXPECT_TRUE(aWindow.FOkBtn->Enabled());
    aWindow.CancelBtnClick();
  }));
  // RAISE(ABORT) by itself undoes just the statement that fired the trigger. Finding the six
  // original contacts shows that no other part of the failed save left the new one in the file.
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM contacts")), QStringLiteral("6"));
}

}  // namespace

// The web explorer over a real bookmarks.db: dropped links filed in the shown
// folder (read back with the sqlite3 tool), the menu per row, editing, the
// folder's addresses, the bookmarked check and the row under the mouse.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "bookmarks/ui/ExplorerTestSupport.h"
#include "bookmarks/ui/uBookmarkExplorerDrop.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "service/manager/uManagerSettings.h"

namespace {

// Drives a live explorer panel through made-up Qt drags, mouse moves and menu clicks, and compares
// what it shows with what the database file holds. A test first stores its rows, then makes the
// explorer, and where it needs the list it shows the panel and opens a folder before using the
// helpers, which take their positions from the current layout. The database thread writes later
// than the call that asked for it, so an expected row is polled for, while a refusal is checked by
// running events for a while and finding the table unchanged.
class WebExplorer : public ExplorerFixture {
 protected:
  // Sends a drag over the panel and drops it; the action the panel chose.
  Qt::DropAction DragAndDrop(QMimeData& aData) {
    QWidget* Target = Explorer->Widget();
    // The point lies two pixels inside the item area, so both events fall on the list and not on
    // its edge.
    const QPoint Where(20, Explorer->Layout().Items.Top + 2);
    // Copy and move are both on offer, so the CopyAction the tests expect is not forced by the
    // offer.
    QDragEnterEvent Enter(Where, Qt::CopyAction | Qt::MoveAction, &aData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Target, &Enter);
    // Qt sends no drop to a widget that did not accept the drag, and neither does this helper.
    // Drag events start out ignored, so a panel that does nothing counts as refusing.
    if (!Enter.isAccepted()) return Qt::IgnoreAction;
    QDropEvent Dropped(QPointF(Where), Qt::CopyAction | Qt::MoveAction, &aData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Target, &Dropped);
    // dropAction() holds a default even when nobody took the drop, so acceptance is tested first.
    // IgnoreAction therefore means refused, at either stage.
    return Dropped.isAccepted() ? Dropped.dropAction() : Qt::IgnoreAction;
  }
  // Waits until the database thread wrote its queue.
  int CountNamed(const QString& aName) {
    // Counts by name over the whole table, whatever the folder, so a test has to pick a name that
    // no other row carries.
    return CliInt(QStringLiteral("SELECT count(*) FROM bookmarks WHERE bk_name='%1';").arg(aName));
  }
  bool WaitForRow(const QString& aName) {
    // Events keep running during the wait of up to 10 seconds; false means the row never came.
    return RunQtUntil([&] { return CountNamed(aName) > 0; }, 10000);
  }
  static QByteArray Utf16(const QString& aText) {
    // size() counts UTF-16 units, not bytes, hence the factor of two: "ab" becomes 4 bytes. They
    // are in the machine's byte order without a terminator, and QByteArray copies them, so the
    // result outlives aText.
    return QByteArray(reinterpret_cast<const char*>(aText.utf16()), aText.size() * 2);
  }
  // The menu as it would pop up over the row of aIndex (-1: over no row).
  void PopupOver(int aIndex) {
    const TExplorerLayout L = Explorer->Layout();
    // Index -1 aims at the middle of the path bar. For index 1 and a row height of 20 the pointer
    // is at Items.Top + 22, just inside the second row. The index counts rows on screen, so it
    // matches the folder's order only while the list is not scrolled.
    const int Y = aIndex < 0 ? (L.Path.Top + L.Path.Bottom) / 2 : L.Items.Top + aIndex * Explorer->ItemHeight() + 2;
    // As with a real mouse, the move comes before the button, so the row under the pointer is
    // selected when the menu is asked for.
    Explorer->MouseMove({}, L.Items.Left + 5, Y);
    // The tracker takes the place of the popup and returns at once. No menu waits for a choice,
    // and the test can read the state the items were given for this row.
    SetPopupMenuTracker([](TMenu&, win::UINT, int, int) { return true; });
    Explorer->MouseUp(mbRight, {}, L.Items.Left + 5, Y);
    SetPopupMenuTracker(nullptr);
  }
};

TEST_F(WebExplorer, ADroppedMozillaLinkIsFiledInTheShownFolderUnderItsTitle) {
  const int Folder = AddFolder(RootID(), QStringLiteral("Drops"));
  MakeExplorer();
  ShowAndWait();
  ShowFolder(Folder);
  QMimeData Data;
  // The format carries the address, a line feed and the title, which becomes the name of the
  // stored row.
  Data.setData(QStringLiteral("text/x-moz-url"), Utf16(QStringLiteral("https://dropped.test/page\nDropped page")));
  EXPECT_EQ(DragAndDrop(Data), Qt::CopyAction);
  ASSERT_TRUE(WaitForRow(QStringLiteral("Dropped page")));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT bk_uri||'|'||bk_parent_id||'|'||bk_type FROM bookmarks WHERE "
                                    "bk_name='Dropped page';")),
            QStringLiteral("https://dropped.test/page|%1|2").arg(Folder));
}

TEST_F(WebExplorer, AURIListDropIsNamedByItsAddress) {
  MakeExplorer();
  ShowAndWait();
  QMimeData Data;
  // In a URI list a line starting with # is a comment, so the address on the second line is the
  // one to be filed.
  Data.setData(QStringLiteral("text/uri-list"), QByteArray("# a comment\r\nhttps://listed.test/a\r\n"));
  EXPECT_EQ(DragAndDrop(Data), Qt::CopyAction);
  ASSERT_TRUE(WaitForRow(QStringLiteral("https://listed.test/a")));
  // No folder was opened after the panel was shown, so the shown folder is the root.
  EXPECT_EQ(CliInt(QStringLiteral("SELECT bk_parent_id FROM bookmarks WHERE bk_name='https://listed.test/a';")),
            RootID());
}

TEST_F(WebExplorer, WhatIsNoLinkIsRefusedAndStoresNothing) {
  MakeExplorer();
  ShowAndWait();
  const int Before = CliInt(QStringLiteral("SELECT count(*) FROM bookmarks;"));
  const struct {
    const char* Name;
    QString Format;
    QByteArray Bytes;
  } Cases[] = {
      {"plain text", QStringLiteral("text/plain"), QByteArray("https://text.test/")},
      {"a file", QStringLiteral("text/uri-list"), QUrl::fromLocalFile(QStringLiteral("/tmp/x.txt")).toEncoded()},
      {"moz-url without a line feed", QStringLiteral("text/x-moz-url"), Utf16(QStringLiteral("https://one.test/"))},
      {"moz-url with an empty address", QStringLiteral("text/x-moz-url"), Utf16(QStringLiteral("\nTitle only"))},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QMimeData Data;
    Data.setData(Case.Format, Case.Bytes);
    EXPECT_EQ(DragAndDrop(Data), Qt::IgnoreAction);
    TDroppedLink Link;
    // The reader is asked directly as well, which ties the panel's refusal to the data and not to
    // the point of the drop.
    EXPECT_FALSE(ReadDroppedLink(&Data, kExplorerLinks, Link));
  }
  // A drop still handed over after the refusal stores nothing either.
  QMimeData Text;
  Text.setText(QStringLiteral("https://text.test/"));
  // Calling Drop straight away skips the enter event that would have ended the drag.
  EXPECT_FALSE(Explorer->Drop(&Text));
  // There is nothing to wait for when nothing should happen, so events run for 300 ms to let a
  // wrongly queued insert reach the file before the count.
  Pump(300);
  EXPECT_EQ(CliInt(QStringLiteral("SELECT count(*) FROM bookmarks;")), Before);
}

TEST_F(WebExplorer, AfterFinalizeDragAndDropNoLinkIsTaken) {
  MakeExplorer();
  ShowAndWait();
  ASSERT_TRUE(Explorer->DragDropInitialized());
  Explorer->FinalizeDragAndDrop();
  EXPECT_FALSE(Explorer->DragDropInitialized());
  QMimeData Data;
  Data.setData(QStringLiteral("text/uri-list"), QByteArray("https://late.test/\r\n"));
  // The same kind of data is accepted in the URI list test above, so the refusal here comes from
  // the finalizing call.
  EXPECT_FALSE(Explorer->DragEnter(&Data));
}

TEST_F(WebExplorer, TheMenuShowsWhatTheRowUnderTheMouseAllows) {
  const int Folder = AddFolder(RootID(), QStringLiteral("Menu"));
  AddFolder(Folder, QStringLiteral("Sub"));
  AddBookmark(Folder, QStringLiteral("Page"), QStringLiteral("https://page.test/"));
  MakeExplorer();
  ShowAndWait();
  ShowFolder(Folder);
  auto Shown = [](TMenuItem* aItem) { return aItem->Visible(); };

  PopupOver(-1);
  for (TMenuItem* Item : {Explorer->FOpenBookmarkMI, Explorer->FOpenBookmarkBkgMI, Explorer->FOpenBookmarkIncognitoMI,
                          Explorer->FEditBookmarkMI, Explorer->FDeleteBookmarkMI, Explorer->FHyphen1MI})
    EXPECT_FALSE(Shown(Item)) << Item->Caption().toStdString();
  // The animation and navigation items do not depend on a row, so they stay when the row items are
  // hidden.
  EXPECT_TRUE(Shown(Explorer->FBAnimationMI));
  EXPECT_TRUE(Shown(Explorer->FBAutoNavMI));

  PopupOver(0);  // the folder
  EXPECT_TRUE(Shown(Explorer->FOpenBookmarkMI));
  // A folder keeps the open items in view but greyed, while editing and deleting stay possible.
  EXPECT_FALSE(Explorer->FOpenBookmarkMI->Enabled());
  EXPECT_FALSE(Explorer->FOpenBookmarkBkgMI->Enabled());
  EXPECT_FALSE(Shown(Explorer->FOpenBookmarkIncognitoMI));
  EXPECT_TRUE(Explorer->FEditBookmarkMI->Enabled());
  EXPECT_TRUE(Explorer->FDeleteBookmarkMI->Enabled());

  // Set before the next popup, because the items are brought up to date when the menu opens.
  Explorer->SetIncognitoModeAvailable(true);
  PopupOver(1);  // the bookmark
  for (TMenuItem* Item : {Explorer->FOpenBookmarkMI, Explorer->FOpenBookmarkBkgMI, Explorer->FOpenBookmarkIncognitoMI}) {
    EXPECT_TRUE(Shown(Item));
    EXPECT_TRUE(Item->Enabled());
  }
  // The speed items show the settings: one checked, "Disabled" for a value out of range.
  const auto Level = [](int aValue) { return aValue >= 1 && aValue <= 5 ? aValue : 0; };
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Explorer->FBAnimItems[i]->Checked(), i == Level(ManagerSettings(Manager->Get())->BookmarkAnimSpeed()))
        << i;
    EXPECT_EQ(Explorer->FBAutoNavItems[i]->Checked(),
              i == Level(ManagerSettings(Manager->Get())->BookmarkAutoNavSpeed()))
        << i;
  }
  // Choosing a speed applies it here and has every window take the settings again.
  Explorer->FBAnimItems[1]->Click();
  // Item 1 switches the animation on with a duration of 500 ms, and item 0 of the other group
  // switches automatic navigation off.
  EXPECT_TRUE(Explorer->AnimateItems());
  EXPECT_EQ(Explorer->AnimationDurationMS(), 500);
  Explorer->FBAutoNavItems[0]->Click();
  EXPECT_FALSE(Explorer->AutoNavItems());
  // Two speeds were chosen, so the main form was told twice.
  EXPECT_EQ(Main->Form->UpdateAllCfgCalls, 2);
}

TEST_F(WebExplorer, EditingRefusesEmptyTextsAndStoresTheRest) {
  const int Folder = AddFolder(RootID(), QStringLiteral("Before"));
  const int Page = AddBookmark(Folder, QStringLiteral("Page"), QStringLiteral("https://page.test/"));
  MakeExplorer();
  ShowAndWait();
  // Walks the pointer down the rows until the wanted id is the selected one, since selection
  // follows the mouse. The result is false when no row of the folder has that id.
  const auto SelectRowOf = [&](int aID) {
    const TExplorerLayout L = Explorer->Layout();
    for (int i = 0; i < Explorer->ChildCount(); ++i) {
      Explorer->MouseMove({}, L.Items.Left + 5, L.Items.Top + i * Explorer->ItemHeight() + 2);
      if (Explorer->SelectedBookmarkID() == aID) return true;
    }
    return false;
  };
  const auto Edit = [&](const QString& aText1, const QString& aText2) {
    // The runner has to be in place before EditSelectedBookmark is called, because it plays the
    // user while the input box is open.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
      ASSERT_NE(Box, nullptr);
      Box->Edit1->SetText(aText1);
      // The box can come with a single edit, and then aText2 is not used.
      if (Box->Edit2 != nullptr) Box->Edit2->SetText(aText2);
      Box->OkBtnClick(Box->OkBtn);
      // Refused: the box stays; the user then closes it.
      if (Box->Visible()) Box->Close();
    });
    Explorer->EditSelectedBookmark();
  };

  Explorer->DrawExplorer(false);
  ASSERT_TRUE(SelectRowOf(Folder));
  Edit(QString(), QString());
  Pump(300);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT bk_name FROM bookmarks WHERE id=%1;").arg(Folder)), QStringLiteral("Before"));
  bool Updated = false;
  Explorer->OnUpdatedBookmark = [&](TObject*, bool aResult) { Updated = aResult; };
  Edit(QStringLiteral("After"), QString());
  // The callback reports the end of the update, so the file is read only after the new name was
  // written.
  ASSERT_TRUE(RunQtUntil([&] { return Updated; }, 10000));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT bk_name FROM bookmarks WHERE id=%1;").arg(Folder)), QStringLiteral("After"));

  ShowFolder(Folder);
  Explorer->DrawExplorer(false);
  ASSERT_TRUE(SelectRowOf(Page));
  (*Dialogs)->Boxes.clear();
  Edit(QStringLiteral("Renamed"), QString());
  ASSERT_EQ((*Dialogs)->Boxes.size(), 1u);
  EXPECT_EQ((*Dialogs)->Boxes[0].Text, QStringLiteral("You need to fill all fields."));
  Pump(300);
  // The new name alone was valid, yet it is not stored without an address: a refused edit leaves
  // both columns as they were.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT bk_name||'|'||bk_uri FROM bookmarks WHERE id=%1;").arg(Page)),
            QStringLiteral("Page|https://page.test/"));
}

TEST_F(WebExplorer, ChildrenURIsListOnlyTheFoldersBookmarks) {
  const int OnlyFolders = AddFolder(RootID(), QStringLiteral("Only folders"));
  AddFolder(OnlyFolders, QStringLiteral("A"));
  AddFolder(OnlyFolders, QStringLiteral("B"));
  const int Mixed = AddFolder(RootID(), QStringLiteral("Mixed"));
  AddBookmark(Mixed, QStringLiteral("One"), QStringLiteral("https://one.test/"));
  AddFolder(Mixed, QStringLiteral("C"));
  AddBookmark(Mixed, QStringLiteral("Two"), QStringLiteral("https://two.test/"));
  MakeExplorer();
  ShowAndWait();
  EXPECT_FALSE(Explorer->GetChildrenURIs(nullptr));
  // The old entry shows that the list is emptied even when the answer is false.
  QStringList URIs{QStringLiteral("stale")};
  ShowFolder(OnlyFolders);
  EXPECT_FALSE(Explorer->GetChildrenURIs(&URIs));
  EXPECT_TRUE(URIs.isEmpty());
  // Two subfolders do not count as children here; only bookmarks do.
  EXPECT_FALSE(Explorer->HasItemChildren());
  ShowFolder(Mixed);
  EXPECT_TRUE(Explorer->HasItemChildren());
  ASSERT_TRUE(Explorer->GetChildrenURIs(&URIs));
  // The addresses come in the order they were added, and the folder between them is left out.
  EXPECT_EQ(URIs, QStringList({QStringLiteral("https://one.test/"), QStringLiteral("https://two.test/")}));
}

TEST_F(WebExplorer, CheckBookmarkedURIAnswersThroughOnResult) {
  const int Folder = FolderWithRows(1);
  (void)Folder;
  // The panel is never shown in this test: the check needs only the running worker, which
  // MakeExplorer waits for.
  MakeExplorer();
  std::vector<bool> Results;
  Explorer->OnResult = [&](TObject*, bool aResult) { Results.push_back(aResult); };
  // An empty address is not looked up at all, so the callback stays silent instead of answering
  // false.
  Explorer->CheckBookmarkedURI(QString());
  Pump(200);
  EXPECT_TRUE(Results.empty());
  Explorer->CheckBookmarkedURI(QStringLiteral("https://rows.test/0"));
  // One question is out at a time, so the first answer belongs to the first address and the second
  // to the next.
  ASSERT_TRUE(RunQtUntil([&] { return Results.size() == 1; }, 10000));
  EXPECT_TRUE(Results[0]);
  Explorer->CheckBookmarkedURI(QStringLiteral("https://unknown.test/"));
  ASSERT_TRUE(RunQtUntil([&] { return Results.size() == 2; }, 10000));
  EXPECT_FALSE(Results[1]);
}

TEST_F(WebExplorer, SelectedURIIsEmptyOverEverythingButARow) {
  FolderWithRows(1);
  MakeExplorer();
  ShowAndWait();
  const int Folder = CliInt(QStringLiteral("SELECT id FROM bookmarks WHERE bk_name='Rows';"));
  ShowFolder(Folder);
  const TExplorerLayout L = Explorer->Layout();
  // Moves to the middle of aRect and reads the address afterwards, so the answer is that of the
  // new position.
  const auto Over = [&](const TInclusiveRect& aRect) {
    Explorer->MouseMove({}, (aRect.Left + aRect.Right) / 2, (aRect.Top + aRect.Bottom) / 2);
    return Explorer->SelectedBookmarkURI();
  };
  // The middle of this small rectangle is Left + 5 and Top + 2, which lies in the first row.
  EXPECT_EQ(Over(TInclusiveRect{L.Items.Left, L.Items.Top, L.Items.Left + 10, L.Items.Top + 4}),
            QStringLiteral("https://rows.test/0"));
  // The row was selected just before, so the first area also has to clear that selection.
  for (const TInclusiveRect& Area : {L.Add, L.Manager, L.Path, L.Back, L.ScrollUp, L.ScrollDown}) {
    EXPECT_TRUE(Over(Area).isEmpty());
  }
}

}  // namespace

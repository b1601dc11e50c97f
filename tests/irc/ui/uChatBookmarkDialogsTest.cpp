// The chat tab's saved-server windows: Connect runs the real connect dialog and,
// confirmed, connects to ngircd on loopback; Bookmarks makes the tab's one
// explorer, which may save a server only while connected; a saved server chosen
// there connects the tab, and the explorer opens the manager.
#include "irc/ui/uChatBookmarkDialogs.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ChatServiceObject.h"
#include "DialogTestSupport.h"
#include "bookmarks/ui/uIRCBookmarkExplorer.h"
#include "bookmarks/ui/uIRCBookmarkManager.h"
#include "bookmarks/ui/uIRCConnectFrm.h"
#include "foundation/uGlobalVarInitialization.h"
#include "irc/ui/uChatTabBody.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/win/Messages.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/core/StorageTestSupport.h"
#include "support/IrcServers.h"

namespace {

// Fixture for a tab without a service object. The panel is owned by the form, so the raw pointer
// here must not be deleted; Main is declared first and therefore destroyed last.
class ChatSavedServers : public testing::Test {
 protected:
  void SetUp() override {
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    // Other tests may have replaced the opener.
    SetChatDialogs(ChatBookmarkDialogs());
    Panel = TComponent::CreateOwned<TChatPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 900, 600);
    Panel->AfterCreation();
    // The panel may not be ready when AfterCreation returns, so the event loop has to run until
    // Initializing clears.
    ASSERT_TRUE(RunQtUntil([&] { return !Panel->Initializing(); }, 15000));
  }
  void TearDown() override {
    if (TIRCBookmarkExplorer* Explorer = ChatBookmarkExplorer(*Panel)) Explorer->BeforeDestruction();
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TChatPanel* Panel = nullptr;
};

TEST_F(ChatSavedServers, ConnectRunsTheDialogAndConnectsToTheServer) {
  QTemporaryDir Folder;
  TNgircdServer Server(Folder.path());
  ASSERT_TRUE(Server.Start()) << qPrintable(Server.Error());
  int Shown = 0;
  // Plays one click on Connect. The runner answers the dialog only while it is in scope, so the
  // click has to happen inside this lambda. A failed ASSERT_NE leaves only the inner callback,
  // before Shown is raised.
  const auto Play = [&](bool aConfirm) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TIRCConnectFrm*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      ++Shown;
      EXPECT_FALSE(Dialog->NamePnl->Visible()) << "a connection, not a saved server";
      Dialog->HostEdt->SetText(QStringLiteral("127.0.0.1"));
      Dialog->PortSpn->SetValue(Server.Port());
      if (aConfirm)
        Dialog->OkBtnClick(nullptr);
      else
        Dialog->CancelBtnClick(nullptr);
    });
    Panel->ConnectBtn()->Click();
  };
  Play(false);
  EXPECT_EQ(Shown, 1);
  // A connection wrongly begun by Cancel would need the event loop to show, so events run for a
  // while before the negative checks.
  Pump(200);
  EXPECT_FALSE(Panel->Connected());
  EXPECT_TRUE(Panel->Server().isEmpty()) << "a cancelled dialog changes nothing";

  Play(true);
  EXPECT_EQ(Shown, 2);
  // Connecting goes on after the click returns, hence the wait; the caption and the server page
  // are checked only once it has ended.
  ASSERT_TRUE(RunQtUntil([&] { return Panel->Connected(); }, 15000));
  EXPECT_EQ(Panel->Server(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("127.0.0.1"));
  EXPECT_NE(Panel->TabBody()->ServerPage(), nullptr);

  // Connected, the explorer offers to save the server; one explorer per tab.
  Panel->BookmarksBtn()->Click();
  TIRCBookmarkExplorer* Explorer = ChatBookmarkExplorer(*Panel);
  ASSERT_NE(Explorer, nullptr);
  EXPECT_TRUE(Explorer->CanAddItem());
  EXPECT_TRUE(Explorer->OnManageBookmarks && Explorer->OnOpenBookmark && Explorer->OnAddItem &&
              Explorer->OnEditBookmark && Explorer->OnDeleteBookmark && Explorer->OnItemClick);
  // Hiding must not destroy the explorer: the pointer taken above is used again, and the second
  // click has to bring back the same object.
  Panel->HideAllPanels(true);
  EXPECT_FALSE(Explorer->Visible());
  Panel->BookmarksBtn()->Click();
  EXPECT_EQ(ChatBookmarkExplorer(*Panel), Explorer);
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(ChatSavedServers, BeforeAConnectionTheExplorerCannotSaveAServer) {
  EXPECT_EQ(ChatBookmarkExplorer(*Panel), nullptr) << "made on first use";
  Panel->BookmarksBtn()->Click();
  TIRCBookmarkExplorer* Explorer = ChatBookmarkExplorer(*Panel);
  ASSERT_NE(Explorer, nullptr);
  EXPECT_FALSE(Explorer->CanAddItem());
}

// The saved servers over the real IRC bookmarks database of a running service object.
class ChatSavedServersDb : public testing::Test {
 protected:
  void SetUp() override {
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    SetChatDialogs(ChatBookmarkDialogs());
    // Start comes first because Get dereferences the manager that Start makes. True asks for the
    // real bookmarks thread, whose database the test below reads and writes.
    ASSERT_TRUE(ServiceObject.Start(*Main.Form, true));
    Panel = TComponent::CreateOwned<TChatPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 900, 600);
    Panel->SetDownloadManager(ServiceObject.Get());
    Panel->AfterCreation();
    Main.Form->Show();
    ASSERT_TRUE(RunQtUntil([&] { return !Panel->Initializing(); }, 15000));
  }
  void TearDown() override {
    if (TIRCBookmarkExplorer* Explorer = ChatBookmarkExplorer(*Panel)) Explorer->BeforeDestruction();
    // Members are destroyed in reverse order, so ServiceObject would go before the form that owns
    // the panel. Freeing the panel here ends its use of the manager while the manager still
    // exists.
    Main.Form->FreeComponent(Panel);
  }
  // Moves the mouse over row aRow of the explorer's list; aClick presses it too.
  static void Point(TIRCBookmarkExplorer& aExplorer, int aRow, bool aClick) {
    // Rows are counted from the top of the items area and hit at half height: with a top of 30 and
    // a row height of 20, row 2 gives 30 + 40 + 10 = 80.
    const TExplorerLayout Layout = aExplorer.Layout();
    const int X = Layout.Items.Left + 5;
    const int Y = Layout.Items.Top + aRow * aExplorer.ItemHeight() + aExplorer.ItemHeight() / 2;
    // A mouse message carries y in the high 16 bits and x in the low 16. The move goes first even
    // for a click, as it is the move that selects the row.
    aExplorer.Perform(win::WM_MOUSEMOVE, 0, (Y << 16) | X);
    if (!aClick) return;
    aExplorer.Perform(win::WM_LBUTTONDOWN, 0, (Y << 16) | X);
    aExplorer.Perform(win::WM_LBUTTONUP, 0, (Y << 16) | X);
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TChatServiceObject ServiceObject;
  TChatPanel* Panel = nullptr;
};

TEST_F(ChatSavedServersDb, ASavedServerChosenInTheExplorerConnectsAndManageOpensTheManager) {
  QTemporaryDir Folder;
  TNgircdServer Server(Folder.path());
  ASSERT_TRUE(Server.Start()) << qPrintable(Server.Error());
  Panel->BookmarksBtn()->Click();
  TIRCBookmarkExplorer* Explorer = ChatBookmarkExplorer(*Panel);
  ASSERT_NE(Explorer, nullptr);
  // The row search below waits for besIdle, so animations are switched off.
  Explorer->SetAnimationSpeed(0);
  // The preset networks are written at the first start: once they show, they
  // go, so that the loopback server is the only row.
  ASSERT_TRUE(RunQtUntil([&] { return !Explorer->Waiting() && Explorer->ChildCount() > 0; }, 20000));
  const int Root = Explorer->RootBookmarkID();
  ASSERT_GT(Root, 0);
  // Delete and count repeat until nothing is left, because presets may still be on their way into
  // the database. The result of the delete is dropped: a pass that failed shows up in the count
  // and is tried again.
  ASSERT_TRUE(RunQtUntil(
      [&] {
        const QString File = ServiceObject.DatabaseFile();
        static_cast<void>(SQLiteCli(File, QStringLiteral("DELETE FROM bookmarks WHERE ircbk_parent_id=%1;").arg(Root)));
        return SQLiteCli(File, QStringLiteral("SELECT count(*) FROM bookmarks WHERE ircbk_parent_id=%1;").arg(Root))
                   .trimmed() == "0";
      },
      20000));
  TIRCBookmark Saved;
  Saved.SetBookmarkType(BOOKMARK_TYPE_BOOKMARK);
  Saved.SetName(QStringLiteral("Loopback"));
  Saved.SetHost(QStringLiteral("127.0.0.1"));
  Saved.SetPort(Server.Port());
  Saved.SetNickname(QStringLiteral("saved_nick"));
  Saved.SetUsername(QStringLiteral("saved"));
  Saved.SetRealname(QStringLiteral("Saved Server"));
  Saved.SetParentID(Root);
  BookmarkDatabaseCalls(ServiceObject.Get())->IRCBookmark_Insert(Saved);
  int Row = -1;
  // The inserted server may not show yet, so each pass moves over the rows in turn, compares the
  // selected bookmark's name and asks for new data if none matched. Row lives outside the lambda
  // and keeps the first match.
  ASSERT_TRUE(RunQtUntil(
      [&] {
        if (Explorer->Waiting() || Explorer->GetAnimationStatus() != besIdle) return false;
        for (int I = 0; I < Explorer->ChildCount() && Row < 0; ++I) {
          Point(*Explorer, I, false);
          TIRCBookmark Shown;
          if (Explorer->CopySelectedBookmark(&Shown) && Shown.Name() == Saved.Name()) Row = I;
        }
        if (Row < 0) Explorer->RefreshData();
        return Row >= 0;
      },
      20000));
  Point(*Explorer, Row, true);
  ASSERT_TRUE(RunQtUntil([&] { return Panel->Connected(); }, 15000));
  EXPECT_EQ(Panel->Server(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(Panel->Nickname(), QStringLiteral("saved_nick")) << "the saved server's profile";
  EXPECT_FALSE(Explorer->Visible());
  EXPECT_TRUE(Service->Boxes.empty());

  // Connected, the server can be saved; the manager opens from the explorer.
  Panel->BookmarksBtn()->Click();
  EXPECT_EQ(ChatBookmarkExplorer(*Panel), Explorer) << "one explorer per tab";
  EXPECT_TRUE(Explorer->CanAddItem());
  bool ManagerShown = false;
  {
    // ManagerShown stays false if no form comes up or if it is of another kind. Cancel ends the
    // form so that the handler can return.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      ManagerShown = dynamic_cast<TIRCBookmarkManager*>(&aForm) != nullptr;
      aForm.SetModalResult(mrCancel);
    });
    ASSERT_TRUE(Explorer->OnManageBookmarks);
    Explorer->OnManageBookmarks(Explorer);
  }
  EXPECT_TRUE(ManagerShown);
}

// Covers both ways a speed gets to the explorer: read when it is made, so the settings are written
// before the first click, and passed on by UpdateCfg to one that exists already.
TEST_F(ChatSavedServersDb, TheExplorerTakesTheSettingsSpeedsWhenMadeAndWhenTheTabTakesTheSettings) {
  ManagerSettings(ServiceObject.Get())->SetBookmarkAnimSpeed(1);
  ManagerSettings(ServiceObject.Get())->SetBookmarkAutoNavSpeed(5);
  Panel->BookmarksBtn()->Click();
  TIRCBookmarkExplorer* Explorer = ChatBookmarkExplorer(*Panel);
  ASSERT_NE(Explorer, nullptr);
  EXPECT_TRUE(Explorer->AnimateItems());
  // Level 1 gives an animation of 500 ms, and level 5 an automatic navigation interval of 250 ms.
  EXPECT_EQ(Explorer->AnimationDurationMS(), 500);
  EXPECT_EQ(Explorer->AutoNavIntervalMS(), 250u);
  // Level 0 turns both off.
  ManagerSettings(ServiceObject.Get())->SetBookmarkAnimSpeed(0);
  ManagerSettings(ServiceObject.Get())->SetBookmarkAutoNavSpeed(0);
  Panel->UpdateCfg();
  EXPECT_FALSE(Explorer->AnimateItems());
  EXPECT_FALSE(Explorer->AutoNavItems());
}

}  // namespace

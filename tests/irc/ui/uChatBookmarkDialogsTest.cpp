// The chat tab's saved-server windows: Connect runs the real connect dialog and,
// confirmed, connects to ngircd on loopback; Bookmarks makes the tab's one
// explorer, which may save a server only while connected.
#include "irc/ui/uChatBookmarkDialogs.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DialogTestSupport.h"
#include "bookmarks/ui/uIRCBookmarkExplorer.h"
#include "bookmarks/ui/uIRCConnectFrm.h"
#include "foundation/uGlobalVarInitialization.h"
#include "irc/ui/uChatTabBody.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/SpinEdit.h"
#include "support/IrcServers.h"

namespace {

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
  Pump(200);
  EXPECT_FALSE(Panel->Connected());
  EXPECT_TRUE(Panel->Server().isEmpty()) << "a cancelled dialog changes nothing";

  Play(true);
  EXPECT_EQ(Shown, 2);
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

}  // namespace

// The chat tab's panels and its site dialogs are set up for every test of this
// program, as the program's start-up sets them: the chat tab's inner body makes
// its server, channel and private sub-tabs through the tab pages' factories.
#include <gtest/gtest.h>

#include "irc/ui/uChatBookmarkDialogs.h"
#include "irc/ui/uChatChannelPanel.h"
#include "irc/ui/uChatPanel.h"
#include "irc/ui/uChatPrivChannelPanel.h"
#include "irc/ui/uChatServerPanel.h"
#include "ui/pages/uBrowserTabPage.h"

namespace {
class TChatPanelsEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    RegisterTabPanelFactory(kPageTypeChat, CreateChatPanel);
    RegisterTabPanelFactory(kPageTypeChatServer, CreateChatServerPanel);
    RegisterTabPanelFactory(kPageTypeChatChannel, CreateChatChannelPanel);
    RegisterTabPanelFactory(kPageTypeChatPrivChannel, CreateChatPrivChannelPanel);
    InstallChatBookmarkDialogs();
  }
};

// The test framework owns the environment.
[[maybe_unused]] testing::Environment* const gChatPanels =
    testing::AddGlobalTestEnvironment(new TChatPanelsEnvironment);
}  // namespace

#include "app/uTabPanelFactories.h"

#include <array>

#include "editors/composers/uEmailMsgEditorPanel.h"
#include "editors/composers/uNNTPMsgEditorPanel.h"
#include "ftp/ui/uFTPPanel.h"
#include "html/webtab/uHTTPPanel.h"
#include "ftp/ui/uTelnetPanel.h"
#include "irc/ui/uChatChannelPanel.h"
#include "irc/ui/uChatPanel.h"
#include "irc/ui/uChatPrivChannelPanel.h"
#include "irc/ui/uChatServerPanel.h"
#include "mail/ui/uEmailPanel.h"
#include "mail/ui/uMailUiPanels.h"
#include "media/ui/uMediaPlayerPanel.h"
#include "nettools/ui/uDNSPanel.h"
#include "nettools/ui/uWhoIsPanel.h"
#include "news/ui/uFeedPanel.h"
#include "news/ui/uNNTPPanel.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"

namespace {
// The other web engines' pages (22 to 27) get their panels with the engines;
// the selector and text pages make their own.
constexpr std::array<TTabPanelFactoryRow, 19> kFactories{{
    {kPageTypeOwnEngineWeb, &CreateHTTPPanel},
    {kPageTypeEmail, &CreateEmailPanel},
    {kPageTypeNNTP, &CreateNNTPPanel},
    {kPageTypeFeed, &CreateFeedPanel},
    {kPageTypeWhois, &CreateWhoIsPanel},
    {kPageTypeDNS, &CreateDNSPanel},
    {kPageTypeTelnet, &CreateTelnetPanel},
    {kPageTypeChat, &CreateChatPanel},
    {kPageTypeNNTPMsgEditor, &CreateNNTPMsgEditorPanel},
    {kPageTypeEmailMsgEditor, &CreateEmailMsgEditorPanel},
    {kPageTypeMessageViewer, &CreateMessageViewerPanel},
    {kPageTypeImageViewer, &CreateImageViewerPanel},
    {kPageTypeVCardViewer, &CreateVCardViewerPanel},
    {kPageTypeTextAtt, &CreateTextAttPanel},
    {kPageTypeMediaPlayer, &CreateMediaPlayerPanel},
    {kPageTypeFTP, &CreateFTPPanel},
    {kPageTypeChatServer, &CreateChatServerPanel},
    {kPageTypeChatChannel, &CreateChatChannelPanel},
    {kPageTypeChatPrivChannel, &CreateChatPrivChannelPanel},
}};
}  // namespace

std::span<const TTabPanelFactoryRow> TabPanelFactories() { return kFactories; }

void RegisterTabPanelFactories() {
  for (const TTabPanelFactoryRow& Row : kFactories) RegisterTabPanelFactory(Row.PageType, Row.Create);
}

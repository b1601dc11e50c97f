/*
 * Pairs page types with the functions that build their panels, in one constant table. The table
 * can be read as a span or handed row by row to RegisterTabPanelFactory. Registering the browser
 * engines is a separate call that does not touch the table, and its own steps run in a fixed
 * order.
 */
#include "app/uTabPanelFactories.h"

#include <array>

#include "app/uChromiumEngines.h"
#include "app/uChromiumRuntimeLink.h"
#include "app/uWebView2Link.h"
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
#include "mail/ui/uMessageBodyPanel.h"
#include "mail/ui/uViewerTabs.h"
#include "media/ui/uMediaPlayerPanel.h"
#include "nettools/ui/uDNSPanel.h"
#include "nettools/ui/uWhoIsPanel.h"
#include "news/ui/uFeedPanel.h"
#include "news/ui/uNNTPPanel.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "web/chromium/uHTTPCEFPanelFactory.h"
#include "web/webview2/uHTTPWV2PanelFactory.h"

namespace {
// Own-engine pages: a message's body page shows the message, every other one is
// the own engine's web tab.
TTabContentsPanel* CreateOwnEnginePanel(TBrowserTabPage& aPage) {
  // The page type cannot decide here, since both kinds of page arrive under kPageTypeOwnEngineWeb,
  // so the page's class does. Casting a pointer gives null for another class, where casting the
  // reference would throw.
  if (dynamic_cast<TMessageBodyTabPage*>(&aPage) != nullptr)
    return TComponent::CreateOwned<TMessageBodyPanel>(aPage);
  return CreateHTTPPanel(aPage);
}

// The legacy engine's pages (22 and 23) get their panel with that engine; the
// selector and text pages make their own.
constexpr std::array<TTabPanelFactoryRow, 23> kFactories{{
    {kPageTypeOwnEngineWeb, &CreateOwnEnginePanel},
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
    {kPageTypeChromiumWeb, &CreateHTTPCEFPanel},
    {kPageTypeChromiumWebPrivate, &CreateHTTPCEFPanel},
    {kPageTypeWebView2Web, &CreateHTTPWV2Panel},
    {kPageTypeWebView2WebPrivate, &CreateHTTPWV2Panel},
}};
}  // namespace

// The span looks straight into the static array, so it stays valid for the whole run and nothing
// is copied.
std::span<const TTabPanelFactoryRow> TabPanelFactories() { return kFactories; }

void RegisterTabPanelFactories() {
  // The array's size is written out as 23: with a row taken out and the number left, the last
  // entry would be page type 0 with a null function, and this loop would register it too.
  for (const TTabPanelFactoryRow& Row : kFactories) RegisterTabPanelFactory(Row.PageType, Row.Create);
}

void RegisterBrowserEngineBindings() {
  RegisterChromiumRuntime();
  RegisterWebView2Binding();
  // Over the WebView2 binding's engines: the main module takes one object.
  RegisterChromiumEngines();
}

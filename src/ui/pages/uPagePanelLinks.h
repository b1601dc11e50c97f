#pragma once
// What the concrete tab pages ask of their contents panels, and what the chat
// sub-pages ask of the chat tab's inner body. The panels (and that body) come
// with the subsystems that own them; each implements the interface of its
// kind beside TTabContentsPanel. A page whose panel does not implement one
// answers false, 0 or the empty text and ignores the command, as it does
// without a panel.
//
// Main thread only.
#include <QString>
#include <memory>

class ICefRequestContextLink;
class ICefRequestContextHandlerLink;
class IWebBrowserDispatchLink;
class IWV2NewWindowArgsLink;

// A panel that shows an address of its own (newsgroup reader, FTP, Telnet,
// media player, chat).
class IAddressPanel {
 public:
  virtual ~IAddressPanel() = default;
  virtual QString URI() = 0;
};

// Every web engine's panel.
class IWebPagePanel {
 public:
  virtual ~IWebPagePanel() = default;
  // The address the browser shows.
  virtual QString CurrentURI() = 0;
  virtual QString TextString() = 0;
  virtual void SetVisibleButtons(bool aValue) = 0;
  virtual void SetPrivateMode(bool aValue) = 0;
  virtual void HideAllPanels() = 0;
  virtual void BookmarksExplorerRefresh() = 0;
  // The speed dial's tiles read again (shown ones redrawn).
  virtual void RefreshSpeedDial() = 0;
  // The navigation bar re-applies the button settings.
  virtual void UpdateButtonBar() = 0;
  // Reloads the document, bypassing the cache when asked.
  virtual void BrowserRefresh(bool aIgnoreCache) = 0;
  virtual void ShowExternalIPInfo(const QString& aIP) = 0;
  virtual bool ShowPageID(int aPageID) = 0;
  // Loads the address it kept while its tab was opened delayed.
  virtual void OpenDelayedURI() = 0;
  // True when the panel takes over the page's end (or, for the own engine,
  // when no page id is left).
  virtual bool RemovePageID(int aPageID) = 0;
  // The document agrees to be unloaded.
  virtual bool CanUnload() = 0;
  // The panel shows its speed dial instead of a document.
  virtual bool ShowingSpeedDial() = 0;
  virtual bool InitializedBrowser() = 0;
  virtual bool InitializedClient() = 0;
  virtual bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                   const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) = 0;
};

// The legacy engine's panel: the file downloads it counts for its tab, and the
// hand-over of a page's new window into its control.
class ILegacyWebPanel {
 public:
  virtual ~ILegacyWebPanel() = default;
  virtual int ActiveFileDownloads() = 0;
  // ppDisp gets the control's automation object, into which the opener's engine
  // opens the new window; false without a control.
  virtual bool OpenDispatch(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp) = 0;
};

// The WebView2 engine's panel: a page's new window that its tab was made for.
class IWV2WebPanel {
 public:
  virtual ~IWV2WebPanel() = default;
  // Keeps the request until its own browser exists, which it makes now.
  virtual void NavigateWithArgs(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs) = 0;
};

// The own engine's panel, which keeps several tabs (page ids) in one page.
class IMultiPageWebPanel {
 public:
  virtual ~IMultiPageWebPanel() = default;
  virtual bool SearchPageID(int aPageID) = 0;
  virtual bool AddPageID(int aPageID, int aPageIndex) = 0;
  // The address of one of its tabs.
  virtual QString PageURI(int aPageID) = 0;
};

// The e-mail and newsgroup client panels: their message viewer's attachment
// tabs are about to go with the page.
class IMessageClientPanel {
 public:
  virtual ~IMessageClientPanel() = default;
  virtual void SetClosingTab() = 0;
  // A stored message (or article) changed: the panel shows it anew.
  virtual void UpdateMessage(int aMessageID) = 0;
};

// The e-mail client's panel.
class IEmailReaderPanel {
 public:
  virtual ~IEmailReaderPanel() = default;
  // Reads the shown folder's message list again, and the folders when asked.
  virtual void UpdateHeaders(bool aUpdateFolders) = 0;
};

// The newsgroup reader's panel; a message viewer inside one shows the
// Newsgroups row.
class INewsReaderPanel {
 public:
  virtual ~INewsReaderPanel() = default;
  // Reads the local folders again, or only the shown folder's headers.
  virtual void UpdateLocalFolders(bool aUpdateHeadersOnly) = 0;
  // Reads the signatures again (signatures.db is shared with the e-mail tabs).
  virtual void UpdateSignatures() = 0;
};

// Both composers' panels.
class IComposerPanel {
 public:
  virtual ~IComposerPanel() = default;
  virtual void SetURI(const QString& aURI) = 0;
  // True when the message was sent or not changed; otherwise the user's
  // answer to whether to throw it away.
  virtual bool CanClose() = 0;
  // The spell checker's dictionaries changed: the editor's Languages menu is
  // built again.
  virtual void UpdateLanguagesSubMenu() = 0;
};

// The message viewer.
class IMessageViewerPanel {
 public:
  virtual ~IMessageViewerPanel() = default;
  virtual void SetNewsgroupsVisible(bool aValue) = 0;
  virtual void SetToVisible(bool aValue) = 0;
  virtual void SetReplyVisible(bool aValue) = 0;
  virtual void SetForwardVisible(bool aValue) = 0;
  virtual void SetDeleteVisible(bool aValue) = 0;
  virtual void SetComposeVisible(bool aValue) = 0;
};

// The image viewer.
class IImageViewerPanel {
 public:
  virtual ~IImageViewerPanel() = default;
  virtual void SetFileName(const QString& aFileName) = 0;
};

// The Whois and DNS tabs' panels.
class IDomainQueryPanel {
 public:
  virtual ~IDomainQueryPanel() = default;
  // The text of the domain box.
  virtual QString Domain() = 0;
  virtual void SetDomain(const QString& aDomain) = 0;
  // Queries the domain in the box.
  virtual void QueryDomain() = 0;
};

// The media player.
class IMediaPlayerPanel {
 public:
  virtual ~IMediaPlayerPanel() = default;
  virtual void Stop() = 0;
  // The player's media source.
  virtual QString FileName() = 0;
  virtual QString ContentType() = 0;
  virtual void SetContentType(const QString& aContentType) = 0;
  // A media file or a playlist file; false when it cannot be opened.
  virtual bool OpenAnyFile(const QString& aFileName) = 0;
  // The playlist's text; aRemoteSource when it came from the network, whose
  // playlists may not name local files.
  virtual bool LoadFromPlaylist(const QString& aPlaylist, bool aRemoteSource) = 0;
  // The media bookmarks changed: the panel's explorer reads them again.
  virtual void MPBookmarksExplorerRefresh() = 0;
};

// The chat tab's panel: its inner tab strip is about to go with the page.
class IChatPanel {
 public:
  virtual ~IChatPanel() = default;
  virtual void SetClosingTab() = 0;
};

// The chat sub-pages' panels.
class IChatServerPanel {
 public:
  virtual ~IChatServerPanel() = default;
  virtual void SetChatServer(const QString& aServer) = 0;
};
class IChatChannelPanel {
 public:
  virtual ~IChatChannelPanel() = default;
  virtual QString Channel() = 0;
  virtual void SetChannel(const QString& aChannel) = 0;
};
class IChatPrivChannelPanel {
 public:
  virtual ~IChatPrivChannelPanel() = default;
  virtual void SetDstNickname(const QString& aNickname) = 0;
};

// The chat tab's inner tab body, parent of the chat sub-pages.
class IChatTabBody {
 public:
  virtual ~IChatTabBody() = default;
  // Ends the server connection, sending the quit message when aSendQuit.
  virtual void DisconnectIRC(bool aSendQuit) = 0;
  virtual void SendCloseAllTabs() = 0;
  // Leaves the channel; does nothing while the whole inner strip is closing.
  virtual void PartChannel(const QString& aChannel) = 0;
};

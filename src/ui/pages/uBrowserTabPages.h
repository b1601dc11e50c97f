#pragma once
// The page family: one class per kind of tab, each the standard page of its
// row of the family table (uBrowserTabPage.cpp). What each page adds to the
// standard shape comes with its contents panel's subsystem.
#include <QStringList>
#include <memory>
#include <mutex>

#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uNewTabPageLinks.h"

class ICefRequestContextLink;
class ICefRequestContextHandlerLink;
class IWebBrowserDispatchLink;
class IWV2NewWindowArgsLink;
class TMemo;

// What the mail, news and feed panels do when a check found new items for one
// of their jobs; each of those panels implements it.
class INewItemsPanel {
 public:
  virtual ~INewItemsPanel() = default;
  virtual void UpdateNewItems(int aJobID, int aCount) = 0;
};

class THTTPTabPage final : public TWebTabPage {
 public:
  explicit THTTPTabPage(TComponent* AOwner) : TWebTabPage(AOwner, 1) {}
  // While the page keeps several tabs, its panel answers for their ids;
  // removing one records it as a closed tab first.
  bool SearchPageID(int aPageID) override;
  bool AddPageID(int aPageID, int aPageIndex) override;
  bool ShowPageID(int aPageID) override;
  bool RemovePageID(int aPageID) override;
};
class TEmailTabPage final : public TBrowserTabPage {
 public:
  explicit TEmailTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 2) {}
  // The panel's message viewer learns first that its tab is going.
  bool RemovePageID(int aPageID) override;
  // A stored message changed.
  void UpdateMessage(int aMessageID);
  // A message was sent or stored: the panel reads its message list again (and
  // its folders when asked).
  void UpdateHeaders(bool aUpdateFolders);
  // A check found aCount new items for the job: the panel shows them.
  void UpdatePanelEmail(int aJobID, int aCount);
};
class TNNTPTabPage final : public TBrowserTabPage {
 public:
  explicit TNNTPTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 3) {}
  QString URI() override;
  using TBrowserTabPage::OpenURI;
  bool OpenURI(const QString& aURI) override;
  // The panel's message viewer learns first that its tab is going.
  bool RemovePageID(int aPageID) override;
  // A stored article changed.
  void UpdateArticle(int aMessageID);
  // Articles were posted, stored or moved: the panel reads its local folders
  // again, or only the shown folder's headers.
  void UpdateLocalFolders(bool aUpdateHeadersOnly);
  // The signatures were stored: the panel reads them again.
  void UpdateSignatures();
  // A check found aCount new items for the job: the panel shows them.
  void UpdatePanelNNTP(int aJobID, int aCount);
};
class TFeedTabPage final : public TBrowserTabPage {
 public:
  explicit TFeedTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 4) {}
  // A check found aCount new items for the job: the panel shows them.
  void UpdatePanelFeed(int aJobID, int aCount);
};
// The Whois and DNS pages hand the domain box and the query to their panel.
class TDomainQueryTabPage : public TBrowserTabPage, public IDomainQueryPage {
 public:
  using TBrowserTabPage::TBrowserTabPage;
  // Empty without the panel.
  QString Domain();
  void SetDomain(const QString& aDomain) override;
  void QueryDomain() override;
};
class TWhoisTabPage final : public TDomainQueryTabPage {
 public:
  explicit TWhoisTabPage(TComponent* AOwner) : TDomainQueryTabPage(AOwner, 5) {}
};
class TDNSTabPage final : public TDomainQueryTabPage {
 public:
  explicit TDNSTabPage(TComponent* AOwner) : TDomainQueryTabPage(AOwner, 6) {}
};
class TTelnetTabPage final : public TBrowserTabPage {
 public:
  explicit TTelnetTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 7) {}
  QString URI() override;
  using TBrowserTabPage::OpenURI;
  bool OpenURI(const QString& aURI) override;
};
class TChatTabPage final : public TBrowserTabPage {
 public:
  explicit TChatTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 8) {}
  QString URI() override;
  using TBrowserTabPage::OpenURI;
  bool OpenURI(const QString& aURI) override;
  // The panel's inner strip learns first that it is going.
  bool RemovePageID(int aPageID) override;
};
// Both composers: the address they were opened for, and a question before a
// changed message is thrown away.
class TComposerTabPage : public TBrowserTabPage {
 public:
  TComposerTabPage(TComponent* AOwner, int aFamilyType);
  ~TComposerTabPage() override;
  // Empty before CreateObjects; writes before it are ignored.
  QString URI() override;
  void SetURI(const QString& aValue);
  bool CanClosePageID(int aPageID, bool aMustClose) override;
  bool DestroyComponents() override;
  // The editor's Languages menu is built again.
  void UpdateLanguagesSubMenu();

 protected:
  void CreateObjects() override;

 private:
  // Guards FURI; made with the panel.
  std::unique_ptr<std::mutex> URICS;
  QString FURI;
};
// Like the e-mail composer's page below, the page hands each call to its
// panel and does nothing without one.
class TNNTPMsgEditorTabPage final : public TComposerTabPage, public INNTPComposerPage {
 public:
  explicit TNNTPMsgEditorTabPage(TComponent* AOwner) : TComposerTabPage(AOwner, 9) {}
  // Asks the tab body to update the newsgroup tabs for a stored article;
  // nothing for an id of 0 or less.
  void UpdateArticleTabs(int aMessageID);

  // INNTPComposerPage; the address is also the page's own.
  void SetURI(const QString& aURI) override { TComposerTabPage::SetURI(aURI); }
  void SetEditorAction(int aAction) override;
  void SetSignatureID(int aSignatureID) override;
  void UpdateSelectedSignatureID() override;
  bool CopyFromArticle(const TArticle* aArticle, const QString& aURI, const QString& aMessageID, int aEditorAction,
                       int aID) override;
  void SetTextFromArticleInfo(int aSignatureID) override;
  void SetReplyText(const QStringList& aStrings, const QString& aAddress, int aSignatureID) override;
};
// The tab strip opens a composer through the page; the page hands each call to
// its panel, and does nothing without one.
class TEmailMsgEditorTabPage final : public TComposerTabPage, public IEmailComposerPage {
 public:
  explicit TEmailMsgEditorTabPage(TComponent* AOwner) : TComposerTabPage(AOwner, 10) {}
  // Asks the tab body to update the e-mail tabs for a stored message; nothing
  // for an id of 0 or less.
  void UpdateMessageTabs(int aMessageID);

  // IEmailComposerPage
  void SetMailToURI(const QString& aURI) override;
  void SetMessageConfig(int aConfigID) override;
  bool CopyFromMessage(const TArticle* aMessage, int aMessageID, int aVCardID, int aEditorAction,
                       const QString& aAddress) override;
  void SetTextFromArticleInfo(int aSignatureID) override;
  void SetReplyText(const QStringList& aStrings, const QString& aAddress, int aSignatureID) override;
  void SetForwardInfo(const QStringList& aStrings, const QString& aAddress, int aSignatureID) override;
  void GetEmailConfig() override;
};
class TMessageViewerTabPage final : public TBrowserTabPage {
 public:
  explicit TMessageViewerTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 11) {}

 protected:
  // Newsgroups or To row by where the viewer sits; no reply, forward, delete
  // or compose buttons.
  void SetUpPanel(TTabContentsPanel& aPanel) override;
};
class TImageViewerTabPage final : public TBrowserTabPage {
 public:
  explicit TImageViewerTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 12) {}
  // Also the panel's file name.
  void SetCustomCaption(const QString& aValue) override;
};
class TVCardViewerTabPage final : public TBrowserTabPage {
 public:
  explicit TVCardViewerTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 13) {}
};
class TTextAttTabPage final : public TBrowserTabPage {
 public:
  explicit TTextAttTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 14) {}
};
class TMediaPlayerTabPage final : public TBrowserTabPage, public IMediaPlayerPage, public IMediaPlayerTabPage {
 public:
  explicit TMediaPlayerTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 15) {}
  // Each answers false or empty without the panel.
  QString FileName();
  QString ContentType();
  void SetContentType(const QString& aContentType) override;
  bool OpenAnyFile(const QString& aFileName) override;
  // A playlist the tab strip hands over came with a web page.
  bool LoadFromPlaylist(const QString& aPlaylist) override { return LoadFromPlaylist(aPlaylist, true); }
  bool LoadFromPlaylist(const QString& aPlaylist, bool aRemoteSource);
  void MPBookmarksExplorerRefresh();
  void ReadOpenTabInfo(TTabInfoList& aList) override { TBrowserTabPage::ReadOpenTabInfo(aList); }
  QString URI() override;
  using TBrowserTabPage::OpenURI;
  bool OpenURI(const QString& aURI) override;
  void HandleDisplayChange(int aWidth, int aHeight, int aBitsPerPixel) override;
  // Playback stops at once, before the page waits for its delayed end.
  bool RemovePageID(int aPageID) override;
  bool CanClosePageID(int aPageID, bool aMustClose) override;
};
class TFTPTabPage final : public TBrowserTabPage {
 public:
  explicit TFTPTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 16) {}
  QString URI() override;
  using TBrowserTabPage::OpenURI;
  bool OpenURI(const QString& aURI) override;
};
class TSelectorTabPage final : public TBrowserTabPage {
 public:
  explicit TSelectorTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 17) {}

 protected:
  TTabContentsPanel* MakeOwnPanel() override;
};
class TChatServerTabPage final : public TBrowserTabPage {
 public:
  explicit TChatServerTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 18) {}
  // Its end disconnects the whole chat and closes every sub-tab.
  ~TChatServerTabPage() override;
  void SetCustomCaption(const QString& aValue) override;
};
class TChatChannelTabPage final : public TBrowserTabPage {
 public:
  explicit TChatChannelTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 19) {}
  // Its end leaves the channel (unless the whole chat is closing).
  ~TChatChannelTabPage() override;
  QString Channel();
  void SetChannel(const QString& aChannel);
  void SetCustomCaption(const QString& aValue) override;
};
class TChatPrivChannelTabPage final : public TBrowserTabPage {
 public:
  explicit TChatPrivChannelTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 20) {}
  void SetCustomCaption(const QString& aValue) override;
};
// A plain text in a read-only memo, without contents panel.
class TTextTabPage final : public TBrowserTabPage, public ITextPage {
 public:
  explicit TTextTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 21) {}
  // Appends every line; false without the memo.
  bool LoadFromStrings(const QStringList& aStrings) override;
  TMemo* Memo() const { return FMemo; }
  void SetFocusedComponent() override;

 protected:
  void CreateObjects() override;

 private:
  TMemo* FMemo = nullptr;  // owned as a component
};
class THTTPIETabPage final : public TWebTabPage {
 public:
  explicit THTTPIETabPage(TComponent* AOwner) : TWebTabPage(AOwner, 22) {}
  QString URI() override;
  using TWebTabPage::OpenURI;
  bool OpenURI(const QString& aURI) override;
  void OpenDelayedURI() override;
  // The file downloads the panel counts; 0 without one.
  int ActiveFileDownloads();
  // A new legacy tab of the tab body, receiving a page's new window into ppDisp.
  bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab, bool aPrivateMode);
  // This page's control receives the window: ppDisp gets its automation object.
  bool OpenDispatch(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp);
  // The panel may take over the page's end (it unloads its document first).
  bool RemovePageID(int aPageID) override;
  bool CanClosePageID(int aPageID, bool aMustClose) override;
};
// The Chromium page is the ICEFTabPage: its web-page side is TWebTabPage's; its
// panel's gesture engine hears the keys that reach it, and its browser window is
// lent to the new tabbed window while the page moves there.
class THTTPCEFTabPage final : public TWebTabPage, public ICEFTabPage {
 public:
  explicit THTTPCEFTabPage(TComponent* AOwner) : TWebTabPage(AOwner, 24) {}
  bool NotifyKeyUp(int aKey) override;
  bool NotifyKeyDown(int aKey) override;
  void SetNewBrowserParent(win::HWND aNewParent) override;
  void RestoreBrowserParent() override;
  QString URI() override;
  void SetPrivateMode(bool aValue) override;
  bool CanShowDevTools() override { return true; }
  bool CanZoom() override { return true; }
  bool ShowPageID(int aPageID) override;
  // The panel may take over the page's end (it closes its browser first).
  bool RemovePageID(int aPageID) override;
  bool CanClosePageID(int aPageID, bool aMustClose) override;
  // Only a private page that is not waiting for its end shares its context.
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                           const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler);
  // Nothing while the browser is still being made: the page stays as it is.
  void UnFocus() override;

 protected:
  // The panel asks for the switch once its browser exists.
  void AfterShow() override;
};
// The WebView2 page is the IWV2TabPage: its web-page side is TWebTabPage's, its
// browser-window side forwards to the panel, whose browser window is lent to the
// new tabbed window while the page moves there.
class THTTPWV2TabPage final : public TWebTabPage, public IBrowserWindowParent {
 public:
  explicit THTTPWV2TabPage(TComponent* AOwner) : TWebTabPage(AOwner, 26) {}
  void SetNewBrowserParent(win::HWND aNewParent) override;
  void RestoreBrowserParent() override;
  QString URI() override;
  void SetPrivateMode(bool aValue) override;
  bool CanShowDevTools() override { return true; }
  bool CanZoom() override { return true; }
  bool ShowPageID(int aPageID) override;
  bool CanClosePageID(int aPageID, bool aMustClose) override;
  // The page was made for a page's new window: its panel takes the request and
  // makes its browser; false without a WebView2 panel.
  bool NavigateWithArgs(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs);

 protected:
  // The panel asks for the switch once its browser exists.
  void AfterShow() override;
  // Nothing while the browser is still being made: the page stays enabled
  // and visible.
  void DisablePage() override;
};

// A new page of the class of that page type for the main window's body (types
// 1 to 11, 14 to 17 and 21 to 27, private web types in private mode); nullptr
// for any other type.
TBrowserTabPage* CreateMainHostPage(int aPageType, TComponent& aOwner);

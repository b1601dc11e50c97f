#pragma once
// What the pages and their contents panels ask of the tab body that holds
// them: the window's state, the new-tab requests it passes to its tab strip,
// and the broadcasts to the pages of one kind. The main window's tab body
// implements it; a page or panel in any other body (a viewer's inner strip, a
// test's bare body) finds none and answers false, 0 or nothing.
//
// Main thread only.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/win/UITypes.h"
#include "ui/tabs/uTabBody.h"

class IWebBrowserDispatchLink;
class IWV2NewWindowArgsLink;
class TArticle;
class TEmailConfig;

class TPageTabBody : public TTabBody {
 public:
  using TTabBody::TTabBody;

  // --- The window's state
  virtual quint32 NextWebBrowserID() const = 0;
  virtual bool IsFullScreen() const = 0;
  virtual bool VisibleTabs() const = 0;
  virtual void SetVisibleTabs(bool aValue) = 0;
  virtual bool AppMinimized() const = 0;
  virtual bool TorConnected() const = 0;
  virtual bool HasTorConnectionWarnings() const = 0;
  virtual int FormID() const = 0;

  // --- Requests passed to the tab strip (false without one)
  virtual bool RequestNewTab_URL(const QString& aURL) = 0;
  virtual bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                 const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                 int aShowPageID) = 0;
  virtual bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) = 0;
  // An e-mail composer tab for the action with aMessage copied; the caller
  // keeps the account and the message.
  virtual bool RequestNewTab_EmailMessageEditor(const TEmailConfig* aConfig, const TArticle* aMessage,
                                                int aMessageID, int aSignatureID, int aVCardID, int aEditorAction,
                                                const QStringList& aStrings) = 0;
  // A news composer tab for the action (1 new, 2 edit, 3 answer); the caller
  // keeps aArticle.
  virtual bool RequestNewTab_NNTPMessageEditor(const QString& aURI, const TArticle* aArticle, int aID,
                                               const QString& aMessageID, int aSignatureID, int aEditorAction,
                                               const QStringList& aStrings) = 0;
  virtual bool RequestNewTab_Whois(const QString& aDomain) = 0;
  virtual bool RequestNewTab_DNS(const QString& aDomain) = 0;
  // A read-only text tab with the lines (a page's source) under the caption.
  virtual bool RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) = 0;
  // A new legacy tab that receives a page's new window into ppDisp; a body
  // without legacy tabs answers false.
  // A new WebView2 tab that receives a page's new window (the request's
  // arguments); a body without WebView2 tabs answers false.
  virtual bool RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                                     bool aPrivateMode) {
    (void)aArgs, (void)aBkgTab, (void)aPrivateMode;
    return false;
  }
  virtual bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                                    bool aPrivateMode) {
    (void)ppDisp, (void)aBkgTab, (void)aPrivateMode;
    return false;
  }
  // The main module fetches aURL and the page aPageID shows its answer; false
  // when nobody takes the request.
  virtual bool RequestURL(const QString& aURL, int aPageID) {
    (void)aURL, (void)aPageID;
    return false;
  }
  virtual bool SendOpenNewTab(int aType, bool aClosePresentTab) = 0;
  virtual void ReopenClosedTab() = 0;
  // One tab of a page that keeps several goes to the strip's closed-tab list.
  virtual void AddClosedPage(int aPageType, const QString& aURI, TColor aColor, int aFormID) = 0;
  virtual bool SendClosePageID(int aPageID) = 0;
  virtual bool SendCloseCurrentTab() = 0;
  virtual bool ShowPageIDTab(int aPageID) = 0;
  virtual bool SwitchToFullScreen(int aAction) = 0;
  virtual void ResetBrowserStatus() = 0;
  virtual void OpenAllDelayedURIs() = 0;

  // --- Broadcasts to the pages of one kind
  // A stored message or article changed: the e-mail or newsgroup tabs show it anew.
  virtual void UpdateMessageTabs(int aMessageID) = 0;
  virtual void UpdateArticleTabs(int aMessageID) = 0;
  // Every news tab reads its local folders again, or only the shown folder's headers.
  virtual void RequestUpdateNNTPPanel(bool aUpdateHeadersOnly) = 0;
  // Every e-mail tab reads its message list again (and its folders when asked).
  virtual void UpdatePanelHeaders(bool aUpdateFolders) = 0;
  // Every news tab reads its signatures again.
  virtual void UpdateNNTPPanelSignatures() = 0;
  // Every composer of the window builds its Languages menu again.
  virtual void UpdateLanguagesSubMenu() = 0;
  // Every web tab's navigation bar re-applies the button settings.
  virtual void RequestUpdateButtonBar() = 0;

  // --- Tor, through the main data module
  virtual bool ChangeIPTor() = 0;
  virtual bool ShowTorConnectionLog() = 0;
  virtual bool ShowTorConnectionWarnings() = 0;
};

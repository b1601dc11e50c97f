/*
 * Stands in for the main window's tab body so that a test can see what a Chromium tab asked of it.
 * A recorded request appends a word to Calls, which keeps the order across kinds, and most put
 * their arguments in a list of their own as well; they answer true, so the caller goes on as if
 * the window had obeyed. Two requests are steered by the test instead: OnNewTabWV2 decides on a
 * WebView2 tab and TabParamsPage on the tab parameters. Nothing is locked, so requests and checks
 * belong on one thread.
 */
#pragma once
// The main window's tab body as a Chromium tab's pending tasks reach it: it
// records the new tabs, popups and composers asked of it and answers the
// window's full-screen state; everything else answers false, 0 or nothing.
#include <functional>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/pages/uPageTabBody.h"
#include "web/chromium/uHTTPCEFPanelTasks.h"

// One object takes both the tab requests and the popup requests, so Calls shows their order
// relative to each other.
class TRecordingCEFTabBody final : public TPageTabBody, public ICEFPopupRequests {
 public:
  // RequestNewTab_Web fills this by position, so the fields must keep the order of its parameters.
  // Swapping two of the bools would still compile and record the wrong values.
  struct TNewTab {
    int PageType = 0;
    QString URI;
    QString Referer;
    QString FrameName;
    bool BkgTab = false;
    bool Ask = false;
    bool Delayed = false;
    int ShowPageID = 0;
  };
  // Filled by position as well, from the parameters of RequestNewPopup_Web_CEF.
  struct TNewPopup {
    QString URI;
    QString Referer;
    QString WindowName;
    TCustomPopupFeatures Features;
  };

  using TPageTabBody::TPageTabBody;

  // In the order they were asked for: "tab", "popup", "url", "email", "close <page id>".
  QStringList Calls;
  std::vector<TNewTab> NewTabs;
  std::vector<TNewPopup> Popups;
  QStringList URLTabs;
  // The address and whether the user was to be asked first, as passed in aAsk.
  std::vector<std::pair<QString, bool>> Composers;
  // Set by the test alone: SwitchToFullScreen counts the request but leaves this unchanged.
  bool FullScreen = false;
  bool TabsVisible = true;
  int FullScreenSwitches = 0;

  // The same id comes back on each call, so browsers cannot be told apart by it.
  quint32 NextWebBrowserID() const override { return 1; }
  bool IsFullScreen() const override { return FullScreen; }
  bool VisibleTabs() const override { return TabsVisible; }
  void SetVisibleTabs(bool aValue) override { TabsVisible = aValue; }
  bool AppMinimized() const override { return false; }
  bool TorConnected() const override { return false; }
  bool HasTorConnectionWarnings() const override { return false; }
  int FormID() const override { return 1; }

  bool RequestNewTab_URL(const QString& aURL) override {
    Calls << QStringLiteral("url");
    URLTabs << aURL;
    return true;
  }
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID) override {
    Calls << QStringLiteral("tab");
    NewTabs.push_back({aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk, aDelayed, aShowPageID});
    return true;
  }
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) override {
    Calls << QStringLiteral("email");
    Composers.emplace_back(aURI, aAsk);
    return true;
  }
  // Unlike the overload above, this one leaves no trace in Calls.
  bool RequestNewTab_EmailMessageEditor(const TEmailConfig*, const TArticle*, int, int, int, int,
                                        const QStringList&) override {
    return false;
  }
  bool RequestNewTab_NNTPMessageEditor(const QString&, const TArticle*, int, const QString&, int, int,
                                       const QStringList&) override {
    return false;
  }
  bool RequestNewTab_Whois(const QString&) override { return false; }
  bool RequestNewTab_DNS(const QString&) override { return false; }
  bool RequestNewTab_Text(const QStringList&, const QString&) override { return false; }
  bool RequestURL(const QString& aURL, int aPageID) override {
    // Gives "request about:blank 4" for page 4. Joining the parts keeps a percent escape in the
    // address as it is, where chained arg() calls could take it for a marker.
    Calls << QStringLiteral("request ") + aURL + QLatin1Char(' ') + QString::number(aPageID);
    return true;
  }
  bool SendOpenNewTab(int, bool) override { return false; }
  void ReopenClosedTab() override {}
  void AddClosedPage(int, const QString&, TColor, int) override {}
  bool SendClosePageID(int aPageID) override {
    Calls << QStringLiteral("close %1").arg(aPageID);
    return true;
  }
  bool SendCloseCurrentTab() override { return false; }
  bool ShowPageIDTab(int) override { return false; }
  bool SwitchToFullScreen(int) override {
    ++FullScreenSwitches;
    return true;
  }
  void ResetBrowserStatus() override {}
  void OpenAllDelayedURIs() override {}
  void UpdateMessageTabs(int) override {}
  void UpdateArticleTabs(int) override {}
  void RequestUpdateNNTPPanel(bool) override {}
  void UpdatePanelHeaders(bool) override {}
  void UpdateNNTPPanelSignatures() override {}
  void UpdateLanguagesSubMenu() override {}
  void RequestUpdateButtonBar() override {}
  bool ChangeIPTor() override { return false; }
  bool ShowTorConnectionLog() override { return false; }
  bool ShowTorConnectionWarnings() override { return false; }
  // A WebView2 page's new window: the test's hook makes the tab (none: refused).
  bool RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                             bool aPrivateMode) override {
    // Recorded before the hook is asked, so a refused tab is listed too.
    Calls << QStringLiteral("wv2 tab");
    // The hook is tested first because calling an empty std::function throws.
    return OnNewTabWV2 && OnNewTabWV2(aArgs, aBkgTab, aPrivateMode);
  }
  std::function<bool(const std::shared_ptr<IWV2NewWindowArgsLink>&, bool, bool)> OnNewTabWV2;

  // ICEFPopupRequests
  bool RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer, const QString& aWindowName,
                               const TCustomPopupFeatures& aPopUpInfo) override {
    Calls << QStringLiteral("popup");
    Popups.push_back({aURI, aReferer, aWindowName, aPopUpInfo});
    return true;
  }
  // Records "type private width x height" and answers TabParamsPage (-1: false).
  bool RequestCEFTabParams(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink&,
                           std::shared_ptr<ICefClientLink>&, int& aPageID, int aPageType,
                           bool aPrivateMode) override {
    // Page type 2, not private, 800 by 600 gives "tabparams 2 0 800x600". The entry is made even
    // when the answer is false.
    Calls << QStringLiteral("tabparams %1 %2 %3x%4")
                 .arg(aPageType)
                 .arg(aPrivateMode)
                 .arg(aFeatures.Width)
                 .arg(aFeatures.Height);
    if (TabParamsPage < 0) return false;
    // The page id is written only along with a true answer; the window info and the client are
    // left untouched either way.
    aPageID = TabParamsPage;
    return true;
  }
  // Any negative value refuses; 0 and above is the page id handed back.
  int TabParamsPage = -1;
};

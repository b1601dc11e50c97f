/*
 * Answers a legacy tab's requests for new tabs without opening any. The recorded requests each add
 * a word to Calls and their arguments to a list of their own kind, so Calls gives the order across
 * kinds and the n-th entry of a list belongs to the n-th use of its word. Those requests answer
 * true, except that a legacy window's answer comes from MakeLegacyTab, which the test sets. Full
 * screen and tab visibility are plain fields that the test can set beforehand.
 */
#pragma once
// The main window's tab body as a legacy tab's commands reach it: it records the
// new web, text and composer tabs asked of it, hands a page's new window to the
// legacy tab a test makes for it, and answers the window's state; everything
// else answers false, 0 or nothing.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "ui/pages/uPageTabBody.h"

class TRecordingIETabBody final : public TPageTabBody {
 public:
  // The arguments of one RequestNewTab_Web call; the two strings between the address and the
  // background flag are not kept.
  struct TNewTab {
    int PageType = 0;
    QString URI;
    bool BkgTab = false;
    bool Ask = false;
    bool Delayed = false;
    int ShowPageID = 0;
  };
  using TLegacyTab = std::function<bool(std::shared_ptr<IWebBrowserDispatchLink>&, bool aBkgTab, bool aPrivate)>;

  using TPageTabBody::TPageTabBody;

  // In the order they were asked for: "tab", "url", "text", "email", "legacy".
  QStringList Calls;
  // One entry for each "tab" in Calls.
  std::vector<TNewTab> NewTabs;
  QStringList URLTabs;
  // The text's lines, then the tab caption.
  std::vector<std::pair<QStringList, QString>> TextTabs;
  // The address, then whether to ask first.
  std::vector<std::pair<QString, bool>> Composers;
  std::vector<std::pair<bool, bool>> LegacyTabs;  // background, private
  // Gets the caller's pointer by reference, so it can put the new tab's control there; its result
  // tells the caller whether it did. While unset, legacy requests are refused.
  TLegacyTab MakeLegacyTab;
  bool FullScreen = false;
  bool TabsVisible = true;

  // The same number on every call, so it cannot tell two tabs apart.
  quint32 NextWebBrowserID() const override { return 1; }
  bool IsFullScreen() const override { return FullScreen; }
  bool VisibleTabs() const override { return TabsVisible; }
  // Writes the field that VisibleTabs reads, so a test sees a change the tab asked for.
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
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString&, const QString&, bool aBkgTab, bool aAsk,
                         bool aDelayed, int aShowPageID) override {
    Calls << QStringLiteral("tab");
    // Filled by position, so the order must match the fields of TNewTab: swapping two of the bools
    // would still compile.
    NewTabs.push_back({aPageType, aURI, aBkgTab, aAsk, aDelayed, aShowPageID});
    return true;
  }
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) override {
    Calls << QStringLiteral("email");
    Composers.emplace_back(aURI, aAsk);
    return true;
  }
  // Refuses and records nothing; only the overload with an address counts as a composer request.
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
  bool RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) override {
    Calls << QStringLiteral("text");
    TextTabs.emplace_back(aStrings, aTabCaption);
    return true;
  }
  bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                            bool aPrivateMode) override {
    Calls << QStringLiteral("legacy");
    // Noted before the test's function is asked, so a refused window is recorded as well.
    LegacyTabs.emplace_back(aBkgTab, aPrivateMode);
    // The first test guards against an empty std::function, which would throw when called.
    return MakeLegacyTab && MakeLegacyTab(ppDisp, aBkgTab, aPrivateMode);
  }
  // None of the overrides from here on adds to Calls, so a test cannot learn from this body
  // whether they ran.
  bool SendOpenNewTab(int, bool) override { return false; }
  void ReopenClosedTab() override {}
  void AddClosedPage(int, const QString&, TColor, int) override {}
  bool SendClosePageID(int) override { return false; }
  bool SendCloseCurrentTab() override { return false; }
  bool ShowPageIDTab(int) override { return false; }
  // Reports success but leaves FullScreen alone, so IsFullScreen still answers what the test set.
  bool SwitchToFullScreen(int) override { return true; }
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
};

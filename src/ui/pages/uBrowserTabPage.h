#pragma once
// The application's tab page: a thin layer between its tab body and exactly one
// contents panel, which it creates, owns and sizes to its client area. It tells
// the tab machinery its page type, caption and icon, passes the body's
// broadcasts down to its panel and the panel's requests up to the enclosing
// TPageTabBody, and answers the closing questions. The 25 page classes of
// the family (uBrowserTabPages.h) differ only in their row of the family
// table; the panels come from the subsystems that own them, whose factories the
// program registers from its table of tab panels. A page without one shows an
// empty panel with a one-line notice, and everything about the page itself
// still works.
//
// Main thread only.
#include <QString>
#include <functional>
#include <optional>

#include "ui/pages/uPageTypes.h"
#include "ui/pages/uTabPageLinks.h"
#include "ui/tabs/uTabPage.h"

class TPageTabBody;
class TDownloadManager;
class TBrowserTabPage;
class TTabContentsPanel;
class IWebPagePanel;

// To a page, from its panel: free the page's components and tell the body.
constexpr win::UINT TAB_PAGE_DESTROY_REQUEST = 33792;

// How a page makes its tab caption (the slot text is its family row's).
enum class TCaptionRule : char {
  A,  // the custom caption, else the panel's, else the slot text
  B,  // the panel's, else the slot text
  C,  // the panel's, else the custom caption, else the slot text
  D,  // the custom caption, else the slot text
  E,  // the slot text
};

struct TPageFamilyRow {
  int Type;
  const char* ClassName;
  int CaptionSlot;
  TCaptionRule Rule;
  int Icon;
  bool TabStop;             // the panel's tab stop
  bool DelayedDestruction;  // after construction
  bool FocusNext;           // SetNextCompFocused instead of SetFocusedComponent
  bool CountsWaitStatus;    // IncWaitStatus asks the panel
  bool EarlyPanelHandle;    // the panel's window is made with the page's
};
// The family row of a page type; nullptr for 0, 22..27 give their pair's row.
const TPageFamilyRow* PageFamilyRow(int aPageType);

// Makes the contents panel of a page (owner and parent: the page). The program
// registers each subsystem's from its table of tab panels; nullptr unregisters it.
using TTabPanelFactory = std::function<TTabContentsPanel*(TBrowserTabPage& aPage)>;
void RegisterTabPanelFactory(int aPageType, TTabPanelFactory aFactory);
// An area registered the panel of the page type.
bool HasTabPanelFactory(int aPageType);

class TBrowserTabPage : public TTabPage, public virtual IBrowserTabPage {
 public:
  // The base page, and a page of a family row (aFamilyType).
  explicit TBrowserTabPage(TComponent* AOwner);
  TBrowserTabPage(TComponent* AOwner, int aFamilyType);
  ~TBrowserTabPage() override;

  virtual QString URI() { return {}; }
  const QString& LastKnownURI() const { return FLastKnownURI; }
  // The tab's colour when the page was last asked whether it may close;
  // nothing before that.
  const std::optional<TColor>& LastKnownColor() const { return FLastKnownColor; }
  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  virtual void SetDownloadManager(TDownloadManager* aValue) { FDownloadManager = aValue; }
  double CreationDate() const { return FCreationDate; }
  TTabContentsPanel* Panel() const { return FPanel; }
  // Its panel opens the kept command-line parameters (a page made with task 2
  // that cannot must not leave them for later windows).
  bool ConsumesParameters() const;
  // Pages this class's own secondary-icon flag.
  void SetSecondaryIcon(bool aValue) { SetHasSecondaryIcon(aValue); }

  // --- Read through the tab body (false, 0 or nothing outside a TPageTabBody).
  bool InsideBrowserTab() const;
  bool AppMinimized() const;
  quint32 NextWebBrowserID() const;
  bool IsFullScreen() const;
  bool VisibleTabs() const;
  void SetVisibleTabs(bool aValue);
  bool TorConnected() const;
  bool HasTorConnectionWarnings() const;
  int FormID() const;

  // --- Up to the tab body
  void SendClosePageID(int aPageID);
  void SendCloseCurrentTab();
  void SendOpenNewTab(int aType, bool aClosePresentTab);
  void ReopenClosedTab();
  void ShowPageIDTab(int aPageID);
  bool ChangeIPTor();
  bool ShowTorConnectionLog();
  bool ShowTorConnectionWarnings();
  void ResetBrowserStatus();
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed);

  // --- Down to the panel
  void ReadOpenTabInfo(TTabInfoList& aList) override;
  virtual bool OpenURI(int aPageID, const QString& aURI, const QString& aReferer, bool aBkgTab, bool aDelayed);
  virtual bool OpenURI(const QString& aURI);
  virtual void RestoredApp() {}
  virtual void HandleDisplayChange(int, int, int) {}
  void UpdateCfg();
  void ResumeDownloads();
  void RefreshTorBootstrapProgress(int aProgress);
  void UpdateTranslation() override;
  void UnFocus() override;
  bool CanClosePageID(int aPageID, bool aMustClose) override;
  bool CloseQuery(bool aMustClose) override;
  bool IncWaitStatus() override;
  void SetFocusedComponent() override;
  QString GetTabCaption(int aPageID) override;
  bool DrawIcon(gfx::HDC aDC, int aPageID, const TRect& aRect, const TRect& aClipRect) override;
  bool DrawSecondaryIcon(gfx::HDC aDC, int aPageID, const TRect& aRect, const TRect& aClipRect) override;
  bool DestroyComponents() override;

 protected:
  int GetPageType() override;
  void CreateObjects() override;
  void LoadTabBitmap() override;
  void WndProc(TMessage& aMessage) override;
  TPageTabBody* Body() const;
  // The panel of a kind this layer builds itself, made when no subsystem
  // registered a factory for the page type; nullptr for none.
  virtual TTabContentsPanel* MakeOwnPanel() { return nullptr; }
  // The page's own settings of a new panel, before its AfterCreation.
  virtual void SetUpPanel(TTabContentsPanel&) {}
  const TPageFamilyRow* FamilyRow() const { return FRow; }

 private:
  const TPageFamilyRow* FRow = nullptr;
  TTabContentsPanel* FPanel = nullptr;  // owned as a component
  // The panel is its subsystem's, not the empty stand-in.
  bool FOwnPanel = false;
  QString FLastKnownURI;
  // Taken with FLastKnownURI: a page freed later no longer has its tab, and
  // its page index may by then be another tab's.
  std::optional<TColor> FLastKnownColor;
  TDownloadManager* FDownloadManager = nullptr;  // not owned
  double FCreationDate = 0;
};

// The web pages' base: button bar and private mode.
class TWebTabPage : public TBrowserTabPage, public virtual IWebTabPage {
 public:
  TWebTabPage(TComponent* AOwner, int aFamilyType);

  bool VisibleButtons() const { return FVisibleButtons; }
  // Stores the flag and shows or hides the panel's button bar.
  virtual void SetVisibleButtons(bool aValue);
  bool PrivateMode() const { return FPrivateMode; }
  // Stores only: the engines whose panels follow a change override it.
  virtual void SetPrivateMode(bool aValue) { FPrivateMode = aValue; }
  bool CanShowDevTools() override { return false; }
  bool CanZoom() override { return false; }
  void ShowExternalIPInfo(const QString& aIP) override;
  virtual void HideAllPanels();
  virtual void BookmarksExplorerRefresh();
  void RefreshSpeedDial();
  void UpdateButtonBar();
  void BrowserRefresh(bool aIgnoreCache);
  // Every web tab of the window re-applies its bar's buttons (this one alone outside a tab body).
  void RequestUpdateButtonBar();
  virtual void OpenDelayedURI() {}
  // The panel's text of the document; empty without one.
  QString TextString();
  using TBrowserTabPage::OpenURI;
  bool OpenURI(int aPageID, const QString& aURI, const QString& aReferer, bool aBkgTab, bool aDelayed) override;
  // One tab per address.
  void RequestNewTabs_Web(int aPageType, const QStringList& aURIs);
  void ReadOpenTabInfo(TTabInfoList& aList) override { TBrowserTabPage::ReadOpenTabInfo(aList); }

 protected:
  int GetPageType() override;
  // Button bar, then private mode (the engines that have it).
  void SetUpPanel(TTabContentsPanel& aPanel) override;
  // The panel as a web panel; nullptr without one.
  IWebPagePanel* WebPanel() const;

 private:
  bool FVisibleButtons = true;
  bool FPrivateMode = false;
};

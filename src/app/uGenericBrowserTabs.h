#pragma once
// Stand-in until the browser tab classes land: the tab strip and body that a
// tabbed window is built of meanwhile, on the tab system's generic header and
// body. Every page is a generic page with a caption; the strip's requests for
// the kinds of tab that do not exist yet answer false. The browser tab classes
// replace both through the registered factory (uBrowserTabLinks.h).
#include "app/uBrowserTabLinks.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "ui/tabs/uTabHeader.h"

class TMainDataModule;
class TTabbedForm;

class TGenericBrowserTabHeader final : public TTabHeader, public IBrowserTabHeader {
 public:
  explicit TGenericBrowserTabHeader(TComponent* AOwner);

  void SetDownloadManager(TDownloadManager* aManager) override;
  void SetSplitter(TTabSplitter* aSplitter) override { FSplitter = aSplitter; }
  void SetOnClosingAllTabs(TNotifyEvent aEvent) override { FOnClosingAllTabs = std::move(aEvent); }
  void AddInitialPage() override;
  void AddParametersAndPage() override;
  bool OpenBlankPageType(int aPageType) override;
  void UpdateTabPosition(int aSide) override;
  void SetNewScrollPos() override;
  void FinalizeDragAndDrop() override {}
  // The hovered tab's pixels as the strip last drew them.
  void DrawLastHoverTab(TBitmap& aBitmap, int& XOffset, int& YOffset) override;
  bool HoverCanDuplicate() override;
  bool CanReopenTabs() override { return false; }
  void DuplicateLastSelectedTab() override;
  void ReopenClosedTab() override {}
  void ClosedOtherTabs() override;
  bool SendCloseCurrentTab() override;
  bool SendOpenNewTab(int aType, bool aClosePresentTab) override;
  int AddClick(int aType, int aTask) override;
  bool RequestNewTab_Web(int, const QString&, const QString&, const QString&, bool, bool, bool, int) override {
    return false;
  }
  bool RequestNewTab_Whois(const QString&) override { return false; }
  bool RequestNewTab_DNS(const QString&) override { return false; }
  bool RequestNewTab_URL(const QString&) override { return false; }
  bool RequestNewTab_EmailMessageEditor(const QString&, bool) override { return false; }
  bool RequestNewTab_Text(const QStringList&, const QString&) override { return false; }

  // Several tabs or running downloads: the exit question first (when the
  // setting asks for it); then every page closes.
  bool CloseQuery(bool aMustClose) override;

 protected:
  // The add-tab item opens a blank page.
  int AddClick() override;
  // The close icon of the tabs (icon 50 and its grey copy).
  void LoadBitmaps() override;
  // The window hides before the body reports its last tab gone.
  void DoOnLastTabClosed() override;
  // The main module's menu at the strip's corner.
  void MenuClick() override;
  void WndProc(TMessage& aMessage) override;

 private:
  TTabbedForm* Window() const;
  TMainDataModule* Module() const;
  // A page of the type with the caption, shown; its page id or -1.
  int AddNamedPage(int aPageType, const QString& aCaption, bool aSwitchToNewPage);
  void CloseAllPages();

  TDownloadManager* FDownloadManager = nullptr;
  TTabSplitter* FSplitter = nullptr;
  TNotifyEvent FOnClosingAllTabs;
};

class TGenericBrowserTabBody : public TGenericTabBody, public IBrowserTabBody {
 public:
  explicit TGenericBrowserTabBody(TComponent* AOwner);

  void SetDownloadManager(TDownloadManager* aManager) override { FDownloadManager = aManager; }
  void UpdateFormSettings() override;
  void SaveWindowConfig(int aState, const TRect& aRect) override;
  void NotifyMoveOrResizeStarted() override {}
  void HandleDisplayChange(int, int, int) override {}
  bool ReadOpenTabInfo(TTabInfoList& aList) override;
  void RestoredApp() override {}
  void ResumeDownloads() override {}
  void RefreshAllBrowsers() override {}
  void UpdateCfg() override {}
  void RequestWebBookmarksExplorerRefresh() override {}
  void RequestSpeedDialRefresh() override {}
  void RequestMPBookmarksExplorerRefresh() override {}
  void RequestTorBootstrapProgress(int) override {}
  int IE_ActiveFileDownloads() override { return 0; }
  // Its pages have no browser of their own.
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>&,
                           const std::shared_ptr<ICefRequestContextHandlerLink>&) override {
    return false;
  }

  // Pages know their page type.
  TTabPage* AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) override;
  // Page ids come from the main module, unique across the windows.
  int GetNextPageID() override;
  int GetPageIDGen() override;
  void IncPageIDGen() override;

 private:
  TMainDataModule* Module() const;

  TDownloadManager* FDownloadManager = nullptr;
};

// The factory of the stand-ins.
class TGenericBrowserTabFactory final : public IBrowserTabFactory {
 public:
  TTabHeader* CreateTabHeader(TCustomForm& aOwner) override;
  TTabBody* CreateTabBody(TCustomForm& aOwner) override;
};

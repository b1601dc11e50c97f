#pragma once
// The base of every tab's contents panel: the status and the tab icons that
// show it (wait animation, progress steps, playing animation), the last server
// response and the boxes built from it, the search addresses, and the reads of
// and requests to its tab page, tab body and main data module. Each panel of a
// later subsystem derives from it and overrides the empty virtual operations.
//
// Main thread, except Status, Delayed and ResponseText, which the panels'
// worker threads set too (each under its own lock).
#include <QString>
#include <array>
#include <memory>

#include "ui/pages/uTabPageLinks.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "ui/controls/uTabContentsCursor.h"
#include "ui/controls/uWinControlEx.h"

class IPageModule;
class TBitmap;
class TBrowserTabPage;
class TDownloadManager;
class TPageTabBody;
class TTabPage;

// To a panel: reload the languages submenu after the spell checker reloaded.
constexpr win::UINT SPELLCHECK_RELOADED_MSG = 32808;

// The panel's status codes.
constexpr int kPanelStatusIdle = 0;
constexpr int kPanelStatusInitialising = 1;
constexpr int kPanelStatusBusy = 2;
constexpr int kPanelStatusError = 3;

// The address of a search for aQuery with engine aEngine (0 the product's own,
// 1 to 8 the others); empty for an engine outside the table.
QString SearchEngineQueryURL(int aEngine, const QString& aQuery);
// The engine's base address and the name of its query key; false, both empty,
// for an engine outside the table.
bool SearchEngineAddress(int aEngine, QString& aAddress, QString& aQueryKey);

class TTabContentsPanel : public TWinControlEx, public ITabContentsPanel, public ITabContentsCursor {
 public:
  explicit TTabContentsPanel(TComponent* AOwner);
  ~TTabContentsPanel() override;

  // Locks, pictures, images, then status 0.
  virtual void AfterCreation();

  // --- Status and animation
  virtual int Status();
  virtual void SetStatus(int aValue);
  virtual bool Delayed();
  virtual void SetDelayed(bool aValue);
  int WaitStatus() const { return FWaitStatus; }
  int ProgressStatus() const { return FProgressStatus; }
  int ProgressStatusPct() const { return FProgressStatusPct; }
  int PlayingStatus() const { return FPlayingStatus; }
  quint32 ThreadID() const { return FThreadID; }
  virtual bool LoadInitByUser() { return FLoadInitByUser; }
  virtual void SetLoadInitByUser(bool aValue) { FLoadInitByUser = aValue; }
  // Reading returns the last response and clears it, so each is shown once.
  QString ResponseText();
  void SetResponseText(const QString& aValue);
  virtual void SetDownloadManager(TDownloadManager* aValue);
  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  // The percentage cut to 0..100; the progress step follows (0..8).
  void SetProgressPct(int aPct);
  virtual void ResetStatus();
  virtual bool IncProgressStatus();
  virtual bool IncWaitStatus();

  // --- The page, body, window and module around the panel
  virtual int PageID();
  int PageIndex();
  bool HasMultiplePageIDs();
  bool HiddenTabPage();
  bool MustSwitch();
  bool WaitingDestruction();
  QString TabName();
  int DefaultTask();
  int ParentPageType();
  int SelectedPageID();
  virtual bool InsideBrowserTab();
  virtual bool HasSecondaryIcon();
  virtual void SetHasSecondaryIcon(bool aValue);
  int DefaultWebBrowserPageType();
  virtual int SelectedSearchEngine();
  IPageModule* MainDataModule() const;
  bool EndingSession() const;
  QString Parameters(int aIndex) const;
  int ParameterCount() const;
  bool UsedParameters() const;
  void SetUsedParameters(bool aValue);
  TTabContentsPanel* TabContentsParent() const;

  // --- Requests to the page, the body and the module
  void RefreshTabs();
  void RefreshAll();
  void CloseCurrentTab();
  bool RequestNewTab_URL(const QString& aURL);
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID);
  bool SendMainDataModuleMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  bool SendPanelThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

  // --- Boxes, owned by the form that holds the panel
  void ShowErrorMsg(const QString& aCaption, const QString& aText);
  void ShowInfoMsg(const QString& aCaption, const QString& aText);
  void ShowWarningMsg(const QString& aCaption, const QString& aText);
  bool ShowQuestionMsg(const QString& aCaption, const QString& aText);
  // A worker's result code as an error box with the last response; nothing for
  // a negative code.
  void ShowTaskError(int aCode);
  // True for a negative code; otherwise the user's answer (No by default).
  bool AskTaskQuestion(int aCode);

  // --- Search with the selected engine
  QString SearchQueryURL(const QString& aQuery);
  void SearchQuery(const QString& aQuery, bool aSameTab);

  // --- Operations the panels override (the base does nothing or answers false)
  virtual QString GetErrorText(int aCode);
  virtual QString GetErrorTitle(int aCode);
  virtual QString GetExtraText(int aCode);
  virtual QString GetExtraTitle(int aCode);
  virtual void SwitchToFullScreen(int aAction);
  virtual void NotifyMouseMove();
  virtual void CheckParameters() {}
  virtual void DoLoadDefault() {}
  virtual void RefreshTorBootstrapProgress(int) {}
  virtual bool CloseQuery(bool) { return true; }
  // The wait frame while busy, else the page's own tab icon.
  virtual bool DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect);
  virtual bool DrawStatusIcon(gfx::HDC DestDC, const TRect& aRect, const TRect& aClipRect, int aWaitStatus);
  bool DrawProgressStatusIcon(gfx::HDC DestDC, const TRect& aRect, const TRect& aClipRect, int aProgressStatus);
  bool DrawSecondaryIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect);
  // The busy cursor while initialising or busy, else the default one; also what
  // the message and file lists inside the panel ask for when the mouse moves.
  void SetScreenCursor() override;
  virtual void UpdateTranslation() {}
  virtual void InitDefault() {}
  virtual void SetNextCompFocused() {}
  virtual void SetFocusedComponent() {}
  virtual void UpdateCfg() {}
  virtual void UnFocus() {}
  virtual void ResumeDownloads() {}
  virtual void HandleDisplayChange(int, int, int) {}
  virtual bool OpenURI(const QString&, bool) { return false; }
  virtual bool OpenURI(int, const QString&, const QString&, bool, bool) { return false; }
  // A panel's caption for its tab; empty leaves the page's own.
  virtual QString GetTabCaption(int) { return {}; }

  // ITabContentsPanel
  bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) override;
  void SendSwitchToFullScreen(int aAction) override;
  void CustomMouseWheelEvent(const TPoint&, int) override {}
  void HandleMouseWheelMsg(TMessage&, bool& aHandled) override { aHandled = false; }

 protected:
  virtual void CreateObjects();
  virtual void DestroyObjects();
  virtual void LoadStatusImages();
  void WndProc(TMessage& aMessage) override;

  TTabPage* ParentPage() const;
  TBrowserTabPage* ParentBrowserPage() const;
  TPageTabBody* EnclosingBody() const;
  win::HWND ParentFormHandle();

  quint32 FThreadID = 0;

 private:
  bool DrawPicture(TBitmap* aPicture, gfx::HDC DestDC, const TRect& aRect, const TRect& aClipRect);

  TDownloadManager* FDownloadManager = nullptr;  // not owned
  // Guards FResponseText.
  std::unique_ptr<TCriticalSectionWrapper> ResponseTextCS;
  // Guards FStatus and FDelayed.
  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  QString FResponseText;
  int FStatus = kPanelStatusInitialising;
  int FWaitStatus = 0;
  int FProgressStatus = 0;
  int FProgressStatusPct = 0;
  bool FDelayed = false;
  bool FLoadInitByUser = false;
  int FPlayingStatus = 0;
  std::array<std::unique_ptr<TBitmap>, 19> FPlayingPics;
  std::array<std::unique_ptr<TBitmap>, 8> StatusPics;
  std::array<std::unique_ptr<TBitmap>, 9> ProgressStatusPics;
};

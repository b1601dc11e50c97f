#pragma once
// The navigation bar at the top of every web tab, whatever engine shows the
// page: back, history, forward, reload or stop, home, bookmarks and options
// buttons laid out by the user's choices, the address box (uButtonBarAddress)
// with its completion and history lists, the search box (uButtonBarSearch)
// and the options, bookmark-options and Tor menus with the page indicators
// (uButtonBarMenus). The bar raises events and keeps the lists' data; its web
// panel (the host) shows the lists and acts on the events.
//
// Main thread only.
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uBrowserRecords.h"
#include "ui/controls/uWinControlEx.h"
#include "web/common/uButtonBarHost.h"
#include "web/common/uButtonBarTables.h"

class QMimeData;
class TBookmark;
class TDMSettings;
class TDownloadManager;
class TGripSplitter;
class TImageList;
class TImageResourceElement;
class TLinkDropTarget;
class TMenuItem;
class TMutexWrapper;
class TOpenDialog;
class TPanel;
class TPopupMenu;
class TSaveDialog;
class TSearchEditEx;
class TSpeedButton;
class TURIEditEx;
class IWebNavigationCalls;
template <class T>
class TFastList;

// Messages of the bar's window beside those of the database threads and the
// document thread that answer it.
constexpr win::UINT BUTTONBAR_HIDE_URI_ICONS = 33776;
constexpr win::UINT BUTTONBAR_SHOW_LOCAL_HISTORY = 33777;

using TCustomClickEvent = std::function<void(TObject* Sender, int X, int Y)>;
using TButtonBarTextEvent = std::function<void(TObject* Sender, const QString& aText)>;
using TButtonBarFileEvent = std::function<void(TObject* Sender, const QString& aFileName, int aFilterIndex)>;
using TButtonBarBoolEvent = std::function<void(TObject* Sender, bool aValue)>;
using TButtonBarTagEvent = std::function<void(TObject* Sender, int aTag)>;
using TGetMIBooleanValueEvent = std::function<void(TObject* Sender, int aTag, bool& aValue)>;
// The system's tick count in milliseconds.
using TTickSource = std::function<quint32()>;

class TButtonBar : public TWinControlEx, public IBookmarkButtonBar {
 public:
  explicit TButtonBar(TComponent* AOwner);
  ~TButtonBar() override;

  // Once the panel has parented the bar and set the host, the manager,
  // ShowHat, ShowAdvancedCfg and the events.
  void AfterCreation();
  void UpdateButtons();
  void UpdateTranslation();
  void Reset();
  void SetLoadingButtonsVisibility();
  void HideAllPanels();
  void HideBookmarkExplorer();
  void RefreshEdit();

  IButtonBarHost* BarHost() const { return FHost; }
  void SetBarHost(IButtonBarHost* aValue) { FHost = aValue; }
  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  void SetDownloadManager(TDownloadManager* aValue);
  // Tests replace the service object's calls (made when the manager is set)
  // and the tick count of the click-to-select rule.
  void SetNavigationCalls(std::unique_ptr<IWebNavigationCalls> aValue);
  void SetTickSource(TTickSource aValue) { FTickSource = std::move(aValue); }

  // --- State (10.120)
  bool EnabledComp() const { return FEnabledComponents; }
  void SetEnabledComp(bool aValue);
  bool FlatButtons() const { return FFlatButtons; }
  void SetFlatButtons(bool aValue);
  bool Loading() const { return FLoading; }
  void SetLoading(bool aValue);
  bool BackEnabled() const;
  void SetBackEnabled(bool aValue);
  bool ForwardEnabled() const;
  void SetForwardEnabled(bool aValue);
  bool DockedBookmarks() const override { return FDockedBookmarks; }
  void SetDockedBookmarks(bool aValue);
  bool BookmarksBtnDown() const;
  void SetBookmarksBtnDown(bool aValue);

  bool ShowBack() const { return FShowBackBtn; }
  void SetShowBack(bool aValue);
  bool ShowForward() const { return FShowForwardBtn; }
  void SetShowForward(bool aValue);
  bool ShowReload() const { return FShowReloadBtn; }
  void SetShowReload(bool aValue);
  bool ShowHome() const { return FShowHomeBtn; }
  void SetShowHome(bool aValue);
  bool ShowDownloads() const { return FShowDownloadsBtn; }
  void SetShowDownloads(bool aValue);
  bool ShowSearch() const { return FShowSearch; }
  void SetShowSearch(bool aValue);

  // The options menu's content; the menu's shape is fixed by ShowAdvancedCfg
  // and ShowCleanPrivDataOptions when AfterCreation builds it.
  bool ShowClearPrivData() const { return FShowClearPrivData; }
  void SetShowClearPrivData(bool aValue) { FShowClearPrivData = aValue; }
  bool ShowCleanPrivDataOptions() const { return FShowCleanPrivDataOptions; }
  void SetShowCleanPrivDataOptions(bool aValue) { FShowCleanPrivDataOptions = aValue; }
  bool ShowDeleteLoginInfo() const { return FShowDeleteLoginInfo; }
  void SetShowDeleteLoginInfo(bool aValue) { FShowDeleteLoginInfo = aValue; }
  bool ShowPrintPreview() const { return FShowPrintPreview; }
  void SetShowPrintPreview(bool aValue) { FShowPrintPreview = aValue; }
  bool ShowPrintToPDF() const { return FShowPrintToPDF; }
  void SetShowPrintToPDF(bool aValue) { FShowPrintToPDF = aValue; }
  bool ShowSaveAsImage() const { return FShowSaveAsImage; }
  void SetShowSaveAsImage(bool aValue) { FShowSaveAsImage = aValue; }
  bool ShowAdvancedCfg() const { return FShowAdvancedCfg; }
  void SetShowAdvancedCfg(bool aValue) { FShowAdvancedCfg = aValue; }
  bool ZoomEnabled() const { return FZoomEnabled; }
  void SetZoomEnabled(bool aValue) { FZoomEnabled = aValue; }
  bool InspectEnabled() const { return FInspectEnabled; }
  void SetInspectEnabled(bool aValue) { FInspectEnabled = aValue; }

  // The address box's zones (false without the box); ShowHat and ShowTor are
  // the bar's own too.
  bool ShowFeed() const;
  void SetShowFeed(bool aValue);
  bool ShowLock() const;
  void SetShowLock(bool aValue);
  bool ShowHat() const { return FShowHat; }
  void SetShowHat(bool aValue);
  bool ShowTor() const { return FShowTor; }
  void SetShowTor(bool aValue);
  bool TorEnabled() const;
  void SetTorEnabled(bool aValue);
  bool ShowFavIcon() const;
  void SetShowFavIcon(bool aValue);
  bool ShowStar() const;
  void SetShowStar(bool aValue);
  bool StarIsOn() const;
  void SetStarIsOn(bool aValue);
  bool ShowArrow() const;
  void SetShowArrow(bool aValue);

  // --- The host's state; false, 0 or nothing without a host.
  bool MouseTimerEnabled() const;
  void SetMouseTimerEnabled(bool aValue);
  bool ListBoxTimerEnabled() const;
  void SetListBoxTimerEnabled(bool aValue);
  bool AutoCompleteVisible() const;
  bool AutoCompleteFocused() const;
  bool GlobalHistoryVisible() const;
  bool GlobalHistoryFocused() const;
  bool FeedInfoVisible() const;
  bool FeedInfoFocused() const;
  bool SuggestionsVisible() const;
  bool SuggestionsFocused() const;
  bool SpeedDialVisible() const;
  bool BrowserVisible() const;
  bool HasTorConnectionWarnings() const;
  quint32 WebBrowserID() const;
  // The parent form's window, else the main form's, else 0.
  win::HWND ParentFormHandle() const;

  TSpeedButton* Button(TBarButton aButton) const { return FButtons[static_cast<int>(aButton)]; }
  TSpeedButton* BackBtn() const { return Button(TBarButton::Back); }
  TSpeedButton* BackHistBtn() const { return Button(TBarButton::BackHist); }
  TSpeedButton* ForwardBtn() const { return Button(TBarButton::Forward); }
  TSpeedButton* ReloadBtn() const { return Button(TBarButton::Reload); }
  TSpeedButton* StopBtn() const { return Button(TBarButton::Stop); }
  TSpeedButton* HomeBtn() const { return Button(TBarButton::Home); }
  TSpeedButton* BookmarksBtn() const { return Button(TBarButton::Bookmarks); }
  TSpeedButton* BookmarksOptBtn() const { return Button(TBarButton::BookmarksOpt); }
  TSpeedButton* ConfigBtn() const { return Button(TBarButton::Config); }
  TSpeedButton* DownloadsBtn() const { return Button(TBarButton::Downloads); }
  TOpenDialog* OpenDialog() const { return FOpenDialog; }
  TSaveDialog* SaveDialog() const { return FSaveDialog; }
  const QString& OpenFileFilter() const { return FOpenFileFilter; }
  void SetOpenFileFilter(const QString& aValue) { FOpenFileFilter = aValue; }
  const QString& SaveFileFilter() const { return FSaveFileFilter; }
  void SetSaveFileFilter(const QString& aValue) { FSaveFileFilter = aValue; }

  // The inner controls and menus, for the panel and the tests.
  TURIEditEx* URIEdit() const { return FURIEdt; }
  TSearchEditEx* SearchEdit() const { return FSearchEdt; }
  TPanel* LeftPanel() const { return FLeftBackPnl; }
  TPanel* RightPanel() const { return FRightBackPnl; }
  TGripSplitter* GripSplitter() const { return FGripSplitter; }
  TPopupMenu* ConfigMenu() const { return FConfigPop; }
  TPopupMenu* BookmarksMenu() const { return FBookmarksMenu; }
  TPopupMenu* SearchMenu() const { return FSearchPop; }
  TPopupMenu* CustomizationMenu() const { return FCustomizationPop; }
  TPopupMenu* TorMenu() const { return FTorPopup; }

  // --- Address box (10.121)
  QString URI() const;
  void SetURI(const QString& aValue);
  QString Host() const;
  // Typed text as an address; empty when it cannot be one.
  QString FixURI(const QString& aURI, int aDefaultScheme, bool aAddCom) const;
  void GoToURI();
  void SetFocusedComponent();
  void ClickAddressEdit();
  void SelectAllAddressEditText();
  void ClickNavHistoryBtn();
  bool GetAutoCompleteArrayItem(int aIndex, QString& aName, QString& aURI,
                                std::unique_ptr<TImageResourceElement>& aResource);
  bool GetAutoCompleteArrayItem(int aIndex, QString& aURI);
  int FindAutoCompleteArrayItem(const QString& aFindString);
  bool GetGlobalHistoryArrayItem(int aIndex, QString& aURI, QString& aTitle, QString& aDate);
  bool GetLocalHistoryArrayItem(int aIndex, QString& aURI, QString& aTitle, QString& aDate);
  int FindGlobalHistoryArrayItem(const QString& aFindString);
  int FindLocalHistoryArrayItem(const QString& aFindString);
  [[nodiscard]] bool AddLocalHistoryItem(const QString& aURI, const QString& aTitle, double aDateTime);
  void ClearLocalHistory();
  int LocalHistoryCount();
  void FinalizeDragAndDrop();
  bool DragDropInitialized() const { return FDragDropInitialized; }
  // The drop target's steps: whether the drag holds a link, and the drop.
  bool DragEnter(const QMimeData* aData);
  bool Drop(const QMimeData* aData);

  // --- Search box (10.122)
  QString SearchText() const;
  void SetSearchText(const QString& aValue);
  TRect SuggestionsRect() const;
  void SetSearchFocused();
  void ClickSearchEdit();
  void SelectAllSearchEditText();

  // --- Menus and indicators (10.123)
  void ShowFeedPanel(int aItemCount);
  void RefreshSpeedDial();

  // --- Events
  TNotifyEvent OnStop, OnSearchQueryChange, OnBack, OnBackHist, OnForward, OnReload, OnHome, OnDownloads;
  TButtonBarTextEvent OnGo, OnSearchQuery, OnWhois, OnDNS;
  TCustomClickEvent OnBookmarksClick;
  TNotifyEvent OnServerInfo, OnFeed, OnAddBookmark, OnHatClick;
  TButtonBarFileEvent OnOpenFile, OnSaveFile;
  TNotifyEvent OnPrint, OnPrintToPDF, OnPrintPreview, OnSaveAsImage, OnSearch, OnQRCodeGenerator, OnInspectElement,
      OnIntSettings, OnAdvSettings, OnIncZoom, OnDecZoom, OnResetZoom;
  TButtonBarBoolEvent OnDownloadImages, OnDownloadVideos, OnDownloadBgSounds, OnDownloadActiveX, OnExecuteActiveX,
      OnExecuteScripts, OnExecuteJava, OnDownloadFrames, OnOffline, OnSilent;
  TGetMIBooleanValueEvent OnGetMIBooleanValue;
  TButtonBarTagEvent OnClearPrivData;
  TNotifyEvent OnAddSpeedDial, OnFloating, OnDocked, OnAnimationSpeedChange, OnAutoNavSpeedChange;
  TNotifyEvent OnTorShowLog, OnTorShowWarnings, OnTorChangeIP, OnTorRequestBridge, OnTorCheckConnection,
      OnTorConfiguration;

  // A menu item of the bar's own menus: the options menu's by its entry, a
  // clear-private-data entry by its tag; nullptr when it was not made.
  TMenuItem* ConfigItem(TConfigItem aItem) const { return FConfigItems[static_cast<int>(aItem)]; }
  TMenuItem* ClearPrivDataItem(int aTag) const;

 protected:
  void WndProc(TMessage& aMessage) override;

 private:

  // Construction steps.
  void CreateControls();
  void CreateButtons();
  void CreateAddressEdit();
  void CreateSearchEdit();
  void CreateCustomizationMenu();
  void LoadImages();
  void InitializeDragAndDrop();
  void SetOptionFlags();
  void ReadButtonSettings();
  void ApplySearchAreaVisibility();
  void UpdateButtonsLayout();
  void GroupBookmarksButton();
  int Scaled(int aValue) const;
  // A menu item under aParent with the caption of aSlot (0: a separator), the
  // options menu's image of aIcon (-1: none) and aTag.
  TMenuItem* AddMenuItem(TMenuItem& aParent, int aSlot, int aIcon = -1, int aTag = 0);
  TColor ButtonBkgColor() const;
  TDMSettings* Settings() const;
  QString BuildOpenFilter() const;
  QString BuildSaveFilter() const;

  // Handlers of the buttons and panels.
  void ButtonClick(TBarButton aButton, TObject* Sender);
  void ControlMouseUp(TObject* Sender, TMouseButton aButton, TShiftState aShift, int aX, int aY);
  void RightPanelResize();
  void LeftPanelResize();
  void CustomizationPopup();
  void CustomizationClick(TCustomizationItem aItem);

  // Address box (uButtonBarAddress.cpp).
  void WireAddressEdit();
  void OpenTypedURI(bool aAddCom);
  TRect AddressListRect() const;
  void URIEdtChange();
  void URIEdtKeyDown(int& aKey, TShiftState aShift);
  void URIEdtKeyUp(int& aKey, TShiftState aShift);
  void URIEdtClick();
  void ShowGlobalHistoryList();
  void ShowLocalHistoryList();
  void AutoCompleteDone(bool aSucceeded, int aSearchID);
  void GlobalHistoryDone(bool aSucceeded);
  void CreateMutexes();

  // Search box (uButtonBarSearch.cpp).
  void WireSearchEdit();
  void SearchEdtKeyPress(TObject* Sender, QChar& aKey);
  void SearchEdtKeyDown(int& aKey, TShiftState aShift);
  void CreateSearchMenu();
  void SearchMenuPopup();
  void LoupeClick();

  // Menus (uButtonBarMenus.cpp).
  void CreateConfigMenu();
  void CreateBookmarksMenu();
  void CreateTorMenu();
  void ConfigMenuPopup();
  void BookmarksMenuPopup();
  void TorMenuPopup();
  void ConfigItemClick(TConfigItem aItem, TObject* Sender);
  // The event of the check item of tag 1 to 10.
  const TButtonBarBoolEvent& CheckItemEvent(int aTag) const;
  void OpenFileClick(TObject* Sender);
  void SaveFileClick(TObject* Sender);
  void PhishingClick();
  QString PageDomain() const;
  void ShowConfigMenu();
  void ShowBookmarksMenu();
  void SwitchBookmarks(bool aDocked);
  void HideURIIcons();
  void FeedClick();

  IButtonBarHost* FHost = nullptr;
  TDownloadManager* FDownloadManager = nullptr;
  std::unique_ptr<IWebNavigationCalls> FNavigationCalls;
  TTickSource FTickSource;

  std::unique_ptr<TMutexWrapper> ACDataMutex;  // guards FACData
  TBookmarkACData FACData;
  std::unique_ptr<TFastList<TBookmark>> FACResults;  // FACData.SearchRslt
  std::unique_ptr<TMutexWrapper> HistoryDataMutex;  // guards both history records
  std::unique_ptr<THistoryData> FGlobalHistoryData;
  std::unique_ptr<THistoryData> FLocalHistoryData;

  std::array<TSpeedButton*, kBarButtonCount> FButtons{};
  TPanel* FLeftBackPnl = nullptr;
  TPanel* FRightBackPnl = nullptr;
  TURIEditEx* FURIEdt = nullptr;
  TSearchEditEx* FSearchEdt = nullptr;
  TGripSplitter* FGripSplitter = nullptr;
  TPopupMenu* FBookmarksMenu = nullptr;
  TPopupMenu* FConfigPop = nullptr;
  TPopupMenu* FSearchPop = nullptr;
  TPopupMenu* FCustomizationPop = nullptr;
  TPopupMenu* FTorPopup = nullptr;
  TImageList* FImageList = nullptr;
  TOpenDialog* FOpenDialog = nullptr;
  TSaveDialog* FSaveDialog = nullptr;
  std::array<TMenuItem*, kConfigItemCount> FConfigItems{};
  std::array<TMenuItem*, kCustomizationItemCount> FCustomizationItems{};
  std::array<TMenuItem*, 5> FBookmarkItems{};
  std::array<TMenuItem*, 7> FTorItems{};
  std::array<TMenuItem*, kSearchEngineCount> FSearchItems{};
  std::vector<TMenuItem*> FClearPrivDataItems;  // by tag - 14
  std::unique_ptr<TLinkDropTarget> FDropTarget;
  // Every translated menu item with its caption's slot, for UpdateTranslation.
  std::vector<std::pair<TMenuItem*, int>> FItemSlots;

  bool FEnabledComponents = false;
  bool FFlatButtons = true;
  bool FLoading = false;
  bool FUpdatingComponents = false;
  bool FShowBackBtn = true;
  bool FShowForwardBtn = true;
  bool FShowReloadBtn = true;
  bool FShowHomeBtn = true;
  bool FShowDownloadsBtn = true;
  bool FShowSearch = true;
  bool FShowClearPrivData = false;
  bool FShowCleanPrivDataOptions = false;
  bool FShowDeleteLoginInfo = true;
  bool FShowPrintPreview = false;
  bool FShowPrintToPDF = false;
  bool FShowSaveAsImage = false;
  bool FShowAdvancedCfg = true;
  bool FZoomEnabled = false;
  bool FInspectEnabled = false;
  bool FShowHat = false;
  bool FShowTor = false;
  bool FDockedBookmarks = false;
  QString FOpenFileFilter;
  QString FSaveFileFilter;
  bool FCanDrop = false;
  bool FDragDropInitialized = false;
  quint32 FLastURIEdtEnter = 0;
  bool FURIEdtHasFocus = false;
  int FOptBtnWidth = 12;
};

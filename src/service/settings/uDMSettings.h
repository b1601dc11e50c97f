#pragma once
// The configuration of the central service object: every stored setting, the
// configuration lock that guards them, their properties and the two stores that
// load and save them (the registry, and "settings.cfg" in portable mode). The
// service object derives from it and answers the questions the settings cannot
// answer themselves: its start-up status, its hidden window, and the hooks below
// that reach its databases and the user interface.
//
// Every setter takes the configuration lock; most getters read the stored value
// without it (they run on the main thread, where the setters run too). Worker
// threads read through the locked getters. Lock order: the configuration lock
// first, then whatever Status() takes.
#include <QString>
#include <array>
#include <climits>

#include "foundation/uConfigRecords.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uEnums.h"
#include "foundation/uMessageWords.h"
#include "platform/win/WinTypes.h"
#include "service/settings/uDMSettingsCatalogue.h"
#include "service/settings/uDMSettingsTypes.h"
#include "storage/settings/uSettingsOwner.h"

struct TDMSettingsCatalogue;

class TDMSettings : public ISettingsValues {
 public:
  TDMSettings();
  virtual ~TDMSettings();
  TDMSettings(const TDMSettings&) = delete;
  TDMSettings& operator=(const TDMSettings&) = delete;

  // The service object's start-up status: 1 starting, 0 running, 2 failed.
  virtual int Status() = 0;

  // Resets every setting to its default under the configuration lock. The
  // constructor sets the same defaults, but only this reaches the hooks of the
  // derived object, so the service object calls it once it is constructed.
  void SetDefaultConfiguration();
  // Portable mode reads "settings.cfg", otherwise the registry.
  void LoadConfiguration();
  // Writes only when modified: the registry, or "settings.cfg" when the program
  // folder takes files; portable on a read-only folder nothing is written.
  void SaveConfiguration();

  void LoadRegistryConfiguration();
  void SaveRegistryConfiguration();
  // Moves "ConfigurationInstance" to the instance in use; a failure is ignored.
  void SaveConfigurationInstance();
  void LoadFileConfiguration();
  void SaveFileConfiguration();

  // The properties of the settings table; the ISettingsValues members are among
  // them. uDMSettingsAccessorList.txt lists them.
#define QUILL_DECLARE_GET_None(T, Name)
#define QUILL_DECLARE_GET_Plain(T, Name) T Name();
#define QUILL_DECLARE_GET_Locked QUILL_DECLARE_GET_Plain
#define QUILL_DECLARE_GET_Custom QUILL_DECLARE_GET_Plain
#define QUILL_DECLARE_SET_None(T, Name)
#define QUILL_DECLARE_SET_Guarded(T, Name) void Set##Name(TSettingIn<T> aValue);
#define QUILL_DECLARE_SET_Plain QUILL_DECLARE_SET_Guarded
#define QUILL_DECLARE_SET_Bounded QUILL_DECLARE_SET_Guarded
#define QUILL_DECLARE_SET_Unconditional QUILL_DECLARE_SET_Guarded
#define QUILL_DECLARE_SET_Custom QUILL_DECLARE_SET_Guarded
#define SETTING(NAME, PROPERTY, TYPE, FIELD, KIND, DEFAULT, FALLBACK, GET, SET, LOAD) \
  QUILL_DECLARE_GET_##GET(TYPE, PROPERTY) QUILL_DECLARE_SET_##SET(TYPE, PROPERTY)
#define COMPUTED(...)
#include "service/settings/uDMSettingsTable.inc"
#undef SETTING
#undef COMPUTED
#undef QUILL_DECLARE_GET_None
#undef QUILL_DECLARE_GET_Plain
#undef QUILL_DECLARE_GET_Locked
#undef QUILL_DECLARE_GET_Custom
#undef QUILL_DECLARE_SET_None
#undef QUILL_DECLARE_SET_Guarded
#undef QUILL_DECLARE_SET_Plain
#undef QUILL_DECLARE_SET_Bounded
#undef QUILL_DECLARE_SET_Unconditional
#undef QUILL_DECLARE_SET_Custom

  // Action of mouse gesture 1 to 34; 0 for any other number.
  int GestureActions(int aGesture);
  // The same under the configuration lock, for callers on any thread.
  int GetGestureActions(int aGesture);
  // Ignored for another number, an unchanged action and while starting up.
  void SetGestureActions(int aGesture, int aAction);
  // The gestures whose action is not 0.
  TStandardGestures RecognizedGestures();

  // AdBlockerType is not Disabled.
  bool UseAdBlocker();
  // All for true, Disabled for false; marks the configuration changed even when
  // nothing changed. Ignored while starting up.
  void SetUseAdBlocker(bool aValue);
  // Disabled when it was not, else All; no start-up guard.
  void ToggleAdBlocker();
  // 0 -> 1 -> 2 -> 0; any level of 2 or more goes back to 0. No start-up guard.
  void IncPopUpBlocker();
  void ResetNNTPConfig();
  void ResetFeedConfig();
  // A copy of the chat look, and its replacement (the chat settings dialog's OK),
  // under the configuration lock.
  TIRCConfig GetIRCConfig();
  void SetIRCConfig(const TIRCConfig& aValue);
  // The visual style is the system's own.
  bool DefaultStyle();
  // The style the user interface draws with while styles are enabled; else empty.
  QString ActiveStyleName();
  // The tab page type of the default web engine.
  int DefaultWebBrowserPageType();
  // 1 ... 0xFFFFFFFE, then 0, 1 ... again; main thread only.
  quint32 NextSpellCheckTaskID();
  int FormMinWidth() const { return FFormMinWidth; }
  int FormMinHeight() const { return FFormMinHeight; }

 protected:
  // The hidden window that the configuration record names for the worker threads.
  virtual win::HWND DMWindowHandle() const = 0;

  // Hooks for what lives above the settings; each default is what the settings
  // can do alone.
  // Asked after MaxDatabaseSize was set to 0: empty the cache. Default: nothing.
  virtual void DoCacheDelete() {}
  // Asked after every MaxHistoryLongevity set: prune the history. Default: nothing.
  virtual void DoDeleteOldHistory() {}
  // The Accept-Language list of the user's languages. Default: empty (no list).
  virtual QString BuildAcceptLanguageList() { return {}; }
  // The spell checker's default dictionary. Default: "en_US".
  virtual QString GetDefaultDicLanguage() { return QStringLiteral("en_US"); }
  // The spell checker languages of the Chromium engine. Default: the language
  // code of the user's interface language.
  virtual QString DefaultSpellCheckerDicts();
  // Logical processors. Default: the machine's.
  virtual int ProcessorCount();

  TCriticalSectionWrapper ConfigCS;
  TDMConfig FConfig;
  TCEFBrowserCfg FCEFWebBrowserCfg;
  TWV2BrowserCfg FWV2WebBrowserCfg;
  TIEWebBrowserCfg FIEWebBrowserCfg;
  TTorControllerCfg FTorControllerCfg;
  TIRCConfig IRCConfig;
  TNNTPConfig FNNTPConfig;
  TFeedConfig FFeedConfig;

  int FMaxHistoryLongevity = 0;
  int FLastPlaylistWidth = 0;
  TDWMRoundedCorners FRoundedCorners = TDWMRoundedCorners::rcDefault;
  bool FKeepTrayBarIconRunning = false;
  QString FVisualStyleName;
  QString FNextVisualStyleName;
  QString FImageStyleName;
  QString FNextImageStyleName;
  QString FDefaultFont;
  QString FDefaultViewerFont;
  QString FSerifFamilyFont;
  QString FSansserifFamilyFont;
  QString FCursiveFamilyFont;
  QString FFantasyFamilyFont;
  QString FMonospaceFamilyFont;
  QString FShelldlgFont;
  QString FShelldlg2Font;
  QString FSimbolFont;
  int FConnectionsPerHost = 0;
  int FMaxResourceTasks = 0;
  int FMinimumFontHeight = 0;
  qint64 FMaxDatabaseSize = 0;
  bool FUseMinimumFontHeight = false;
  QString FHomePage;
  bool FUseGDIPlus = false;
  bool FPrintBackground = false;
  bool FUseCustomPPI = false;
  int FCustomPPI = 0;
  bool FRefreshDocs = false;
  bool FClosePageOnNewTab = false;
  TRect FPrinterMargins;
  TRect FDocumentMargins;
  int FPrinterTitle = 0;
  int FPrinterTime = 0;
  int FPrinterPageNumber = 0;
  QString FSpellCheckLang;
  bool FMustCheckSpelling = false;
  int FMultimediaAudioViewer = 0;
  int FMultimediaVideoRenderer = 0;
  bool FAskOpenLink = false;
  int FEmailPanelArrangement = 0;
  int FEmailReplyOptions = 0;
  int FEmailForwardOptions = 0;
  int FEmailAccountsWidth = 0;
  int FEmailEnumeratorWidth = 0;
  int FEmailEnumeratorHeight = 0;
  int FEmailEnumeratorDateWidth = 0;
  int FNNTPPanelArrangement = 0;
  int FNNTPReplyOptions = 0;
  int FNNTPNewsgroupsWidth = 0;
  int FNNTPEnumeratorWidth = 0;
  int FNNTPEnumeratorHeight = 0;
  int FNNTPEnumeratorDateWidth = 0;
  int FFeedPanelArrangement = 0;
  int FFeedSelectorWidth = 0;
  int FFeedEnumeratorWidth = 0;
  int FFeedEnumeratorHeight = 0;
  int FFeedEnumeratorDateWidth = 0;
  bool FHQImageViewer = false;
  QString FTelnetFontName;
  int FTelnetFontSize = 0;
  int FTelnetFontStyle = 0;
  int FTelnetFontColor = 0;
  int FTelnetBackgroundColor = 0;
  int FTelnetCacheSize = 0;
  int FFTPLayout = 0;
  int FAutomaticCacheClearInterval = 0;
  double FAutomaticCacheClearDate = 0;
  int FTabPosition = 0;
  int FTabHeight = 0;
  int FTabWidth = 0;
  int FWindowState = 0;
  TRect FWindowRect;
  int FSearchBoxWidth = 0;
  int FDefaultSearchEngine = 0;
  int FSelectedSearchEngine = 0;
  int FDefaultWebBrowserEngine = 0;
  bool FUsePhishTank = false;
  QString FEDMExecutable;
  QString FEDMParameters;
  bool FUseEDM = false;
  bool FAskCloseSeveralTabs = false;
  bool FUseGestures = false;
  int FGestureKey = 0;
  int FGestureSensitivity = 0;
  std::array<int, kGestureActionCount> FGestureActions{};
  bool FShowBack = false;
  bool FShowForward = false;
  bool FShowReload = false;
  bool FShowHome = false;
  bool FShowDownloads = false;
  bool FShowSearch = false;
  int FBrowserStartupTask = 0;
  bool FUseSearchSuggestionService = false;
  bool FDockedBookmarks = false;
  int FDockedBookmarksWidth = 0;
  bool FVisibleWebBookmarks = false;
  int FBookmarkAnimSpeed = 0;
  int FBookmarkAutoNavSpeed = 0;
  int FPopUpBlocker = 0;
  bool FPopUpsAsTabs = false;
  int FOpenLinksAsTabs = 0;
  bool FOpenNewInstanceInTab = false;
  TAdBlockerType FAdBlockerType = TAdBlockerType::Disabled;
  bool FBlock3rdPartyCookies = false;
  int FNewBrowserTab = 0;
  int FSpeedDialCols = 0;
  int FSpeedDialRows = 0;
  int FSpeedDialItemColor = 0;
  int FSpeedDialItemAlfa = 0;
  int FSpeedDialItemSize = 0;
  bool FSpeedDialItemShowFavIcon = false;
  int FSpeedDialImgQuality = 0;
  int FSpeedDialBkgType = 0;
  int FSpeedDialBkgColor = 0;
  QString FSpeedDialBkgImage;
  bool FSpeedDialBkgStretch = false;
  bool FSpeedDialBkgProportional = false;
  bool FSpeedDialBkgCenter = false;
  double FLastVersionCheck = 0;
  double FLastPhishTankUpdate = 0;
  double FLastSafeBrowsingUpdate = 0;
  double FLastSafeBrowsingMalwareChecksum = 0;
  double FLastSafeBrowsingSocEngChecksum = 0;
  QString FMalwareListState;
  QString FSocEngListState;
  double FLastTLDCheck = 0;
  double FLastCRLCheck = 0;
  bool FSkipInstallFiltersWarning = false;
  bool FSkipImportBookmarksWarning = false;
  bool FUseDynamicUA = false;
  quint32 FSpellCheckCount = 0;
  int FFormMinWidth = 0;
  int FFormMinHeight = 0;
  QString FSuggestionServiceURI;
  QString FPublicSuffixListURI;
  QString FExternalIPServiceURI;
  QString FVersionCheckURI;
  QString FTimeServerURI;
  QString FDictionaryServerURI;
  QString FPhishingListURI;
  QString FSafeBrowsingLookUpURI;
  QString FSafeBrowsingLookUpKey;
  QString FTorControlPassword;

 private:
  friend struct TDMSettingsCatalogue;

  TSettingDefaults BuildDefaults();
  void ApplyDefaults(const TSettingDefaults& aDefaults, win::HWND aHandler);
  // The data folder, one level, when it is named but missing.
  static void CreateAppDataFolder();
  // Rule 7 of the loads, right after the icon-set name: the style names in force.
  void ApplyStyleNames();
  // What both loads do once the engine values are read: user agents derived
  // from their choices, the selected search engine, consumed delete requests.
  void ApplyStartUpChoices();
  // The engine's user-agent text for a stored choice; false for a choice outside
  // the table, which gets aFallbackKind's text.
  static bool UserAgentOfChoice(int aChoice, int aFallbackKind, QString& aText);
  // Whether a load reads the row at all: the custom user-agent texts only with
  // the custom choice.
  bool RowIsRead(const TSettingRow& aRow) const;
  // Applies the row's load rule to a value read and stores it. The registry marks
  // rejected values and unknown user-agent choices as a change; the settings file
  // does not, and turns the engine choice 1 into 2.
  void StoreLoadedValue(const TSettingRow& aRow, TSettingValue aValue, bool aFromFile);

  template <typename T>
  T LockedRead(const T& aField, const T& aFallback);
  template <typename T>
  void GuardedWrite(T& aField, TSettingIn<T> aValue);
  template <typename T>
  void PlainWrite(T& aField, TSettingIn<T> aValue);
  template <typename T>
  void UnconditionalWrite(T& aField, TSettingIn<T> aValue);
  // Status() under the configuration lock; an error counts as not starting.
  bool StartingUp();
};

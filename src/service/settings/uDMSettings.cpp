#include "service/settings/uDMSettings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <exception>

#include "foundation/uConfigRecords.h"
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFileNames.h"
#include "foundation/uProfileFolders.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uSystemInfo.h"
#include "foundation/uUserAgents.h"
#include "platform/win/DialogService.h"
#include "service/settings/uDMSettingsCatalogue.h"

namespace {

const QString kWindowsStyle = QStringLiteral("Windows");

// Tab page types of the web engines.
constexpr int kPageTypeOwnEngine = 1;
constexpr int kPageTypeInternetExplorer = 22;
constexpr int kPageTypeChromium = 24;
constexpr int kPageTypeWebView2 = 26;

constexpr quint32 kLastSpellCheckTaskID = 0xFFFFFFFEu;

QString WithoutTrailingDelimiter(QString aFolder) {
  while (aFolder.size() > 1 && aFolder.endsWith(u'/')) aFolder.chop(1);
  return aFolder;
}

QString DefaultDownloadsDir() {
  QString Folder;
  if (GetDownloadsFolder(Folder) || GetMyDocumentsFolder(Folder)) return WithoutTrailingDelimiter(Folder);
  return WithoutTrailingDelimiter(GetExeFolder());
}

int ScreenMetric(int aIndex) {
  const std::shared_ptr<IDialogService> Service = DialogService();
  return Service ? Service->SystemMetric(aIndex) : 0;
}

}  // namespace

// The hidden window does not exist yet: SetDefaultConfiguration names it.
TDMSettings::TDMSettings() { ApplyDefaults(BuildDefaults(), 0); }

TDMSettings::~TDMSettings() { ConfigCS.MarkDestroyed(); }

QString TDMSettings::DefaultSpellCheckerDicts() { return GetUILanguageCode(); }

int TDMSettings::ProcessorCount() { return GetProcessorCount(); }

TSettingDefaults TDMSettings::BuildDefaults() {
  TSettingDefaults E;
  const int PixelsPerInch = GetScreenPixelsPerInch();
  E.PixelsPerInch = PixelsPerInch > 0 ? PixelsPerInch : 96;
  E.ScreenWidth = ScreenMetric(SM_CXSCREEN);
  E.ScreenHeight = ScreenMetric(SM_CYSCREEN);
  E.Processors = std::max(1, ProcessorCount());
  E.DownloadsDir = DefaultDownloadsDir();
  E.AcceptLanguage = BuildAcceptLanguageList();
  E.DicLanguage = GetDefaultDicLanguage();
  E.VisualStyle = AreStylesEnabled() ? ActiveStyleName() : kWindowsStyle;
  E.IconSet = GetDefaultIconSet();
  QString Unused;
  bool UnusedFlag = false;
  int UnusedNumber = 0;
  GetDefaultEngineSettings(Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused,
                           E.HomePage, UnusedFlag, UnusedFlag, UnusedNumber, UnusedNumber, UnusedNumber,
                           UnusedNumber);
  E.OwnUserAgent = GetUserAgent(UA_KIND_OWN);
  E.ChromeUserAgent = GetUserAgent(UA_KIND_CHROME);
  E.EdgeUserAgent = GetUserAgent(UA_KIND_EDGE);
  E.IEUserAgent = GetUserAgent(UA_KIND_IE11);
  TIRCConfig Chat;
  SetDefaultIRCConfig(Chat);
  E.AwayMessage = Chat.AwayMessage;
  E.SpellCheckerDicts = DefaultSpellCheckerDicts();
  return E;
}

void TDMSettings::ApplyDefaults(const TSettingDefaults& aDefaults, win::HWND aHandler) {
  InitCEFBrowserCfg(FCEFWebBrowserCfg);
  InitWV2BrowserCfg(FWV2WebBrowserCfg);
  InitIEWebBrowserCfg(FIEWebBrowserCfg);
  InitTorControllerCfg(FTorControllerCfg);
  SetDefaultIRCConfig(IRCConfig);
  ResetNNTPConfig();
  ResetFeedConfig();
  // The records above gave the rest.
  for (const TSettingRow& Row : SettingsCatalogue())
    if (const std::optional<TSettingValue> Value = Row.Default(aDefaults)) Row.Put(*this, *Value);

  // The rest of the fetch configuration, which no store holds.
  FConfig.DMHandler = static_cast<quint32>(aHandler);
  FConfig.DMWThreadID = 0;
  FConfig.TMWThreadID = 0;
  FConfig.FDMThreadID = 0;
  FConfig.ConfigInstance = 0;
  THTTPConfig& Http = FConfig.HTTP_cfg;
  Http.Accept_Text = QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
  Http.Accept_Style = QStringLiteral("text/css, */*");
  Http.Accept_Image = QStringLiteral("*/*");
  Http.Accept_Other = QStringLiteral("*/*");
  Http.AcceptCharset = QStringLiteral("ISO-8859-1,utf-8;q=0.7,*;q=0.3");
  Http.CharSet.clear();
  Http.Connection = QStringLiteral("keep-alive");

  FNextVisualStyleName = FVisualStyleName;
  FNextImageStyleName = FImageStyleName;
  FSelectedSearchEngine = FDefaultSearchEngine;
  FFormMinWidth = aDefaults.Scale(kFormMinWidth96);
  FFormMinHeight = aDefaults.Scale(kFormMinHeight96);
  FConfig.Modified = false;
}

void TDMSettings::SetDefaultConfiguration() {
  const TSettingDefaults Defaults = BuildDefaults();
  TCSGuard Guard(&ConfigCS);
  if (!Guard) return;
  ApplyDefaults(Defaults, DMWindowHandle());
  CreateAppDataFolder();
}

void TDMSettings::CreateAppDataFolder() {
  const QString Folder = GetAppDataFolder();
  if (!Folder.isEmpty() && !QFileInfo::exists(Folder)) QDir().mkdir(Folder);
}

void TDMSettings::LoadConfiguration() {
  if (PortableMode())
    LoadFileConfiguration();
  else
    LoadRegistryConfiguration();
}

void TDMSettings::SaveConfiguration() {
  if (!PortableMode())
    SaveRegistryConfiguration();
  else if (DataFolderWritable())
    SaveFileConfiguration();
}

void TDMSettings::ApplyStyleNames() {
  if (AreStylesEnabled()) {
    if (FVisualStyleName.isEmpty()) FVisualStyleName = QStringLiteral("Onyx Blue");
  } else {
    FVisualStyleName = kWindowsStyle;
  }
  if (FImageStyleName.isEmpty()) FImageStyleName = GetDefaultIconSet();
  FNextVisualStyleName = FVisualStyleName;
  FNextImageStyleName = FImageStyleName;
}

void TDMSettings::ApplyStartUpChoices() {
  if (FIEWebBrowserCfg.UserAgentIdx == 0) FIEWebBrowserCfg.UserAgent = GetUserAgent(UA_KIND_IE11);
  if (FConfig.HTTP_cfg.UserAgentIdx == 0) FConfig.HTTP_cfg.UserAgent = GetUserAgent(UA_KIND_OWN);
  FSelectedSearchEngine = FDefaultSearchEngine;
  if (FCEFWebBrowserCfg.DeleteCache) {
    FCEFWebBrowserCfg.DeleteCache = false;
    FCEFWebBrowserCfg.LastDeleteCache = NowUTC();
    FConfig.Modified = true;
  }
  if (FCEFWebBrowserCfg.DeleteCookies) {
    FCEFWebBrowserCfg.DeleteCookies = false;
    FCEFWebBrowserCfg.LastDeleteCookies = NowUTC();
    FConfig.Modified = true;
  }
}

bool TDMSettings::UserAgentOfChoice(int aChoice, int aFallbackKind, QString& aText) {
  if (aChoice < UA_CHOICE_OWN || aChoice > UA_CHOICE_IE11) {
    aText = GetUserAgent(aFallbackKind);
    return false;
  }
  if (aChoice != UA_CHOICE_CUSTOM) aText = GetUserAgent(UserAgentKindOfChoice(aChoice));
  return true;
}

bool TDMSettings::StartingUp() { return Status() == DM_STATUS_STARTING_UP; }

bool TDMSettings::DefaultStyle() {
  TCSGuard Guard(&ConfigCS);
  if (!Guard) return false;
  return FVisualStyleName.isEmpty() || FVisualStyleName.compare(kWindowsStyle, Qt::CaseInsensitive) == 0;
}

QString TDMSettings::ActiveStyleName() {
  if (!AreStylesEnabled()) return {};
  const std::shared_ptr<IDialogService> Service = DialogService();
  return Service ? Service->ActiveStyleName() : QString();
}

int TDMSettings::DefaultWebBrowserPageType() {
  switch (FDefaultWebBrowserEngine) {
    case 0:
      return kPageTypeOwnEngine;
    case 1:
      return kPageTypeInternetExplorer;
    case 4:
      return kPageTypeWebView2;
    default:
      return kPageTypeChromium;
  }
}

quint32 TDMSettings::NextSpellCheckTaskID() {
  FSpellCheckCount = FSpellCheckCount < kLastSpellCheckTaskID ? FSpellCheckCount + 1 : 0;
  return FSpellCheckCount;
}

bool TDMSettings::SkipInstallFiltersWarning() { return PortableMode() || FSkipInstallFiltersWarning; }

bool TDMSettings::SkipImportBookmarksWarning() {
  return (PortableMode() && !DataFolderWritable()) || FSkipImportBookmarksWarning;
}

bool TDMSettings::UseAdBlocker() { return FAdBlockerType != TAdBlockerType::Disabled; }

void TDMSettings::SetUseAdBlocker(bool aValue) {
  TCSGuard Guard(&ConfigCS);
  if (!Guard || StartingUp()) return;
  FAdBlockerType = aValue ? TAdBlockerType::All : TAdBlockerType::Disabled;
  FConfig.Modified = true;
}

void TDMSettings::ToggleAdBlocker() {
  TCSGuard Guard(&ConfigCS);
  if (!Guard) return;
  FAdBlockerType = FAdBlockerType != TAdBlockerType::Disabled ? TAdBlockerType::Disabled : TAdBlockerType::All;
  FConfig.Modified = true;
}

void TDMSettings::IncPopUpBlocker() {
  TCSGuard Guard(&ConfigCS);
  if (!Guard) return;
  FPopUpBlocker = FPopUpBlocker >= 2 ? 0 : FPopUpBlocker + 1;
  FConfig.Modified = true;
}

void TDMSettings::ResetNNTPConfig() {
  TCSGuard Guard(&ConfigCS);
  if (Guard) InitNNTPConfig(FNNTPConfig);
}

void TDMSettings::ResetFeedConfig() {
  TCSGuard Guard(&ConfigCS);
  if (Guard) InitFeedConfig(FFeedConfig);
}

int TDMSettings::GestureActions(int aGesture) {
  return aGesture >= 1 && aGesture <= kGestureActionCount ? FGestureActions[aGesture - 1] : 0;
}

TIRCConfig TDMSettings::GetIRCConfig() {
  TCSGuard Guard(&ConfigCS);
  return IRCConfig;
}

void TDMSettings::SetIRCConfig(const TIRCConfig& aValue) {
  TCSGuard Guard(&ConfigCS);
  IRCConfig = aValue;
}

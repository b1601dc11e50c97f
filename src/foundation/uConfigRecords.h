#pragma once
// The records in which settings travel between the central service object, its
// worker threads, the settings dialogs and the web tabs. The owner keeps one of
// each under its configuration lock and hands out copies; a copy is a plain value
// (copy with =) and needs no lock. The routines below give the defaults of a fresh
// installation, on which the stored settings are then loaded.
#include <QHash>
#include <QString>

#include "foundation/uEngineSettingTypes.h"
#include "foundation/uEnums.h"
#include "foundation/uRecordTypes.h"

// Declared, not defined: what includes these records need not see the binding's types.
enum TCefProxyScheme : quint8;

// User-agent choices, as stored in every configuration record and in the per-host
// user-agent list.
constexpr int UA_CHOICE_OWN = 0;
constexpr int UA_CHOICE_CUSTOM = 1;
constexpr int UA_CHOICE_CHROME = 2;
constexpr int UA_CHOICE_FIREFOX = 3;
constexpr int UA_CHOICE_SAFARI = 4;
constexpr int UA_CHOICE_EDGE = 5;
constexpr int UA_CHOICE_IE11 = 6;

// The proxy type of the Chromium and WebView2 records that means the local Tor
// proxy (SOCKS5 on port 9050 of this machine, no user, no password).
constexpr int PROXY_TYPE_LOCAL_TOR = 100;

// The HTTP settings of the program's own fetch threads. The central service object
// sets their start values.
struct THTTPConfig {
  bool DoNotTrack = false;
  bool AllowCookies = false;
  bool Allow3rdPtyCookies = false;
  bool SendReferer = false;
  int MaxCookieLifetime = 0;
  int ReadTimeOut = 0;  // milliseconds; also the connect time-out
  QString Accept_Text;
  QString Accept_Style;
  QString Accept_Image;
  QString Accept_Other;
  QString AcceptCharset;
  QString AcceptLanguage;
  QString CharSet;
  QString Connection;
  QString UserAgent;
  int UserAgentIdx = 0;
};

// The proxy of the own fetch threads; the other fields mean nothing unless
// UseProxySettings.
struct THTTPProxyConfig {
  QString Server;
  QString Username;
  QString Password;
  int Port = 0;
  int FTP_ProxyType = 0;  // the FTP client's proxy method; 0 none
  bool HTTP_BasicAuth = false;
  bool UseProxySettings = false;
};

// What the fetch and task child threads get of the configuration.
struct TDMConfig {
  QString DownloadsDir;
  quint32 DMWThreadID = 0;
  quint32 TMWThreadID = 0;
  quint32 FDMThreadID = 0;
  quint32 DMHandler = 0;  // the service object's hidden window, for notifications
  int UILangID = 0;
  int HistoryDepth = 0;
  THTTPConfig HTTP_cfg;
  THTTPProxyConfig ProxyConfig;
  quint8 ConfigInstance = 0;
  bool Modified = false;
  bool AskForDownloadDir = false;
  bool ShowDownloadForm = false;
  bool LoadExternalLinks = false;
};

// Settings of the Chromium tabs. Engine state values: 0 engine default, 1 enabled,
// 2 disabled.
struct TCEFBrowserCfg {
  int UserAgentIdx = UA_CHOICE_CHROME;
  QString UserAgent;
  bool DoNotTrack = true;
  bool SendReferrer = true;
  bool HyperlinkAuditing = false;
  QString standard_font_family;
  QString fixed_font_family;
  QString serif_font_family;
  QString sans_serif_font_family;
  QString cursive_font_family;
  QString fantasy_font_family;
  int default_font_size = 0;
  int default_fixed_font_size = 0;
  int minimum_font_size = 0;
  int minimum_logical_font_size = 0;
  int default_encoding = 0;  // n > 0: the n-th entry of the program's encodings
  int remote_fonts = 0;
  int javascript = 0;
  int webgl = 0;
  int ImageLoading = 0;
  QString accept_language_list;
  int page_size = 0;
  int margin_top = 0;
  int margin_right = 0;
  int margin_bottom = 0;
  int margin_left = 0;
  int margin_type = 0;  // 0 default, 1 none, 2 minimum, 3 custom
  int scale_factor = 100;
  bool header_footer_enabled = false;
  bool landscape = false;
  bool backgrounds_enabled = false;
  int ProxyType = 2;
  int ProxyPort = 80;
  int ProxyScheme = 0;  // 0 HTTP, 1 SOCKS4, 2 SOCKS5
  QString ProxyServer;
  QString ProxyUsername;
  QString ProxyPassword;
  int DeleteCacheFreq = 0;
  int FilterCookies = 0;
  bool BlockUnknownProtocols = false;
  bool QuicAllowed = true;
  bool EnableMediaStreaming = true;
  bool UseFakeUIForMediaStream = false;
  bool EnableGPU = true;
  bool DeleteCache = false;
  bool DeleteCookies = false;
  bool SitePerProcess = false;
  bool ReadingFromHTML5Canvas = true;
  bool NetworkPrediction = true;
  TDateTime LastDeleteCache = 0;
  TDateTime LastDeleteCookies = 0;
  int WebRTCIPHandlingPolicy = 0;
  int WebRTCMultipleRoutes = 0;
  int WebRTCNonproxiedUDP = 0;
  int SmoothScrolling = 0;
  bool SpellChecking = true;
  QString SpellCheckerDicts;
  int AutoplayPolicy = 0;
  int Autofill = 2;
  bool IgnoreAutocompleteOFF = true;
  int SearchBarLayout = 1;
  bool DarkMode = false;
  bool LazyImageLoading = false;
  bool GPURasterizer = false;
  bool ParallelDownloading = false;
  bool OverlayScrollBars = false;
  TBrowserErrorAction RenderProcErrorAction = TBrowserErrorAction::beShowWarning;
  TBrowserErrorAction JSUncaughtExceptionAction = TBrowserErrorAction::beIgnore;
  bool ChromeRuntime = false;
};

// Settings of the WebView2 tabs.
struct TWV2BrowserCfg {
  QString OrigUserAgent;  // as the WebView2 runtime reported it
  int JavaScript = 0;
  int AutoplayPolicy = 0;
  bool EnableGPU = true;
  bool SmartScreenProtection = true;
  bool DarkMode = false;
  bool GPURasterizer = false;
  bool LazyImageLoading = false;
  bool OverlayScrollBars = false;
  int ProxyType = 2;
  int ProxyPort = 80;
  int ProxyScheme = 0;
  QString ProxyServer;
  int UserAgentIdx = UA_CHOICE_EDGE;
  QString UserAgent;
  bool LoginInfoAutoFill = true;
  bool GenericInfoAutoFill = true;
  bool landscape = false;
  int page_size = 0;
  int margin_top = 0;
  int margin_right = 0;
  int margin_bottom = 0;
  int margin_left = 0;
  bool backgrounds_enabled = false;
  bool header_footer_enabled = false;
  bool print_selection = false;
  int scale_factor = 100;
  int FilterCookies = 0;
  int DeleteCacheFreq = 0;
  TDateTime LastDeleteCache = 0;
  TDateTime LastDeleteCookies = 0;
  TBrowserErrorAction ProcessFailedAction = TBrowserErrorAction::beShowWarning;
};

// Settings of the Internet Explorer tabs.
struct TIEWebBrowserCfg {
  int UserAgentIdx = UA_CHOICE_OWN;
  QString UserAgent;
  bool ImprovedResponsiveness = true;
  bool DoNotTrack = true;
  bool UseProxy = false;
  int ProxyPort = 80;
  QString ProxyServer;
  QString ProxyUsername;
  QString ProxyPassword;
};

// The proxy through which the local Tor process reaches the network, and its
// bridges.
struct TTorControllerCfg {
  int ProxyPort = 80;
  int ProxyScheme = 0;
  QString ProxyServer;
  QString ProxyUsername;
  QString ProxyPassword;
  QString Bridges;
  QString AllowedPorts;
};

struct TNNTPConfig {
  int DelOldArticles = 5;  // index of the news reader's clean-up periods
  bool DelUnsubsArts = true;
};

// AutoDelete: 0 never, 1 24 h, 2 48 h, 3 72 h, 4 168 h, 5 336 h, 6 504 h, 7 one
// month, 8 two, 9 three, 10 six, 11 twelve months; any other value as 0.
struct TFeedConfig {
  int AutoDelete = 7;
};

struct TSimpleFontSettings {
  QString FontName;
  int FontSize = 0;   // points
  int FontStyle = 0;  // stored font-style bits: 1 bold, 2 italic, 4 underline, 16 strike-out
  TColor Color = 0x1FFFFFFF;
};

// The look of the chat tabs.
struct TIRCConfig {
  TSimpleFontSettings Nickname;
  TSimpleFontSettings Comment;    // joins, notices and other comment lines
  TSimpleFontSettings OtherText;  // message text
  TColor BkgColor = 0x1FFFFFFF;
  bool AddLine = true;  // a separating line between messages
  QString AwayMessage;
};

// Host name to "blocked".
using TAdBlockerDomains = QHash<QString, bool>;

void InitCEFBrowserCfg(TCEFBrowserCfg& aConfig);
void InitWV2BrowserCfg(TWV2BrowserCfg& aConfig);
void InitIEWebBrowserCfg(TIEWebBrowserCfg& aConfig);
void InitTorControllerCfg(TTorControllerCfg& aConfig);
void InitNNTPConfig(TNNTPConfig& aConfig);
void CopyNNTPConfig(const TNNTPConfig& aSrc, TNNTPConfig& aDst);
void InitFeedConfig(TFeedConfig& aConfig);
void CopyFeedConfig(const TFeedConfig& aSrc, TFeedConfig& aDst);
void ClearSimpleFontSettings(TSimpleFontSettings& aSettings);
void CopySimpleFontSettings(const TSimpleFontSettings& aSrc, TSimpleFontSettings& aDst);
// The cleared state a chat settings dialog starts from.
void InitIRCConfig(TIRCConfig& aConfig);
void CopyIRCConfig(const TIRCConfig& aSrc, TIRCConfig& aDst);
// The look of a new installation; the away message in the current interface
// language.
void SetDefaultIRCConfig(TIRCConfig& aConfig);
// 1 psSOCKS4, 2 psSOCKS5, anything else psHTTP.
TCefProxyScheme IntToCefProxyScheme(int aScheme);

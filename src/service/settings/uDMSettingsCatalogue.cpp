#include "service/settings/uDMSettingsCatalogue.h"

#include <climits>
#include <type_traits>
#include <utility>

#include "service/settings/uDMSettings.h"

namespace {

template <TSettingKind K>
using TKindType = std::conditional_t<
    K == TSettingKind::String, QString,
    std::conditional_t<K == TSettingKind::Integer, qint32,
                       std::conditional_t<K == TSettingKind::Boolean, bool, double>>>;

// Integers are held in bytes, enumerations, colours and one 64-bit field; the
// stores see the signed 32 bits of each (the low half of the 64-bit one).
template <typename F>
TSettingValue ValueOf(const F& aField) {
  if constexpr (std::is_same_v<F, QString> || std::is_same_v<F, bool> || std::is_same_v<F, double>)
    return aField;
  else
    return static_cast<qint32>(aField);
}

template <typename F>
void Assign(F& aField, const TSettingValue& aValue) {
  if constexpr (std::is_same_v<F, QString> || std::is_same_v<F, bool> || std::is_same_v<F, double>)
    aField = std::get<F>(aValue);
  else
    aField = static_cast<F>(std::get<qint32>(aValue));
}

struct TRowOptions {
  TLoadRule Rule = TLoadRule::None;
  qint32 Lo = 0;
  qint32 Hi = 0;
  bool Secret = false;
  TAfterRow After = TAfterRow::None;
};

TSettingRow MakeRow(const char* aName, TSettingKind aKind, TSettingValue (*aGet)(const TDMSettings&),
                    void (*aPut)(TDMSettings&, const TSettingValue&), TSettingValue (*aDefault)(const TSettingDefaults&),
                    TRowOptions aOptions = {}) {
  TSettingRow Row;
  Row.Name = QString::fromLatin1(aName);
  Row.Kind = aKind;
  Row.Rule = aOptions.Rule;
  Row.Lo = aOptions.Lo;
  Row.Hi = aOptions.Hi;
  Row.Secret = aOptions.Secret;
  Row.After = aOptions.After;
  Row.Get = aGet;
  Row.Put = aPut;
  Row.Default = aDefault;
  return Row;
}

constexpr TRowOptions kClamp01{.Rule = TLoadRule::Clamp, .Lo = 0, .Hi = 1};
constexpr TRowOptions kClamp02{.Rule = TLoadRule::Clamp, .Lo = 0, .Hi = 2};
constexpr TRowOptions kClamp03{.Rule = TLoadRule::Clamp, .Lo = 0, .Hi = 3};
constexpr TRowOptions kListFloor{.Rule = TLoadRule::ListFloor};
constexpr TRowOptions kSecret{.Secret = true};

constexpr int kMaxDatabaseSizeDefault = 64 * 1024 * 1024;
constexpr int kWhite = 0xFFFFFF;
constexpr int kSilver = 0xC0C0C0;
constexpr int kGrey = 0x808080;

}  // namespace

// A row whose value is one field; a row whose written form is computed.
#define QUILL_ROW(K, NAME, FIELD, DEF, ...)                                                            \
  MakeRow(                                                                                             \
      #NAME, TSettingKind::K, [](const TDMSettings& S) -> TSettingValue { return ValueOf(S.FIELD); }, \
      [](TDMSettings& S, const TSettingValue& V) { Assign(S.FIELD, V); },                              \
      [](const TSettingDefaults& E) -> TSettingValue {                                                 \
        Q_UNUSED(E);                                                                                   \
        return TKindType<TSettingKind::K>(DEF);                                                        \
      } __VA_OPT__(, ) __VA_ARGS__)
#define QUILL_ROW_FN(K, NAME, GET, PUT, DEF, ...)                                                 \
  MakeRow(                                                                                        \
      #NAME, TSettingKind::K, [](const TDMSettings& S) -> TSettingValue { return GET; },          \
      [](TDMSettings& S, const TSettingValue& V) { PUT; },                                        \
      [](const TSettingDefaults& E) -> TSettingValue {                                            \
        Q_UNUSED(E);                                                                              \
        return TKindType<TSettingKind::K>(DEF);                                                   \
      } __VA_OPT__(, ) __VA_ARGS__)
#define QUILL_GESTURE(N) \
  QUILL_ROW(Integer, GestureActions##N, FGestureActions[N - 1], (N == 1 ? 1 : N == 2 ? 2 : 0))

struct TDMSettingsCatalogue {
  static std::vector<TSettingRow> Build() {
    return {
        QUILL_ROW(String, DownloadsDir, FConfig.DownloadsDir, E.DownloadsDir),
        QUILL_ROW(Boolean, AskOpenLink, FAskOpenLink, true),
        QUILL_ROW(Boolean, LoadExternalLinks, FConfig.LoadExternalLinks, false),
        QUILL_ROW(Boolean, AskForDownloadDir, FConfig.AskForDownloadDir, false),
        QUILL_ROW(Boolean, ShowDownloadForm, FConfig.ShowDownloadForm, true),
        QUILL_ROW(Integer, HistoryDepth, FConfig.HistoryDepth, 3),
        QUILL_ROW(Integer, MaxHistoryLongevity, FMaxHistoryLongevity, 4),
        QUILL_ROW(Integer, LastPlaylistWidth, FLastPlaylistWidth, E.Scale(400)),
        QUILL_ROW(Integer, RoundedCorners, FRoundedCorners, static_cast<int>(TDWMRoundedCorners::rcRound),
                  {.Rule = TLoadRule::RoundedCorners}),
        QUILL_ROW(Boolean, KeepTrayBarIconRunning, FKeepTrayBarIconRunning, false),
        // The style and icon set written are those chosen for the next start.
        QUILL_ROW_FN(String, VisualStyleName, S.FNextVisualStyleName, S.FVisualStyleName = std::get<QString>(V),
                     E.VisualStyle),
        QUILL_ROW_FN(String, ImageStyleName, S.FNextImageStyleName, S.FImageStyleName = std::get<QString>(V),
                     E.IconSet, {.After = TAfterRow::StyleNames}),
        QUILL_ROW(Integer, ReadTimeOut, FConfig.HTTP_cfg.ReadTimeOut, 3000),
        QUILL_ROW(Boolean, SendReferer, FConfig.HTTP_cfg.SendReferer, false),
        QUILL_ROW(String, AcceptLanguage, FConfig.HTTP_cfg.AcceptLanguage, E.AcceptLanguage),
        QUILL_ROW(Boolean, DoNotTrack, FConfig.HTTP_cfg.DoNotTrack, true),
        QUILL_ROW(Boolean, AllowCookies, FConfig.HTTP_cfg.AllowCookies, true),
        QUILL_ROW(Boolean, Allow3rdPtyCookies, FConfig.HTTP_cfg.Allow3rdPtyCookies, false),
        QUILL_ROW(String, UserAgent, FConfig.HTTP_cfg.UserAgent, E.OwnUserAgent),
        QUILL_ROW(Integer, UserAgentIdx, FConfig.HTTP_cfg.UserAgentIdx, 0, kClamp01),
        QUILL_ROW(Integer, MaxCookieLifetime, FConfig.HTTP_cfg.MaxCookieLifetime, 30,
                  {.Rule = TLoadRule::Reject, .Lo = 0, .Hi = INT_MAX}),
        QUILL_ROW(Boolean, Proxy_UseSettings, FConfig.ProxyConfig.UseProxySettings, false),
        QUILL_ROW(Boolean, Proxy_BasicAuth, FConfig.ProxyConfig.HTTP_BasicAuth, false),
        QUILL_ROW(String, Proxy_Server, FConfig.ProxyConfig.Server, QString()),
        QUILL_ROW(String, Proxy_Username, FConfig.ProxyConfig.Username, QString()),
        QUILL_ROW(String, Proxy_Password, FConfig.ProxyConfig.Password, QString(), kSecret),
        QUILL_ROW(Integer, Proxy_Port, FConfig.ProxyConfig.Port, 0, {.Rule = TLoadRule::Reject, .Lo = 0, .Hi = 65535}),
        QUILL_ROW(Integer, Proxy_Type, FConfig.ProxyConfig.FTP_ProxyType, 0,
                  {.Rule = TLoadRule::Reject, .Lo = 0, .Hi = 6}),
        QUILL_ROW(String, DefaultFont, FDefaultFont, QStringLiteral("Times New Roman")),
        QUILL_ROW(String, DefaultViewerFont, FDefaultViewerFont, QStringLiteral("Arial")),
        QUILL_ROW(String, SerifFamilyFont, FSerifFamilyFont, QStringLiteral("Times New Roman")),
        QUILL_ROW(String, SansserifFamilyFont, FSansserifFamilyFont, QStringLiteral("Arial")),
        QUILL_ROW(String, CursiveFamilyFont, FCursiveFamilyFont, QStringLiteral("Times New Roman")),
        QUILL_ROW(String, FantasyFamilyFont, FFantasyFamilyFont, QStringLiteral("Terminal")),
        QUILL_ROW(String, MonospaceFamilyFont, FMonospaceFamilyFont, QStringLiteral("Courier New")),
        QUILL_ROW(String, ShelldlgFont, FShelldlgFont, QStringLiteral("Microsoft Sans Serif")),
        QUILL_ROW(String, Shelldlg2Font, FShelldlg2Font, QStringLiteral("Tahoma")),
        QUILL_ROW(String, SimbolFont, FSimbolFont, QStringLiteral("Marlett")),
        QUILL_ROW(Integer, ConnectionsPerHost, FConnectionsPerHost, 5),
        QUILL_ROW(Integer, MaxResourceTasks, FMaxResourceTasks, E.Processors * 3 / 2),
        QUILL_ROW(Integer, MinimumFontHeight, FMinimumFontHeight, 9, {.Rule = TLoadRule::Reject, .Lo = 7, .Hi = 20}),
        QUILL_ROW(Integer, MaxDatabaseSize, FMaxDatabaseSize, kMaxDatabaseSizeDefault,
                  {.Rule = TLoadRule::MaxDatabaseSize}),
        QUILL_ROW(Boolean, UseMinimumFontHeight, FUseMinimumFontHeight, false),
        QUILL_ROW(String, HomePage, FHomePage, E.HomePage),
        QUILL_ROW(Boolean, UseGDIPlus, FUseGDIPlus, true),
        QUILL_ROW(Boolean, PrintBackground, FPrintBackground, true),
        QUILL_ROW(Boolean, UseCustomPPI, FUseCustomPPI, false),
        QUILL_ROW(Integer, CustomPPI, FCustomPPI, 96),
        QUILL_ROW(Boolean, RefreshDocs, FRefreshDocs, true),
        QUILL_ROW(Boolean, ClosePageOnNewTab, FClosePageOnNewTab, false),
        QUILL_ROW(Integer, UILangID, FConfig.UILangID, INT_MIN),
        QUILL_ROW(Integer, LeftPrinterMargin, FPrinterMargins.Left, 50),
        QUILL_ROW(Integer, TopPrinterMargin, FPrinterMargins.Top, 50),
        QUILL_ROW(Integer, RightPrinterMargin, FPrinterMargins.Right, 50),
        QUILL_ROW(Integer, BottomPrinterMargin, FPrinterMargins.Bottom, 50),
        QUILL_ROW(Integer, LeftDocMargin, FDocumentMargins.Left, 0),
        QUILL_ROW(Integer, TopDocMargin, FDocumentMargins.Top, 0),
        QUILL_ROW(Integer, RightDocMargin, FDocumentMargins.Right, 0),
        QUILL_ROW(Integer, BottomDocMargin, FDocumentMargins.Bottom, 0),
        QUILL_ROW(Integer, PrinterTitle, FPrinterTitle, 1),
        QUILL_ROW(Integer, PrinterTime, FPrinterTime, 3),
        QUILL_ROW(Integer, PrinterPageNumber, FPrinterPageNumber, 5),
        QUILL_ROW(String, SpellCheckLang, FSpellCheckLang, E.DicLanguage),
        QUILL_ROW(Boolean, MustCheckSpelling, FMustCheckSpelling, true),
        QUILL_ROW(Integer, MultimediaAudioViewer, FMultimediaAudioViewer, 7),
        QUILL_ROW(Integer, MultimediaVideoRenderer, FMultimediaVideoRenderer, 0),
        QUILL_ROW(Integer, EmailArrangement, FEmailPanelArrangement, 0),
        QUILL_ROW(Integer, EmailReplyOptions, FEmailReplyOptions, 0),
        QUILL_ROW(Integer, EmailForwardOptions, FEmailForwardOptions, 0),
        QUILL_ROW(Integer, EmailAccountsWidth, FEmailAccountsWidth, E.Scale(300)),
        QUILL_ROW(Integer, EmailEnumeratorWidth, FEmailEnumeratorWidth, E.Scale(300), kListFloor),
        QUILL_ROW(Integer, EmailEnumeratorHeight, FEmailEnumeratorHeight, E.Scale(200), kListFloor),
        QUILL_ROW(Integer, EmailEnumeratorDateWidth, FEmailEnumeratorDateWidth, E.Scale(75)),
        QUILL_ROW(Integer, NNTPArrangement, FNNTPPanelArrangement, 0),
        QUILL_ROW(Integer, NNTPReplyOptions, FNNTPReplyOptions, 0),
        QUILL_ROW(Integer, NNTPNewsgroupsWidth, FNNTPNewsgroupsWidth, E.Scale(300)),
        QUILL_ROW(Integer, NNTPEnumeratorWidth, FNNTPEnumeratorWidth, E.Scale(300), kListFloor),
        QUILL_ROW(Integer, NNTPEnumeratorHeight, FNNTPEnumeratorHeight, E.Scale(200), kListFloor),
        QUILL_ROW(Integer, NNTPEnumeratorDateWidth, FNNTPEnumeratorDateWidth, E.Scale(75)),
        QUILL_ROW(Boolean, NNTPDeleteUnsubscribedArts, FNNTPConfig.DelUnsubsArts, true),
        QUILL_ROW(Integer, NNTPDeleteOldArticles, FNNTPConfig.DelOldArticles, 5),
        QUILL_ROW(Integer, FeedPanelArrangement, FFeedPanelArrangement, 0),
        QUILL_ROW(Integer, FeedSelectorWidth, FFeedSelectorWidth, E.Scale(300)),
        QUILL_ROW(Integer, FeedEnumeratorWidth, FFeedEnumeratorWidth, E.Scale(300), kListFloor),
        QUILL_ROW(Integer, FeedEnumeratorHeight, FFeedEnumeratorHeight, E.Scale(200), kListFloor),
        QUILL_ROW(Integer, FeedEnumeratorDateWidth, FFeedEnumeratorDateWidth, E.Scale(75)),
        QUILL_ROW(Integer, FeedAutoDelete, FFeedConfig.AutoDelete, 7),
        QUILL_ROW(String, TelnetFontName, FTelnetFontName, QStringLiteral("Terminal")),
        QUILL_ROW(Integer, TelnetFontSize, FTelnetFontSize, 12),
        QUILL_ROW(Integer, TelnetFontStyle, FTelnetFontStyle, 0),
        QUILL_ROW(Integer, TelnetFontColor, FTelnetFontColor, 0),
        QUILL_ROW(Integer, TelnetBackgroundColor, FTelnetBackgroundColor, kWhite),
        QUILL_ROW(Integer, TelnetCacheSize, FTelnetCacheSize, 120),
        QUILL_ROW(String, IRCNickFontName, IRCConfig.Nickname.FontName, QStringLiteral("Tahoma")),
        QUILL_ROW(Integer, IRCNickFontSize, IRCConfig.Nickname.FontSize, 9),
        QUILL_ROW(Integer, IRCNickFontStyle, IRCConfig.Nickname.FontStyle, 0),
        QUILL_ROW(Integer, IRCNickColor, IRCConfig.Nickname.Color, 0),
        QUILL_ROW(String, IRCCommentFontName, IRCConfig.Comment.FontName, QStringLiteral("Tahoma")),
        QUILL_ROW(Integer, IRCCommentFontSize, IRCConfig.Comment.FontSize, 9),
        QUILL_ROW(Integer, IRCCommentFontStyle, IRCConfig.Comment.FontStyle, 0),
        QUILL_ROW(Integer, IRCCommentColor, IRCConfig.Comment.Color, kGrey),
        QUILL_ROW(String, IRCTextFontName, IRCConfig.OtherText.FontName, QStringLiteral("Tahoma")),
        QUILL_ROW(Integer, IRCTextFontSize, IRCConfig.OtherText.FontSize, 9),
        QUILL_ROW(Integer, IRCTextFontStyle, IRCConfig.OtherText.FontStyle, 2),
        QUILL_ROW(Integer, IRCTextColor, IRCConfig.OtherText.Color, kSilver),
        QUILL_ROW(Integer, IRCBkgColor, IRCConfig.BkgColor, kWhite),
        QUILL_ROW(Boolean, IRCAddLine, IRCConfig.AddLine, false),
        QUILL_ROW(String, IRCAwayMessage, IRCConfig.AwayMessage, E.AwayMessage),
        QUILL_ROW(Integer, AutomaticCacheClearInterval, FAutomaticCacheClearInterval, 0),
        QUILL_ROW(DateTime, AutomaticCacheClearDate, FAutomaticCacheClearDate, 0),
        QUILL_ROW(Integer, TabPosition, FTabPosition, 1),
        QUILL_ROW(Integer, TabHeight, FTabHeight, E.Scale(28)),
        QUILL_ROW(Integer, TabWidth, FTabWidth, E.Scale(180)),
        QUILL_ROW(Integer, WindowState, FWindowState, 0),
        QUILL_ROW(Integer, WindowLeft, FWindowRect.Left, qRound(E.ScreenWidth * 0.1)),
        QUILL_ROW(Integer, WindowTop, FWindowRect.Top, qRound(E.ScreenHeight * 0.1)),
        QUILL_ROW_FN(Integer, WindowWidth, S.FWindowRect.Right - S.FWindowRect.Left + 1,
                     S.FWindowRect.Right = S.FWindowRect.Left + std::get<qint32>(V) - 1,
                     qRound(E.ScreenWidth * 0.8) + 1, {.Rule = TLoadRule::WindowWidth}),
        QUILL_ROW_FN(Integer, WindowHeight, S.FWindowRect.Bottom - S.FWindowRect.Top + 1,
                     S.FWindowRect.Bottom = S.FWindowRect.Top + std::get<qint32>(V) - 1,
                     qRound(E.ScreenHeight * 0.8) + 1, {.Rule = TLoadRule::WindowHeight}),
        QUILL_ROW(Integer, SearchBoxWidth, FSearchBoxWidth, 250),
        QUILL_ROW(Integer, DefaultSearchEngine, FDefaultSearchEngine, 0),
        QUILL_ROW(Integer, DefaultWebBrowserEngine, FDefaultWebBrowserEngine, 2,
                  {.Rule = TLoadRule::DefaultWebBrowserEngine}),
        QUILL_ROW(Boolean, UsePhishTank, FUsePhishTank, true),
        QUILL_ROW(String, EDMExecutable, FEDMExecutable, QString()),
        QUILL_ROW(String, EDMParameters, FEDMParameters, QStringLiteral("%s")),
        QUILL_ROW(Boolean, UseEDM, FUseEDM, false),
        QUILL_ROW(Integer, FTPLayout, FFTPLayout, 0),
        QUILL_ROW(Boolean, AskCloseSeveralTabs, FAskCloseSeveralTabs, true),
        QUILL_ROW(Boolean, UseGestures, FUseGestures, false),
        QUILL_ROW(Integer, GestureKey, FGestureKey, 0),
        QUILL_ROW(Integer, GestureSensitivity, FGestureSensitivity, 80),
        QUILL_GESTURE(1),
        QUILL_GESTURE(2),
        QUILL_GESTURE(3),
        QUILL_GESTURE(4),
        QUILL_GESTURE(5),
        QUILL_GESTURE(6),
        QUILL_GESTURE(7),
        QUILL_GESTURE(8),
        QUILL_GESTURE(9),
        QUILL_GESTURE(10),
        QUILL_GESTURE(11),
        QUILL_GESTURE(12),
        QUILL_GESTURE(13),
        QUILL_GESTURE(14),
        QUILL_GESTURE(15),
        QUILL_GESTURE(16),
        QUILL_GESTURE(17),
        QUILL_GESTURE(18),
        QUILL_GESTURE(19),
        QUILL_GESTURE(20),
        QUILL_GESTURE(21),
        QUILL_GESTURE(22),
        QUILL_GESTURE(23),
        QUILL_GESTURE(24),
        QUILL_GESTURE(25),
        QUILL_GESTURE(26),
        QUILL_GESTURE(27),
        QUILL_GESTURE(28),
        QUILL_GESTURE(29),
        QUILL_GESTURE(30),
        QUILL_GESTURE(31),
        QUILL_GESTURE(32),
        QUILL_GESTURE(33),
        QUILL_GESTURE(34),
        QUILL_ROW(Boolean, ShowBack, FShowBack, true),
        QUILL_ROW(Boolean, ShowForward, FShowForward, true),
        QUILL_ROW(Boolean, ShowReload, FShowReload, true),
        QUILL_ROW(Boolean, ShowHome, FShowHome, true),
        QUILL_ROW(Boolean, ShowDownloads, FShowDownloads, true),
        QUILL_ROW(Boolean, ShowSearch, FShowSearch, true),
        QUILL_ROW(Boolean, HQImageViewer, FHQImageViewer, true),
        QUILL_ROW(Integer, BrowserStartupTask, FBrowserStartupTask, 0),
        QUILL_ROW(Boolean, UseSearchSuggestionService, FUseSearchSuggestionService, true),
        QUILL_ROW(Boolean, DockedBookmarks, FDockedBookmarks, false),
        QUILL_ROW(Integer, DockedBookmarksWidth, FDockedBookmarksWidth, 0),
        QUILL_ROW(Boolean, VisibleWebBookmarks, FVisibleWebBookmarks, false),
        QUILL_ROW(Integer, BookmarkAnimSpeed, FBookmarkAnimSpeed, 4),
        QUILL_ROW(Integer, BookmarkAutoNavSpeed, FBookmarkAutoNavSpeed, 2),
        QUILL_ROW(Integer, PopUpBlocker, FPopUpBlocker, 2),
        QUILL_ROW(Boolean, PopUpsAsTabs, FPopUpsAsTabs, false),
        QUILL_ROW(Integer, OpenBrowserLinksAsTabs, FOpenLinksAsTabs, 0),
        QUILL_ROW(Boolean, CEFOpenNewInstanceInTab, FOpenNewInstanceInTab, false),
        QUILL_ROW(Integer, AdBlockerType, FAdBlockerType, 0),
        QUILL_ROW(Boolean, Block3rdPartyCookies, FBlock3rdPartyCookies, false),
        QUILL_ROW(Integer, NewBrowserTab, FNewBrowserTab, 0),
        QUILL_ROW(Integer, SpeedDialCols, FSpeedDialCols, 4),
        QUILL_ROW(Integer, SpeedDialRows, FSpeedDialRows, 3),
        QUILL_ROW(Integer, SpeedDialItemColor, FSpeedDialItemColor, kSilver),
        QUILL_ROW(Integer, SpeedDialItemAlfa, FSpeedDialItemAlfa, 120),
        QUILL_ROW(Integer, SpeedDialItemSize, FSpeedDialItemSize, 1),
        QUILL_ROW(Boolean, SpeedDialItemShowFavIcon, FSpeedDialItemShowFavIcon, true),
        QUILL_ROW(Integer, SpeedDialImgQuality, FSpeedDialImgQuality, 1),
        QUILL_ROW(Integer, SpeedDialBkgType, FSpeedDialBkgType, 0),
        QUILL_ROW(Integer, SpeedDialBkgColor, FSpeedDialBkgColor, kSilver),
        QUILL_ROW(String, SpeedDialBkgImage, FSpeedDialBkgImage, QString()),
        QUILL_ROW(Boolean, SpeedDialBkgStretch, FSpeedDialBkgStretch, false),
        QUILL_ROW(Boolean, SpeedDialBkgProportional, FSpeedDialBkgProportional, false),
        QUILL_ROW(Boolean, SpeedDialBkgCenter, FSpeedDialBkgCenter, false),
        QUILL_ROW(DateTime, LastVersionCheck, FLastVersionCheck, 0),
        QUILL_ROW(DateTime, LastPhishTankUpdate, FLastPhishTankUpdate, 0),
        QUILL_ROW(DateTime, LastSafeBrowsingUpdate, FLastSafeBrowsingUpdate, 0),
        QUILL_ROW(DateTime, LastSafeBrowsingMalwareChecksum, FLastSafeBrowsingMalwareChecksum, 0),
        QUILL_ROW(DateTime, LastSafeBrowsingSocEngChecksum, FLastSafeBrowsingSocEngChecksum, 0),
        QUILL_ROW(String, MalwareListState, FMalwareListState, QString()),
        QUILL_ROW(String, SocEngListState, FSocEngListState, QString()),
        QUILL_ROW(DateTime, LastTLDCheck, FLastTLDCheck, 0),
        QUILL_ROW(DateTime, LastCRLCheck, FLastCRLCheck, 0),
        QUILL_ROW(Boolean, SkipInstallFiltersWarning, FSkipInstallFiltersWarning, false),
        QUILL_ROW(Boolean, SkipImportBookmarksWarning, FSkipImportBookmarksWarning, false),
        QUILL_ROW(Boolean, UseDynamicUA, FUseDynamicUA, true),
        QUILL_ROW(Integer, CEFUserAgentIdx, FCEFWebBrowserCfg.UserAgentIdx, 2, {.Rule = TLoadRule::CEFUserAgentIdx}),
        QUILL_ROW(String, CEFUserAgent, FCEFWebBrowserCfg.UserAgent, E.ChromeUserAgent,
                  {.Rule = TLoadRule::CEFUserAgent}),
        QUILL_ROW(Boolean, CEFDoNotTrack, FCEFWebBrowserCfg.DoNotTrack, true),
        QUILL_ROW(Boolean, CEFSendReferrer, FCEFWebBrowserCfg.SendReferrer, true),
        QUILL_ROW(Boolean, CEFHyperlinkAuditing, FCEFWebBrowserCfg.HyperlinkAuditing, false),
        QUILL_ROW(String, CEFstandard_font_family, FCEFWebBrowserCfg.standard_font_family, QString()),
        QUILL_ROW(String, CEFfixed_font_family, FCEFWebBrowserCfg.fixed_font_family, QString()),
        QUILL_ROW(String, CEFserif_font_family, FCEFWebBrowserCfg.serif_font_family, QString()),
        QUILL_ROW(String, CEFsans_serif_font_family, FCEFWebBrowserCfg.sans_serif_font_family, QString()),
        QUILL_ROW(String, CEFcursive_font_family, FCEFWebBrowserCfg.cursive_font_family, QString()),
        QUILL_ROW(String, CEFfantasy_font_family, FCEFWebBrowserCfg.fantasy_font_family, QString()),
        QUILL_ROW(Integer, CEFdefault_font_size, FCEFWebBrowserCfg.default_font_size, 0),
        QUILL_ROW(Integer, CEFdefault_fixed_font_size, FCEFWebBrowserCfg.default_fixed_font_size, 0),
        QUILL_ROW(Integer, CEFminimum_font_size, FCEFWebBrowserCfg.minimum_font_size, 0),
        QUILL_ROW(Integer, CEFminimum_logical_font_size, FCEFWebBrowserCfg.minimum_logical_font_size, 0),
        QUILL_ROW(Integer, CEFdefault_encoding, FCEFWebBrowserCfg.default_encoding, 0),
        QUILL_ROW(Integer, CEFremote_fonts, FCEFWebBrowserCfg.remote_fonts, 0, kClamp02),
        QUILL_ROW(Integer, CEFjavascript, FCEFWebBrowserCfg.javascript, 0, kClamp02),
        QUILL_ROW(Integer, CEFwebgl, FCEFWebBrowserCfg.webgl, 0, kClamp02),
        QUILL_ROW(Integer, CEFImageLoading, FCEFWebBrowserCfg.ImageLoading, 0, kClamp02),
        QUILL_ROW(String, CEFaccept_language_list, FCEFWebBrowserCfg.accept_language_list, E.AcceptLanguage),
        QUILL_ROW(Integer, CEFpage_size, FCEFWebBrowserCfg.page_size, 0),
        QUILL_ROW(Integer, CEFmargin_top, FCEFWebBrowserCfg.margin_top, 0),
        QUILL_ROW(Integer, CEFmargin_right, FCEFWebBrowserCfg.margin_right, 0),
        QUILL_ROW(Integer, CEFmargin_bottom, FCEFWebBrowserCfg.margin_bottom, 0),
        QUILL_ROW(Integer, CEFmargin_left, FCEFWebBrowserCfg.margin_left, 0),
        QUILL_ROW(Integer, CEFmargin_type, FCEFWebBrowserCfg.margin_type, 0, kClamp03),
        QUILL_ROW(Integer, CEFscale_factor, FCEFWebBrowserCfg.scale_factor, 100),
        QUILL_ROW(Boolean, CEFheader_footer_enabled, FCEFWebBrowserCfg.header_footer_enabled, false),
        QUILL_ROW(Boolean, CEFlandscape, FCEFWebBrowserCfg.landscape, false),
        QUILL_ROW(Boolean, CEFbackgrounds_enabled, FCEFWebBrowserCfg.backgrounds_enabled, false),
        QUILL_ROW(Boolean, CEFDeleteCache, FCEFWebBrowserCfg.DeleteCache, false),
        QUILL_ROW(Boolean, CEFDeleteCookies, FCEFWebBrowserCfg.DeleteCookies, false),
        QUILL_ROW(Boolean, CEFSitePerProcess, FCEFWebBrowserCfg.SitePerProcess, false),
        QUILL_ROW(Boolean, CEFReadingFromCanvas, FCEFWebBrowserCfg.ReadingFromHTML5Canvas, true),
        QUILL_ROW(Boolean, CEFNetworkPrediction, FCEFWebBrowserCfg.NetworkPrediction, true),
        QUILL_ROW(Boolean, CEFQuicAllowed, FCEFWebBrowserCfg.QuicAllowed, true),
        QUILL_ROW(DateTime, CEFLastDeleteCache, FCEFWebBrowserCfg.LastDeleteCache, 0),
        QUILL_ROW(DateTime, CEFLastDeleteCookies, FCEFWebBrowserCfg.LastDeleteCookies, 0),
        QUILL_ROW(Integer, CEFProxyType, FCEFWebBrowserCfg.ProxyType, 2),
        QUILL_ROW(Integer, CEFProxyScheme, FCEFWebBrowserCfg.ProxyScheme, 0),
        QUILL_ROW(Integer, CEFProxyPort, FCEFWebBrowserCfg.ProxyPort, 80),
        QUILL_ROW(String, CEFProxyServer, FCEFWebBrowserCfg.ProxyServer, QString()),
        QUILL_ROW(String, CEFProxyUsername, FCEFWebBrowserCfg.ProxyUsername, QString()),
        QUILL_ROW(String, CEFProxyPassword, FCEFWebBrowserCfg.ProxyPassword, QString(), kSecret),
        QUILL_ROW(Integer, CEFDeleteCacheFreq, FCEFWebBrowserCfg.DeleteCacheFreq, 0),
        QUILL_ROW(Integer, CEFFilterCookies, FCEFWebBrowserCfg.FilterCookies, 0),
        QUILL_ROW(Boolean, CEFBlockUnknownProtocols, FCEFWebBrowserCfg.BlockUnknownProtocols, false),
        QUILL_ROW(Boolean, CEFEnableMediaStream, FCEFWebBrowserCfg.EnableMediaStreaming, true),
        QUILL_ROW(Boolean, CEFUseFakeUIForMediaStream, FCEFWebBrowserCfg.UseFakeUIForMediaStream, false),
        QUILL_ROW(Boolean, CEFEnableGPU, FCEFWebBrowserCfg.EnableGPU, true),
        QUILL_ROW(Integer, CEFSmoothScrolling, FCEFWebBrowserCfg.SmoothScrolling, 0),
        QUILL_ROW(Boolean, CEFSpellChecking, FCEFWebBrowserCfg.SpellChecking, true),
        QUILL_ROW(String, CEFSpellCheckerDicts, FCEFWebBrowserCfg.SpellCheckerDicts, E.SpellCheckerDicts),
        QUILL_ROW(Integer, CEFWebRTCIPHandlingPolicy, FCEFWebBrowserCfg.WebRTCIPHandlingPolicy, 0),
        QUILL_ROW(Integer, CEFWebRTCMultipleRoutes, FCEFWebBrowserCfg.WebRTCMultipleRoutes, 0),
        QUILL_ROW(Integer, CEFWebRTCNonproxiedUDP, FCEFWebBrowserCfg.WebRTCNonproxiedUDP, 0),
        QUILL_ROW(Integer, CEFAutoplayPolicy, FCEFWebBrowserCfg.AutoplayPolicy, 0),
        QUILL_ROW(Integer, CEFAutofill, FCEFWebBrowserCfg.Autofill, 2),
        QUILL_ROW(Boolean, CEFIgnoreAutocompleteOFF, FCEFWebBrowserCfg.IgnoreAutocompleteOFF, true),
        QUILL_ROW(Integer, CEFSearchBarLayout, FCEFWebBrowserCfg.SearchBarLayout, 1),
        QUILL_ROW(Boolean, CEFDarkMode, FCEFWebBrowserCfg.DarkMode, false),
        QUILL_ROW(Boolean, CEFLazyImageLoading, FCEFWebBrowserCfg.LazyImageLoading, false),
        QUILL_ROW(Boolean, CEFGPURasterizer, FCEFWebBrowserCfg.GPURasterizer, false),
        QUILL_ROW(Boolean, CEFParallelDownloading, FCEFWebBrowserCfg.ParallelDownloading, false),
        QUILL_ROW(Boolean, CEFOverlayScrollBars, FCEFWebBrowserCfg.OverlayScrollBars, false),
        QUILL_ROW(Integer, CEFRenderProcErrorAction, FCEFWebBrowserCfg.RenderProcErrorAction,
                  static_cast<int>(TBrowserErrorAction::beShowWarning)),
        QUILL_ROW(Integer, CEFJSUncaughtExceptionAction, FCEFWebBrowserCfg.JSUncaughtExceptionAction,
                  static_cast<int>(TBrowserErrorAction::beIgnore)),
        QUILL_ROW(Boolean, CEFChromeRuntime, FCEFWebBrowserCfg.ChromeRuntime, false),
        QUILL_ROW(String, WV2OrigUserAgent, FWV2WebBrowserCfg.OrigUserAgent, QString()),
        QUILL_ROW(Integer, WV2JavaScript, FWV2WebBrowserCfg.JavaScript, 0, kClamp02),
        QUILL_ROW(Integer, WV2AutoplayPolicy, FWV2WebBrowserCfg.AutoplayPolicy, 0),
        QUILL_ROW(Boolean, WV2EnableGPU, FWV2WebBrowserCfg.EnableGPU, true),
        QUILL_ROW(Boolean, WV2SmartScreenProtectionEnabled, FWV2WebBrowserCfg.SmartScreenProtection, true),
        QUILL_ROW(Boolean, WV2DarkMode, FWV2WebBrowserCfg.DarkMode, false),
        QUILL_ROW(Boolean, WV2GPURasterizer, FWV2WebBrowserCfg.GPURasterizer, false),
        QUILL_ROW(Boolean, WV2LazyImageLoading, FWV2WebBrowserCfg.LazyImageLoading, false),
        QUILL_ROW(Boolean, WV2OverlayScrollBars, FWV2WebBrowserCfg.OverlayScrollBars, false),
        QUILL_ROW(Integer, WV2ProxyType, FWV2WebBrowserCfg.ProxyType, 2, kClamp03),
        QUILL_ROW(Integer, WV2ProxyPort, FWV2WebBrowserCfg.ProxyPort, 80),
        QUILL_ROW(Integer, WV2ProxyScheme, FWV2WebBrowserCfg.ProxyScheme, 0, kClamp03),
        QUILL_ROW(String, WV2ProxyServer, FWV2WebBrowserCfg.ProxyServer, QString()),
        QUILL_ROW(Integer, WV2UserAgentIdx, FWV2WebBrowserCfg.UserAgentIdx, 5, {.Rule = TLoadRule::WV2UserAgentIdx}),
        QUILL_ROW(String, WV2UserAgent, FWV2WebBrowserCfg.UserAgent, E.EdgeUserAgent,
                  {.Rule = TLoadRule::WV2UserAgent}),
        QUILL_ROW(Boolean, WV2LoginInfoAutoFill, FWV2WebBrowserCfg.LoginInfoAutoFill, true),
        QUILL_ROW(Boolean, WV2GenericInfoAutoFill, FWV2WebBrowserCfg.GenericInfoAutoFill, true),
        QUILL_ROW(Integer, WV2margin_left, FWV2WebBrowserCfg.margin_left, 0),
        QUILL_ROW(Integer, WV2margin_top, FWV2WebBrowserCfg.margin_top, 0),
        QUILL_ROW(Integer, WV2margin_right, FWV2WebBrowserCfg.margin_right, 0),
        QUILL_ROW(Integer, WV2margin_bottom, FWV2WebBrowserCfg.margin_bottom, 0),
        QUILL_ROW(Boolean, WV2landscape, FWV2WebBrowserCfg.landscape, false),
        QUILL_ROW(Integer, WV2page_size, FWV2WebBrowserCfg.page_size, 0),
        QUILL_ROW(Boolean, WV2backgrounds_enabled, FWV2WebBrowserCfg.backgrounds_enabled, false),
        QUILL_ROW(Boolean, WV2header_footer_enabled, FWV2WebBrowserCfg.header_footer_enabled, false),
        QUILL_ROW(Boolean, WV2PrintSelectionOnly, FWV2WebBrowserCfg.print_selection, false),
        QUILL_ROW(Integer, WV2ScaleFactor, FWV2WebBrowserCfg.scale_factor, 100),
        QUILL_ROW(Integer, WV2DeleteCacheFreq, FWV2WebBrowserCfg.DeleteCacheFreq, 0),
        QUILL_ROW(Integer, WV2FilterCookies, FWV2WebBrowserCfg.FilterCookies, 0),
        QUILL_ROW(DateTime, WV2LastDeleteCache, FWV2WebBrowserCfg.LastDeleteCache, 0),
        QUILL_ROW(DateTime, WV2LastDeleteCookies, FWV2WebBrowserCfg.LastDeleteCookies, 0),
        QUILL_ROW(Integer, WV2ProcessFailedAction, FWV2WebBrowserCfg.ProcessFailedAction,
                  static_cast<int>(TBrowserErrorAction::beShowWarning)),
        QUILL_ROW(Integer, IEWBUserAgentIdx, FIEWebBrowserCfg.UserAgentIdx, 0, kClamp01),
        QUILL_ROW(String, IEWBUserAgent, FIEWebBrowserCfg.UserAgent, E.IEUserAgent),
        QUILL_ROW(Boolean, IEWBImpResp, FIEWebBrowserCfg.ImprovedResponsiveness, true),
        QUILL_ROW(Boolean, IEWBDoNotTrack, FIEWebBrowserCfg.DoNotTrack, true),
        QUILL_ROW(Boolean, IEWBUseProxy, FIEWebBrowserCfg.UseProxy, false),
        QUILL_ROW(Integer, IEWBProxyPort, FIEWebBrowserCfg.ProxyPort, 80),
        QUILL_ROW(String, IEWBProxyServer, FIEWebBrowserCfg.ProxyServer, QString()),
        QUILL_ROW(String, IEWBProxyUsername, FIEWebBrowserCfg.ProxyUsername, QString()),
        QUILL_ROW(String, IEWBProxyPassword, FIEWebBrowserCfg.ProxyPassword, QString(),
                  {.Secret = true, .After = TAfterRow::StartUpChoices}),
        QUILL_ROW(Integer, TorProxyScheme, FTorControllerCfg.ProxyScheme, 0),
        QUILL_ROW(Integer, TorProxyPort, FTorControllerCfg.ProxyPort, 80),
        QUILL_ROW(String, TorProxyServer, FTorControllerCfg.ProxyServer, QString()),
        QUILL_ROW(String, TorProxyUsername, FTorControllerCfg.ProxyUsername, QString()),
        QUILL_ROW(String, TorProxyPassword, FTorControllerCfg.ProxyPassword, QString(), kSecret),
        QUILL_ROW(String, TorBridges, FTorControllerCfg.Bridges, QString()),
        QUILL_ROW(String, TorAllowedPorts, FTorControllerCfg.AllowedPorts, QString()),
    };
  }
};

#undef QUILL_ROW
#undef QUILL_ROW_FN
#undef QUILL_GESTURE

int TSettingDefaults::Scale(int aValue) const {
  return static_cast<int>((static_cast<qint64>(aValue) * PixelsPerInch + 48) / 96);
}

const std::vector<TSettingRow>& SettingsCatalogue() {
  static const std::vector<TSettingRow> Rows = TDMSettingsCatalogue::Build();
  return Rows;
}


// The web settings dialog exchanges its forty-odd settings in one record, under
// the configuration lock for the whole exchange, so that it reads and stores one
// consistent set.
#include "service/manager/uDownloadManager.h"

void TDownloadManager::HTTP_GetConfigInfo(THTTPConfigInfo& aConfigInfo, QStringList& aContentTypes,
                                          QStringList& aActions) {
  const TCSGuard Guard(&ConfigCS);
  if (!Guard) return;
  THTTPConfigInfo& I = aConfigInfo;
  const THTTPConfig& Http = FConfig.HTTP_cfg;
  const THTTPProxyConfig& Proxy = FConfig.ProxyConfig;
  I.HomePage = FHomePage;
  I.DownloadsDir = FConfig.DownloadsDir;
  I.AskForDownloadDir = FConfig.AskForDownloadDir;
  I.ShowDownloadForm = FConfig.ShowDownloadForm;
  I.DoNotTrack = Http.DoNotTrack;
  I.AllowCookies = Http.AllowCookies;
  I.Allow3rdPtyCookies = Http.Allow3rdPtyCookies;
  I.SendReferer = Http.SendReferer;
  I.ReadTimeOut = Http.ReadTimeOut;
  I.ConnectionsPerHost = FConnectionsPerHost;
  I.UseProxySettings = Proxy.UseProxySettings;
  I.HTTP_BasicAuth = Proxy.HTTP_BasicAuth;
  I.Server = Proxy.Server;
  I.Username = Proxy.Username;
  I.Password = Proxy.Password;
  I.Port = Proxy.Port;
  I.FTP_ProxyType = Proxy.FTP_ProxyType;
  I.UseGDIPlus = FUseGDIPlus;
  I.PrintBackground = FPrintBackground;
  I.UseCustomPPI = FUseCustomPPI;
  I.CustomPPI = FCustomPPI;
  I.MaxDatabaseSize = static_cast<qint32>(FMaxDatabaseSize);
  I.MaxCookieLifetime = Http.MaxCookieLifetime;
  I.HistoryDepth = FConfig.HistoryDepth;
  I.DefaultFont = FDefaultFont;
  I.SerifFamilyFont = FSerifFamilyFont;
  I.SansserifFamilyFont = FSansserifFamilyFont;
  I.CursiveFamilyFont = FCursiveFamilyFont;
  I.FantasyFamilyFont = FFantasyFamilyFont;
  I.MonospaceFamilyFont = FMonospaceFamilyFont;
  I.ShelldlgFont = FShelldlgFont;
  I.Shelldlg2Font = FShelldlg2Font;
  I.SimbolFont = FSimbolFont;
  I.MinimumFontHeight = FMinimumFontHeight;
  I.UserAgentIdx = Http.UserAgentIdx;
  I.UserAgent = Http.UserAgent;
  I.PrinterMarginsLeft = FPrinterMargins.Left;
  I.PrinterMarginsTop = FPrinterMargins.Top;
  I.PrinterMarginsRight = FPrinterMargins.Right;
  I.PrinterMarginsBottom = FPrinterMargins.Bottom;
  I.PrinterTitle = FPrinterTitle;
  I.PrinterTime = FPrinterTime;
  I.PrinterPageNumber = FPrinterPageNumber;
  I.AcceptLanguage = Http.AcceptLanguage;
  // The content-type lock is taken inside the configuration lock only here, and
  // never the other way round.
  (void)CopyContentTypeActions(aContentTypes, aActions);
}

void TDownloadManager::HTTP_SetConfigInfo(const THTTPConfigInfo& aConfigInfo) {
  const TCSGuard Guard(&ConfigCS);
  if (!Guard) return;
  const THTTPConfigInfo& I = aConfigInfo;
  THTTPConfig& Http = FConfig.HTTP_cfg;
  THTTPProxyConfig& Proxy = FConfig.ProxyConfig;
  // The home page keeps its setter's rules: not while the program is starting.
  SetHomePage(I.HomePage);
  // The rest is stored as the dialog sends it; the next load of the stores applies
  // their range rules.
  FConfig.DownloadsDir = I.DownloadsDir;
  FConfig.AskForDownloadDir = I.AskForDownloadDir;
  FConfig.ShowDownloadForm = I.ShowDownloadForm;
  Http.DoNotTrack = I.DoNotTrack;
  Http.AllowCookies = I.AllowCookies;
  Http.Allow3rdPtyCookies = I.Allow3rdPtyCookies;
  Http.SendReferer = I.SendReferer;
  Http.ReadTimeOut = I.ReadTimeOut;
  FConnectionsPerHost = I.ConnectionsPerHost;
  Proxy.UseProxySettings = I.UseProxySettings;
  Proxy.HTTP_BasicAuth = I.HTTP_BasicAuth;
  Proxy.Server = I.Server;
  Proxy.Username = I.Username;
  Proxy.Password = I.Password;
  Proxy.Port = I.Port;
  Proxy.FTP_ProxyType = I.FTP_ProxyType;
  FUseGDIPlus = I.UseGDIPlus;
  FPrintBackground = I.PrintBackground;
  FUseCustomPPI = I.UseCustomPPI;
  FCustomPPI = I.CustomPPI;
  // Through its setter: a limit of 0 empties the cache.
  SetMaxDatabaseSize(static_cast<qint64>(I.MaxDatabaseSize));
  Http.MaxCookieLifetime = I.MaxCookieLifetime;
  FConfig.HistoryDepth = I.HistoryDepth;
  FDefaultFont = I.DefaultFont;
  FSerifFamilyFont = I.SerifFamilyFont;
  FSansserifFamilyFont = I.SansserifFamilyFont;
  FCursiveFamilyFont = I.CursiveFamilyFont;
  FFantasyFamilyFont = I.FantasyFamilyFont;
  FMonospaceFamilyFont = I.MonospaceFamilyFont;
  FShelldlgFont = I.ShelldlgFont;
  FShelldlg2Font = I.Shelldlg2Font;
  FSimbolFont = I.SimbolFont;
  FMinimumFontHeight = I.MinimumFontHeight;
  // Heights below 7 are too small to read: the engine then leaves fonts as they are.
  FUseMinimumFontHeight = I.MinimumFontHeight >= 7;
  Http.UserAgentIdx = I.UserAgentIdx;
  Http.UserAgent = I.UserAgent;
  FPrinterMargins.Left = I.PrinterMarginsLeft;
  FPrinterMargins.Top = I.PrinterMarginsTop;
  FPrinterMargins.Right = I.PrinterMarginsRight;
  FPrinterMargins.Bottom = I.PrinterMarginsBottom;
  FPrinterTitle = static_cast<quint8>(I.PrinterTitle);
  FPrinterTime = static_cast<quint8>(I.PrinterTime);
  FPrinterPageNumber = static_cast<quint8>(I.PrinterPageNumber);
  Http.AcceptLanguage = I.AcceptLanguage;
  // Saved at close also when nothing changed: the dialog was confirmed.
  FConfig.Modified = true;
}

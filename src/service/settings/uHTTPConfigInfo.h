#pragma once
// The settings the web settings dialog of the own engine edits, exchanged with
// the service object in one record so that the dialog sees and stores one
// consistent set. The settings each field stands for are named beside it.
#include <QString>
#include <QtGlobal>

struct THTTPConfigInfo {
  QString HomePage;
  // Neither exchange reads or fills it.
  QString InitialPage;
  QString DownloadsDir;
  bool AskForDownloadDir = false;
  bool ShowDownloadForm = false;
  bool DoNotTrack = false;
  bool AllowCookies = false;
  bool Allow3rdPtyCookies = false;
  bool SendReferer = false;
  qint32 ReadTimeOut = 0;
  qint32 ConnectionsPerHost = 0;
  bool UseProxySettings = false;  // Proxy_UseSettings
  bool HTTP_BasicAuth = false;    // Proxy_BasicAuth
  QString Server;                 // Proxy_Server
  QString Username;               // Proxy_Username
  QString Password;               // Proxy_Password
  qint32 Port = 0;                // Proxy_Port
  qint32 FTP_ProxyType = 0;       // Proxy_Type
  bool UseGDIPlus = false;
  bool PrintBackground = false;
  bool UseCustomPPI = false;
  qint32 CustomPPI = 0;
  // The low 32 bits of the 64-bit setting.
  qint32 MaxDatabaseSize = 0;
  qint32 MaxCookieLifetime = 0;
  qint32 HistoryDepth = 0;
  QString DefaultFont;
  QString SerifFamilyFont;
  QString SansserifFamilyFont;
  QString CursiveFamilyFont;
  QString FantasyFamilyFont;
  QString MonospaceFamilyFont;
  QString ShelldlgFont;
  QString Shelldlg2Font;
  QString SimbolFont;
  qint32 MinimumFontHeight = 0;
  qint32 UserAgentIdx = 0;
  QString UserAgent;
  qint32 PrinterMarginsLeft = 0;    // LeftPrinterMargin
  qint32 PrinterMarginsTop = 0;     // TopPrinterMargin
  qint32 PrinterMarginsRight = 0;   // RightPrinterMargin
  qint32 PrinterMarginsBottom = 0;  // BottomPrinterMargin
  // Byte settings, widened.
  qint32 PrinterTitle = 0;
  qint32 PrinterTime = 0;
  qint32 PrinterPageNumber = 0;
  QString AcceptLanguage;
};

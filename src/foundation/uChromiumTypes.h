#pragma once
// The plain data types of the Chromium binding that records lower down carry. The
// binding itself (a higher layer) uses these same declarations, so the records and
// the binding agree without the foundation depending on it.
#include <QString>
#include <QtGlobal>
#include <cstdint>

#include "foundation/uEngineSettingTypes.h"
#include "foundation/uRecordTypes.h"

// The proxy scheme a Chromium browser is given.
enum TCefProxyScheme : quint8 { psHTTP, psSOCKS4, psSOCKS5 };

// The engine's same-site mode of a cookie.
enum class TCefCookieSameSite : quint8 { Unspecified, NoRestriction, LaxMode, StrictMode };

// The kinds of script dialog a page can ask for.
enum class TCefJsDialogType : quint8 { Alert, Confirm, Prompt };

struct TCookie {
  QString name;
  QString value;
  QString domain;
  QString path;
  TDateTime creation = 0;
  TDateTime last_access = 0;
  TDateTime expires = 0;
  bool secure = false;
  bool httponly = false;
  bool has_expires = false;
  TCefCookieSameSite same_site = TCefCookieSameSite::Unspecified;
  int priority = 0;
};

// Callbacks through which the engine lets a waiting request go on or be cancelled:
// a certificate error, a script dialog, an authentication request. The binding
// defines the first two; records only hold them.
class ICefCallback;
class ICefJsDialogCallback;

// The engine's authentication callback as the login queue calls it: once, with
// the credentials or to cancel; the holder then drops its reference. The
// binding implements it over the runtime's callback.
class ICefAuthCallback {
 public:
  virtual ~ICefAuthCallback() = default;
  virtual void Cont(const QString& aUsername, const QString& aPassword) = 0;
  virtual void Cancel() = 0;
};

// The engine's callback of one download that runs: its holder (the download list)
// cancels, pauses or resumes it, from any thread, and drops it once the download
// completed. The binding implements it over the runtime's callback.
class ICefDownloadItemCallback {
 public:
  virtual ~ICefDownloadItemCallback() = default;
  virtual void Cancel() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

// The kind of a request a Chromium browser asks about, in the runtime's numbering;
// the ad blocker tells images and media from the rest.
// Scoped, so that the runtime's own C enumeration of the same names can stand
// beside it; the binding converts the runtime's value by number.
enum class TCefResourceType : int { RT_IMAGE = 4, RT_MEDIA = 8 };

// What the service object writes into a Chromium browser component from the
// user's settings, and the binding passes on to the runtime.
enum class TCefNetworkPredictionOptions : std::uint8_t {
  CEF_NETWORK_PREDICTION_ALWAYS = 0,
  CEF_NETWORK_PREDICTION_WIFI_ONLY = 1,
  CEF_NETWORK_PREDICTION_NEVER = 2,
};

// The component's proxy types.
constexpr int CEF_PROXYTYPE_DIRECT = 0;
constexpr int CEF_PROXYTYPE_FIXED_SERVERS = 3;

// What a page printed to PDF looks like; the selection-only flag is the
// printing code's own.
struct TCefPdfPrintSettings {
  int page_width = 0;  // micrometres
  int page_height = 0;
  int margin_top = 0;
  int margin_right = 0;
  int margin_bottom = 0;
  int margin_left = 0;
  TCefPdfPrintMarginType margin_type = TCefPdfPrintMarginType::PDF_PRINT_MARGIN_DEFAULT;
  bool header_footer_enabled = false;
  bool landscape = false;
  bool backgrounds_enabled = false;
  int scale_factor = 0;
};

struct TCefProxySettings {
  int ProxyType = CEF_PROXYTYPE_DIRECT;
  TCefProxyScheme ProxyScheme = psHTTP;
  QString ProxyServer;
  int ProxyPort = 0;
  QString ProxyUsername;
  QString ProxyPassword;
};

#pragma once
// The plain data types of the Chromium binding that records lower down carry. The
// binding itself (a higher layer) uses these same declarations, so the records and
// the binding agree without the foundation depending on it.
#include <QString>
#include <QtGlobal>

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
enum class TCefResourceType : int {};
constexpr TCefResourceType RT_IMAGE{4};
constexpr TCefResourceType RT_MEDIA{8};

#pragma once
// What the foundation needs to know of objects that live in higher layers: the
// global Chromium application object and the central service object behind the
// hidden main form. Each may be absent (before it is created, during shutdown, or in
// a process that never makes it). The layer that owns them installs one provider;
// until then every object counts as absent.
#include <QString>
#include <QtGlobal>
#include <optional>

struct TChromiumAppFacts {
  QString Locale;  // may be empty
  // Major part of the runtime version the object has read; 0 when none was read.
  quint32 VersionMajor = 0;
  // The runtime's four version numbers joined by ".".
  QString ChromeVersion;
};

class IRuntimeFacts {
 public:
  virtual ~IRuntimeFacts() = default;
  virtual std::optional<TChromiumAppFacts> ChromiumApp() const = 0;
  // The user agent the WebView2 runtime reported, as the central service object
  // recorded it (empty until recorded); nullopt when the application's main form
  // is not the hidden main form or its module has no service object.
  virtual std::optional<QString> WV2WBOrigUserAgent() const = 0;
};

// The installer keeps the provider alive until it installs another one or nullptr.
void SetRuntimeFacts(IRuntimeFacts* aFacts);
// nullptr when none is installed.
IRuntimeFacts* RuntimeFacts();

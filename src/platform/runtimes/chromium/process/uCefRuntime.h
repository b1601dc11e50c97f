#pragma once
// The runtime's life in the browser process: what cef_initialize was given and
// asked the program for, until cef_shutdown.
#include <QList>
#include <QPair>
#include <QString>

#include "platform/runtimes/chromium/capi/cef_app.h"
#include "platform/runtimes/chromium/capi/cef_records.h"

namespace cef {

// The settings record as cef_initialize copied it (its strings are views valid only
// during the call).
struct TRecordedSettings {
  size_t Size = 0;
  int NoSandbox = 0;
  QString BrowserSubprocessPath, FrameworkDirPath, MainBundlePath;
  int ChromeRuntime = 0, MultiThreadedMessageLoop = 0, ExternalMessagePump = 0;
  int WindowlessRenderingEnabled = 0, CommandLineArgsDisabled = 0;
  QString CachePath, RootCachePath, UserDataPath;
  int PersistSessionCookies = 0, PersistUserPreferences = 0;
  QString UserAgent, UserAgentProduct, Locale, LogFile;
  cef_log_severity_t LogSeverity{};
  QString JavascriptFlags, ResourcesDirPath, LocalesDirPath;
  int PackLoadingDisabled = 0, RemoteDebuggingPort = 0, UncaughtExceptionStackSize = 0;
  cef_color_t BackgroundColor = 0;
  QString AcceptLanguageList, CookieableSchemesList;
  int CookieableSchemesExcludeDefaults = 0;
};

[[nodiscard]] TRecordedSettings RecordSettings(const cef_settings_t& aSettings);
// Writes the record back into a C record whose strings the caller clears.
void FillSettings(const TRecordedSettings& aRecorded, cef_settings_t& aSettings);

// The settings of the running runtime (empty before cef_initialize).
[[nodiscard]] TRecordedSettings CurrentSettings();
// True between cef_initialize and the start of cef_shutdown.
[[nodiscard]] bool RuntimeRunning();

// The browser-process handler's changes to a child's command line (words, program
// first); the words as they are without a handler.
[[nodiscard]] QStringList AskBeforeChildProcessLaunch(const QStringList& aWords);

// Whether the program has installed a window resolver with a member set.
[[nodiscard]] bool WindowResolverInstalled();

// Lends the app a registrar and keeps the schemes it adds (name, option bits).
[[nodiscard]] QList<QPair<QString, int>> AskCustomSchemes(cef_app_t* aApp);

}  // namespace cef

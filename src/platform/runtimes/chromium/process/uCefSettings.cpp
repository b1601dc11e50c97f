// The settings record: copied field by field, as its strings are lent for the call only.
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/process/uCefRuntime.h"

namespace cef {

// Each string field and each plain field once, for both directions.
#define QUILL_CEF_SETTINGS_FIELDS(S, P)                                                                     \
  P(NoSandbox, no_sandbox) S(BrowserSubprocessPath, browser_subprocess_path)                                \
  S(FrameworkDirPath, framework_dir_path) S(MainBundlePath, main_bundle_path) P(ChromeRuntime, chrome_runtime) \
  P(MultiThreadedMessageLoop, multi_threaded_message_loop) P(ExternalMessagePump, external_message_pump)      \
  P(WindowlessRenderingEnabled, windowless_rendering_enabled)                                               \
  P(CommandLineArgsDisabled, command_line_args_disabled) S(CachePath, cache_path)                           \
  S(RootCachePath, root_cache_path) S(UserDataPath, user_data_path)                                         \
  P(PersistSessionCookies, persist_session_cookies) P(PersistUserPreferences, persist_user_preferences)     \
  S(UserAgent, user_agent) S(UserAgentProduct, user_agent_product) S(Locale, locale) S(LogFile, log_file)   \
  P(LogSeverity, log_severity) S(JavascriptFlags, javascript_flags) S(ResourcesDirPath, resources_dir_path) \
  S(LocalesDirPath, locales_dir_path) P(PackLoadingDisabled, pack_loading_disabled)                         \
  P(RemoteDebuggingPort, remote_debugging_port) P(UncaughtExceptionStackSize, uncaught_exception_stack_size) \
  P(BackgroundColor, background_color) S(AcceptLanguageList, accept_language_list)                          \
  S(CookieableSchemesList, cookieable_schemes_list)                                                         \
  P(CookieableSchemesExcludeDefaults, cookieable_schemes_exclude_defaults)

TRecordedSettings RecordSettings(const cef_settings_t& aSettings) {
  TRecordedSettings recorded;
  recorded.Size = aSettings.size;
#define QUILL_READ_S(ours, theirs) recorded.ours = ToQString(&aSettings.theirs);
#define QUILL_READ_P(ours, theirs) recorded.ours = aSettings.theirs;
  QUILL_CEF_SETTINGS_FIELDS(QUILL_READ_S, QUILL_READ_P)
#undef QUILL_READ_S
#undef QUILL_READ_P
  return recorded;
}

void FillSettings(const TRecordedSettings& aRecorded, cef_settings_t& aSettings) {
  aSettings.size = aRecorded.Size;
#define QUILL_WRITE_S(ours, theirs) AssignString(&aSettings.theirs, aRecorded.ours);
#define QUILL_WRITE_P(ours, theirs) aSettings.theirs = aRecorded.ours;
  QUILL_CEF_SETTINGS_FIELDS(QUILL_WRITE_S, QUILL_WRITE_P)
#undef QUILL_WRITE_S
#undef QUILL_WRITE_P
}

#undef QUILL_CEF_SETTINGS_FIELDS

}  // namespace cef

/*
 * Fills the callback tables of the app and its browser process handler, builds a settings record
 * and ties the runtime's life to a scope. TRuntimeScope passes the app to cef_initialize; the
 * runtime then calls back into the app for the command line, the schemes and the handler, and the
 * handler counts context starts and wakes WaitInitialized. The callbacks are lambdas without
 * captures, since they must convert to C function pointers, and find their object through
 * ObjectOf. App and handler have to outlive the runtime that holds references to them.
 */
#include "CefRuntimeTestApp.h"

#include <chrono>

#include "CefTestStrings.h"

TTestBrowserHandler::TTestBrowserHandler() {
  Struct.on_context_initialized = [](cef_browser_process_handler_t* aSelf) {
    auto* self = ObjectOf<TTestBrowserHandler>(aSelf);
    const std::lock_guard lock(self->Lock);
    // A count rather than a flag, so a test can also tell that the context did not start twice.
    ++self->Initialized;
    self->Changed.notify_all();
  };
  // Every child gets a switch of the handler's.
  Struct.on_before_child_process_launch = [](cef_browser_process_handler_t*, cef_command_line_t* aLine) {
    const QString name = "from-handler";
    const cef_string_t vname = View(name);
    aLine->append_switch(aLine, &vname);
    // The callback receives a reference to the command line and has to give it back.
    Release(aLine);
  };
}

// The condition is checked before the first wait, so a start that came earlier returns true at
// once. On a timeout the result is the condition's last value.
bool TTestBrowserHandler::WaitInitialized(int aMs) {
  std::unique_lock lock(Lock);
  // The system clock: the thread sanitizer of GCC 12 does not see steady-clock waits.
  return Changed.wait_until(lock, std::chrono::system_clock::now() + std::chrono::milliseconds(aMs),
                            [this] { return Initialized > 0; });
}

TTestApp::TTestApp() {
  Struct.on_before_command_line_processing = [](cef_app_t* aSelf, const cef_string_t* aType,
                                                cef_command_line_t* aLine) {
    auto* self = ObjectOf<TTestApp>(aSelf);
    self->RewriteOnUi = cef_currently_on(TID_UI) != 0;
    self->RewriteThread = ThisThreadId();
    // Unlike the two atomics above, this string has no guard: read it only after the callback has
    // finished.
    self->RewriteType = Text(*aType);
    // As the binding does: reset (the plain arguments go), then the switches it wants.
    aLine->reset(aLine);
    for (const auto& [name, value] : self->Switches) {
      const cef_string_t vname = View(name), vvalue = View(value);
      // A switch with an empty value is added bare. The default list thus becomes "--enable-quill
      // --lang=fr".
      if (value.isEmpty())
        aLine->append_switch(aLine, &vname);
      else
        aLine->append_switch_with_value(aLine, &vname, &vvalue);
    }
    Release(aLine);
  };
  Struct.on_register_custom_schemes = [](cef_app_t*, cef_scheme_registrar_t* aRegistrar) {
    const QString scheme = "quill";
    const cef_string_t vscheme = View(scheme);
    // The registrar is merely borrowed for the call, so unlike a command line it is not released.
    aRegistrar->add_custom_scheme(aRegistrar, &vscheme, CEF_SCHEME_OPTION_STANDARD);
  };
  Struct.get_browser_process_handler = [](cef_app_t* aSelf) {
    // The handler is a member of the app; Give adds the reference the runtime will later drop.
    return ObjectOf<TTestApp>(aSelf)->Handler.Give();
  };
}

TTestSettings::TTestSettings() {
  Texts = {"/opt/sub", "/opt/fw", "/opt/bundle", "/cache", "/root-cache", "/user-data", "Agent/1",
           "Product/2", "fr-FR", "/log.txt", "--js", "/res", "/locales", "fr,en", "ftp,gopher"};
  // Pairs with Texts by position, 15 entries each: index 3 puts "/cache" into cache_path. A new
  // string field needs its entry at the same place in both lists.
  cef_string_t* strings[] = {&Settings.browser_subprocess_path, &Settings.framework_dir_path,
                             &Settings.main_bundle_path, &Settings.cache_path, &Settings.root_cache_path,
                             &Settings.user_data_path, &Settings.user_agent, &Settings.user_agent_product,
                             &Settings.locale, &Settings.log_file, &Settings.javascript_flags,
                             &Settings.resources_dir_path, &Settings.locales_dir_path,
                             &Settings.accept_language_list, &Settings.cookieable_schemes_list};
  for (qsizetype i = 0; i < Texts.size(); ++i) *strings[i] = View(Texts[i]);
  // cef_initialize compares this with the size it knows and refuses a record that differs.
  Settings.size = sizeof(cef_settings_t);
  Settings.no_sandbox = 1;
  Settings.multi_threaded_message_loop = 1;
  Settings.persist_session_cookies = 1;
  Settings.log_severity = static_cast<cef_log_severity_t>(3);
  Settings.remote_debugging_port = 9229;
  Settings.uncaught_exception_stack_size = 10;
  Settings.background_color = 0xFF102030u;
  Settings.cookieable_schemes_exclude_defaults = 1;
  Settings.chrome_runtime = 1;
  Settings.external_message_pump = 1;
  Settings.windowless_rendering_enabled = 1;
  Settings.pack_loading_disabled = 1;
  Settings.persist_user_preferences = 1;
}

TRuntimeScope::TRuntimeScope(TTestApp& aApp) {
  TTestSettings settings;
  // Replaces the sample path "/opt/sub", so a real start does not name a child program that is
  // just test data.
  settings.Settings.browser_subprocess_path = cef_string_t{};
  const cef_main_args_t args{0, nullptr};
  FStarted = cef_initialize(&args, &settings.Settings, aApp.Give(), nullptr) == 1;
}

TRuntimeScope::~TRuntimeScope() { Shutdown(); }

void TRuntimeScope::Shutdown() {
  // Clearing FStarted makes this callable twice: after an explicit Shutdown the destructor does
  // nothing, and a start that failed is never shut down.
  if (FStarted) cef_shutdown();
  FStarted = false;
}

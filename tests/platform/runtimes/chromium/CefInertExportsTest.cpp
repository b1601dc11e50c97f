// The exports that wait for the engine answer nothing, but each gives back the
// reference that came with every counted structure handed to it, so that the
// program's objects are freed as ever.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CefTestStrings.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "support/CefLedgerFixture.h"

namespace {

class CefInertExports : public TCefLedgerFixture {};

// A counted object of the program's: the runtime sees only its counted base.
struct TProgramObject {
  cef_base_ref_counted_t FBase{};
  int FRefs = 1;

  TProgramObject() {
    FBase.size = sizeof FBase;
    FBase.add_ref = [](cef_base_ref_counted_t* aSelf) { ++Of(aSelf)->FRefs; };
    FBase.release = [](cef_base_ref_counted_t* aSelf) { return --Of(aSelf)->FRefs == 0 ? 1 : 0; };
    FBase.has_one_ref = [](cef_base_ref_counted_t* aSelf) { return Of(aSelf)->FRefs == 1 ? 1 : 0; };
    FBase.has_at_least_one_ref = [](cef_base_ref_counted_t* aSelf) { return Of(aSelf)->FRefs >= 1 ? 1 : 0; };
  }
  static TProgramObject* Of(cef_base_ref_counted_t* aBase) { return reinterpret_cast<TProgramObject*>(aBase); }
  // The structure handed over with one added reference, as the binding's Wrap does.
  template <class TStruct>
  TStruct* Handed() {
    ++FRefs;
    return reinterpret_cast<TStruct*>(&FBase);
  }
};

struct TCase {
  const char* FExport;
  std::function<bool(TProgramObject&)> FCall;  // true when the answer is "nothing"
};

TEST_F(CefInertExports, EveryStructureHandedOverIsGivenBack) {
  const QString text = "x";
  const cef_string_t view = View(text);
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  const cef_window_info_t window{};
  using O = TProgramObject;
  const std::vector<TCase> cases = {
      {"cef_browser_host_create_browser",
       [&](O& o) {
         return cef_browser_host_create_browser(&window, o.Handed<cef_client_t>(), &view, &settings,
                                                o.Handed<cef_dictionary_value_t>(),
                                                o.Handed<cef_request_context_t>()) == 0;
       }},
      {"cef_browser_host_create_browser_sync",
       [&](O& o) {
         return cef_browser_host_create_browser_sync(&window, o.Handed<cef_client_t>(), &view, &settings, nullptr,
                                                     o.Handed<cef_request_context_t>()) == nullptr;
       }},
      {"cef_cookie_manager_get_global_manager",
       [](O& o) {
         return cef_cookie_manager_get_global_manager(o.Handed<cef_completion_callback_t>()) == nullptr;
       }},
      {"cef_media_router_get_global",
       [](O& o) { return cef_media_router_get_global(o.Handed<cef_completion_callback_t>()) == nullptr; }},
      {"cef_request_context_create_context",
       [](O& o) {
         cef_request_context_settings_t contextSettings{};
         contextSettings.size = sizeof contextSettings;
         return cef_request_context_create_context(&contextSettings,
                                                   o.Handed<cef_request_context_handler_t>()) == nullptr;
       }},
      {"cef_create_context_shared",
       [](O& o) {
         return cef_create_context_shared(o.Handed<cef_request_context_t>(),
                                          o.Handed<cef_request_context_handler_t>()) == nullptr;
       }},
      {"cef_server_create",
       [&](O& o) {
         cef_server_create(&view, 8080, 1, o.Handed<cef_server_handler_t>());
         return true;
       }},
      {"cef_register_scheme_handler_factory",
       [&](O& o) {
         return cef_register_scheme_handler_factory(&view, &view, o.Handed<cef_scheme_handler_factory_t>()) == 0;
       }},
      {"cef_begin_tracing",
       [&](O& o) { return cef_begin_tracing(&view, o.Handed<cef_completion_callback_t>()) == 0; }},
      {"cef_end_tracing",
       [&](O& o) { return cef_end_tracing(&view, o.Handed<cef_end_tracing_callback_t>()) == 0; }},
      {"cef_urlrequest_create",
       [](O& o) {
         return cef_urlrequest_create(o.Handed<cef_request_t>(), o.Handed<cef_urlrequest_client_t>(),
                                      o.Handed<cef_request_context_t>()) == nullptr;
       }},
      {"cef_register_extension",
       [&](O& o) { return cef_register_extension(&view, &view, o.Handed<cef_v8handler_t>()) == 0; }},
      {"cef_xml_reader_create",
       [&](O& o) { return cef_xml_reader_create(o.Handed<cef_stream_reader_t>(), 0, &view) == nullptr; }},
      {"cef_zip_reader_create", [](O& o) { return cef_zip_reader_create(o.Handed<cef_stream_reader_t>()) == nullptr; }},
      {"cef_browser_view_create",
       [&](O& o) {
         return cef_browser_view_create(o.Handed<cef_client_t>(), &view, &settings, o.Handed<cef_dictionary_value_t>(),
                                        o.Handed<cef_request_context_t>(),
                                        o.Handed<cef_browser_view_delegate_t>()) == nullptr;
       }},
      {"cef_browser_view_get_for_browser",
       [](O& o) { return cef_browser_view_get_for_browser(o.Handed<cef_browser_t>()) == nullptr; }},
      {"cef_label_button_create",
       [&](O& o) { return cef_label_button_create(o.Handed<cef_button_delegate_t>(), &view) == nullptr; }},
      {"cef_menu_button_create",
       [&](O& o) { return cef_menu_button_create(o.Handed<cef_menu_button_delegate_t>(), &view) == nullptr; }},
      {"cef_panel_create", [](O& o) { return cef_panel_create(o.Handed<cef_panel_delegate_t>()) == nullptr; }},
      {"cef_scroll_view_create",
       [](O& o) { return cef_scroll_view_create(o.Handed<cef_view_delegate_t>()) == nullptr; }},
      {"cef_textfield_create",
       [](O& o) { return cef_textfield_create(o.Handed<cef_textfield_delegate_t>()) == nullptr; }},
      {"cef_window_create_top_level",
       [](O& o) { return cef_window_create_top_level(o.Handed<cef_window_delegate_t>()) == nullptr; }},
  };
  for (const TCase& c : cases) {
    TProgramObject object;
    EXPECT_TRUE(c.FCall(object)) << c.FExport;
    EXPECT_EQ(object.FRefs, 1) << c.FExport;
  }
}

TEST_F(CefInertExports, NoDisplayIsReportedUntilTheEngineHasOne) {
  EXPECT_EQ(cef_display_get_count(), 0u);
  size_t count = 2;
  cef_display_t* displays[2] = {};
  cef_display_get_alls(&count, displays);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(cef_display_get_primary(), nullptr);
}

}  // namespace

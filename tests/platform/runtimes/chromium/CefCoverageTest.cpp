// The coverage table: every callback member of every structure the program implements,
// read from our header, against what the runtime called while the whole scenario suite
// played to a client that implements every handler, then while the owner made its own
// calls into the stores the suite scripts, gave the render hosts pages, messages and
// page events, and called the periphery (an extension, the host's PDF, image and
// file-dialog calls, the media router). A member none of these reaches fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <chrono>
#include <mutex>
#include <thread>
#include <tuple>
#include <type_traits>

#include "CefHeaderMembers.h"
#include "CefPeripheryTestObjects.h"
#include "CefRecordingClient.h"
#include "CefRuntimeTestApp.h"
#include "CefScenarioTestSupport.h"
#include "CefStoreTestObjects.h"
#include "CefTestObjects.h"
#include "CefTestStrings.h"
#include "support/CefLedgerFixture.h"
#include "support/TestCertificates.h"

namespace {

const QString CScenarioDir = QStringLiteral(QUILL_SCENARIO_DIR);

// The structures the program implements whose members the browser's scenarios reach:
// the client and every handler it hands out.
const QStringList CBrowserStructures = {
    "cef_client_t",           "cef_life_span_handler_t",  "cef_load_handler_t",
    "cef_display_handler_t",  "cef_focus_handler_t",      "cef_keyboard_handler_t",
    "cef_request_handler_t",  "cef_resource_request_handler_t", "cef_context_menu_handler_t",
    "cef_dialog_handler_t",   "cef_jsdialog_handler_t",   "cef_download_handler_t",
    "cef_drag_handler_t",     "cef_find_handler_t",       "cef_print_handler_t",
    "cef_render_handler_t",   "cef_audio_handler_t",      "cef_command_handler_t",
    "cef_frame_handler_t",    "cef_cookie_access_filter_t", "cef_response_filter_t",
    "cef_resource_handler_t",
};

// The structures the program hands the stores with its own calls (a context, cookies,
// a URL request, a host to resolve, a DevTools method): no step reaches them, so the
// second phase makes those calls against the stores the suite's stores.json scripts.
const QStringList CStoreStructures = {
    "cef_request_context_handler_t", "cef_cookie_visitor_t", "cef_set_cookie_callback_t",
    "cef_delete_cookies_callback_t", "cef_completion_callback_t", "cef_urlrequest_client_t",
    "cef_resolve_callback_t", "cef_dev_tools_message_observer_t",
};

// The page's structures: the render-process handler and the visitors of the page's
// document and text run in the render host's process, which tells the browser process
// each member it called; the history's visitor is the browser's. The third phase
// gives a browser's host and one of its own the pages, messages and page events that
// call each, and visits the browser's history.
const QStringList CPageStructures = {"cef_render_process_handler_t", "cef_domvisitor_t", "cef_string_visitor_t",
                                     "cef_navigation_entry_visitor_t"};

// The periphery's structures the owner hands the runtime with its own calls: an
// extension's handler (its load, the steps of extension.json, its unload), the
// callbacks of the host's PDF, image and file-dialog calls (answered as host-calls.json
// scripts), the media router's observer and callbacks (the sinks and routes media.json
// scripts) and the delegates of the views the owner makes (which views.json's steps
// tell). The fourth phase makes those calls.
const QStringList CPeripheryStructures = {
    "cef_extension_handler_t",        "cef_pdf_print_callback_t",          "cef_run_file_dialog_callback_t",
    "cef_download_image_callback_t",  "cef_media_observer_t",              "cef_media_route_create_callback_t",
    "cef_media_sink_device_info_callback_t", "cef_view_delegate_t",        "cef_browser_view_delegate_t",
    "cef_button_delegate_t",          "cef_menu_button_delegate_t",        "cef_panel_delegate_t",
    "cef_textfield_delegate_t",       "cef_window_delegate_t",
};

// Structures the program implements that no browser scenario calls: the application's
// start-up handlers, tasks and stream handlers (each runtime test calls them), and the
// script handlers, which run in the render host's process.
const QStringList CCalledOutsideTheScenarios = {
    "cef_app_t",        "cef_browser_process_handler_t", "cef_resource_bundle_handler_t", "cef_task_t",
    "cef_read_handler_t", "cef_write_handler_t",         "cef_v8handler_t",               "cef_v8accessor_t",
    "cef_v8interceptor_t", "cef_v8array_buffer_release_callback_t",
};

// A structure the program implements, as a name says it: a handler, visitor, client,
// observer, delegate, task or a callback the program hands the runtime.
bool LooksProgramSide(const QString& aName) {
  static const QRegularExpression side(
      R"(^cef_(\w+_)?(handler|visitor|client|observer|delegate|filter|task|app)_t$)");
  return side.match(aName).hasMatch();
}

// ----- a client implementing every handler: each member gives back what it is handed
// and answers zero (the scenarios ask for that); getters hand out the client's parts;
// every callback the runtime hands along is answered at once.

struct TCoverageClient;
TCoverageClient* GClient = nullptr;

void Answer(cef_callback_t* aCallback) { aCallback->cancel(aCallback); }
void Answer(cef_auth_callback_t* aCallback) { aCallback->cancel(aCallback); }
void Answer(cef_jsdialog_callback_t* aCallback) { aCallback->cont(aCallback, 0, nullptr); }
void Answer(cef_file_dialog_callback_t* aCallback) { aCallback->cancel(aCallback); }
void Answer(cef_before_download_callback_t* aCallback) { aCallback->cont(aCallback, nullptr, 0); }
void Answer(cef_download_item_callback_t* aCallback) { aCallback->cancel(aCallback); }
void Answer(cef_run_context_menu_callback_t* aCallback) { aCallback->cancel(aCallback); }
void Answer(cef_print_dialog_callback_t* aCallback) { aCallback->cancel(aCallback); }
void Answer(cef_print_job_callback_t* aCallback) { aCallback->cont(aCallback); }
void Answer(cef_select_client_certificate_callback_t* aCallback) { aCallback->select(aCallback, nullptr); }

template <class TArgument>
void GiveBack(TArgument aArgument) {
  if constexpr (std::is_pointer_v<TArgument> && std::is_class_v<std::remove_pointer_t<TArgument>> &&
                !std::is_const_v<std::remove_pointer_t<TArgument>>) {
    if constexpr (requires { aArgument->base.release; }) {
      if (aArgument == nullptr) return;
      if constexpr (requires { Answer(aArgument); }) Answer(aArgument);
      aArgument->base.release(&aArgument->base);
    }
  }
}

using TParts = std::tuple<
    TOwnStruct<cef_life_span_handler_t>, TOwnStruct<cef_load_handler_t>, TOwnStruct<cef_display_handler_t>,
    TOwnStruct<cef_focus_handler_t>, TOwnStruct<cef_keyboard_handler_t>, TOwnStruct<cef_request_handler_t>,
    TOwnStruct<cef_resource_request_handler_t>, TOwnStruct<cef_context_menu_handler_t>,
    TOwnStruct<cef_dialog_handler_t>, TOwnStruct<cef_jsdialog_handler_t>, TOwnStruct<cef_download_handler_t>,
    TOwnStruct<cef_drag_handler_t>, TOwnStruct<cef_find_handler_t>, TOwnStruct<cef_print_handler_t>,
    TOwnStruct<cef_render_handler_t>, TOwnStruct<cef_audio_handler_t>, TOwnStruct<cef_command_handler_t>,
    TOwnStruct<cef_frame_handler_t>, TOwnStruct<cef_cookie_access_filter_t>, TOwnStruct<cef_response_filter_t>,
    TOwnStruct<cef_resource_handler_t>>;

template <class TStruct, class TTuple>
struct THasPart;
template <class TStruct, class... TPart>
struct THasPart<TStruct, std::tuple<TPart...>> : std::bool_constant<(std::is_same_v<TOwnStruct<TStruct>, TPart> || ...)> {};

struct TCoverageClient {
  TOwnStruct<cef_client_t> Client;
  TParts Parts;
  std::mutex Lock;  // guards Browsers and Closed
  QList<cef_browser_t*> Browsers;  // one reference each, from on_after_created
  int Closed = 0;

  template <class TStruct>
  TStruct* Give() {
    if constexpr (THasPart<TStruct, TParts>::value)
      return std::get<TOwnStruct<TStruct>>(Parts).Give();
    else
      return nullptr;
  }
  int ForeignRefs() {
    int refs = Client.Refs.load() - 1;
    std::apply([&](auto&... aPart) { ((refs += aPart.Refs.load() - 1), ...); }, Parts);
    return refs;
  }
};

template <auto Member>
struct TRecorder;

template <class TStruct, class TResult, class... TArgs, TResult (*TStruct::*Member)(TStruct*, TArgs...)>
struct TRecorder<Member> {
  static TResult Call(TStruct*, TArgs... aArguments) {
    (GiveBack(aArguments), ...);
    if constexpr (std::is_pointer_v<TResult>)
      return GClient->Give<std::remove_pointer_t<TResult>>();
    else if constexpr (!std::is_void_v<TResult>)
      return TResult{};
  }
  static void Install(TStruct& aStruct) { aStruct.*Member = &Call; }
};

template <class TStruct>
TStruct& PartOf(TCoverageClient& aClient) {
  return std::get<TOwnStruct<TStruct>>(aClient.Parts).Struct;
}

#define QUILL_RECORD(structure, ...)                                                  \
  [&] {                                                                               \
    auto& part = PartOf<structure>(aClient);                                          \
    for (auto install : {__VA_ARGS__}) install(part);                                 \
  }()
#define QUILL_MEMBER(structure, member) &TRecorder<&structure::member>::Install

void InstallEverything(TCoverageClient& aClient) {
  cef_client_t& client = aClient.Client.Struct;
  for (auto install :
       {QUILL_MEMBER(cef_client_t, get_audio_handler), QUILL_MEMBER(cef_client_t, get_command_handler),
        QUILL_MEMBER(cef_client_t, get_context_menu_handler), QUILL_MEMBER(cef_client_t, get_dialog_handler),
        QUILL_MEMBER(cef_client_t, get_display_handler), QUILL_MEMBER(cef_client_t, get_download_handler),
        QUILL_MEMBER(cef_client_t, get_drag_handler), QUILL_MEMBER(cef_client_t, get_find_handler),
        QUILL_MEMBER(cef_client_t, get_focus_handler), QUILL_MEMBER(cef_client_t, get_frame_handler),
        QUILL_MEMBER(cef_client_t, get_jsdialog_handler), QUILL_MEMBER(cef_client_t, get_keyboard_handler),
        QUILL_MEMBER(cef_client_t, get_life_span_handler), QUILL_MEMBER(cef_client_t, get_load_handler),
        QUILL_MEMBER(cef_client_t, get_print_handler), QUILL_MEMBER(cef_client_t, get_render_handler),
        QUILL_MEMBER(cef_client_t, get_request_handler), QUILL_MEMBER(cef_client_t, on_process_message_received)})
    install(client);
  QUILL_RECORD(cef_life_span_handler_t, QUILL_MEMBER(cef_life_span_handler_t, on_before_popup),
               QUILL_MEMBER(cef_life_span_handler_t, do_close));
  // The client keeps each browser it is given, to close it, and counts the closes.
  auto& lifeSpan = PartOf<cef_life_span_handler_t>(aClient);
  lifeSpan.on_after_created = [](cef_life_span_handler_t*, cef_browser_t* aBrowser) {
    const std::lock_guard lock(GClient->Lock);
    GClient->Browsers.append(aBrowser);
  };
  lifeSpan.on_before_close = [](cef_life_span_handler_t*, cef_browser_t* aBrowser) {
    aBrowser->base.release(&aBrowser->base);
    const std::lock_guard lock(GClient->Lock);
    ++GClient->Closed;
  };
  QUILL_RECORD(cef_load_handler_t, QUILL_MEMBER(cef_load_handler_t, on_loading_state_change),
               QUILL_MEMBER(cef_load_handler_t, on_load_start), QUILL_MEMBER(cef_load_handler_t, on_load_end),
               QUILL_MEMBER(cef_load_handler_t, on_load_error));
  QUILL_RECORD(cef_display_handler_t, QUILL_MEMBER(cef_display_handler_t, on_address_change),
               QUILL_MEMBER(cef_display_handler_t, on_title_change),
               QUILL_MEMBER(cef_display_handler_t, on_favicon_urlchange),
               QUILL_MEMBER(cef_display_handler_t, on_fullscreen_mode_change),
               QUILL_MEMBER(cef_display_handler_t, on_tooltip),
               QUILL_MEMBER(cef_display_handler_t, on_status_message),
               QUILL_MEMBER(cef_display_handler_t, on_console_message),
               QUILL_MEMBER(cef_display_handler_t, on_auto_resize),
               QUILL_MEMBER(cef_display_handler_t, on_loading_progress_change),
               QUILL_MEMBER(cef_display_handler_t, on_cursor_change));
  QUILL_RECORD(cef_focus_handler_t, QUILL_MEMBER(cef_focus_handler_t, on_take_focus),
               QUILL_MEMBER(cef_focus_handler_t, on_set_focus), QUILL_MEMBER(cef_focus_handler_t, on_got_focus));
  QUILL_RECORD(cef_keyboard_handler_t, QUILL_MEMBER(cef_keyboard_handler_t, on_pre_key_event),
               QUILL_MEMBER(cef_keyboard_handler_t, on_key_event));
  QUILL_RECORD(cef_request_handler_t, QUILL_MEMBER(cef_request_handler_t, on_before_browse),
               QUILL_MEMBER(cef_request_handler_t, on_open_urlfrom_tab),
               QUILL_MEMBER(cef_request_handler_t, get_resource_request_handler),
               QUILL_MEMBER(cef_request_handler_t, get_auth_credentials),
               QUILL_MEMBER(cef_request_handler_t, on_quota_request),
               QUILL_MEMBER(cef_request_handler_t, on_certificate_error),
               QUILL_MEMBER(cef_request_handler_t, on_select_client_certificate),
               QUILL_MEMBER(cef_request_handler_t, on_render_view_ready),
               QUILL_MEMBER(cef_request_handler_t, on_render_process_terminated),
               QUILL_MEMBER(cef_request_handler_t, on_document_available_in_main_frame));
  // Each certificate offered comes with a reference for the client, which gives it back.
  PartOf<cef_request_handler_t>(aClient).on_select_client_certificate =
      [](cef_request_handler_t*, cef_browser_t* aBrowser, int, const cef_string_t*, int, size_t aCount,
         cef_x509certificate_t* const* aCertificates, cef_select_client_certificate_callback_t* aCallback) {
        for (size_t i = 0; i < aCount; ++i) GiveBack(aCertificates[i]);
        GiveBack(aCallback);
        GiveBack(aBrowser);
        return 0;
      };
  QUILL_RECORD(cef_resource_request_handler_t,
               QUILL_MEMBER(cef_resource_request_handler_t, get_cookie_access_filter),
               QUILL_MEMBER(cef_resource_request_handler_t, on_before_resource_load),
               QUILL_MEMBER(cef_resource_request_handler_t, get_resource_handler),
               QUILL_MEMBER(cef_resource_request_handler_t, on_resource_redirect),
               QUILL_MEMBER(cef_resource_request_handler_t, on_resource_response),
               QUILL_MEMBER(cef_resource_request_handler_t, get_resource_response_filter),
               QUILL_MEMBER(cef_resource_request_handler_t, on_resource_load_complete),
               QUILL_MEMBER(cef_resource_request_handler_t, on_protocol_execution));
  QUILL_RECORD(cef_context_menu_handler_t, QUILL_MEMBER(cef_context_menu_handler_t, on_before_context_menu),
               QUILL_MEMBER(cef_context_menu_handler_t, run_context_menu),
               QUILL_MEMBER(cef_context_menu_handler_t, on_context_menu_command),
               QUILL_MEMBER(cef_context_menu_handler_t, on_context_menu_dismissed));
  QUILL_RECORD(cef_dialog_handler_t, QUILL_MEMBER(cef_dialog_handler_t, on_file_dialog));
  QUILL_RECORD(cef_jsdialog_handler_t, QUILL_MEMBER(cef_jsdialog_handler_t, on_jsdialog),
               QUILL_MEMBER(cef_jsdialog_handler_t, on_before_unload_dialog),
               QUILL_MEMBER(cef_jsdialog_handler_t, on_reset_dialog_state),
               QUILL_MEMBER(cef_jsdialog_handler_t, on_dialog_closed));
  QUILL_RECORD(cef_download_handler_t, QUILL_MEMBER(cef_download_handler_t, can_download),
               QUILL_MEMBER(cef_download_handler_t, on_before_download),
               QUILL_MEMBER(cef_download_handler_t, on_download_updated));
  QUILL_RECORD(cef_drag_handler_t, QUILL_MEMBER(cef_drag_handler_t, on_drag_enter),
               QUILL_MEMBER(cef_drag_handler_t, on_draggable_regions_changed));
  QUILL_RECORD(cef_find_handler_t, QUILL_MEMBER(cef_find_handler_t, on_find_result));
  QUILL_RECORD(cef_print_handler_t, QUILL_MEMBER(cef_print_handler_t, on_print_start),
               QUILL_MEMBER(cef_print_handler_t, on_print_settings),
               QUILL_MEMBER(cef_print_handler_t, on_print_dialog), QUILL_MEMBER(cef_print_handler_t, on_print_job),
               QUILL_MEMBER(cef_print_handler_t, on_print_reset),
               QUILL_MEMBER(cef_print_handler_t, get_pdf_paper_size));
  QUILL_RECORD(cef_render_handler_t, QUILL_MEMBER(cef_render_handler_t, get_accessibility_handler),
               QUILL_MEMBER(cef_render_handler_t, get_root_screen_rect),
               QUILL_MEMBER(cef_render_handler_t, get_view_rect),
               QUILL_MEMBER(cef_render_handler_t, get_screen_point),
               QUILL_MEMBER(cef_render_handler_t, get_screen_info),
               QUILL_MEMBER(cef_render_handler_t, on_popup_show), QUILL_MEMBER(cef_render_handler_t, on_popup_size),
               QUILL_MEMBER(cef_render_handler_t, on_paint), QUILL_MEMBER(cef_render_handler_t, on_accelerated_paint),
               QUILL_MEMBER(cef_render_handler_t, start_dragging),
               QUILL_MEMBER(cef_render_handler_t, update_drag_cursor),
               QUILL_MEMBER(cef_render_handler_t, on_scroll_offset_changed),
               QUILL_MEMBER(cef_render_handler_t, on_ime_composition_range_changed),
               QUILL_MEMBER(cef_render_handler_t, on_text_selection_changed),
               QUILL_MEMBER(cef_render_handler_t, on_virtual_keyboard_requested));
  QUILL_RECORD(cef_audio_handler_t, QUILL_MEMBER(cef_audio_handler_t, get_audio_parameters),
               QUILL_MEMBER(cef_audio_handler_t, on_audio_stream_started),
               QUILL_MEMBER(cef_audio_handler_t, on_audio_stream_packet),
               QUILL_MEMBER(cef_audio_handler_t, on_audio_stream_stopped),
               QUILL_MEMBER(cef_audio_handler_t, on_audio_stream_error));
  QUILL_RECORD(cef_command_handler_t, QUILL_MEMBER(cef_command_handler_t, on_chrome_command));
  QUILL_RECORD(cef_frame_handler_t, QUILL_MEMBER(cef_frame_handler_t, on_frame_created),
               QUILL_MEMBER(cef_frame_handler_t, on_frame_attached),
               QUILL_MEMBER(cef_frame_handler_t, on_frame_detached),
               QUILL_MEMBER(cef_frame_handler_t, on_main_frame_changed));
  QUILL_RECORD(cef_cookie_access_filter_t, QUILL_MEMBER(cef_cookie_access_filter_t, can_send_cookie),
               QUILL_MEMBER(cef_cookie_access_filter_t, can_save_cookie));
  QUILL_RECORD(cef_response_filter_t, QUILL_MEMBER(cef_response_filter_t, init_filter),
               QUILL_MEMBER(cef_response_filter_t, filter));
  QUILL_RECORD(cef_resource_handler_t, QUILL_MEMBER(cef_resource_handler_t, open),
               QUILL_MEMBER(cef_resource_handler_t, process_request),
               QUILL_MEMBER(cef_resource_handler_t, get_response_headers),
               QUILL_MEMBER(cef_resource_handler_t, skip), QUILL_MEMBER(cef_resource_handler_t, read),
               QUILL_MEMBER(cef_resource_handler_t, read_response), QUILL_MEMBER(cef_resource_handler_t, cancel));
}

#undef QUILL_RECORD
#undef QUILL_MEMBER

struct TScenarioFile {
  QString Name;
  int Browsers = 0;
  int Steps = 0;
  int Waits = 0;  // the sum of its steps' waits in milliseconds
};

TScenarioFile ReadSuiteFile(const QString& aName) {
  QFile file(CScenarioDir + "/" + aName);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << aName.toStdString();
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  TScenarioFile scenario{aName, int(root.value("browsers").toArray().size()),
                         int(root.value("steps").toArray().size()), 0};
  for (const QJsonValue& step : root.value("steps").toArray()) scenario.Waits += step.toObject().value("wait").toInt();
  return scenario;
}

// Closes every browser the client was given (popups included, which may still be
// coming) and waits until each closed.
void CloseEverything(TCoverageClient& aClient, const QString& aName) {
  for (int round = 0; round < 3; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QList<cef_browser_t*> browsers;
    {
      const std::lock_guard lock(aClient.Lock);
      browsers.swap(aClient.Browsers);
    }
    for (cef_browser_t* browser : browsers) {
      if (cef_browser_host_t* host = browser->get_host(browser)) {
        host->close_browser(host, 1);
        host->base.release(&host->base);
      }
    }
    const int opened = int(browsers.size());
    EXPECT_TRUE(TRuntimeThreadsRun::Until(
        [&] {
          const std::lock_guard lock(aClient.Lock);
          return aClient.Closed >= opened;
        },
        5000))
        << aName.toStdString();
    for (cef_browser_t* browser : browsers) browser->base.release(&browser->base);
    const std::lock_guard lock(aClient.Lock);
    aClient.Closed = 0;
  }
}

// The owner's side of the stores, alive until the runtime has shut down (contexts keep
// their handlers until then).
struct TStoreOwner {
  TStoreEvents ContextEvents, CookieEvents, ResolveEvents, RequestEvents, DeclinedEvents, DevToolsEvents;
  TContextHandler Handler{ContextEvents};
  TCompletion Ready{CookieEvents, "ready"}, Flushed{CookieEvents, "flushed"};
  TSetCookieCallback Set{CookieEvents};
  TCookieVisitor Visitor{CookieEvents};
  TDeleteCookiesCallback Deleted{CookieEvents};
  TResolveCallback Resolved{ResolveEvents};
  TUrlRequestClient Client{RequestEvents}, Declining{DeclinedEvents};
  TDevToolsObserver Observer{DevToolsEvents};

  TStoreOwner() { Declining.KeepAuth = false; }
  [[nodiscard]] int Misplaced() const {
    int misplaced = 0;
    for (const TStoreEvents* events :
         {&ContextEvents, &CookieEvents, &ResolveEvents, &RequestEvents, &DeclinedEvents, &DevToolsEvents})
      misplaced += events->Misplaced();
    return misplaced;
  }
  [[nodiscard]] int ForeignRefs() const {
    int refs = 0;
    for (const int each : {Handler.Refs.load(), Ready.Refs.load(), Flushed.Refs.load(), Set.Refs.load(),
                           Visitor.Refs.load(), Deleted.Refs.load(), Resolved.Refs.load(), Client.Refs.load(),
                           Declining.Refs.load(), Observer.Refs.load()})
      refs += each - 1;
    return refs;
  }
};

QStringList Sorted(QStringList aLines) {
  aLines.sort();
  return aLines;
}

// The second phase: the owner's own calls into the stores stores.json scripts, so that
// every member of the stores' structures is fired; what each answered shows in what
// followed (the handler's missing resource handler lets the script answer, the
// declined challenge gives the 401, the visitor's delete flag empties the address,
// the observer that leaves the raw message gets the parsed forms).
void CallTheStores(TCoverageClient& aClient, TStoreOwner& aOwner) {
  ASSERT_EQ(quill_cef_scenario_load(qPrintable(CScenarioDir + "/stores.json")), 1);
  cef_request_context_t* context = NewContext("", aOwner.Handler.Give());
  ASSERT_NE(context, nullptr);
  ASSERT_TRUE(aOwner.ContextEvents.WaitFor("initialized"));
  cef_urlrequest_t* request = nullptr;
  cef_urlrequest_t* declined = nullptr;
  RunOn(TID_UI, [&] {
    request = cef_urlrequest_create(NewRequest("https://www.example.test/data.txt", "name=quill"),
                                    aOwner.Client.Give(), Referenced(context));
    declined = cef_urlrequest_create(NewRequest("https://www.example.test/members/"), aOwner.Declining.Give(),
                                     Referenced(context));
  });
  ASSERT_TRUE(aOwner.RequestEvents.WaitFor("complete"));
  ASSERT_TRUE(aOwner.DeclinedEvents.WaitFor("complete"));
  EXPECT_EQ(aOwner.RequestEvents.Lines(), QStringList({"upload 0/10", "upload 10/10", "data Hello, ", "download 7/16",
                                                       "data Quillmere", "download 16/16", "complete 1 0 http 200"}));
  EXPECT_EQ(aOwner.DeclinedEvents.Lines(),
            QStringList({"auth 0 www.example.test:443 Members basic", "complete 1 0 http 401"}));
  EXPECT_EQ(Sorted(aOwner.ContextEvents.Lines()),
            QStringList({"initialized", "resource handler https://www.example.test/data.txt browser 0 frame 0",
                         "resource handler https://www.example.test/members/ browser 0 frame 0"}));
  Release(request);
  Release(declined);

  cef_cookie_manager_t* cookies = context->get_cookie_manager(context, aOwner.Ready.Give());
  ASSERT_NE(cookies, nullptr);
  const QString url = "https://www.example.test/";
  const cef_string_t urlView = View(url);
  const QString names[] = {"session", "theme"}, values[] = {"s1", "dark"};
  for (int i = 0; i < 2; ++i) {
    cef_cookie_t cookie{};
    cookie.name = View(names[i]);
    cookie.value = View(values[i]);
    ASSERT_EQ(cookies->set_cookie(cookies, &urlView, &cookie, i == 0 ? aOwner.Set.Give() : nullptr), 1);
  }
  aOwner.Visitor.DeleteName = "theme";
  ASSERT_EQ(cookies->visit_url_cookies(cookies, &urlView, 1, aOwner.Visitor.Give()), 1);
  ASSERT_EQ(cookies->delete_cookies(cookies, &urlView, nullptr, aOwner.Deleted.Give()), 1);
  ASSERT_EQ(cookies->flush_store(cookies, aOwner.Flushed.Give()), 1);
  ASSERT_TRUE(aOwner.CookieEvents.WaitFor("complete flushed"));
  EXPECT_EQ(aOwner.CookieEvents.Lines(),
            QStringList({"complete ready", "set 1", "visit session=s1 www.example.test / 0/2",
                         "visit theme=dark www.example.test / 1/2", "deleted 1", "complete flushed"}))
      << "the visitor deleted one of the two: one was left to delete";
  Release(cookies);
  context->resolve_host(context, &urlView, aOwner.Resolved.Give());
  ASSERT_TRUE(aOwner.ResolveEvents.WaitFor("resolved"));
  EXPECT_EQ(aOwner.ResolveEvents.Lines(), QStringList({"resolved 0 192.0.2.10,2001:db8::10"}));
  Release(context);

  // DevTools: the agent of a browser of the client's.
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  cef_window_info_t window{};
  ASSERT_EQ(cef_browser_host_create_browser(&window, aClient.Client.Give(), nullptr, &settings, nullptr, nullptr), 1);
  cef_browser_host_t* host = nullptr;
  ASSERT_TRUE(TRuntimeThreadsRun::Until(
      [&] {
        const std::lock_guard lock(aClient.Lock);
        if (aClient.Browsers.isEmpty()) return false;
        host = aClient.Browsers.first()->get_host(aClient.Browsers.first());
        return true;
      },
      5000));
  ASSERT_NE(host, nullptr);
  cef_registration_t* registration = host->add_dev_tools_message_observer(host, aOwner.Observer.Give());
  const QString evaluate = "Runtime.evaluate";
  const cef_string_t evaluateView = View(evaluate);
  EXPECT_EQ(host->execute_dev_tools_method(host, 0, &evaluateView, nullptr), 1);
  ASSERT_TRUE(aOwner.DevToolsEvents.WaitFor("event"));
  host->close_dev_tools(host);
  ASSERT_TRUE(aOwner.DevToolsEvents.WaitFor("detached"));
  EXPECT_EQ(aOwner.DevToolsEvents.Lines(),
            QStringList({"attached", R"(message {"id":1,"result":{"result":{"type":"number","value":2}}})",
                         R"(result 1 1 {"result":{"type":"number","value":2}})",
                         R"(message {"method":"Runtime.consoleAPICalled","params":{"type":"log"}})",
                         R"(event Runtime.consoleAPICalled {"type":"log"})", "detached"}));
  Release(registration);
  Release(host);
  CloseEverything(aClient, "stores");
  EXPECT_EQ(aOwner.Misplaced(), 0) << "every answer on the UI thread";
}

// The first page render-host.json scripts, as the snapshot a host is given.
QString FirstPageSnapshot() {
  QFile file(CScenarioDir + "/render-host.json");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject page =
      QJsonDocument::fromJson(file.readAll()).object().value("pages").toArray().first().toObject();
  return QString::fromUtf8(QJsonDocument(page).toJson(QJsonDocument::Compact));
}

void SendToRenderer(cef_frame_t* aFrame, const QString& aName, const QString& aText) {
  const cef_string_t name = View(aName), text = View(aText);
  cef_process_message_t* message = cef_process_message_create(&name);
  cef_list_value_t* arguments = message->get_argument_list(message);
  arguments->set_string(arguments, 0, &text);
  Release(arguments);
  aFrame->send_process_message(aFrame, PID_RENDERER, message);
}

bool WaitFired(const char* aName) {
  return TRuntimeThreadsRun::Until([&] { return quill_cef_scenario_callback_fired(aName) != 0; }, 5000);
}

// The third phase: the render side. The browser of render-host.json has a host of its
// own, told of the browser made (it answers with the browser's id) and gone, given
// each page the browser loads, and trading messages with its frame; a host opened as
// the runtime opens one gets a page and two scripted page events (an uncaught
// exception, a focus change), which its handler answers through the frame.
void CallTheRenderHosts(TRecordingClient& aClient) {
  ASSERT_EQ(quill_cef_scenario_load(qPrintable(CScenarioDir + "/render-host.json")), 1);
  cef_browser_t* browser = CreateRecordedBrowser(aClient, "https://www.example.test/");
  ASSERT_NE(browser, nullptr);
  const int id = browser->get_identifier(browser);
  ASSERT_TRUE(aClient.Wait("message BrowserCreated", 10000));
  EXPECT_TRUE(aClient.Calls().contains(QString("message BrowserCreated %1 main renderer %1 0 (none) same").arg(id)));
  cef_frame_t* main = browser->get_main_frame(browser);
  SendToRenderer(main, "Echo", "quill");
  EXPECT_TRUE(aClient.Wait(QString("message EchoReply %1 main renderer quill").arg(id), 5000));
  const QString next = "https://www.example.test/next.html";
  const cef_string_t nextView = View(next);
  qsizetype from = aClient.Calls().size();
  main->load_url(main, &nextView);
  ASSERT_TRUE(aClient.Wait("on_loading_state_change 0", 5000, from));
  from = aClient.Calls().size();
  SendToRenderer(main, "Events", "");
  ASSERT_TRUE(aClient.Wait("message Events", 5000, from));
  const QString events = aClient.Calls().mid(from).filter("message Events").first();
  // The host walks the page it holds and hands out its text; the history's visitor
  // stops after the first entry.
  SendToRenderer(main, "VisitDom", "");
  EXPECT_TRUE(aClient.Wait(QString("message DomVisited %1 main renderer HTML,BODY,P").arg(id), 5000));
  SendToRenderer(main, "Text", "");
  EXPECT_TRUE(aClient.Wait(QString("message Text %1 main renderer Next pageNoMarkup").arg(id), 5000));
  const QString home = "https://www.example.test/";
  const cef_string_t homeView = View(home);
  from = aClient.Calls().size();
  main->load_url(main, &homeView);
  ASSERT_TRUE(aClient.Wait("on_loading_state_change 0", 5000, from));
  TEntryVisitor history;
  history.StopAfter = 1;
  cef_browser_host_t* browserHost = browser->get_host(browser);
  browserHost->get_navigation_entries(browserHost, history.Give(), 0);
  EXPECT_EQ(history.Lines, QStringList({"0/2 https://www.example.test/next.html Next 200 1 0 done"}));
  EXPECT_EQ(history.Refs.load(), 1);
  EXPECT_EQ(events, QString("message Events %1 main renderer web_kit_initialized,browser_created,loading,load_start,"
                            "context_created,load_end 200,loaded,context_released,loading,load_start,"
                            "context_created,load_end 200,loaded")
                        .arg(id));

  const int host = quill_cef_render_host_open(aClient.Give());
  ASSERT_GT(host, 0);
  const QString snapshot = FirstPageSnapshot(), exception = R"({"event": "uncaught_exception",
      "message": "Uncaught TypeError: x is undefined", "script": "https://www.example.test/app.js", "line": 3,
      "column": 1, "frames": [{"function": "run", "script": "app.js", "line": 3, "column": 1}]})",
                focus = R"({"event": "focused_node", "id": "link"})";
  const cef_string_t snapshotView = View(snapshot), exceptionView = View(exception), focusView = View(focus);
  ASSERT_TRUE(quill_cef_render_host_send_snapshot(host, &snapshotView));
  ASSERT_TRUE(quill_cef_render_host_send_script(host, &exceptionView));
  EXPECT_TRUE(aClient.Wait("message Exception 0 (none) renderer Uncaught TypeError: x is undefined", 10000));
  ASSERT_TRUE(quill_cef_render_host_send_script(host, &focusView));
  EXPECT_TRUE(aClient.Wait("message Focused 0 (none) renderer A", 5000));

  browserHost->close_browser(browserHost, 1);
  EXPECT_TRUE(aClient.Wait("on_before_close", 5000));
  EXPECT_TRUE(WaitFired("cef_render_process_handler_t.on_browser_destroyed"));
  Release(browserHost);
  Release(main);
  Release(browser);
  aClient.LetBrowserGo();
}

// The owner's side of the periphery, alive until the runtime has shut down.
struct TPeripheryOwner {
  TRecordingClient ExtensionClient, HostClient, SinksClient, RoutesClient, ViewClient;  // a browser each
  TCefCallLog Log;
  TDelegate<cef_window_delegate_t> WindowDelegate{"window", Log};
  TDelegate<cef_textfield_delegate_t> FieldDelegate{"field", Log};
  TBrowserViewDelegate ViewDelegate{Log};
  TExtensionHandler Handler{Log};
  TPdfCallback Pdf{Log};
  TImageCallback Image{Log};
  TFileDialogCallback Dialog{Log};
  TMediaObserver Observer{Log};
  TDeviceInfoCallback DeviceInfo{Log};
  TRouteCreateCallback Created{Log};
  [[nodiscard]] int ForeignRefs() const {
    int refs = 0;
    for (const int each : {Handler.Refs.load(), Pdf.Refs.load(), Image.Refs.load(), Dialog.Refs.load(),
                           Observer.Refs.load(), DeviceInfo.Refs.load(), Created.Refs.load(),
                           ExtensionClient.Refs.load(), HostClient.Refs.load(), SinksClient.Refs.load(),
                           RoutesClient.Refs.load(), ViewClient.Refs.load(), WindowDelegate.Refs.load(),
                           FieldDelegate.Refs.load(), ViewDelegate.Refs.load()})
      refs += each - 1;
    return refs;
  }
};

// Opens a browser of the scenario's for the client and waits until its steps played;
// its host (one reference).
cef_browser_host_t* OpenPlayedBrowser(TRecordingClient& aClient, int aSteps) {
  cef_browser_t* browser = CreateRecordedBrowser(aClient, "https://www.example.test/");
  if (browser == nullptr) return nullptr;
  cef_browser_host_t* host = browser->get_host(browser);
  Release(browser);
  EXPECT_TRUE(TRuntimeThreadsRun::Until([&] { return quill_cef_scenario_played(0) >= aSteps; }, 5000));
  return host;
}

void CloseRecordedBrowser(TRecordingClient& aClient, cef_browser_host_t* aHost) {
  const qsizetype from = aClient.Calls().size();
  aHost->close_browser(aHost, 1);
  EXPECT_TRUE(aClient.Wait("on_before_close", 5000, from));
  Release(aHost);
  aClient.LetBrowserGo();
}

// The fourth phase: an extension loaded into the global context (one that fails
// first) hears extension.json's steps and its unload; the host's PDF, image and file
// dialog calls answer their callbacks as host-calls.json scripts; the media router
// tells its observer and callbacks what media.json scripts. What each owner answered
// shows in what followed (the resource it served was read, the extension it kept could
// be unloaded, the sink it kept took a route).
void CallThePeriphery(TPeripheryOwner& aOwner) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString root = QDir(folder.path()).canonicalPath(), path = root + "/quill", missing = root + "/missing";
  ASSERT_TRUE(QDir(root).mkdir("quill"));
  QFile manifest(path + "/manifest.json");
  ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
  manifest.write(R"({"manifest_version": 2, "name": "Quill tools", "version": "1.0"})");
  manifest.close();
  ASSERT_EQ(quill_cef_scenario_load(qPrintable(CScenarioDir + "/extension.json")), 1);
  quill_cef_forget_recorded_calls();
  cef_request_context_t* context = cef_request_context_get_global_context();
  ASSERT_NE(context, nullptr);
  const cef_string_t missingView = View(missing), pathView = View(path);
  context->load_extension(context, &missingView, nullptr, aOwner.Handler.Give());
  context->load_extension(context, &pathView, nullptr, aOwner.Handler.Give());
  ASSERT_TRUE(aOwner.Log.WaitFor("on_extension_loaded"));
  cef_browser_host_t* host = OpenPlayedBrowser(aOwner.ExtensionClient, 7);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(aOwner.Log.Lines(), QStringList({"on_extension_load_failed -6", "on_extension_loaded",
                                             "get_active_browser", "can_access_browser",
                                             "on_before_background_browser chrome-extension://quill/background.html",
                                             "on_before_browser 2", "get_extension_resource icon.png",
                                             "on_extension_load_failed -2"}));
  bool served = false;
  for (const QJsonValue& each : RecordedCalls())
    served = served || (each["object"] == "cef_get_extension_resource_callback_t" && each["member"] == "cont" &&
                        each["arguments"].toArray() == QJsonArray({aOwner.Handler.Resource.size()}));
  EXPECT_TRUE(served) << "the resource the handler served";
  cef_extension_t* extension = aOwner.Handler.Loaded;
  ASSERT_NE(extension, nullptr);
  const QString id = TakeText(extension->get_identifier(extension));
  extension->unload(extension);
  ASSERT_TRUE(aOwner.Log.WaitFor("on_extension_unloaded"));
  EXPECT_EQ(aOwner.Log.Lines("on_extension_unloaded"), QStringList({"on_extension_unloaded " + id}));
  aOwner.Handler.LetGo();
  Release(context);
  CloseRecordedBrowser(aOwner.ExtensionClient, host);

  ASSERT_EQ(quill_cef_scenario_load(qPrintable(CScenarioDir + "/host-calls.json")), 1);
  host = OpenPlayedBrowser(aOwner.HostClient, 7);
  ASSERT_NE(host, nullptr);
  const QString pdf = root + "/page.pdf", icon = "https://www.example.test/favicon.ico", title = "Open";
  const cef_string_t pdfView = View(pdf), iconView = View(icon), titleView = View(title);
  cef_pdf_print_settings_t a4{};
  a4.page_width = 210000;
  a4.page_height = 297000;
  host->print_to_pdf(host, &pdfView, &a4, aOwner.Pdf.Give());
  host->download_image(host, &iconView, 1, 8, 0, aOwner.Image.Give());
  host->run_file_dialog(host, 1, &titleView, nullptr, nullptr, aOwner.Dialog.Give());
  ASSERT_TRUE(aOwner.Log.WaitFor("dialog"));
  EXPECT_EQ(aOwner.Log.Lines("pdf"), QStringList({"pdf 1 page.pdf"}));
  EXPECT_TRUE(QFileInfo(pdf).size() > 0) << "the PDF was written";
  EXPECT_EQ(aOwner.Log.Lines("image"), QStringList({"image " + icon + " 200 8x4"}));
  EXPECT_EQ(aOwner.Log.Lines("dialog"), QStringList({"dialog /home/quill/a.txt /home/quill/b.txt"}));
  CloseRecordedBrowser(aOwner.HostClient, host);

  // The media router: the first browser's step tells the observer the sinks, one of
  // which hands out its device and takes a route; the second's a message on the route
  // and its state.
  ASSERT_EQ(quill_cef_scenario_load(qPrintable(CScenarioDir + "/media.json")), 1);
  cef_media_router_t* router = cef_media_router_get_global(nullptr);
  ASSERT_NE(router, nullptr);
  cef_registration_t* registration = router->add_observer(router, aOwner.Observer.Give());
  const QString castUrn = "cast:4F8B3483?clientId=1";
  const cef_string_t castView = View(castUrn);
  cef_media_source_t* cast = router->get_source(router, &castView);
  ASSERT_NE(cast, nullptr);
  host = OpenPlayedBrowser(aOwner.SinksClient, 1);
  ASSERT_TRUE(aOwner.Log.WaitFor("on_sinks"));
  cef_media_sink_t* screen = aOwner.Observer.Sink(0);
  ASSERT_NE(screen, nullptr);
  screen->get_device_info(screen, aOwner.DeviceInfo.Give());
  router->create_route(router, cast, screen, aOwner.Created.Give());  // both references taken over
  ASSERT_TRUE(aOwner.Log.WaitFor("device"));
  ASSERT_TRUE(aOwner.Log.WaitFor("on_route_state_changed route-1 2"));
  cef_browser_host_t* routes = OpenPlayedBrowser(aOwner.RoutesClient, 4);
  ASSERT_TRUE(aOwner.Log.WaitFor("on_route_state_changed route-1 3"));
  EXPECT_EQ(aOwner.Log.Lines("on_sinks"), QStringList({"on_sinks Living room, Kitchen"}));
  EXPECT_EQ(aOwner.Log.Lines("device"), QStringList({"device 192.0.2.7:8009 Screen 4"}));
  EXPECT_EQ(aOwner.Log.Lines("created"), QStringList({"created 1 1 "}));
  EXPECT_EQ(aOwner.Log.Lines("on_routes"), QStringList({"on_routes route-1"}));
  EXPECT_EQ(aOwner.Log.Lines("on_route_message_received"), QStringList({"on_route_message_received pong"}));
  Release(registration);
  Release(aOwner.Created.Route.exchange(nullptr));
  aOwner.Observer.LetSinksGo();
  Release(router);
  CloseRecordedBrowser(aOwner.SinksClient, host);
  CloseRecordedBrowser(aOwner.RoutesClient, routes);

  // Views: a window, a text field and a browser view of the owner's, whose delegates
  // views.json's steps tell (by the order they were made in); the answers they gave
  // are in the record.
  ASSERT_EQ(quill_cef_scenario_load(qPrintable(CScenarioDir + "/views.json")), 1);
  aOwner.WindowDelegate.Preferred = {640, 480};
  TScenarioViews views;
  ASSERT_TRUE(views.Make(aOwner.ViewClient.Give(), aOwner.WindowDelegate.Give(), aOwner.FieldDelegate.Give(),
                         aOwner.ViewDelegate.Give()));
  ASSERT_TRUE(aOwner.ViewClient.Wait("on_after_created", 5000));
  ASSERT_TRUE(TRuntimeThreadsRun::Until([] { return quill_cef_scenario_played(0) >= 15; }, 5000));
  const QStringList notes = aOwner.Log.Lines();
  for (const QString& note : CScenarioViewsNotes + QStringList{"on_browser_created 1"})
    EXPECT_TRUE(notes.contains(note)) << note.toStdString();
  const QJsonArray record = ScenarioRecord();
  ASSERT_EQ(record.size(), 15);
  EXPECT_EQ(record.at(0)["answer"].toObject(), QJsonObject({{"width", 640}, {"height", 480}}));
  EXPECT_EQ(record.at(3)["answer"].toInt(), 150);
  cef_browser_t* viewBrowser = aOwner.ViewClient.Browser();
  ASSERT_NE(viewBrowser, nullptr);
  CloseRecordedBrowser(aOwner.ViewClient, viewBrowser->get_host(viewBrowser));
  Release(viewBrowser);
  views.LetGo();
  EXPECT_TRUE(aOwner.Log.AllOnUi());
}

class CefCoverage : public TCefLedgerFixture {
 protected:
  TTestApp FApp;
};

TEST_F(CefCoverage, EveryCallbackMemberOfTheProgramsStructuresIsFiredByTheScenarioSuite) {
  const QMap<QString, QStringList> header = HeaderMembers();
  ASSERT_TRUE(header.contains("cef_client_t"));
  const QStringList checked = CBrowserStructures + CStoreStructures + CPageStructures + CPeripheryStructures;
  const QStringList listed = checked + CCalledOutsideTheScenarios;
  // Every program-side structure of the header is in one of the lists, and every
  // listed one is in the header.
  for (auto it = header.constBegin(); it != header.constEnd(); ++it) {
    if (!LooksProgramSide(it.key())) continue;
    EXPECT_TRUE(listed.contains(it.key())) << it.key().toStdString() << " is in no list";
  }
  for (const QString& name : listed) EXPECT_TRUE(header.contains(name)) << name.toStdString() << " not in the header";

  TCoverageClient client;
  TStoreOwner stores;
  TRecordingClient renderClient;
  TPeripheryOwner periphery;
  GClient = &client;
  InstallEverything(client);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  // The certificate fixtures the suite's steps name, so that every run offers them.
  const QTemporaryDir certificateFolder;
  TTestCertificateSet certificates;
  ASSERT_TRUE(WriteTestCertificateSet(certificateFolder.path(), "www.example.test", certificates));
  ASSERT_EQ(quill_cef_certificate_fixture("site", certificates.Good.CertFile.toUtf8().constData()), 1);
  ASSERT_EQ(quill_cef_certificate_fixture("elsewhere", certificates.WrongHost.CertFile.toUtf8().constData()), 1);
  quill_cef_callbacks_forget();
  const QStringList files = QDir(CScenarioDir).entryList({"*.json"}, QDir::Files, QDir::Name);
  ASSERT_TRUE(files.contains("handlers.json"));
  int played = 0;
  for (const QString& name : files) {
    const TScenarioFile scenario = ReadSuiteFile(name);
    ASSERT_EQ(quill_cef_scenario_load(qPrintable(CScenarioDir + "/" + name)), 1) << name.toStdString();
    cef_browser_settings_t settings{};
    settings.size = sizeof settings;
    cef_window_info_t window{};
    for (int i = 0; i < scenario.Browsers; ++i)
      ASSERT_EQ(cef_browser_host_create_browser(&window, client.Client.Give(), nullptr, &settings, nullptr, nullptr),
                1);
    // A file whose browser closes during its steps plays fewer: the bound ends it.
    (void)TRuntimeThreadsRun::Until([&] { return quill_cef_scenario_played(0) >= scenario.Steps; },
                                    3000 + scenario.Waits);
    played += quill_cef_scenario_played(0);
    if (name == "handlers.json") {
      // Every member's answer is the one the step asks for.
      char* text = quill_cef_scenario_record();
      const QJsonArray record = QJsonDocument::fromJson(text).array();
      quill_cef_ledger_free_text(text);
      EXPECT_EQ(record.size(), scenario.Steps);
      for (const QJsonValue& step : record) {
        const QJsonObject each = step.toObject();
        const std::string what = (each.value("family").toString() + "." + each.value("member").toString()).toStdString();
        EXPECT_TRUE(each.value("delivered").toBool()) << what;
        EXPECT_TRUE(each.value("matched").toBool()) << what << " answered " << each.value("answer").toDouble();
      }
    }
    // Close what the file opened (popups included, which may still be coming)
    // before the next one loads.
    CloseEverything(client, name);
  }
  EXPECT_GT(played, 90);
  CallTheStores(client, stores);
  CallTheRenderHosts(renderClient);
  CallThePeriphery(periphery);

  char* text = quill_cef_callbacks_fired();
  const QStringList names = QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
  quill_cef_ledger_free_text(text);
  const QSet<QString> fired(names.cbegin(), names.cend());
  QStringList missing;
  for (const QString& structure : checked)
    for (const QString& member : header.value(structure))
      if (!fired.contains(structure + "." + member)) missing << structure + "." + member;
  EXPECT_TRUE(missing.isEmpty()) << "never fired: " << missing.join(", ").toStdString();
  // What is fired is what the header has.
  for (const QString& name : fired) {
    const QString structure = name.section('.', 0, 0), member = name.section('.', 1);
    EXPECT_TRUE(header.value(structure).contains(member)) << name.toStdString();
  }
  runtime.Shutdown();
  GClient = nullptr;
  EXPECT_EQ(quill_cef_ledger_outstanding("cef_x509certificate_t"), 0) << "every certificate offered was let go";
  EXPECT_EQ(client.ForeignRefs(), 0) << "the runtime gave back every reference";
  EXPECT_EQ(stores.ForeignRefs(), 0);
  EXPECT_EQ(renderClient.Refs.load(), 1);
  EXPECT_EQ(periphery.ForeignRefs(), 0);
}

}  // namespace

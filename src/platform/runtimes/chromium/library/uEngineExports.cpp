// The engine families: present so that the binding binds them, answering null or 0
// until the process model and the engine adapter fill them. Tracing, the server, the
// XML and zip readers and the cross-origin list are never called by the program and
// stay so. A counted structure handed to them carries a reference
// that the runtime takes over; as none of them keeps it, each gives it back at once.
#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/library/uGiveBack.h"

using cef::GiveBack;

CEF_EXPORT int cef_add_cross_origin_whitelist_entry(const cef_string_t*, const cef_string_t*, const cef_string_t*,
                                                    int) {
  return 0;
}
CEF_EXPORT int cef_remove_cross_origin_whitelist_entry(const cef_string_t*, const cef_string_t*,
                                                       const cef_string_t*, int) {
  return 0;
}
CEF_EXPORT int cef_clear_cross_origin_whitelist(void) { return 0; }

CEF_EXPORT cef_resource_bundle_t* cef_resource_bundle_get_global(void) { return nullptr; }
CEF_EXPORT void cef_server_create(const cef_string_t*, uint16_t, int, cef_server_handler_t* handler) {
  GiveBack(handler);
}
CEF_EXPORT int cef_register_scheme_handler_factory(const cef_string_t*, const cef_string_t*,
                                                   cef_scheme_handler_factory_t* factory) {
  GiveBack(factory);
  return 0;
}
CEF_EXPORT int cef_clear_scheme_handler_factories(void) { return 0; }

CEF_EXPORT int cef_begin_tracing(const cef_string_t*, cef_completion_callback_t* callback) {
  GiveBack(callback);
  return 0;
}
CEF_EXPORT int cef_end_tracing(const cef_string_t*, cef_end_tracing_callback_t* callback) {
  GiveBack(callback);
  return 0;
}
CEF_EXPORT int64_t cef_now_from_system_trace_time(void) { return 0; }

CEF_EXPORT int cef_register_extension(const cef_string_t*, const cef_string_t*, cef_v8handler_t* handler) {
  GiveBack(handler);
  return 0;
}

CEF_EXPORT cef_xml_reader_t* cef_xml_reader_create(cef_stream_reader_t* stream, int, const cef_string_t*) {
  GiveBack(stream);
  return nullptr;
}
CEF_EXPORT cef_zip_reader_t* cef_zip_reader_create(cef_stream_reader_t* stream) {
  GiveBack(stream);
  return nullptr;
}

CEF_EXPORT void cef_trace_event_instant(const char*, const char*, const char*, uint64_t, const char*, uint64_t, int) {}
CEF_EXPORT void cef_trace_event_begin(const char*, const char*, const char*, uint64_t, const char*, uint64_t, int) {}
CEF_EXPORT void cef_trace_event_end(const char*, const char*, const char*, uint64_t, const char*, uint64_t, int) {}
CEF_EXPORT void cef_trace_counter(const char*, const char*, const char*, uint64_t, const char*, uint64_t, int) {}
CEF_EXPORT void cef_trace_counter_id(const char*, const char*, uint64_t, const char*, uint64_t, const char*, uint64_t,
                                     int) {}
CEF_EXPORT void cef_trace_event_async_begin(const char*, const char*, uint64_t, const char*, uint64_t, const char*,
                                            uint64_t, int) {}
CEF_EXPORT void cef_trace_event_async_step_into(const char*, const char*, uint64_t, uint64_t, const char*, uint64_t,
                                                int) {}
CEF_EXPORT void cef_trace_event_async_step_past(const char*, const char*, uint64_t, uint64_t, const char*, uint64_t,
                                                int) {}
CEF_EXPORT void cef_trace_event_async_end(const char*, const char*, uint64_t, const char*, uint64_t, const char*,
                                          uint64_t, int) {}

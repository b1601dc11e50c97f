/* Exports of our own beside the 182: the window resolver the binding installs before
 * cef_initialize, and the reference ledger that tests read. */
#ifndef QUILL_CEF_TEST_H
#define QUILL_CEF_TEST_H

#include "platform/runtimes/chromium/capi/cef_client.h"
#include "platform/runtimes/chromium/capi/cef_dom.h"
#include "platform/runtimes/chromium/capi/cef_process_message.h"
#include "platform/runtimes/chromium/capi/cef_records.h"
#include "platform/runtimes/engine/uWindowResolver.h"

/* Installs the host's window resolver (a cef_window_handle_t is a quill_window_handle_t);
 * the library keeps a copy of the record; null uninstalls. */
CEF_EXPORT void quill_cef_set_window_resolver(const quill_window_resolver_t* resolver);

/* References the library's structures still hold beyond their creation reference
 * being released: the sum over every type, or one type ("cef_value_t", ...). */
CEF_EXPORT int64_t quill_cef_ledger_outstanding(const char* type_name);
/* The type names with outstanding references, one per line; the caller frees the
 * text with quill_cef_ledger_free_text. */
CEF_EXPORT char* quill_cef_ledger_report(void);
CEF_EXPORT void quill_cef_ledger_free_text(char* text);
/* The runtime takes one reference to a counted structure (as it does with objects the
 * program hands it) and gives it back later; 0 for a null structure or one it does not
 * hold. */
CEF_EXPORT int quill_cef_ledger_hold(cef_base_ref_counted_t* object);
CEF_EXPORT int quill_cef_ledger_release_held(cef_base_ref_counted_t* object);
/* How many structures the runtime holds through quill_cef_ledger_hold. */
CEF_EXPORT int64_t quill_cef_ledger_held_count(void);

/* A copy of the settings record the last cef_initialize took (its strings are the
 * caller's to clear); 0 before any. */
CEF_EXPORT int quill_cef_recorded_settings(cef_settings_t* settings);
/* What the runtime recorded: "osmodal_loop", "highdpi_support" (0 or 1),
 * "context_initialized" (deliveries since cef_initialize), "custom_schemes" (count),
 * "window_resolver" (1 when a resolver was installed as cef_initialize began);
 * -1 for another name. */
CEF_EXPORT int quill_cef_recorded_state(const char* name);

/* Render hosts opened without a browser: a child process of the running executable
 * (or of the settings' sub-process path) with "--type=renderer". Its process
 * messages reach client->on_process_message_received on the UI thread with a null
 * browser and frame. The host's id, or 0; the client's reference is taken over. */
CEF_EXPORT int quill_cef_render_host_open(cef_client_t* client);
/* Sends to the host's frame; 0 (the message released) without a live channel. */
CEF_EXPORT int quill_cef_render_host_send(int host, cef_process_message_t* message);
/* The frame's DOM snapshot: {"url": ..., "document": node}, a node holding "type"
 * ("document", "element", "text", "comment"), "tag", "attributes", "text" and
 * "children". Each snapshot is a page loaded into the frame. */
CEF_EXPORT int quill_cef_render_host_send_snapshot(int host, const cef_string_t* snapshot_json);
/* A scripted page event: {"event": "uncaught_exception", "message", "script", "line",
 * "column", "frames": [{"function", "script", "line", "column"}]},
 * {"event": "focused_node", "id": element id} or {"event": "load_error", "code",
 * "text", "url"}. */
CEF_EXPORT int quill_cef_render_host_send_script(int host, const cef_string_t* script_json);
/* Bytes written to the host's channel outside any frame. */
CEF_EXPORT int quill_cef_render_host_send_unframed(int host, const void* bytes, size_t size);
/* The host's process id, or 0 once it is closed. */
CEF_EXPORT int quill_cef_render_host_pid(int host);
/* The document of a DOM snapshot (the form above) in this process, as a render
 * host's frame visits it: one reference for the caller; null for a bad snapshot. */
CEF_EXPORT cef_domdocument_t* quill_cef_dom_snapshot_document(const cef_string_t* snapshot_json);

/* Loads a scenario file (JSON, see the scripted backend) for the browsers created from
 * now on: 1, or 0 (the reason logged) for a bad file or while browsers are open. */
CEF_EXPORT int quill_cef_scenario_load(const char* path);
/* How many of the scenario's steps were played; with only_answered, those delivered
 * to a handler that gave the answer the step asks for. */
CEF_EXPORT int quill_cef_scenario_played(int only_answered);
/* The played steps as a JSON list of {"browser", "family", "member", "delivered",
 * "answer" (null for none), "out" (out-parameters by name), "matched", "later" (the
 * owner's calls on callbacks the step handed it), "unanswered" (it waited in vain)};
 * free the text with quill_cef_ledger_free_text. */
CEF_EXPORT char* quill_cef_scenario_record(void);
/* The owner's callback members the runtime has called so far, "structure.member" one
 * a line, sorted (free with quill_cef_ledger_free_text); the second forgets them. */
CEF_EXPORT char* quill_cef_callbacks_fired(void);
CEF_EXPORT void quill_cef_callbacks_forget(void);
/* 1 once the runtime (or a render host of this process) called the owner's member
 * named "structure.member" ("cef_load_handler_t.on_load_end", ...), else 0. */
CEF_EXPORT int quill_cef_scenario_callback_fired(const char* name);

/* A late callback: the browser's client is taken now, and the step
 * ({"family", "member", "thread": "UI" or "IO", "arguments"}, as a scenario's) is
 * played into it delay_ms (0 to 60000) later on that thread, even when the browser
 * has closed by then, as a callback the runtime had under way. Periphery steps
 * ("windows"."replace": the browser's windows replaced by new ones, "answers", ...)
 * are played too, so a test plays any step at the moment it chooses. 1 when it is
 * set up; 0 for a bad step, a browser of no client or no runtime threads. */
CEF_EXPORT int quill_cef_fire_late(int browser, const char* step_json, int delay_ms);
/* How many late callbacks have run to their end. */
CEF_EXPORT int quill_cef_late_calls_done(void);

/* The preference refusal injector: from now on every context's set_preference of name
 * fails with the error text and keeps the old value (a null or empty text lifts the
 * refusal). A scenario's "stores" can name refusals as well. */
CEF_EXPORT void quill_cef_preference_refuse(const char* name, const char* error);

/* Registers a certificate fixture under name: a PEM file holding the certificate and
 * then its issuers, nearest first (made at test time by the tests' certificate
 * authority). Scenario steps name fixtures where a certificate is handed to the
 * program. 1, or 0 (the reason logged) for a file that does not read. */
CEF_EXPORT int quill_cef_certificate_fixture(const char* name, const char* path);
/* A certificate object of the fixture (one reference), or null for an unknown name. */
CEF_EXPORT struct _cef_x509certificate_t* quill_cef_certificate_fixture_get(const char* name);

/* The frame a browser reports focused from now on: one of its frames by identifier,
 * 0 for none (no frame has the focus), -1 for its main frame again (as at the
 * start). 1 when done; 0 for an unknown browser or frame. */
CEF_EXPORT int quill_cef_browser_focus_frame(int browser, int64_t frame);

#endif

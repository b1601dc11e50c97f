// The families that ask the owner something: context menus, file and script dialogs,
// downloads and printing. Their callbacks are kept: the owner may answer later.
#include "platform/runtimes/chromium/browser/uCefStepCall.h"

namespace cef {

// Each row ties a step name to the client's getter, the handler structure and the member to call.
// The names after the member are the keys of the step's JSON arguments, in the order of the C
// member's parameters with the leading self left out. Swapping two names still compiles but feeds
// a parameter from the wrong key, so compare a changed row with the C header. For example,
// on_print_job takes browser, document name, PDF path and callback, in that order.
QList<TStepMember> DialogMembers() {
  // One step finds one row, so a sequence is the scenario's to spell out: can_download,
  // on_before_download and each on_download_updated are separate steps. Some names stand for
  // places the owner writes to as well as reads from, such as "model" in on_before_context_menu
  // and "suppress_message" in on_jsdialog. A new member needs just a row here, provided its
  // parameter types can already be made from JSON; otherwise it also needs a TArg for the type, as
  // the painted buffer has.
  return {
      QUILL_STEP_MEMBER("context_menu", get_context_menu_handler, cef_context_menu_handler_t,
                        on_before_context_menu, "browser", "frame", "params", "model"),
      QUILL_STEP_MEMBER("context_menu", get_context_menu_handler, cef_context_menu_handler_t, run_context_menu,
                        "browser", "frame", "params", "model", "callback"),
      QUILL_STEP_MEMBER("context_menu", get_context_menu_handler, cef_context_menu_handler_t,
                        on_context_menu_command, "browser", "frame", "params", "command_id", "event_flags"),
      QUILL_STEP_MEMBER("context_menu", get_context_menu_handler, cef_context_menu_handler_t,
                        on_context_menu_dismissed, "browser", "frame"),
      QUILL_STEP_MEMBER("dialog", get_dialog_handler, cef_dialog_handler_t, on_file_dialog, "browser", "mode",
                        "title", "default_file_path", "accept_filters", "callback"),
      QUILL_STEP_MEMBER("jsdialog", get_jsdialog_handler, cef_jsdialog_handler_t, on_jsdialog, "browser",
                        "origin_url", "dialog_type", "message_text", "default_prompt_text", "callback",
                        "suppress_message"),
      QUILL_STEP_MEMBER("jsdialog", get_jsdialog_handler, cef_jsdialog_handler_t, on_before_unload_dialog,
                        "browser", "message_text", "is_reload", "callback"),
      QUILL_STEP_MEMBER("jsdialog", get_jsdialog_handler, cef_jsdialog_handler_t, on_reset_dialog_state, "browser"),
      QUILL_STEP_MEMBER("jsdialog", get_jsdialog_handler, cef_jsdialog_handler_t, on_dialog_closed, "browser"),
      QUILL_STEP_MEMBER("download", get_download_handler, cef_download_handler_t, can_download, "browser", "url",
                        "request_method"),
      QUILL_STEP_MEMBER("download", get_download_handler, cef_download_handler_t, on_before_download, "browser",
                        "download_item", "suggested_name", "callback"),
      QUILL_STEP_MEMBER("download", get_download_handler, cef_download_handler_t, on_download_updated, "browser",
                        "download_item", "callback"),
      QUILL_STEP_MEMBER("print", get_print_handler, cef_print_handler_t, on_print_start, "browser"),
      QUILL_STEP_MEMBER("print", get_print_handler, cef_print_handler_t, on_print_settings, "browser", "settings",
                        "get_defaults"),
      QUILL_STEP_MEMBER("print", get_print_handler, cef_print_handler_t, on_print_dialog, "browser",
                        "has_selection", "callback"),
      QUILL_STEP_MEMBER("print", get_print_handler, cef_print_handler_t, on_print_job, "browser", "document_name",
                        "pdf_file_path", "callback"),
      QUILL_STEP_MEMBER("print", get_print_handler, cef_print_handler_t, on_print_reset, "browser"),
      QUILL_STEP_MEMBER("print", get_print_handler, cef_print_handler_t, get_pdf_paper_size, "browser",
                        "device_units_per_inch"),
  };
}

}  // namespace cef

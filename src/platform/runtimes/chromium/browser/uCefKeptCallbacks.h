#pragma once
// The one-shot callbacks the runtime hands the owner with a question (auth,
// certificates, script and file dialogs, downloads, context menus, printing, a
// resource's continue or cancel). Every call the owner makes on one, now or later
// from any thread, goes into the record of the step that handed it out; the first
// call ends that step's wait.
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/engine/uBrowserBackend.h"

namespace cef {

struct TKeptTarget {
  std::weak_ptr<engine::IBrowserBackend> Backend;
  qsizetype Step = -1;  // the step's place in the backend's record
  QString Parameter;    // the parameter the callback was handed as
  int Browser = 0;
  // Runs after the owner cancels (a refused certificate fails the load).
  std::function<void()> OnCancel;
};

template <class TStruct>
struct TIsKeptCallback
    : std::bool_constant<
          std::is_same_v<TStruct, cef_callback_t> || std::is_same_v<TStruct, cef_auth_callback_t> ||
          std::is_same_v<TStruct, cef_jsdialog_callback_t> || std::is_same_v<TStruct, cef_file_dialog_callback_t> ||
          std::is_same_v<TStruct, cef_before_download_callback_t> ||
          std::is_same_v<TStruct, cef_download_item_callback_t> ||
          std::is_same_v<TStruct, cef_run_context_menu_callback_t> ||
          std::is_same_v<TStruct, cef_print_dialog_callback_t> || std::is_same_v<TStruct, cef_print_job_callback_t> ||
          std::is_same_v<TStruct, cef_select_client_certificate_callback_t>> {};

// A new callback (one reference) reporting to aTarget.
template <class TStruct>
[[nodiscard]] TStruct* NewKeptCallback(TKeptTarget aTarget);

}  // namespace cef

// Our own exports for the tests that open a render host without a browser, and the
// launcher export.
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefCommandLine.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/process/uRenderHostLinks.h"
#include "platform/runtimes/chromium/renderhost/uHostDom.h"
#include "platform/runtimes/engine/uProcessLauncher.h"

using namespace cef;

// Takes over the caller's reference on every path. The first word is both the program started and
// its first argument. The caller learns only 1 or 0, not the process id, and so has nothing to
// wait on; children that ended are collected at the next launch.
CEF_EXPORT int cef_launch_process(cef_command_line_t* command_line) {
  TAdopted line(command_line);
  const QStringList words = CommandLineWords(command_line);
  if (words.isEmpty() || words.first().isEmpty()) return 0;
  engine::ReapEndedProcesses();
  return engine::LaunchProcess(words.first(), words) > 0 ? 1 : 0;
}

CEF_EXPORT int quill_cef_render_host_open(cef_client_t* client) { return OpenRenderHost(client); }

// The message's reference is taken over even when 0 comes back, so the caller must not release it
// again.
CEF_EXPORT int quill_cef_render_host_send(int host, cef_process_message_t* message) {
  return SendToRenderHost(host, message) ? 1 : 0;
}

CEF_EXPORT int quill_cef_render_host_send_snapshot(int host, const cef_string_t* snapshot_json) {
  return SendSnapshotToRenderHost(host, ToQString(snapshot_json)) ? 1 : 0;
}

CEF_EXPORT int quill_cef_render_host_send_script(int host, const cef_string_t* script_json) {
  return SendScriptToRenderHost(host, ToQString(script_json)) ? 1 : 0;
}

CEF_EXPORT int quill_cef_render_host_send_unframed(int host, const void* bytes, size_t size) {
  // The limit is 64 MiB, 67108864 bytes, and exactly that many still pass. The QByteArray copies
  // the bytes, so the caller's buffer need not outlive the call.
  if (bytes == nullptr || size > 64u * 1024u * 1024u) return 0;
  return SendUnframedToRenderHost(host, QByteArray(static_cast<const char*>(bytes), static_cast<qsizetype>(size)))
             ? 1
             : 0;
}

CEF_EXPORT int quill_cef_render_host_pid(int host) { return RenderHostPid(host); }

// Text that does not read as a snapshot gives null, and the error text is dropped.
CEF_EXPORT cef_domdocument_t* quill_cef_dom_snapshot_document(const cef_string_t* snapshot_json) {
  QString error;
  const auto tree = ReadDomSnapshot(ToQString(snapshot_json).toUtf8(), error);
  return tree ? NewDomDocument(tree) : nullptr;
}

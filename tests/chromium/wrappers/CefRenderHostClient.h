#pragma once
// The browser side of the tests that talk to a render host in a real child: the
// built library's exports for hosts without a browser, and a client that keeps the
// first answer of one name a host sends back.
#include <QString>
#include <condition_variable>
#include <mutex>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_browser.h"
#include "platform/runtimes/chromium/capi/cef_test.h"

// Gives back the reference a structure came with; nothing for null.
void ReleaseCefStructure(void* aStructure);

struct TRenderHostExports {
  decltype(&quill_cef_render_host_open) Open = nullptr;
  decltype(&quill_cef_render_host_send) Send = nullptr;
  decltype(&quill_cef_render_host_send_snapshot) SendSnapshot = nullptr;
  decltype(&quill_cef_render_host_pid) Pid = nullptr;
  [[nodiscard]] bool Complete() const { return Open && Send && SendSnapshot && Pid; }
};
// Those of the built library once it is loaded; all null before.
[[nodiscard]] TRenderHostExports BuiltRenderHostExports();

class TRenderHostReplyClient : public TCefBaseRefCountedOwn {
 public:
  explicit TRenderHostReplyClient(QString aReplyName);
  [[nodiscard]] cef_client_t* Give() { return reinterpret_cast<cef_client_t*>(Wrap()); }
  // A copy of the reply's arguments; null when none came within ten seconds.
  [[nodiscard]] TRefPtr<ICefListValue> Wait();

 private:
  const QString FReplyName;
  std::mutex FLock;  // guards FArguments
  std::condition_variable FDone;
  TRefPtr<ICefListValue> FArguments;
};

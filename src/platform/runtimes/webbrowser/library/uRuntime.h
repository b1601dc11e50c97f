#pragma once
// What the control's library keeps for the whole process: the host's message loops
// and window resolver, the count of its live objects, the log of calls and the pages
// it serves; and the guard that keeps exceptions inside the library.
#include "platform/runtimes/com/uMessageLoops.h"
#include "platform/runtimes/engine/uRuntimeState.h"
#include "platform/runtimes/engine/uWindowResolverSlot.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

#include <QLoggingCategory>
#include <exception>

namespace webbrowser::runtime {

Q_DECLARE_LOGGING_CATEGORY(lcWebBrowser)

void SetMessageLoops(com::IMessageLoops* aLoops);
[[nodiscard]] com::IMessageLoops* MessageLoops();

[[nodiscard]] engine::TWindowResolverSlot& WindowResolver();

using engine::CallLog;
using engine::LiveObjects;
using engine::Pages;
using engine::SetPages;
using engine::TLiveObject;

// Runs a call's body where it enters the library; an exception that escapes is
// logged and gives E_FAIL, for nothing may cross back into the caller.
template <typename Body>
[[nodiscard]] HRESULT Guarded(const char* aEntry, Body aBody) {
  try {
    return aBody();
  } catch (const std::exception& aError) {
    qCWarning(lcWebBrowser, "%s: %s", aEntry, aError.what());
  } catch (...) {
    qCWarning(lcWebBrowser, "%s: an unknown exception", aEntry);
  }
  return com::E_FAIL;
}

}  // namespace webbrowser::runtime

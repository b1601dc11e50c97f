#pragma once
// What the control's library keeps for the whole process: the host's message loops
// and window resolver, the count of its live objects, the log of calls and the pages
// it serves; and the guard that keeps exceptions inside the library.
#include "platform/runtimes/com/uComGuard.h"
#include "platform/runtimes/com/uMessageLoops.h"
#include "platform/runtimes/engine/uRuntimeState.h"
#include "platform/runtimes/engine/uWindowResolverSlot.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

#include <QLoggingCategory>
#include <QString>
#include <utility>

namespace webbrowser::runtime {

Q_DECLARE_LOGGING_CATEGORY(lcWebBrowser)

void SetMessageLoops(com::IMessageLoops* aLoops);
[[nodiscard]] com::IMessageLoops* MessageLoops();

[[nodiscard]] engine::TWindowResolverSlot& WindowResolver();

// The folder where the engine keeps the legacy pages' profile (empty: they keep
// nothing on disk), named by the host before its first control shows a page.
void SetStorageFolder(const QString& aFolder);
[[nodiscard]] QString StorageFolder();

using engine::CallLog;
using engine::LiveObjects;
using engine::Pages;
using engine::SetPages;
using engine::TLiveObject;

// Runs a call's body at the library's edge.
template <typename Body>
[[nodiscard]] HRESULT Guarded(const char* aEntry, Body aBody) {
  return com::Guarded(lcWebBrowser, aEntry, std::move(aBody));
}

}  // namespace webbrowser::runtime

#include "chromium/wrappers/uCEFComponentInterfaces.h"

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFLibFunctions.h"

bool CefPostTask(TCefThreadId aThreadId, const TRefPtr<ICefTask>& aTask) {
  if (!CefLibLoaded() || !aTask) return false;
  return GCefExports.cef_post_task(aThreadId, CefGetData<cef_task_t>(aTask)) != 0;
}

bool CefPostDelayedTask(TCefThreadId aThreadId, const TRefPtr<ICefTask>& aTask, std::int64_t aDelayMs) {
  if (!CefLibLoaded() || !aTask) return false;
  return GCefExports.cef_post_delayed_task(aThreadId, CefGetData<cef_task_t>(aTask), aDelayMs) != 0;
}

bool CefCurrentlyOn(TCefThreadId aThreadId) { return CefLibLoaded() && GCefExports.cef_currently_on(aThreadId) != 0; }

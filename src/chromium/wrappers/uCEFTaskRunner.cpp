#include "chromium/wrappers/uCEFTaskRunner.h"

#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"

bool TCefTaskRunnerRef::IsSame(const TRefPtr<ICefTaskRunner>& aThat) {
  return S()->is_same(S(), CefGetData<cef_task_runner_t>(aThat)) != 0;
}

bool TCefTaskRunnerRef::BelongsToCurrentThread() { return S()->belongs_to_current_thread(S()) != 0; }

bool TCefTaskRunnerRef::BelongsToThread(TCefThreadId aThreadId) {
  return S()->belongs_to_thread(S(), aThreadId) != 0;
}

bool TCefTaskRunnerRef::PostTask(const TRefPtr<ICefTask>& aTask) {
  return S()->post_task(S(), CefGetData<cef_task_t>(aTask)) != 0;
}

bool TCefTaskRunnerRef::PostDelayedTask(const TRefPtr<ICefTask>& aTask, std::int64_t aDelayMs) {
  return S()->post_delayed_task(S(), CefGetData<cef_task_t>(aTask), aDelayMs) != 0;
}

TRefPtr<ICefTaskRunner> TCefTaskRunnerRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefTaskRunnerRef, ICefTaskRunner>(aData);
}

TRefPtr<ICefTaskRunner> TCefTaskRunnerRef::GetForCurrentThread() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_task_runner_get_for_current_thread());
}

TRefPtr<ICefTaskRunner> TCefTaskRunnerRef::GetForThread(TCefThreadId aThreadId) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_task_runner_get_for_thread(aThreadId));
}

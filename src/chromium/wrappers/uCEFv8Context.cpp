#include "chromium/wrappers/uCEFv8Context.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFCallbackInterfaces.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFTaskRunner.h"
#include "chromium/wrappers/uCEFv8Exception.h"
#include "chromium/wrappers/uCEFv8Value.h"

TRefPtr<ICefTaskRunner> TCefv8ContextRef::GetTaskRunner() {
  return TCefTaskRunnerRef::UnWrap(S()->get_task_runner(S()));
}

bool TCefv8ContextRef::IsValid() { return S()->is_valid(S()) != 0; }

TRefPtr<ICefBrowser> TCefv8ContextRef::GetBrowser() { return TCefBrowserRef::UnWrap(S()->get_browser(S())); }

TRefPtr<ICefFrame> TCefv8ContextRef::GetFrame() { return TCefFrameRef::UnWrap(S()->get_frame(S())); }

TRefPtr<ICefv8Value> TCefv8ContextRef::GetGlobal() { return TCefv8ValueRef::UnWrap(S()->get_global(S())); }

bool TCefv8ContextRef::Enter() { return S()->enter(S()) != 0; }

bool TCefv8ContextRef::Exit() { return S()->exit(S()) != 0; }

bool TCefv8ContextRef::IsSame(const TRefPtr<ICefv8Context>& aThat) {
  return S()->is_same(S(), CefGetData<cef_v8context_t>(aThat)) != 0;
}

bool TCefv8ContextRef::Eval(const QString& aCode, const QString& aScriptUrl, std::int32_t aStartLine,
                            TRefPtr<ICefv8Value>& aResult, TRefPtr<ICefV8Exception>& aException) {
  const cef_string_t code = TextToCefString(aCode);
  const cef_string_t scriptUrl = TextToCefString(aScriptUrl);
  cef_v8value_t* result = nullptr;
  cef_v8exception_t* exception = nullptr;
  const bool evaluated = S()->eval(S(), &code, &scriptUrl, aStartLine, &result, &exception) != 0;
  aResult = TCefv8ValueRef::UnWrap(result);
  aException = TCefV8ExceptionRef::UnWrap(exception);
  return evaluated;
}

TRefPtr<ICefv8Context> TCefv8ContextRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefv8ContextRef, ICefv8Context>(aData);
}

TRefPtr<ICefv8Context> TCefv8ContextRef::Current() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8context_get_current_context());
}

TRefPtr<ICefv8Context> TCefv8ContextRef::Entered() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8context_get_entered_context());
}

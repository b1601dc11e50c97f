#include "chromium/wrappers/uCEFv8StackTrace.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefV8StackFrameRef::IsValid() { return S()->is_valid(S()) != 0; }

QString TCefV8StackFrameRef::GetScriptName() { return CefUserFreeStringToText(S()->get_script_name(S())); }

QString TCefV8StackFrameRef::GetScriptNameOrSourceUrl() {
  return CefUserFreeStringToText(S()->get_script_name_or_source_url(S()));
}

QString TCefV8StackFrameRef::GetFunctionName() { return CefUserFreeStringToText(S()->get_function_name(S())); }

std::int32_t TCefV8StackFrameRef::GetLineNumber() { return S()->get_line_number(S()); }

std::int32_t TCefV8StackFrameRef::GetColumn() { return S()->get_column(S()); }

bool TCefV8StackFrameRef::IsEval() { return S()->is_eval(S()) != 0; }

bool TCefV8StackFrameRef::IsConstructor() { return S()->is_constructor(S()) != 0; }

TRefPtr<ICefV8StackFrame> TCefV8StackFrameRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefV8StackFrameRef, ICefV8StackFrame>(aData);
}

bool TCefV8StackTraceRef::IsValid() { return S()->is_valid(S()) != 0; }

std::int32_t TCefV8StackTraceRef::GetFrameCount() { return S()->get_frame_count(S()); }

TRefPtr<ICefV8StackFrame> TCefV8StackTraceRef::GetFrame(std::int32_t aIndex) {
  return TCefV8StackFrameRef::UnWrap(S()->get_frame(S(), aIndex));
}

TRefPtr<ICefV8StackTrace> TCefV8StackTraceRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefV8StackTraceRef, ICefV8StackTrace>(aData);
}

TRefPtr<ICefV8StackTrace> TCefV8StackTraceRef::Current(std::int32_t aFrameLimit) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8stack_trace_get_current(aFrameLimit));
}

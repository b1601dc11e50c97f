#include "chromium/wrappers/uCEFv8Exception.h"

#include "chromium/wrappers/uCEFStrings.h"

QString TCefV8ExceptionRef::GetMessage() { return CefUserFreeStringToText(S()->get_message(S())); }

QString TCefV8ExceptionRef::GetSourceLine() { return CefUserFreeStringToText(S()->get_source_line(S())); }

QString TCefV8ExceptionRef::GetScriptResourceName() {
  return CefUserFreeStringToText(S()->get_script_resource_name(S()));
}

std::int32_t TCefV8ExceptionRef::GetLineNumber() { return S()->get_line_number(S()); }

std::int32_t TCefV8ExceptionRef::GetStartPosition() { return S()->get_start_position(S()); }

std::int32_t TCefV8ExceptionRef::GetEndPosition() { return S()->get_end_position(S()); }

std::int32_t TCefV8ExceptionRef::GetStartColumn() { return S()->get_start_column(S()); }

std::int32_t TCefV8ExceptionRef::GetEndColumn() { return S()->get_end_column(S()); }

TRefPtr<ICefV8Exception> TCefV8ExceptionRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefV8ExceptionRef, ICefV8Exception>(aData);
}

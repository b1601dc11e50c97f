/*
 * Implements the process message wrapper by calling the function pointers of the runtime's struct
 * and wrapping the structs it returns. Messages come from New, Copy or UnWrap, and all three end
 * in the same UnWrap.
 */
#include "chromium/wrappers/uCEFProcessMessage.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefProcessMessageRef::IsValid() { return S()->is_valid(S()) != 0; }

bool TCefProcessMessageRef::IsReadOnly() { return S()->is_read_only(S()) != 0; }

TRefPtr<ICefProcessMessage> TCefProcessMessageRef::Copy() { return UnWrap(S()->copy(S())); }

QString TCefProcessMessageRef::GetName() { return CefUserFreeStringToText(S()->get_name(S())); }

TRefPtr<ICefListValue> TCefProcessMessageRef::GetArgumentList() {
  return TCefListValueRef::UnWrap(S()->get_argument_list(S()));
}

TRefPtr<ICefProcessMessage> TCefProcessMessageRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefProcessMessageRef, ICefProcessMessage>(aData);
}

TRefPtr<ICefProcessMessage> TCefProcessMessageRef::New(const QString& aName) {
  // Without the library there is no create function to call, so the result is an empty reference.
  if (!CefLibLoaded()) return {};
  const cef_string_t name = TextToCefString(aName);
  return UnWrap(GCefExports.cef_process_message_create(&name));
}

#include "chromium/wrappers/uCEFAuthCallback.h"

#include "chromium/wrappers/uCEFStrings.h"

void TCefAuthCallbackRef::Cont(const QString& aUsername, const QString& aPassword) {
  // Views of our texts: the runtime copies what it keeps.
  const cef_string_t username = TextToCefString(aUsername);
  const cef_string_t password = TextToCefString(aPassword);
  S()->cont(S(), &username, &password);
}

void TCefAuthCallbackRef::Cancel() { S()->cancel(S()); }

TRefPtr<TCefAuthCallbackRef> TCefAuthCallbackRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefAuthCallbackRef>(aData);
}

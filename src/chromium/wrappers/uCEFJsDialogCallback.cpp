/*
 * Answers a script dialog by passing the verdict and the typed text to the runtime through the
 * structure's cont function.
 */
#include "chromium/wrappers/uCEFJsDialogCallback.h"

#include "chromium/wrappers/uCEFStrings.h"

void TCefJsDialogCallbackRef::Cont(bool aSuccess, const QString& aUserInput) {
  const cef_string_t input = TextToCefString(aUserInput);
  S()->cont(S(), aSuccess ? 1 : 0, &input);
}

TRefPtr<ICefJsDialogCallback> TCefJsDialogCallbackRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefJsDialogCallbackRef, ICefJsDialogCallback>(aData);
}

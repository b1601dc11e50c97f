#include "chromium/wrappers/uCEFDownloadCallbacks.h"

#include "chromium/wrappers/uCEFAuthCallback.h"
#include "chromium/wrappers/uCEFStrings.h"

void TCefBeforeDownloadCallbackRef::Cont(const QString& aDownloadPath, bool aShowDialog) {
  const cef_string_t path = TextToCefString(aDownloadPath);
  S()->cont(S(), &path, aShowDialog ? 1 : 0);
}

TRefPtr<ICefBeforeDownloadCallback> TCefBeforeDownloadCallbackRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefBeforeDownloadCallbackRef, ICefBeforeDownloadCallback>(aData);
}

void TCefDownloadItemCallbackRef::Cancel() { S()->cancel(S()); }

void TCefDownloadItemCallbackRef::Pause() { S()->pause(S()); }

void TCefDownloadItemCallbackRef::Resume() { S()->resume(S()); }

std::shared_ptr<ICefDownloadItemCallback> TCefDownloadItemCallbackRef::UnWrap(void* aData) {
  return CefSharedFromRef<ICefDownloadItemCallback>(
      TCefBaseRefCountedRef::UnWrap<TCefDownloadItemCallbackRef>(aData));
}

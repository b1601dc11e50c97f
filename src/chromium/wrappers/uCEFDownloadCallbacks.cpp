#include "chromium/wrappers/uCEFDownloadCallbacks.h"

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
  TRefPtr<TCefDownloadItemCallbackRef> wrapper = TCefBaseRefCountedRef::UnWrap<TCefDownloadItemCallbackRef>(aData);
  ICefDownloadItemCallback* held = wrapper.get();
  if (held == nullptr) return {};
  return {held, [reference = std::move(wrapper)](ICefDownloadItemCallback*) mutable { reference.reset(); }};
}

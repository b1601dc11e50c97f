#include "chromium/wrappers/uCEFFileDialogCallback.h"

#include "chromium/wrappers/uCEFStringList.h"

void TCefFileDialogCallbackRef::Cont(const QStringList& aFilePaths) {
  // The list is freed with its last reference, also when the call throws.
  const TRefPtr<TCefStringListOwn> paths = MakeCounted<TCefStringListOwn>();
  paths->AddStrings(aFilePaths);
  S()->cont(S(), paths->GetHandle());
}

void TCefFileDialogCallbackRef::Cancel() { S()->cancel(S()); }

TRefPtr<ICefFileDialogCallback> TCefFileDialogCallbackRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefFileDialogCallbackRef, ICefFileDialogCallback>(aData);
}

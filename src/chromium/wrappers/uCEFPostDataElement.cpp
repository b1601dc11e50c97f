/*
 * Wraps one element of an upload body, forwarding each call to the runtime's structure and
 * converting texts on the way.
 */
#include "chromium/wrappers/uCEFPostDataElement.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefPostDataElementRef::IsReadOnly() { return S()->is_read_only(S()) != 0; }

void TCefPostDataElementRef::SetToEmpty() { S()->set_to_empty(S()); }

void TCefPostDataElementRef::SetToFile(const QString& aFileName) {
  // A named local, because the runtime takes the text by address and it must last until the call
  // returns.
  const cef_string_t fileName = TextToCefString(aFileName);
  S()->set_to_file(S(), &fileName);
}

void TCefPostDataElementRef::SetToBytes(std::size_t aSize, const void* aBytes) {
  S()->set_to_bytes(S(), aSize, aBytes);
}

TCefPostDataElementType TCefPostDataElementRef::GetType() { return S()->get_type(S()); }

QString TCefPostDataElementRef::GetFile() { return CefUserFreeStringToText(S()->get_file(S())); }

std::size_t TCefPostDataElementRef::GetBytesCount() { return S()->get_bytes_count(S()); }

// aBytes needs room for aSize bytes; GetBytesCount gives the size to allocate. The result is the
// number of bytes actually read.
std::size_t TCefPostDataElementRef::GetBytes(std::size_t aSize, void* aBytes) {
  return S()->get_bytes(S(), aSize, aBytes);
}

TRefPtr<ICefPostDataElement> TCefPostDataElementRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefPostDataElementRef, ICefPostDataElement>(aData);
}

TRefPtr<ICefPostDataElement> TCefPostDataElementRef::New() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_post_data_element_create());
}

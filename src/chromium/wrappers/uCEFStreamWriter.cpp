#include "chromium/wrappers/uCEFStreamWriter.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

std::size_t TCefStreamWriterRef::Write(const void* aPtr, std::size_t aSize, std::size_t aN) {
  return S()->write(S(), aPtr, aSize, aN);
}

int TCefStreamWriterRef::Seek(std::int64_t aOffset, int aWhence) { return S()->seek(S(), aOffset, aWhence); }

std::int64_t TCefStreamWriterRef::Tell() { return S()->tell(S()); }

int TCefStreamWriterRef::Flush() { return S()->flush(S()); }

bool TCefStreamWriterRef::MayBlock() { return S()->may_block(S()) != 0; }

TRefPtr<ICefStreamWriter> TCefStreamWriterRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefStreamWriterRef, ICefStreamWriter>(aData);
}

TRefPtr<ICefStreamWriter> TCefStreamWriterRef::CreateForFile(const QString& aFileName) {
  if (!CefLibLoaded()) return {};
  const cef_string_t name = TextToCefString(aFileName);
  return UnWrap(GCefExports.cef_stream_writer_create_for_file(&name));
}

TRefPtr<ICefStreamWriter> TCefStreamWriterRef::CreateForHandler(const TRefPtr<ICefWriteHandler>& aHandler) {
  if (!CefLibLoaded() || !aHandler) return {};
  return UnWrap(GCefExports.cef_stream_writer_create_for_handler(CefGetData<cef_write_handler_t>(aHandler)));
}

// Media types come from servers, mails and pages ("text/html", "Image/PNG",
// anything): the parse must never crash, and what it makes of a type must read
// back the same.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../FuzzInput.h"
#include "foundation/uContentType.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString Text = FuzzInputText(aData, aSize);
  TContentType Type;
  Type.SetAsString(Text);
  const QString Written = Type.AsString();
  (void)Type.DefaultExtension();
  (void)Type.ImageMIMEType();
  (void)Type.TextMIMEType();
  (void)Type.RSSFeedMIMEType();

  TContentType Again;
  Again.SetAsString(Written);
  if (Again.AsString() != Written || Again.MimeType() != Type.MimeType() || Again.MimeSubType() != Type.MimeSubType())
    std::abort();

  TContentType Copy;
  if (!Copy.CopyFromContentType(&Type) || Copy.AsString() != Written) std::abort();
  return 0;
}

// Messages come from any server or file: reading must never crash, hang or keep
// more parts than the limit, and what it read must write out and read back.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/mime/MimeMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Data(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  mime::TMimeMessage Message;
  if (!mime::ParseMessage(Data, Message)) return 0;
  if (Message.Parts.size() > mime::kMaxParts) abort();
  for (qsizetype I = 0; I < Message.Parts.size(); ++I) {
    // A part's container comes before it.
    if (Message.Parts[I].ParentPart >= I) abort();
  }
  mime::TMimeMessage HeadersOnly;
  if (!mime::ParseMessage(Data, HeadersOnly, true)) abort();
  const QByteArray Written = mime::WriteMessage(Message, true);
  mime::TMimeMessage Again;
  if (!Written.isEmpty() && !mime::ParseMessage(Written, Again)) abort();
  if (mime::RemoveDotTransparency(mime::AddDotTransparency(Data)).size() > Data.size() + 2) abort();
  return 0;
}

// "data:" addresses come from pages and mails; their extraction must never crash,
// overrun or hang, and bytes made into an address must come back unchanged.
#include <QBuffer>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../FuzzInput.h"
#include "foundation/uCodePages.h"
#include "foundation/uDataURI.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const QString text = QString::fromLatin1(bytes);

  TDataURI parsed;
  parsed.SetURI(QStringLiteral("data:") + text);
  (void)parsed.ContentType().AsString();
  (void)parsed.ContentType().DefaultExtension();
  (void)parsed.ContentType().ImageMIMEType();
  (void)parsed.ContentType().PlaylistMIMEType();
  TDataURI asGiven;
  asGiven.SetURI(QString::fromUtf8(bytes));

  // Bytes -> address -> bytes must be the identity.
  QByteArray copy = bytes;
  QBuffer stream(&copy);
  if (!stream.open(QIODevice::ReadWrite)) return 0;
  TDataURI written;
  const bool loaded = written.LoadFromStream(&stream, QStringLiteral("application/octet-stream"));
  if (loaded != !bytes.isEmpty()) std::abort();
  if (loaded) {
    TDataURI read;
    read.SetURI(written.URI());
    if (!read.Base64Enc() || ByteStringToBytes(read.Data()) != bytes) std::abort();
  }

  // Any text as the media type of a stream.
  TDataURI typed;
  (void)typed.LoadFromStream(&stream, text);
  (void)typed.ContentType().AsString();
  return 0;
}

// Bytes from mails, pages and files in whatever code page they claim, and texts
// written into those pages: the converters must never crash, overrun or hang, and
// what the strict conversion accepts the lenient one must read the same way.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/uCodePageConverter.h"
#include "foundation/uCodePages.h"
#include "foundation/uStreams.h"

namespace {
// Every page of the character-set table (single-byte, multi-byte, stateful, through ICU
// and through glibc), the Unicode forms, and numbers that are refused.
constexpr int kPages[] = {
    37,    154,   420,   437,   500,   708,   720,   737,   775,   850,   852,   853,   855,   857,   858,   860,
    861,   862,   863,   864,   865,   866,   869,   870,   874,   875,   932,   936,   949,   950,   1026,  1047,
    1125,  1133,  1140,  1141,  1149,  1200,  1201,  1250,  1251,  1252,  1253,  1254,  1255,  1256,  1257,  1258,
    1361,  10000, 10006, 10007, 10017, 10029, 10079, 10081, 12000, 12001, 20127, 20261, 20269, 20273, 20277, 20278,
    20280, 20284, 20285, 20290, 20297, 20420, 20423, 20424, 20838, 20866, 20871, 20880, 20905, 20932, 20936, 20949,
    21025, 21866, 28591, 28592, 28593, 28594, 28595, 28596, 28597, 28598, 28599, 28603, 28605, 38598, 50220, 50221,
    50222, 50225, 50227, 50930, 50933, 50935, 50937, 50939, 51932, 51936, 51949, 52936, 54936, 57002, 57003, 57004,
    57005, 57006, 57007, 57008, 57009, 57010, 57011, 65000, 65001, 0,     -1,    0xFFFF,
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize < 1) return 0;
  const int page = kPages[aData[0] % std::size(kPages)];
  const QByteArray bytes(reinterpret_cast<const char*>(aData + 1), static_cast<qsizetype>(aSize - 1));

  TCodePageOptions lenient;
  lenient.UnicodeForms = true;
  TCodePageOptions strict = lenient;
  strict.Strict = true;

  QString text;
  const bool decoded = DecodeFromCodePage(bytes, page, lenient, text);
  QString strictText;
  if (DecodeFromCodePage(bytes, page, strict, strictText) && (!decoded || strictText != text)) std::abort();
  if (decoded && !IsCodePageSupported(page, lenient)) std::abort();

  // The bytes as UTF-16 code units (lone surrogates included), and what was decoded,
  // written into the page.
  const QString units(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
  QByteArray written;
  (void)EncodeToCodePage(units, page, lenient, written);
  (void)EncodeToCodePage(units, page, strict, written);
  if (decoded && !text.isEmpty()) (void)EncodeToCodePage(text, page, lenient, written);

  // The wrappers the rest of the program calls.
  QString out;
  (void)MultiByteToWide(QString::fromLatin1(bytes), page, out, MB_ERR_INVALID_CHARS);
  (void)MultiByteToWideAt(bytes, bytes.isEmpty() ? 0 : aData[0] % bytes.size(), page, out, 0);
  (void)DecodeByteString(QString::fromLatin1(bytes), page, 1);
  QString byteString;
  (void)WideToMultiByte(units, page, byteString, WC_ERR_INVALID_CHARS);
  QByteArray stored;
  if (StringToBytesEx(units, page, stored, (aData[0] & 0x80) != 0)) {
    (void)BytesToString(stored, page, out, (aData[0] & 0x80) != 0, 1024 * 1024);
  }
  return 0;
}

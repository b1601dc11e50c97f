/*
 * Finds the encoding of XML bytes and decodes them. DecodeXMLBytes takes the first source that
 * yields a code page, in the order mark, transport, declaration, UTF-8, then drops the mark and
 * decodes the rest. The declaration is read as single bytes, with 16-bit text recognised
 * beforehand by its zero bytes. Names are turned into code pages by the shared character-set list,
 * or by a private one while no shared list exists.
 */
#include "foundation/uXMLEncoding.h"

#include "foundation/uAsciiCase.h"
#include "foundation/uCharSetList.h"
#include "foundation/uCodePageConverter.h"
#include "foundation/uGlobalVarInitialization.h"

namespace {
constexpr qint32 kUTF8 = 65001;
constexpr qint32 kUTF16LE = 1200;
constexpr qint32 kUTF16BE = 1201;
constexpr qint32 kUTF32LE = 12000;
constexpr qint32 kUTF32BE = 12001;
// A declaration is short; a document that has none within this many bytes has none.
constexpr qsizetype kDeclarationScan = 1024;

bool StartsWith(const QByteArray& aBytes, std::initializer_list<quint8> aPrefix) {
  if (aBytes.size() < static_cast<qsizetype>(aPrefix.size())) return false;
  qsizetype i = 0;
  for (const quint8 b : aPrefix) {
    if (static_cast<quint8>(aBytes.at(i++)) != b) return false;
  }
  return true;
}

// The code page of a byte-order mark and the mark's length; kNoCodePage without one.
qint32 MarkCodePage(const QByteArray& aBytes, qsizetype& aLength) {
  struct TMark {
    std::initializer_list<quint8> Bytes;
    qint32 CodePage;
  };
  // UTF-32 LE before UTF-16 LE: the first shares the second's two bytes.
  const TMark marks[] = {{{0xEF, 0xBB, 0xBF}, kUTF8},
                         {{0xFF, 0xFE, 0x00, 0x00}, kUTF32LE},
                         {{0x00, 0x00, 0xFE, 0xFF}, kUTF32BE},
                         {{0xFF, 0xFE}, kUTF16LE},
                         {{0xFE, 0xFF}, kUTF16BE}};
  for (const TMark& mark : marks) {
    if (StartsWith(aBytes, mark.Bytes)) {
      aLength = static_cast<qsizetype>(mark.Bytes.size());
      return mark.CodePage;
    }
  }
  aLength = 0;
  return kNoCodePage;
}

// The global pointer is tested on each call, so a shared list set up later takes over from the
// private one. The private list is built on first need and then kept, which keeps the returned
// reference valid.
const TCharSetList& CharSets() {
  if (GlobalCharSetList != nullptr) return *GlobalCharSetList;
  static const TCharSetList own;
  return own;
}

bool IsXMLSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool Decode(QByteArrayView aBytes, qint32 aCodePage, QString& aText) {
  TCodePageOptions options;
  options.UnicodeForms = true;
  aText.clear();
  return DecodeFromCodePage(aBytes, aCodePage, options, aText);
}
}  // namespace

QString XMLDeclaredEncoding(const QByteArray& aBytes) {
  // Without a mark, the first characters of the declaration show a 16-bit form.
  if (StartsWith(aBytes, {0x3C, 0x00, 0x3F, 0x00})) return QStringLiteral("UTF-16LE");
  if (StartsWith(aBytes, {0x00, 0x3C, 0x00, 0x3F})) return QStringLiteral("UTF-16BE");
  qsizetype markLength = 0;
  (void)MarkCodePage(aBytes, markLength);
  const QByteArray head = aBytes.mid(markLength, kDeclarationScan);
  // The size test guards the read of the sixth character. That character must be white space, so
  // "<?xml-stylesheet" is not taken for a declaration.
  if (!head.startsWith("<?xml") || head.size() < 6 || !IsXMLSpace(head.at(5))) return {};
  // The search for the attribute stops at the declaration's end, so the word "encoding" in the
  // document's content is never picked up.
  const qsizetype end = head.indexOf("?>");
  if (end < 0) return {};
  const QByteArray declaration = head.left(end);
  qsizetype at = declaration.indexOf("encoding");
  if (at < 0) return {};
  // Steps over the 8 letters of "encoding"; white space is then allowed on both sides of the
  // equals sign, as in encoding = 'utf-8'.
  at += 8;
  while (at < declaration.size() && IsXMLSpace(declaration.at(at))) ++at;
  if (at >= declaration.size() || declaration.at(at) != '=') return {};
  ++at;
  while (at < declaration.size() && IsXMLSpace(declaration.at(at))) ++at;
  if (at >= declaration.size() || (declaration.at(at) != '"' && declaration.at(at) != '\'')) return {};
  // The value must close with the same kind of quote that opened it.
  const char quote = declaration.at(at++);
  const qsizetype close = declaration.indexOf(quote, at);
  if (close < 0) return {};
  const QByteArray name = declaration.mid(at, close - at);
  // An encoding name is Latin letters, digits, ".", "_" and "-".
  for (const char c : name) {
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                         c == '_' || c == '-';
    // One character outside the set discards the whole name instead of cutting it short.
    if (!allowed) return {};
  }
  return QString::fromLatin1(name);
}

qint32 XMLDeclaredCodePage(const QByteArray& aBytes) {
  const QString name = AsciiLowerCase(XMLDeclaredEncoding(aBytes));
  if (name.isEmpty()) return kNoCodePage;
  if (name == u"utf-16le" || name == u"utf-16") return kUTF16LE;
  if (name == u"utf-16be") return kUTF16BE;
  return CharSets().GetCodePageByName(name);
}

QString DecodeXMLBytes(const QByteArray& aBytes, qint32 aTransportCodePage) {
  qsizetype markLength = 0;
  qint32 codePage = MarkCodePage(aBytes, markLength);
  // Each step runs only while no code page is known, so a mark outranks the transport: bytes
  // starting EF BB BF are read as 65001 even when the transport named 1252.
  if (codePage == kNoCodePage) codePage = aTransportCodePage;
  if (codePage == kNoCodePage) codePage = XMLDeclaredCodePage(aBytes);
  if (codePage == kNoCodePage) codePage = kUTF8;
  // markLength is 0 or the length of a mark just matched, so the slice never goes past the end,
  // even for empty input.
  const QByteArrayView body = QByteArrayView(aBytes).sliced(markLength);
  QString text;
  if (Decode(body, codePage, text)) return text;
  // Starts again from the undecoded body, so nothing from the failed attempt gets into the result.
  return QString::fromUtf8(body);
}

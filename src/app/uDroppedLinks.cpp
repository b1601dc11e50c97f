/*
 * Recognises and decodes links offered by a drag. The check for an offer looks at format names
 * only, while reading walks the offered formats and decodes their bytes until one yields an
 * address. An offer can therefore be accepted and still give no link, when its content is empty or
 * cannot be converted.
 */
#include "app/uDroppedLinks.h"

#include <QMimeData>
#include <QStringList>
#include <cstring>

#include "foundation/uCodePages.h"

const char* const kMozURLFormatName = "text/x-moz-url";
const char* const kAnsiURLFormatName = "UniformResourceLocator";
const char* const kUnicodeURLFormatName = "UniformResourceLocatorW";

namespace {

constexpr int kWesternCodePage = 1252;

// UTF-16 in the machine's byte order, as the formats carry it, up to the first
// zero character.
QString WideText(const QByteArray& aBytes) {
  // The division drops an odd last byte, so seven bytes make three characters and the copy below
  // stays inside both buffers.
  QString Text(aBytes.size() / 2, Qt::Uninitialized);
  std::memcpy(Text.data(), aBytes.constData(), static_cast<size_t>(Text.size()) * 2);
  if (const qsizetype End = Text.indexOf(QChar(0)); End >= 0) Text.truncate(End);
  return Text;
}

}  // namespace

TDroppedLink SplitMozURL(const QString& aText) {
  qsizetype Split = aText.lastIndexOf(QLatin1Char('\r'));
  if (Split < 0) Split = aText.lastIndexOf(QLatin1Char('\n'));
  if (Split < 0) return {aText, aText};
  return {aText.left(Split), aText.mid(Split + 1)};
}

// Decodes into a local link and assigns it only at the end, so aLink keeps its old content
// whenever the answer is false.
bool ReadDroppedLinkFormat(const QString& aFormat, const QByteArray& aBytes, TDroppedLink& aLink) {
  TDroppedLink Read;
  if (aFormat == QLatin1String(kMozURLFormatName)) {
    Read = SplitMozURL(WideText(aBytes));
  } else if (aFormat == QLatin1String(kAnsiURLFormatName)) {
    QByteArray Bytes = aBytes;
    // Text after the first zero byte is cut off before the conversion, so padding behind the
    // terminator does not become part of the address.
    if (const qsizetype End = Bytes.indexOf('\0'); End >= 0) Bytes.truncate(End);
    QString Text;
    // Latin-1 turns each byte into the character of the same number, which carries the bytes
    // unaltered into the code page conversion.
    if (!MultiByteToWide(QString::fromLatin1(Bytes), kWesternCodePage, Text, 0)) return false;
    Read = {Text, Text};
  } else if (aFormat == QLatin1String(kUnicodeURLFormatName)) {
    const QString Text = WideText(aBytes);
    Read = {Text, Text};
  } else {
    return false;
  }
  if (Read.URL.isEmpty()) return false;
  aLink = std::move(Read);
  return true;
}

bool OffersDroppedLink(const QMimeData* aData) {
  if (aData == nullptr) return false;
  for (const char* Name : {kMozURLFormatName, kAnsiURLFormatName, kUnicodeURLFormatName})
    if (aData->hasFormat(QLatin1String(Name))) return true;
  return false;
}

// The source's order decides, not the order of the names above. A format that is offered but does
// not read as a link is passed over for the next one.
bool ReadDroppedLink(const QMimeData* aData, TDroppedLink& aLink) {
  if (aData == nullptr) return false;
  const QStringList Formats = aData->formats();
  for (const QString& Format : Formats)
    if (ReadDroppedLinkFormat(Format, aData->data(Format), aLink)) return true;
  return false;
}

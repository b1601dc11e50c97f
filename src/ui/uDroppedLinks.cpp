#include "ui/uDroppedLinks.h"

#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <cstring>

#include "foundation/uCodePages.h"

const char* const kMozURLFormatName = "text/x-moz-url";
const char* const kURIListFormatName = "text/uri-list";
const char* const kAnsiURLFormatName = "UniformResourceLocator";
const char* const kUnicodeURLFormatName = "UniformResourceLocatorW";

namespace {

constexpr int kWesternCodePage = 1252;

struct TFormatName {
  TDroppedLinkFormat Format;
  const char* Name;
};
const TFormatName kFormats[] = {{dlfMozURL, kMozURLFormatName},
                               {dlfURIList, kURIListFormatName},
                               {dlfAnsiURL, kAnsiURLFormatName},
                               {dlfUnicodeURL, kUnicodeURLFormatName}};

unsigned FormatOf(const QString& aName) {
  for (const TFormatName& Known : kFormats)
    if (aName == QLatin1String(Known.Name)) return Known.Format;
  return 0;
}

// A text ends at its first zero character, as the formats terminate it.
QString UpToZero(QString aText) {
  if (const qsizetype End = aText.indexOf(QChar(0)); End >= 0) aText.truncate(End);
  return aText;
}

// UTF-16 in the machine's byte order, as the formats carry it.
QString WideText(const QByteArray& aBytes) {
  QString Text(aBytes.size() / 2, Qt::Uninitialized);
  std::memcpy(Text.data(), aBytes.constData(), static_cast<size_t>(Text.size()) * 2);
  return UpToZero(std::move(Text));
}

// An address starts with a character below 256, so UTF-16 shows a zero byte in
// its first pair; text without one is UTF-8.
QString MozURLText(const QByteArray& aBytes) {
  const bool Wide = aBytes.size() >= 2 && aBytes.size() % 2 == 0 && (aBytes[0] == '\0' || aBytes[1] == '\0');
  return Wide ? WideText(aBytes) : UpToZero(QString::fromUtf8(aBytes));
}

// Split at the last carriage return, else at the last line feed: the address
// before ("address CR LF title" ends it before the pair), the title after.
TDroppedLink ReadMozURL(const QString& aText) {
  qsizetype Split = aText.lastIndexOf(QLatin1Char('\r'));
  if (Split < 0) Split = aText.lastIndexOf(QLatin1Char('\n'));
  if (Split < 0) {
    const QString URL = aText.trimmed();
    return {URL, URL, false};
  }
  QString URL = aText.left(Split);
  if (URL.endsWith(QLatin1Char('\r'))) URL.chop(1);
  QString Title = aText.mid(Split + 1);
  if (Title.startsWith(QLatin1Char('\n'))) Title.remove(0, 1);
  return {URL.trimmed(), Title, true};
}

// The first address of the list; comments and blank lines are skipped.
bool ReadURIList(const QByteArray& aBytes, TDroppedLink& aLink) {
  for (const QByteArray& Line : aBytes.split('\n')) {
    const QString Entry = QString::fromUtf8(Line).trimmed();
    if (Entry.isEmpty() || Entry.startsWith(QLatin1Char('#'))) continue;
    // Files dragged from a file manager are not links to file.
    if (QUrl(Entry).isLocalFile()) return false;
    aLink = {Entry, Entry, false};
    return true;
  }
  return false;
}

}  // namespace

bool ReadDroppedLinkFormat(const QString& aFormat, const QByteArray& aBytes, TDroppedLink& aLink) {
  TDroppedLink Read;
  switch (FormatOf(aFormat)) {
    case dlfMozURL: Read = ReadMozURL(MozURLText(aBytes)); break;
    case dlfURIList:
      if (!ReadURIList(aBytes, Read)) return false;
      break;
    case dlfAnsiURL: {
      QByteArray Bytes = aBytes;
      if (const qsizetype End = Bytes.indexOf('\0'); End >= 0) Bytes.truncate(End);
      QString Text;
      if (!MultiByteToWide(QString::fromLatin1(Bytes), kWesternCodePage, Text, 0)) return false;
      Read = {Text, Text, false};
      break;
    }
    case dlfUnicodeURL: {
      const QString Text = WideText(aBytes);
      Read = {Text, Text, false};
      break;
    }
    default: return false;
  }
  if (Read.URL.isEmpty()) return false;
  aLink = std::move(Read);
  return true;
}

bool OffersDroppedLink(const QMimeData* aData, unsigned aFormats) {
  if (aData == nullptr) return false;
  for (const TFormatName& Known : kFormats)
    if ((aFormats & Known.Format) != 0 && aData->hasFormat(QLatin1String(Known.Name))) return true;
  return false;
}

bool ReadDroppedLink(const QMimeData* aData, const TDroppedLinkRules& aRules, TDroppedLink& aLink) {
  if (aData == nullptr) return false;
  const QStringList Formats = aData->formats();
  for (const QString& Format : Formats) {
    if ((aRules.Formats & FormatOf(Format)) == 0) continue;
    TDroppedLink Read;
    if (!ReadDroppedLinkFormat(Format, aData->data(Format), Read)) continue;
    if (aRules.MozURLNeedsTitle && FormatOf(Format) == dlfMozURL && !Read.Titled) continue;
    aLink = std::move(Read);
    return true;
  }
  return false;
}

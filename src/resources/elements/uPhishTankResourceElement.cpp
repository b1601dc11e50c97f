/*
 * Turns a downloaded, compressed CSV list into addresses and passes them on as one complete list.
 * ProcessElement drives the work: ParsePhishingList inflates the raw data in memory,
 * PhishingListLines decodes and splits it, and GetPhishingURLs takes one field from each line
 * through GetCSVURLField. The list manager must be set beforehand, or parsing fails. Any failing
 * step ends in the error status, and the completion call follows in either case.
 */
#include "resources/elements/uPhishTankResourceElement.h"

#include <QBuffer>
#include <QStringDecoder>
#include <exception>

#include "foundation/uCodePages.h"
#include "foundation/uCompression.h"
#include "foundation/uLocaleInfo.h"
#include "resources/elements/uResourcesLog.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

// Zlib or gzip, told apart by the header.
constexpr int kDecompressZlibOrGzip = 2;

QStringDecoder::Encoding EncodingOfMark(qint32 aType) {
  switch (aType) {
    case BOM_UTF_16_BE: return QStringDecoder::Utf16BE;
    case BOM_UTF_16_LE: return QStringDecoder::Utf16LE;
    case BOM_UTF_32_BE: return QStringDecoder::Utf32BE;
    case BOM_UTF_32_LE: return QStringDecoder::Utf32LE;
    default: return QStringDecoder::Utf8;
  }
}

}  // namespace

QString GetCSVURLField(const QString& aLine) {
  qsizetype First = -1;
  qsizetype Second = -1;
  bool InQuotes = false;
  for (qsizetype I = 0; I < aLine.size(); ++I) {
    const QChar C = aLine.at(I);
    if (C == QLatin1Char('"')) {
      // A doubled quote flips the state twice and so leaves it unchanged.
      InQuotes = !InQuotes;
    } else if (C == QLatin1Char(',') && !InQuotes) {
      if (First < 0) {
        First = I;
      } else {
        Second = I;
        break;
      }
    }
  }
  if (Second < 0) return {};
  QString Field = aLine.mid(First + 1, Second - First - 1).trimmed();
  if (Field.size() >= 2 && Field.startsWith(QLatin1Char('"')) && Field.endsWith(QLatin1Char('"')))
    Field = Field.mid(1, Field.size() - 2).trimmed();
  return Field;
}

bool GetPhishingURLs(const QStringList& aLines, QStringList& aURIs) {
  aURIs.clear();
  if (aLines.size() < 2) return false;
  aURIs.reserve(aLines.size() - 1);
  // Starts at 1 to pass over the header. Empty fields are kept, so the entries number one less
  // than the lines.
  for (qsizetype I = 1; I < aLines.size(); ++I) aURIs.append(GetCSVURLField(aLines.at(I)));
  return !aURIs.isEmpty();
}

QStringList PhishingListLines(const QByteArray& aBytes) {
  const TByteOrderMark Mark = DetectByteOrderMark(aBytes);
  QString Text;
  if (Mark.Type == BOM_UTF_8 || Mark.Type == BOM_UTF_16_BE || Mark.Type == BOM_UTF_16_LE ||
      Mark.Type == BOM_UTF_32_BE || Mark.Type == BOM_UTF_32_LE) {
    QStringDecoder Decoder(EncodingOfMark(Mark.Type));
    Text = Decoder.decode(QByteArrayView(aBytes).sliced(Mark.Length));
  } else if (!aBytes.isEmpty() && !MultiByteToWideAt(aBytes, 0, GetDefaultAnsiCodePage(), Text, 0)) {
    // No lines at all, which GetPhishingURLs refuses, so a failed conversion fails the whole
    // parse.
    return {};
  }
  QStringList Lines;
  qsizetype Start = 0;
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const QChar C = Text.at(I);
    if (C != QLatin1Char('\r') && C != QLatin1Char('\n')) continue;
    Lines.append(Text.mid(Start, I - Start));
    // Takes CR LF as one line end; otherwise each would add an empty line.
    if (C == QLatin1Char('\r') && I + 1 < Text.size() && Text.at(I + 1) == QLatin1Char('\n')) ++I;
    Start = I + 1;
  }
  // A last line without a line end still counts, while a final line end adds no empty line.
  if (Start < Text.size()) Lines.append(Text.mid(Start));
  return Lines;
}

bool TPhishTankResourceElement::ParsePhishingList() {
  // Held until the manager has answered, not just while the data is read.
  const TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || FPhishingListManager == nullptr) return false;
  QByteArray Compressed = RawData();
  if (Compressed.isEmpty()) return false;
  QBuffer Source(&Compressed);
  QByteArray Plain;
  QBuffer Target(&Plain);
  if (!Source.open(QIODevice::ReadOnly) || !Target.open(QIODevice::WriteOnly)) return false;
  if (!DecompressStream(&Source, &Target, kDecompressZlibOrGzip, kPhishingListMaxSize)) return false;
  Target.close();
  QStringList URIs;
  if (!GetPhishingURLs(PhishingListLines(Plain), URIs)) return false;
  return FPhishingListManager->PhishTank_UpdateURIs(URIs);
}

void TPhishTankResourceElement::ProcessElement() {
  bool Done = false;
  Done = GetRawStreamSize() > 0 && ParsePhishingList();
  // The status is set before the completion call, so an owner that hears of it finds the final
  // status.
  SetProcessed(Done);
  OwnerSetCompleted();
}

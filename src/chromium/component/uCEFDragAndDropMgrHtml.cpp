/*
 * Writes and reads the byte-offset header around an HTML clipboard fragment. The writer builds the
 * body first and notes positions relative to it, then shifts them by the length of a header whose
 * numbers share one fixed width. The reader checks the version and the order of the markers, takes
 * the fragment's bounds from the comments or else from the numbers, and cuts once they lie inside
 * the text. Offsets count UTF-8 bytes, so QString appears only at the two ends.
 */
#include "chromium/component/uCEFDragAndDropMgrHtml.h"

#include <array>

namespace {

constexpr int CMinOffsetDigits = 6;

// Pads with zeros on the left but does not cut a longer number, which would lengthen the header:
// 169 with six digits gives "000169".
QByteArray Offset(qsizetype aValue, int aDigits) {
  return QByteArray::number(aValue).rightJustified(aDigits, '0');
}

// aOffsets holds the start and end of the HTML, then the start and end of the fragment. The last
// line has no break of its own; the body's leading break ends it.
QByteArray Header(const std::array<qsizetype, 4>& aOffsets, int aDigits) {
  const QByteArray startFragment = Offset(aOffsets[2], aDigits);
  const QByteArray endFragment = Offset(aOffsets[3], aDigits);
  return "Version:0.9\r\nStartHTML:" + Offset(aOffsets[0], aDigits) + "\r\nEndHTML:" + Offset(aOffsets[1], aDigits) +
         "\r\nStartFragment:" + startFragment + "\r\nEndFragment:" + endFragment +
         "\r\nStartSelection:" + startFragment + "\r\nEndSelection:" + endFragment;
}

// The value after aMarker up to the line's end, and where the marker stands (-1:
// nowhere).
struct THeaderValue {
  qsizetype FPos = -1;
  QByteArrayView FValue;
};

THeaderValue HeaderValue(QByteArrayView aText, QByteArrayView aMarker) {
  const qsizetype pos = aText.indexOf(aMarker);
  if (pos < 0) return {};
  const qsizetype start = pos + aMarker.size();
  qsizetype end = start;
  while (end < aText.size() && aText[end] != '\r' && aText[end] != '\n') ++end;
  return {pos, aText.sliced(start, end - start)};
}

qint64 Number(QByteArrayView aValue) {
  bool ok = false;
  const qint64 value = aValue.toLongLong(&ok);
  return ok ? value : -1;
}

}  // namespace

QByteArray MakeHtmlClipboardText(const QString& aHtml, const QString& aBaseUrl) {
  QByteArray body;
  if (!aBaseUrl.isEmpty()) body += "\r\nSourceURL:" + aBaseUrl.toUtf8();
  body += "\r\n<html>";
  const qsizetype startHtml = body.size();
  body += "\r\n<body>\r\n<!--StartFragment-->";
  const qsizetype startFragment = body.size();
  body += "\r\n" + aHtml.toUtf8() + "\r\n";
  const qsizetype endFragment = body.size();
  body += "<!--EndFragment-->\r\n</body>\r\n";
  const qsizetype endHtml = body.size();
  body += "</html>";
  // The offsets are counted in the whole text, whose header holds them: the
  // header's length is fixed by their width, which grows until all of them fit.
  int digits = CMinOffsetDigits;
  for (;;) {
    const qsizetype headerSize = Header({0, 0, 0, 0}, digits).size();
    const std::array<qsizetype, 4> offsets{headerSize + startHtml, headerSize + endHtml, headerSize + startFragment,
                                           headerSize + endFragment};
    // The end of the HTML is the largest of the four, so its width decides for all. With six
    // digits the header takes 131 bytes, and the fragment "Hi" without an address gets 139, 204,
    // 169 and 175.
    if (QByteArray::number(offsets[1]).size() <= digits) return Header(offsets, digits) + body;
    ++digits;
  }
}

bool ReadHtmlClipboardText(QByteArrayView aText, QString& aHtml, QString& aBaseUrl) {
  aHtml.clear();
  aBaseUrl.clear();
  // Cut before anything is searched, so that the final bound is the text's length and not that of
  // the whole block.
  if (const qsizetype end = aText.indexOf('\0'); end >= 0) aText = aText.first(end);
  const THeaderValue version = HeaderValue(aText, "Version:");
  const THeaderValue startHtml = HeaderValue(aText, "StartHTML:");
  const THeaderValue endHtml = HeaderValue(aText, "EndHTML:");
  const THeaderValue startFragment = HeaderValue(aText, "StartFragment:");
  const THeaderValue endFragment = HeaderValue(aText, "EndFragment:");
  if (version.FValue != "0.9") return false;
  // A missing marker stands at -1, so the strict order also rejects a header that lacks one.
  if (!(version.FPos < startHtml.FPos && startHtml.FPos < endHtml.FPos && endHtml.FPos < startFragment.FPos &&
        startFragment.FPos < endFragment.FPos))
    return false;
  qint64 start = -1;
  qint64 end = -1;
  // The comments around the fragment, where they are, say more than the numbers.
  const qsizetype startComment = aText.indexOf("<!--StartFragment");
  const qsizetype startClose = startComment >= 0 ? aText.indexOf("-->", startComment) : -1;
  const qsizetype endComment = startClose >= 0 ? aText.indexOf("<!--EndFragment", startClose + 3) : -1;
  if (endComment >= 0) {
    start = startClose + 3;
    end = endComment;
  } else if (Number(startFragment.FValue) > 0 && Number(endFragment.FValue) > 0) {
    start = Number(startFragment.FValue);
    end = Number(endFragment.FValue);
  } else if (Number(startHtml.FValue) > 0 && Number(endHtml.FValue) > 0) {
    start = Number(startHtml.FValue);
    end = Number(endHtml.FValue);
  }
  // Without a usable pair start is still -1, and an empty fragment has start equal to end. Both
  // must fail before sliced, which needs a range inside the text.
  if (start < 0 || start >= end || end > aText.size()) return false;
  aHtml = QString::fromUtf8(aText.sliced(static_cast<qsizetype>(start), static_cast<qsizetype>(end - start)));
  aBaseUrl = QString::fromUtf8(HeaderValue(aText, "SourceURL:").FValue);
  return true;
}

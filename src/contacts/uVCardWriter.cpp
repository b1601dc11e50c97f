// The writing half of TVCard: the content lines in their fixed order, folding, the
// UTF-8 bytes of a .vcf file, the XHTML page and the compressed stored form.
#include <QBuffer>
#include <QFile>
#include <algorithm>

#include "contacts/uVCard.h"
#include "contacts/uVCardCharSets.h"
#include "contacts/uVCardParameter.h"
#include "contacts/uVCardParameters.h"
#include "contacts/uVCardProperty.h"
#include "foundation/uCompression.h"

namespace {
// Continuation lines get a space in front, so no written line passes 75 units.
constexpr qsizetype kFoldWidth = 74;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char16_t kPageStart[] =
    u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"><html><head></head><body>";

// Never written, wherever they stand: BEGIN, VERSION, REV and END have places of their
// own, the obsolete kinds none.
bool HasOwnPlace(qint32 aCode) {
  return aCode == VCARD_PROP_BEGIN || aCode == VCARD_PROP_VERSION || aCode == VCARD_PROP_REV ||
         aCode == VCARD_PROP_END || IsObsoleteVCardProperty(aCode);
}

bool HoldsNonAscii(const QString& aText) {
  return std::any_of(aText.begin(), aText.end(), [](QChar c) { return c.unicode() > 0x7F; });
}

// The written text is UTF-8. A value written as it is (neither base64 nor
// quoted-printable) that needs more than ASCII is therefore UTF-8 too, whatever
// character set it was read in, and its CHARSET must say so.
bool CharsetNamesOtherBytes(const TVCardProperty& aProperty) {
  const QString charset = aProperty.Charset();
  if (charset.isEmpty() || aProperty.EncodingParam() != 0) return false;
  return VCardCharsetCodePage(charset) != 65001 && HoldsNonAscii(aProperty.Value());
}

// The content line of the property, its CHARSET matching the bytes written.
QString ContentLine(const TVCardProperty& aProperty) {
  if (!CharsetNamesOtherBytes(aProperty)) return aProperty.AsString();
  QString text;
  if (!aProperty.Group().isEmpty()) text = aProperty.Group() + u'.';
  text += aProperty.Name();
  for (int i = 0; i < aProperty.ParameterCount(); ++i) {
    const TVCardParameter* parameter = aProperty.ParameterItem(i);
    text += u';';
    text += parameter->NameCode() == VCARD_PARAM_CHARSET ? parameter->Name() + QStringLiteral("=UTF-8")
                                                         : parameter->AsString();
  }
  text += u':';
  text += aProperty.Value();
  return text;
}

QByteArray FileBytes(const QStringList& aLines) {
  QString text;
  for (const QString& line : aLines) {
    text += line;
    text += QStringLiteral("\r\n");
  }
  return QByteArray(kByteOrderMark) + text.toUtf8();
}
}  // namespace

void TVCard::FoldLine(const QString& aLine, QStringList& aPieces) {
  if (aLine.isEmpty()) return;
  if (aLine.size() <= kFoldWidth) {
    aPieces.append(aLine);
    return;
  }
  for (qsizetype start = 0; start < aLine.size();) {
    qsizetype length = std::min(kFoldWidth, aLine.size() - start);
    const qsizetype end = start + length;
    if (end < aLine.size() && aLine[end - 1].isHighSurrogate() && aLine[end].isLowSurrogate()) --length;
    const QStringView piece = QStringView(aLine).sliced(start, length);
    aPieces.append(start == 0 ? piece.toString() : u' ' + piece.toString());
    start += length;
  }
}

void TVCard::FoldQuotedPrintableLine(const QString& aLine, QStringList& aPieces) {
  // A piece and its "=" stay within the width FoldLines leaves alone, well inside
  // the 76 characters of a quoted-printable line.
  constexpr qsizetype kWidth = kFoldWidth - 1;
  const qsizetype valueStart = aLine.indexOf(u':') + 1;
  qsizetype start = 0;
  while (aLine.size() - start > kWidth + 1) {
    qsizetype end = std::max(start + kWidth, valueStart);
    // Never inside an "=XX" triple, and never before white space: a line that
    // starts with a space or tab is read as a folded one.
    const auto badBreak = [&](qsizetype at) {
      if (at <= valueStart || at >= aLine.size()) return false;
      if (aLine[at] == u' ' || aLine[at] == u'\t') return true;
      return aLine[at - 1] == u'=' || (at >= 2 && aLine[at - 2] == u'=');
    };
    qsizetype back = end;
    while (back > std::max(start + 1, valueStart) && badBreak(back)) --back;
    if (badBreak(back)) {
      while (end < aLine.size() && badBreak(end)) ++end;
    } else {
      end = back;
    }
    if (end >= aLine.size()) break;
    aPieces.append(aLine.mid(start, end - start) + u'=');
    start = end;
  }
  aPieces.append(aLine.mid(start));
}

bool TVCard::FoldLines(QStringList* aList) {
  if (aList == nullptr) return false;
  const QStringList lines = std::move(*aList);
  aList->clear();
  for (const QString& line : lines) FoldLine(line, *aList);
  return true;
}

bool TVCard::SaveToStrings(QStringList* aStringList) const {
  if (aStringList == nullptr || !HasPropertyList()) return false;
  // Quoted-printable text folds with its own soft line breaks, which a reader of
  // vCard 2.1 takes out again; FoldLines then folds the rest with a space.
  const auto append = [aStringList](const TVCardProperty* aProperty) {
    if (aProperty == nullptr) return;
    const QString line = ContentLine(*aProperty);
    if (aProperty->EncodingParam() == kVCardEncodingQuotedPrintable) {
      FoldQuotedPrintableLine(line, *aStringList);
    } else {
      aStringList->append(line);
    }
  };
  append(LastProperty(VCARD_PROP_BEGIN));
  append(LastProperty(VCARD_PROP_VERSION));
  for (int i = 0; i < PropertyCount(); ++i) {
    const TVCardProperty* property = PropertyItem(i);
    if (property->Deleted() || HasOwnPlace(property->NameCode()) || !property->HasContents()) continue;
    append(property);
  }
  append(LastProperty(VCARD_PROP_REV));
  append(LastProperty(VCARD_PROP_END));
  return FoldLines(aStringList) && !aStringList->isEmpty();
}

bool TVCard::SaveToStream(QIODevice* aStream) const {
  QStringList lines;
  if (aStream == nullptr || !SaveToStrings(&lines)) return false;
  const QByteArray bytes = FileBytes(lines);
  return aStream->write(bytes) == bytes.size();
}

bool TVCard::SaveToFile(const QString& aFileName) {
  if (aFileName.isEmpty()) return false;
  QStringList lines;
  (void)SaveToStrings(&lines);
  QFile file(aFileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = FileBytes(lines);
  return file.write(bytes) == bytes.size() && file.flush();
}

QString TVCard::AsString() const {
  QStringList lines;
  if (!SaveToStrings(&lines)) return {};
  QString text;
  for (const QString& line : lines) {
    text += line;
    text += QStringLiteral("\r\n");
  }
  return text;
}

bool TVCard::SaveToHTML(QStringList* aStringList) const {
  if (aStringList == nullptr || PropertyCount() == 0) return false;
  QStringList page;
  for (int i = 0; i < PropertyCount(); ++i) {
    const TVCardProperty* property = PropertyItem(i);
    if (property->HasHTML()) page.append(property->AsHTMLString());
  }
  if (page.isEmpty()) return false;
  aStringList->append(QString::fromUtf16(kPageStart));
  aStringList->append(page);
  aStringList->append(QStringLiteral("</body></html>"));
  return true;
}

bool TVCard::SaveToCompressedStream(QIODevice* aDstStream) const {
  if (aDstStream == nullptr) return false;
  QBuffer text;
  if (!text.open(QIODevice::ReadWrite)) return false;
  (void)SaveToStream(&text);
  return CompressStream(&text, aDstStream, 1);
}

bool TVCard::LoadFromCompressedStream(QIODevice* aSrcStream) {
  if (aSrcStream == nullptr) return false;
  QBuffer text;
  if (!text.open(QIODevice::ReadWrite)) return false;
  if (!DecompressStream(aSrcStream, &text, 1, kStoredTextDecompressLimit)) return false;
  (void)LoadFromStream(&text);
  return true;
}

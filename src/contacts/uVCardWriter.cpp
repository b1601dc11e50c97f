// The writing half of TVCard: the content lines in their fixed order, folding, the
// UTF-8 bytes of a .vcf file, the XHTML page and the compressed stored form.
#include <QBuffer>
#include <QFile>
#include <algorithm>

#include "contacts/uVCard.h"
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

bool TVCard::FoldLines(QStringList* aList) {
  if (aList == nullptr) return false;
  const QStringList lines = std::move(*aList);
  aList->clear();
  for (const QString& line : lines) FoldLine(line, *aList);
  return true;
}

bool TVCard::SaveToStrings(QStringList* aStringList) const {
  if (aStringList == nullptr || !HasPropertyList()) return false;
  if (const TVCardProperty* begin = LastProperty(VCARD_PROP_BEGIN)) aStringList->append(begin->AsString());
  if (const TVCardProperty* version = LastProperty(VCARD_PROP_VERSION)) aStringList->append(version->AsString());
  for (int i = 0; i < PropertyCount(); ++i) {
    const TVCardProperty* property = PropertyItem(i);
    if (property->Deleted() || HasOwnPlace(property->NameCode()) || !property->HasContents()) continue;
    aStringList->append(property->AsString());
  }
  if (const TVCardProperty* rev = LastProperty(VCARD_PROP_REV)) aStringList->append(rev->AsString());
  if (const TVCardProperty* end = LastProperty(VCARD_PROP_END)) aStringList->append(end->AsString());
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

/*
 * Builds a complete one-page PDF in memory and then saves it in one step. The objects are written
 * first while their byte offsets are noted, because the cross-reference table that follows lists
 * those offsets and the trailer gives the position of the table itself. Any change to the text
 * before the table must therefore happen before the offsets are taken.
 */
#include "platform/runtimes/engine/uPdfWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace engine {
namespace {

constexpr double CLetterWidth = 612.0;
constexpr double CLetterHeight = 792.0;

// A PDF literal string: Latin-1 text with the delimiters escaped; what Latin-1 cannot
// hold becomes "?" (the standard fonts know no more).
QByteArray PdfString(const QString& aText) {
  QByteArray out = "(";
  for (const QChar c : aText) {
    const char byte = c.unicode() < 0x100 && c.unicode() >= 0x20 ? char(c.unicode()) : '?';
    if (byte == '(' || byte == ')' || byte == '\\') out += '\\';
    out += byte;
  }
  return out + ')';
}

// Fixed notation, since PDF numbers allow no exponent: 612 becomes "612.00".
QByteArray Number(double aValue) { return QByteArray::number(aValue, 'f', 2); }

}  // namespace

bool WriteSmallPdf(const QString& aPath, const QString& aTitle, double aWidth, double aHeight, QString& aError) {
  const QFileInfo target(aPath);
  if (aPath.isEmpty() || !target.isAbsolute() || !target.dir().exists() || target.isDir()) {
    aError = QStringLiteral("not an absolute file path in an existing folder: \"%1\"").arg(aPath);
    return false;
  }
  // Zero and negative sizes both fall back to Letter, each side on its own.
  const double width = aWidth > 0 ? aWidth : CLetterWidth;
  const double height = aHeight > 0 ? aHeight : CLetterHeight;
  const QByteArray title = PdfString(aTitle.left(200));
  // PDF measures from the bottom left, so a 792-point page puts the title's baseline at 720, one
  // inch below the top.
  const QByteArray content =
      "BT /F1 14 Tf 72 " + Number(height - 72) + " Td " + title + " Tj ET\n";
  // The position in this list fixes the object number, index plus one, and references such as "5 0
  // R" are written by hand: reordering means renumbering them.
  const QList<QByteArray> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(width) + ' ' + Number(height) +
          "] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
      "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      "<< /Title " + title + " /Producer (Quillmere) >>",
  };
  QByteArray pdf = "%PDF-1.4\n";
  QList<qsizetype> offsets;
  for (qsizetype i = 0; i < objects.size(); ++i) {
    offsets.append(pdf.size());
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
  }
  const qsizetype xref = pdf.size();
  // Entry 0 is the head of the free list, so six objects make a table of seven.
  pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
  // Each entry must be exactly 20 bytes, the space before the line break included, as readers seek
  // by entry.
  for (const qsizetype offset : offsets) pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R /Info 6 0 R >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  // Data goes to a temporary file that replaces the target only on commit.
  QSaveFile file(aPath);
  if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
    aError = QStringLiteral("cannot write \"%1\": %2").arg(aPath, file.errorString());
    return false;
  }
  return true;
}

}  // namespace engine

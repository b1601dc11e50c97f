/*
 * Wraps the RTF of an element walk into a whole document, and runs unrtf on a document to get
 * plain text for comparison.
 */
#include "RTFDocumentFrame.h"

#include <QTemporaryFile>

#include "html/document/uDocumentRTF.h"
#include "support/TestChild.h"

QString WrapRTFDocument(const TRTFConversionInfo& aInfo) {
  // A missing table counts as an empty one.
  const QStringList fonts = aInfo.FontNames != nullptr ? *aInfo.FontNames : QStringList();
  const QStringList colors = aInfo.ColorList != nullptr ? *aInfo.ColorList : QStringList();
  return RTFDocumentHeader(fonts, colors) + RTFBodyStart() + aInfo.Text + u'}';
}

QString UnrtfText(const QString& aRTF) {
  QTemporaryFile file;
  if (!file.open()) return QStringLiteral("unrtf failed: no temporary file");
  // Characters beyond Latin-1 are lost here, so aRTF must carry them as escapes.
  file.write(aRTF.toLatin1());
  // The child opens the file by name, so buffered bytes must be written out first.
  file.flush();
  QByteArray output;
  QByteArray errors;
  if (!RunChildToEnd(QStringLiteral("/usr/bin/unrtf"), {QStringLiteral("--text"), file.fileName()}, output, 10000,
                     &errors))
    return QStringLiteral("unrtf failed: ") + QString::fromLocal8Bit(errors);
  QStringList lines;
  for (const QString& line : QString::fromLocal8Bit(output).split(u'\n')) {
    if (line.startsWith(u"###") || line.startsWith(u"-----")) continue;
    lines << line;
  }
  // Blank lines at both ends go; those inside stay.
  return lines.join(u'\n').trimmed();
}

#include "RTFDocumentFrame.h"

#include <QProcess>
#include <QTemporaryFile>

QString WrapRTFDocument(const TRTFConversionInfo& aInfo) {
  QString result = QStringLiteral("{\\rtf1\\ansi{\\fonttbl");
  const QStringList fonts = aInfo.FontNames != nullptr ? *aInfo.FontNames : QStringList();
  for (qsizetype i = 0; i < fonts.size(); ++i) result += QStringLiteral("{\\f%1 %2;}").arg(i).arg(fonts[i]);
  result += QStringLiteral("}{\\colortbl");
  const QStringList colors = aInfo.ColorList != nullptr ? *aInfo.ColorList : QStringList();
  for (const QString& color : colors) {
    // Blue, green, red from the high byte down.
    const quint32 value = color.toUInt(nullptr, 16);
    result += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(value & 0xFF).arg((value >> 8) & 0xFF).arg((value >> 16) & 0xFF);
  }
  return result + QStringLiteral("}\\pard ") + aInfo.Text + u'}';
}

QString UnrtfText(const QString& aRTF) {
  QTemporaryFile file;
  if (!file.open()) return QStringLiteral("unrtf failed: no temporary file");
  file.write(aRTF.toLatin1());
  file.flush();
  QProcess unrtf;
  unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), file.fileName()});
  if (!unrtf.waitForFinished(10000) || unrtf.exitCode() != 0)
    return QStringLiteral("unrtf failed: ") + QString::fromLocal8Bit(unrtf.readAllStandardError());
  QStringList lines;
  for (const QString& line : QString::fromLocal8Bit(unrtf.readAllStandardOutput()).split(u'\n')) {
    if (line.startsWith(u"###") || line.startsWith(u"-----")) continue;
    lines << line;
  }
  return lines.join(u'\n').trimmed();
}

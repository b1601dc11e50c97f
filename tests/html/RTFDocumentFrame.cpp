#include "RTFDocumentFrame.h"

#include <QProcess>
#include <QTemporaryFile>

#include "html/document/uDocumentRTF.h"

QString WrapRTFDocument(const TRTFConversionInfo& aInfo) {
  const QStringList fonts = aInfo.FontNames != nullptr ? *aInfo.FontNames : QStringList();
  const QStringList colors = aInfo.ColorList != nullptr ? *aInfo.ColorList : QStringList();
  return RTFDocumentHeader(fonts, colors) + RTFBodyStart() + aInfo.Text + u'}';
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

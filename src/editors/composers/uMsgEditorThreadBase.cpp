/*
 * Saves an article's plain text through QSaveFile, which replaces the target only if all bytes and
 * the commit succeed.
 */
#include "editors/composers/uMsgEditorThreadBase.h"

#include <QSaveFile>

#include "mail/uArticle.h"

bool WriteMessageFile(const TArticle& aMessage, const QString& aFileName) {
  QSaveFile File(aFileName);
  if (!File.open(QIODevice::WriteOnly)) return false;
  const QByteArray Text = aMessage.SaveToPlainText();
  return File.write(Text) == Text.size() && File.commit();
}

#include "platform/runtimes/qtwebengine/uQtScriptResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace qtengine {

QString ScriptResultJson(const QVariant& aResult) {
  const QJsonValue value = QJsonValue::fromVariant(aResult);
  if (value.isUndefined() || value.isNull()) return QStringLiteral("null");
  // A document holds only a list or an object: the value goes in a list of one, whose
  // brackets are cut off again.
  const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(list.mid(1, list.size() - 2));
}

}  // namespace qtengine

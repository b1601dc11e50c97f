#pragma once
// The stand-in runtimes log every call as {"object", "member", "arguments"}: the
// arguments of the calls to one member of one object, in the order they came.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

inline QList<QJsonObject> CallArguments(const QJsonArray& aLog, const QString& aObject, const QString& aMember) {
  QList<QJsonObject> calls;
  for (const QJsonValue& call : aLog) {
    const QJsonObject object = call.toObject();
    if (object.value(QLatin1String("object")).toString() == aObject &&
        object.value(QLatin1String("member")).toString() == aMember)
      calls.append(object.value(QLatin1String("arguments")).toObject());
  }
  return calls;
}

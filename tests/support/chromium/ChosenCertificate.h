#pragma once
// The owner's calls on a step's callbacks as a test compares them: the DER the runtime
// notes of a chosen client certificate (for an engine to find it by) is left out; the
// subject's name stays.
#include <QJsonArray>
#include <QJsonObject>

inline QJsonArray WithoutChosenDer(QJsonArray aCalls) {
  for (qsizetype each = 0; each < aCalls.size(); ++each) {
    QJsonObject call = aCalls.at(each).toObject();
    call.remove(QStringLiteral("der"));
    aCalls.replace(each, call);
  }
  return aCalls;
}

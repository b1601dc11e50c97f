#pragma once
// What a scenario scripts for the stores beside its browsers' steps: preference
// defaults and refusals, host addresses, the responses URL requests get and the
// DevTools agent's canned answers. Read from the scenario's "stores" object:
//   {"preferences": {"defaults": {name: value}, "refuse": {name: error text}},
//    "hosts": {host: [address, ...]},
//    "urlrequests": [{"url", "status", "statusText", "mimeType", "headers": {name: value},
//                     "chunks": [text, ...], "error": code, "cached": bool,
//                     "auth": {"host", "port", "realm", "scheme", "isProxy"}}],
//    "devtools": {method: {"success": bool, "result": {...},
//                          "events": [{"method", "params": {...}}]}}}
// A DevTools answer's "raw_result" and an event's "raw_params" (texts) are sent as
// their UTF-8 bytes in place of the JSON, whether they parse or not.
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace engine {

struct TScriptedAuth {
  QString Host;
  int Port = 0;
  QString Realm;
  QString Scheme;
  bool IsProxy = false;
};

struct TScriptedResponse {
  QString Url;
  int Status = 200;
  QString StatusText;
  QString MimeType;
  QList<QPair<QString, QString>> Headers;
  QList<QByteArray> Chunks;  // the body, delivered one chunk after another
  int Error = 0;             // a network error code (negative) that fails the request
  bool Cached = false;
  std::optional<TScriptedAuth> Auth;  // asked of the client before the response

  [[nodiscard]] qint64 Length() const;
};

struct TDevToolsEvent {
  QString Method;
  QJsonObject Params;
  std::optional<QByteArray> RawParams;  // sent in place of Params
};

struct TDevToolsAnswer {
  bool Success = true;
  QJsonObject Result;  // the result, or the error object when the call failed
  std::optional<QByteArray> RawResult;  // sent in place of Result
  QList<TDevToolsEvent> Events;  // what the agent sends after answering
};

struct TStoreScript {
  QJsonObject PreferenceDefaults;
  QHash<QString, QString> PreferenceRefusals;  // name -> the error text a set answers
  QHash<QString, QStringList> Hosts;           // lower-case host -> its addresses
  QList<TScriptedResponse> Responses;
  QHash<QString, TDevToolsAnswer> DevTools;  // method -> answer

  // The response scripted for the address (the first one listed), or null.
  [[nodiscard]] const TScriptedResponse* ResponseFor(const QString& aUrl) const;
  // The canned answer; a method the scenario does not know fails as the agent's own
  // "method not found" does.
  [[nodiscard]] TDevToolsAnswer AnswerFor(const QString& aMethod) const;
};

// Reads the "stores" object (undefined: an empty script); false with the fault.
[[nodiscard]] bool ParseStoreScript(const QJsonValue& aStores, TStoreScript& aScript, QString& aError);

}  // namespace engine

/*
 * Reads the scenario's "stores" object into a script and answers lookups from it. ParseStoreScript
 * hands each section to its own reader, and the first fault ends the reading with its text in
 * aError. An absent section is fine and leaves its part of the script empty, while a JSON null
 * counts as present and is refused. ResponseFor and AnswerFor then search what was read.
 */
#include "platform/runtimes/engine/uStoreScript.h"

#include <QJsonArray>
#include <utility>

namespace engine {
namespace {

bool ReadPreferences(const QJsonValue& aValue, TStoreScript& aScript, QString& aError) {
  if (aValue.isUndefined()) return true;
  const QJsonValue defaults = aValue.toObject().value(QLatin1String("defaults"));
  const QJsonValue refuse = aValue.toObject().value(QLatin1String("refuse"));
  // toObject gives an empty object for a value of another type, so the types have to be checked on
  // the values themselves; otherwise a wrong one would pass as empty.
  if (!aValue.isObject() || !(defaults.isUndefined() || defaults.isObject()) ||
      !(refuse.isUndefined() || refuse.isObject())) {
    aError = QStringLiteral("\"preferences\" must hold objects \"defaults\" and \"refuse\"");
    return false;
  }
  aScript.PreferenceDefaults = defaults.toObject();
  const QJsonObject refusals = refuse.toObject();
  for (auto it = refusals.begin(); it != refusals.end(); ++it) {
    // An empty text is refused because a refusal is told by its error text.
    if (!it.value().isString() || it.value().toString().isEmpty()) {
      aError = QStringLiteral("the refusal of preference \"%1\" needs an error text").arg(it.key());
      return false;
    }
    aScript.PreferenceRefusals.insert(it.key(), it.value().toString());
  }
  return true;
}

bool ReadHosts(const QJsonValue& aValue, TStoreScript& aScript, QString& aError) {
  if (aValue.isUndefined()) return true;
  if (!aValue.isObject()) {
    aError = QStringLiteral("\"hosts\" must map host names to address lists");
    return false;
  }
  const QJsonObject hosts = aValue.toObject();
  for (auto it = hosts.begin(); it != hosts.end(); ++it) {
    QStringList addresses;
    for (const QJsonValue& address : it.value().toArray()) addresses.append(address.toString());
    // An address that is not a text converts to a null string, which compares equal to an empty
    // one, so this single test catches both. An empty list passes: the host is then known but has
    // no addresses.
    if (!it.value().isArray() || addresses.contains(QString())) {
      aError = QStringLiteral("host \"%1\" needs a list of address texts").arg(it.key());
      return false;
    }
    // Keys that differ only in case fall together here, and the one visited last replaces the
    // other.
    aScript.Hosts.insert(it.key().toLower(), addresses);
  }
  return true;
}

// Only the scheme is required. Other fields that are missing or of the wrong type become empty, 0
// or false. The response's Url must already be set, as the error text names it.
bool ReadAuth(const QJsonValue& aValue, TScriptedResponse& aResponse, QString& aError) {
  if (aValue.isUndefined()) return true;
  const QJsonObject auth = aValue.toObject();
  if (!aValue.isObject() || auth.value(QLatin1String("scheme")).toString().isEmpty()) {
    aError = QStringLiteral("the auth challenge of \"%1\" needs a \"scheme\"").arg(aResponse.Url);
    return false;
  }
  aResponse.Auth = TScriptedAuth{auth.value(QLatin1String("host")).toString(),
                                 auth.value(QLatin1String("port")).toInt(),
                                 auth.value(QLatin1String("realm")).toString(),
                                 auth.value(QLatin1String("scheme")).toString(),
                                 auth.value(QLatin1String("isProxy")).toBool()};
  return true;
}

bool ReadResponses(const QJsonValue& aValue, TStoreScript& aScript, QString& aError) {
  if (aValue.isUndefined()) return true;
  if (!aValue.isArray()) {
    aError = QStringLiteral("\"urlrequests\" must be a list");
    return false;
  }
  const QJsonArray list = aValue.toArray();
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QJsonObject entry = list.at(i).toObject();
    TScriptedResponse response;
    response.Url = entry.value(QLatin1String("url")).toString();
    const QJsonValue chunks = entry.value(QLatin1String("chunks"));
    const QJsonValue headers = entry.value(QLatin1String("headers"));
    // An entry that is not an object reads as an empty one and so fails for its missing url.
    if (response.Url.isEmpty() || !(chunks.isUndefined() || chunks.isArray()) ||
        !(headers.isUndefined() || headers.isObject())) {
      aError = QStringLiteral("URL request %1 needs a \"url\", a list of \"chunks\" and an object of \"headers\"")
                   .arg(i + 1);
      return false;
    }
    // A status that is missing or not a number becomes 200.
    response.Status = entry.value(QLatin1String("status")).toInt(200);
    response.StatusText = entry.value(QLatin1String("statusText")).toString();
    response.MimeType = entry.value(QLatin1String("mimeType")).toString();
    response.Error = entry.value(QLatin1String("error")).toInt();
    response.Cached = entry.value(QLatin1String("cached")).toBool();
    const QJsonObject headerMap = headers.toObject();
    for (auto it = headerMap.begin(); it != headerMap.end(); ++it)
      response.Headers.append({it.key(), it.value().toString()});
    // Chunks are kept as UTF-8 bytes, and one that is not a text becomes an empty chunk instead of
    // a fault.
    for (const QJsonValue& chunk : chunks.toArray()) response.Chunks.append(chunk.toString().toUtf8());
    if (!ReadAuth(entry.value(QLatin1String("auth")), response, aError)) return false;
    // Entries with the same address are all kept in the order listed, which ResponseFor relies on
    // to pick the first.
    aScript.Responses.append(response);
  }
  return true;
}

bool ReadDevTools(const QJsonValue& aValue, TStoreScript& aScript, QString& aError) {
  if (aValue.isUndefined()) return true;
  if (!aValue.isObject()) {
    aError = QStringLiteral("\"devtools\" must map methods to answers");
    return false;
  }
  const QJsonObject methods = aValue.toObject();
  for (auto it = methods.begin(); it != methods.end(); ++it) {
    const QJsonObject entry = it.value().toObject();
    const QJsonValue events = entry.value(QLatin1String("events"));
    if (!it.value().isObject() || !(events.isUndefined() || events.isArray())) {
      aError = QStringLiteral("the DevTools answer of \"%1\" must be an object with a list of events").arg(it.key());
      return false;
    }
    TDevToolsAnswer answer;
    // An answer succeeds unless the scenario says false, so an empty object scripts a success with
    // an empty result.
    answer.Success = entry.value(QLatin1String("success")).toBool(true);
    answer.Result = entry.value(QLatin1String("result")).toObject();
    // Presence of the key decides, not its content: an empty raw text still sets the optional and
    // so stands in for the JSON result.
    if (entry.contains(QLatin1String("raw_result")))
      answer.RawResult = entry.value(QLatin1String("raw_result")).toString().toUtf8();
    for (const QJsonValue& event : events.toArray()) {
      const QString method = event.toObject().value(QLatin1String("method")).toString();
      // An event that is not an object also ends here, since its method reads as empty.
      if (method.isEmpty()) {
        aError = QStringLiteral("an event of DevTools method \"%1\" has no \"method\"").arg(it.key());
        return false;
      }
      const QJsonObject fields = event.toObject();
      TDevToolsEvent scripted{method, fields.value(QLatin1String("params")).toObject(), std::nullopt};
      if (fields.contains(QLatin1String("raw_params")))
        scripted.RawParams = fields.value(QLatin1String("raw_params")).toString().toUtf8();
      answer.Events.append(scripted);
    }
    aScript.DevTools.insert(it.key(), answer);
  }
  return true;
}

}  // namespace

// Counts bytes, not characters: the chunks "é" and "ab" give 2 + 2 = 4.
qint64 TScriptedResponse::Length() const {
  qint64 length = 0;
  for (const QByteArray& chunk : Chunks) length += chunk.size();
  return length;
}

// The address must match exactly. The pointer leads into Responses, so it holds only while the
// script lives and that list is unchanged.
const TScriptedResponse* TStoreScript::ResponseFor(const QString& aUrl) const {
  for (const TScriptedResponse& response : Responses)
    if (response.Url == aUrl) return &response;
  return nullptr;
}

TDevToolsAnswer TStoreScript::AnswerFor(const QString& aMethod) const {
  if (const auto found = DevTools.constFind(aMethod); found != DevTools.cend()) return *found;
  TDevToolsAnswer unknown;
  unknown.Success = false;
  // -32601 is the JSON-RPC code for a method not found.
  unknown.Result = {{QStringLiteral("code"), -32601},
                    {QStringLiteral("message"), QStringLiteral("'%1' wasn't found").arg(aMethod)}};
  return unknown;
}

// The sections are read into a local script that is moved out only when all of them succeed, so
// after a fault aScript is empty rather than half filled.
bool ParseStoreScript(const QJsonValue& aStores, TStoreScript& aScript, QString& aError) {
  aScript = TStoreScript{};
  if (aStores.isUndefined()) return true;
  const QJsonObject stores = aStores.toObject();
  TStoreScript script;
  if (!aStores.isObject()) {
    aError = QStringLiteral("\"stores\" must be an object");
    return false;
  }
  if (!ReadPreferences(stores.value(QLatin1String("preferences")), script, aError) ||
      !ReadHosts(stores.value(QLatin1String("hosts")), script, aError) ||
      !ReadResponses(stores.value(QLatin1String("urlrequests")), script, aError) ||
      !ReadDevTools(stores.value(QLatin1String("devtools")), script, aError))
    return false;
  aScript = std::move(script);
  return true;
}

}  // namespace engine

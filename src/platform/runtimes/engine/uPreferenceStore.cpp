/*
 * Answers and changes preferences from two flat maps keyed by full dotted names: the defaults,
 * which also decide what names exist and what type each takes, and the values set over them. Reads
 * look in the set values first and fall back to the default. Dots gain a meaning only in All,
 * which turns the flat names into nested objects.
 */
#include "platform/runtimes/engine/uPreferenceStore.h"

#include <QJsonArray>
#include <QStringList>

namespace engine {
namespace {

// What every storage registers before the scenario adds its own: the runtime's
// defaults of the privacy, language, cookie, network, WebRTC and page preferences a
// browser component writes, and the proxy dictionary.
QJsonObject BuiltInDefaults() {
  // The JSON type of each default matters as much as its value, because Set accepts only that
  // type: the empty proxy object means a proxy must be given as an object.
  return {{QStringLiteral("browser.enable_spellchecking"), true},
          {QStringLiteral("spellcheck.dictionaries"), QJsonArray{QStringLiteral("en-US")}},
          {QStringLiteral("intl.accept_languages"), QStringLiteral("en-US,en")},
          {QStringLiteral("download.default_directory"), QString()},
          {QStringLiteral("webkit.webprefs.default_font_size"), 16},
          {QStringLiteral("enable_do_not_track"), false},
          {QStringLiteral("enable_referrers"), true},
          {QStringLiteral("enable_a_ping"), true},
          {QStringLiteral("plugins.allow_outdated"), false},
          {QStringLiteral("plugins.always_authorize"), false},
          {QStringLiteral("settings.force_google_safesearch"), false},
          {QStringLiteral("settings.force_youtube_restrict"), 0},
          {QStringLiteral("printing.enabled"), true},
          {QStringLiteral("profile.default_content_setting_values.cookies"), 1},
          {QStringLiteral("profile.block_third_party_cookies"), false},
          {QStringLiteral("net.max_connections_per_proxy"), 32},
          {QStringLiteral("webrtc.ip_handling_policy"), QStringLiteral("default")},
          {QStringLiteral("webrtc.multiple_routes_enabled"), true},
          {QStringLiteral("webrtc.nonproxied_udp_enabled"), true},
          {QStringLiteral("net.network_prediction_options"), 1},
          {QStringLiteral("net.quic_allowed"), true},
          {QStringLiteral("webkit.webprefs.javascript_enabled"), true},
          {QStringLiteral("webkit.webprefs.loads_images_automatically"), true},
          {QStringLiteral("proxy"), QJsonObject{}}};
}

// Walks one name part per call, so "net.quic_allowed" becomes a "quic_allowed" inside "net". A
// QJsonObject is handed out as a copy, so the changed child has to be inserted back or the nested
// value would be lost; siblings already in it are kept.
void PutNested(QJsonObject& aRoot, const QStringList& aPath, qsizetype aAt, const QJsonValue& aValue) {
  if (aAt == aPath.size() - 1) {
    aRoot.insert(aPath.at(aAt), aValue);
    return;
  }
  QJsonObject child = aRoot.value(aPath.at(aAt)).toObject();
  PutNested(child, aPath, aAt + 1, aValue);
  aRoot.insert(aPath.at(aAt), child);
}

}  // namespace

TPreferenceStore::TPreferenceStore(const QJsonObject& aDefaults) : FDefaults(BuiltInDefaults()) {
  // A name given here replaces the built-in default together with its type, and a new name becomes
  // registered.
  for (auto it = aDefaults.begin(); it != aDefaults.end(); ++it) FDefaults.insert(it.key(), it.value());
}

bool TPreferenceStore::Has(const QString& aName) const { return FDefaults.contains(aName); }

QJsonValue TPreferenceStore::Get(const QString& aName) const {
  if (FValues.contains(aName)) return FValues.value(aName);
  // Undefined marks an unregistered name, which keeps it apart from a default that is false, zero
  // or empty.
  return FDefaults.contains(aName) ? FDefaults.value(aName) : QJsonValue(QJsonValue::Undefined);
}

QJsonObject TPreferenceStore::All(bool aWithDefaults) const {
  QJsonObject all;
  // Only the names come from the chosen map; the values come from Get, so a listing with defaults
  // still shows what was set.
  const QJsonObject& names = aWithDefaults ? FDefaults : FValues;
  for (auto it = names.begin(); it != names.end(); ++it)
    PutNested(all, it.key().split(QLatin1Char('.')), 0, Get(it.key()));
  return all;
}

bool TPreferenceStore::CanSet(const QString& aName, const QHash<QString, QString>& aRefusals) const {
  // The same two tests Set makes first; a value of the wrong type can still be refused there.
  return Has(aName) && !aRefusals.contains(aName);
}

bool TPreferenceStore::Set(const QString& aName, const QJsonValue& aValue, const QHash<QString, QString>& aRefusals,
                           QString& aError) {
  if (!Has(aName)) {
    aError = QStringLiteral("Trying to modify an unregistered preference: %1").arg(aName);
    return false;
  }
  // Tested ahead of the null case, so a refused name cannot be put back to its default either.
  if (const auto refusal = aRefusals.constFind(aName); refusal != aRefusals.cend()) {
    aError = *refusal;
    return false;
  }
  if (aValue.isNull() || aValue.isUndefined()) {
    // Removing the entry, not storing the default, also drops the name from All without defaults.
    FValues.remove(aName);
    return true;
  }
  // Whole and other numbers are one JSON type, as the runtime converts them.
  if (aValue.type() != FDefaults.value(aName).type()) {
    // The default's type is the measure: 20 is accepted over a default of 16, the string "20" is
    // not.
    aError = QStringLiteral("Trying to set preference %1 to a value of another type").arg(aName);
    return false;
  }
  FValues.insert(aName, aValue);
  return true;
}

}  // namespace engine

/*
 * Turns a preference's name and JSON value into an effect: closures the caller runs later against
 * a profile, the request values or the cookie policy. Nothing is applied here, so a refused
 * preference leaves no trace but its reason. PreferenceEffectOf is the way in: names the engine
 * took at start-up are compared with the value it runs with, the others are looked up in a table
 * of rows, checked for kind and handed to the row's maker. A name without a row gets its refusal
 * text from a second table or a general one.
 */
#include "platform/runtimes/qtwebengine/uQtPreferences.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtStartUpPreferences.h"

namespace qtengine {
namespace {

// The JSON kinds a row can demand; null is none of them, so a null value is refused for every row.
enum class TKind { Bool, Number, Text, List, Dictionary };

// Looks at the outer type alone: a list passes whatever its elements are, and a number whatever
// its range.
bool IsOfKind(const QJsonValue& aValue, TKind aKind) {
  switch (aKind) {
    case TKind::Bool: return aValue.isBool();
    case TKind::Number: return aValue.isDouble();
    case TKind::Text: return aValue.isString();
    case TKind::List: return aValue.isArray();
    case TKind::Dictionary: return aValue.isObject();
  }
  // Every kind returns inside the switch; this satisfies the function's return type.
  return false;
}

using TMaker = std::function<void(const QJsonValue&, TPreferenceEffect&)>;

// Kind is checked before Make runs, which is why the makers convert the value without testing its
// type again.
struct TRow {
  TKind Kind;
  TMaker Make;
};

// Works in two stages: the attribute is bound once, as the table is built, and the value when a
// preference is set. The inner closure holds copies of both, so it may run after aValue is gone.
TMaker PageSetting(QWebEngineSettings::WebAttribute aAttribute) {
  return [aAttribute](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
    aEffect.OnProfile = [aAttribute, on = aValue.toBool()](QWebEngineProfile& aProfile) {
      aProfile.settings()->setAttribute(aAttribute, on);
    };
  };
}

// Built on the first call and shared from then on. Callers compare an iterator from one call with
// the end from another, so this must go on returning the same hash by reference.
const QHash<QString, TRow>& Rows() {
  static const QHash<QString, TRow> rows{
      {QStringLiteral("webkit.webprefs.javascript_enabled"), {TKind::Bool, PageSetting(QWebEngineSettings::JavascriptEnabled)}},
      {QStringLiteral("webkit.webprefs.loads_images_automatically"), {TKind::Bool, PageSetting(QWebEngineSettings::AutoLoadImages)}},
      // The engine sends no ping unless its page setting says so, whatever its switches.
      {QStringLiteral("enable_a_ping"), {TKind::Bool, PageSetting(QWebEngineSettings::HyperlinkAuditingEnabled)}},
      // The engine's only prediction is DNS prefetching: on unless the option is 2, never.
      {QStringLiteral("net.network_prediction_options"),
       {TKind::Number,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          // Values 0 and 1 both turn prefetching on, 2 turns it off.
          aEffect.OnProfile = [on = aValue.toInt() != 2](QWebEngineProfile& aProfile) {
            aProfile.settings()->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, on);
          };
        }}},
      {QStringLiteral("webkit.webprefs.default_font_size"),
       {TKind::Number,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          // The size is read now and kept as a plain int, with no limits applied here.
          aEffect.OnProfile = [size = aValue.toInt()](QWebEngineProfile& aProfile) {
            aProfile.settings()->setFontSize(QWebEngineSettings::DefaultFontSize, size);
          };
        }}},
      {QStringLiteral("browser.enable_spellchecking"),
       {TKind::Bool,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          // Switches checking as a whole; the languages come from the separate dictionaries row.
          aEffect.OnProfile = [on = aValue.toBool()](QWebEngineProfile& aProfile) { aProfile.setSpellCheckEnabled(on); };
        }}},
      {QStringLiteral("spellcheck.dictionaries"),
       {TKind::List,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          // The list is built before the closure and captured by value, so the effect owns it. An
          // empty array gives an empty list of languages.
          QStringList languages;
          for (const QJsonValue& language : aValue.toArray()) languages.append(language.toString());
          aEffect.OnProfile = [languages](QWebEngineProfile& aProfile) { aProfile.setSpellCheckLanguages(languages); };
        }}},
      {QStringLiteral("intl.accept_languages"),
       {TKind::Text,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          // The list is passed on as one text, neither split nor checked here.
          aEffect.OnProfile = [list = aValue.toString()](QWebEngineProfile& aProfile) {
            aProfile.setHttpAcceptLanguage(list);
          };
        }}},
      {QStringLiteral("download.default_directory"),
       {TKind::Text,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          // An empty folder keeps the engine's own.
          if (aValue.toString().isEmpty()) return;
          // For an empty folder this is not reached: the effect stays as it was, and the
          // preference still counts as accepted.
          aEffect.OnProfile = [path = aValue.toString()](QWebEngineProfile& aProfile) { aProfile.setDownloadPath(path); };
        }}},
      {QStringLiteral("profile.default_content_setting_values.cookies"),
       {TKind::Number,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          // The runtime's content setting: 1 allow, 2 block.
          aEffect.OnCookies = [block = aValue.toInt() == 2](bool& aBlockAll, bool&) { aBlockAll = block; };
        }}},
      {QStringLiteral("profile.block_third_party_cookies"),
       {TKind::Bool,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          // Writes its own flag and leaves the other parameter alone, as the cookies row above
          // does, so the two preferences can be applied in either order to the same pair.
          aEffect.OnCookies = [block = aValue.toBool()](bool&, bool& aBlockThirdParty) { aBlockThirdParty = block; };
        }}},
      {QStringLiteral("enable_do_not_track"),
       {TKind::Bool,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          // Changes this one field; the rest of the request values keep what other preferences
          // gave them.
          aEffect.OnValues = [on = aValue.toBool()](TRequestValues& aValues) { aValues.DoNotTrack = on; };
        }}},
      {QStringLiteral("enable_referrers"),
       {TKind::Bool,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          aEffect.OnValues = [on = aValue.toBool()](TRequestValues& aValues) { aValues.SendReferrer = on; };
        }}},
      {QStringLiteral("proxy"),
       {TKind::Dictionary, [](const QJsonValue&, TPreferenceEffect& aEffect) { aEffect.Proxy = true; }}},
  };
  return rows;
}

// Why the engine cannot apply these at all.
const QHash<QString, QString>& Impossible() {
  // Each text is the end of a sentence, put after "cannot apply ...:" by PreferenceEffectOf. It is
  // looked up after Rows has missed, so a reason for a name that has a row would never show.
  static const QHash<QString, QString> reasons{
      {QStringLiteral("net.max_connections_per_proxy"),
       QStringLiteral("it has no limit of connections per proxy to set")},
      {QStringLiteral("settings.force_google_safesearch"), QStringLiteral("it cannot force safe search")},
      {QStringLiteral("settings.force_youtube_restrict"), QStringLiteral("it cannot force safe search")},
      {QStringLiteral("plugins.allow_outdated"), QStringLiteral("it runs no plug-ins")},
      {QStringLiteral("plugins.always_authorize"), QStringLiteral("it runs no plug-ins")},
      {QStringLiteral("printing.enabled"), QStringLiteral("it cannot switch its printing off or on")},
  };
  return reasons;
}

// Text is quoted so that an empty one still shows in the message, as a pair of quotes.
QString Spelled(const QJsonValue& aValue) {
  if (aValue.isBool()) return aValue.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  return QLatin1Char('"') + aValue.toString() + QLatin1Char('"');
}

// A preference the engine took as it started: nothing to do for the value it runs
// with, and no other value until it starts again.
bool StartUpEffectOf(const QString& aName, const QJsonValue& aValue, QString& aError) {
  // Derived from the flags the engine started with, not from an earlier set, so the answer for a
  // given value stays the same while those flags do.
  const QJsonValue running = StartUpPreference(aName, EngineStartFlags());
  // These names are answered before the table is read, so the running value's own type stands in
  // for a row's kind.
  if (aValue.type() != running.type()) {
    aError = QStringLiteral("\"%1\" cannot hold a value of this kind").arg(aName);
    return false;
  }
  // Accepted with the effect left untouched, as the engine already behaves this way.
  if (aValue == running) return true;
  aError =
      QStringLiteral("This engine takes \"%1\" only as it starts, and it runs with %2").arg(aName, Spelled(running));
  return false;
}

}  // namespace

// The proxy is refused with its reason (uQtProxy.h).
bool EngineApplies(const QString& aName) { return aName != QLatin1String("proxy") && Rows().contains(aName); }

// With "enable_do_not_track", true passes as Bool and fills OnValues, while the text "true" is
// refused for its kind. A refusal writes aError and leaves aEffect alone; an acceptance leaves
// aError alone.
bool PreferenceEffectOf(const QString& aName, const QJsonValue& aValue, TPreferenceEffect& aEffect, QString& aError) {
  if (TakenAtStartUp(aName)) return StartUpEffectOf(aName, aValue, aError);
  const auto row = Rows().constFind(aName);
  if (row == Rows().constEnd()) {
    // No row: a name with a known reason is told why, any other gets the general text.
    const auto reason = Impossible().constFind(aName);
    aError = reason != Impossible().constEnd()
                 ? QStringLiteral("This engine cannot apply \"%1\": %2").arg(aName, *reason)
                 : QStringLiteral("This engine cannot change \"%1\" while it runs").arg(aName);
    return false;
  }
  if (!IsOfKind(aValue, row->Kind)) {
    aError = QStringLiteral("\"%1\" cannot hold a value of this kind").arg(aName);
    return false;
  }
  // The maker adds its part without clearing the rest, so an effect used for an earlier preference
  // would still carry that one's parts.
  row->Make(aValue, aEffect);
  return true;
}

}  // namespace qtengine

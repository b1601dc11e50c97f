#include "platform/runtimes/qtwebengine/uQtPreferences.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace qtengine {
namespace {

enum class TKind { Bool, Number, Text, List, Dictionary };

bool IsOfKind(const QJsonValue& aValue, TKind aKind) {
  switch (aKind) {
    case TKind::Bool: return aValue.isBool();
    case TKind::Number: return aValue.isDouble();
    case TKind::Text: return aValue.isString();
    case TKind::List: return aValue.isArray();
    case TKind::Dictionary: return aValue.isObject();
  }
  return false;
}

using TMaker = std::function<void(const QJsonValue&, TPreferenceEffect&)>;

struct TRow {
  TKind Kind;
  TMaker Make;
};

TMaker PageSetting(QWebEngineSettings::WebAttribute aAttribute) {
  return [aAttribute](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
    aEffect.OnProfile = [aAttribute, on = aValue.toBool()](QWebEngineProfile& aProfile) {
      aProfile.settings()->setAttribute(aAttribute, on);
    };
  };
}

const QHash<QString, TRow>& Rows() {
  static const QHash<QString, TRow> rows{
      {QStringLiteral("webkit.webprefs.javascript_enabled"), {TKind::Bool, PageSetting(QWebEngineSettings::JavascriptEnabled)}},
      {QStringLiteral("webkit.webprefs.loads_images_automatically"), {TKind::Bool, PageSetting(QWebEngineSettings::AutoLoadImages)}},
      {QStringLiteral("webkit.webprefs.default_font_size"),
       {TKind::Number,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          aEffect.OnProfile = [size = aValue.toInt()](QWebEngineProfile& aProfile) {
            aProfile.settings()->setFontSize(QWebEngineSettings::DefaultFontSize, size);
          };
        }}},
      {QStringLiteral("browser.enable_spellchecking"),
       {TKind::Bool,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          aEffect.OnProfile = [on = aValue.toBool()](QWebEngineProfile& aProfile) { aProfile.setSpellCheckEnabled(on); };
        }}},
      {QStringLiteral("spellcheck.dictionaries"),
       {TKind::List,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          QStringList languages;
          for (const QJsonValue& language : aValue.toArray()) languages.append(language.toString());
          aEffect.OnProfile = [languages](QWebEngineProfile& aProfile) { aProfile.setSpellCheckLanguages(languages); };
        }}},
      {QStringLiteral("intl.accept_languages"),
       {TKind::Text,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          aEffect.OnProfile = [list = aValue.toString()](QWebEngineProfile& aProfile) {
            aProfile.setHttpAcceptLanguage(list);
          };
        }}},
      {QStringLiteral("download.default_directory"),
       {TKind::Text,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
          // An empty folder keeps the engine's own.
          if (aValue.toString().isEmpty()) return;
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
          aEffect.OnCookies = [block = aValue.toBool()](bool&, bool& aBlockThirdParty) { aBlockThirdParty = block; };
        }}},
      {QStringLiteral("enable_do_not_track"),
       {TKind::Bool,
        [](const QJsonValue& aValue, TPreferenceEffect& aEffect) {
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

}  // namespace

// The proxy is refused with its reason (uQtProxy.h).
bool EngineApplies(const QString& aName) { return aName != QLatin1String("proxy") && Rows().contains(aName); }

bool PreferenceEffectOf(const QString& aName, const QJsonValue& aValue, TPreferenceEffect& aEffect, QString& aError) {
  const auto row = Rows().constFind(aName);
  if (row == Rows().constEnd()) {
    aError = QStringLiteral("This engine cannot change \"%1\" while it runs").arg(aName);
    return false;
  }
  if (!IsOfKind(aValue, row->Kind)) {
    aError = QStringLiteral("\"%1\" cannot hold a value of this kind").arg(aName);
    return false;
  }
  row->Make(aValue, aEffect);
  return true;
}

}  // namespace qtengine

#pragma once
// Reading the scripted runtime's preference store of a component's browser, and
// waiting for the component to have written its preferences.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <atomic>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/uCEFJson.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/wrappers/uCEFValue.h"

// The preference's current value in the browser's context (undefined without one).
inline QJsonValue StorePref(TChromiumCore& aCore, const QString& aName) {
  const TRefPtr<ICefRequestContext> context = aCore.RequestContext();
  const TRefPtr<ICefValue> value = context ? context->GetPreference(aName) : TRefPtr<ICefValue>();
  if (!value) return QJsonValue::Undefined;
  const QString text = QStringLiteral("[%1]").arg(TCEFJson::Write(value));
  return QJsonDocument::fromJson(text.toUtf8()).array().at(0);
}

// The value the preference was set to, undefined when nothing set it (the default holds).
inline QJsonValue WrittenPref(TChromiumCore& aCore, const QString& aName) {
  const TRefPtr<ICefRequestContext> context = aCore.RequestContext();
  const TRefPtr<ICefDictionaryValue> all = context ? context->GetAllPreferences(false) : nullptr;
  if (!all) return QJsonValue::Undefined;
  QJsonValue node = QJsonDocument::fromJson(TCEFJson::Write(all).toUtf8()).object();
  for (const QString& part : aName.split(QLatin1Char('.'))) node = node.toObject().value(part);
  return node;
}

// Counts the component's OnPrefsUpdated.
class TPrefsUpdates {
 public:
  explicit TPrefsUpdates(TChromiumCore& aCore) : FCore(aCore) {
    aCore.OnPrefsUpdated = [this](TChromiumCore&) { ++FCount; };
  }
  [[nodiscard]] int Count() const { return FCount.load(); }
  // Creates the component's browser and waits until it has written its preferences,
  // which it does after the browser joined its list.
  [[nodiscard]] bool CreateBrowser() {
    const int before = Count();
    return CreateAndWait(FCore) && PumpUntil([&] { return Count() > before; });
  }
  // UpdatePreferences, and waits for its OnPrefsUpdated.
  [[nodiscard]] bool Update() {
    const int before = Count();
    FCore.UpdatePreferences();
    return PumpUntil([&] { return Count() > before; });
  }

 private:
  TChromiumCore& FCore;
  std::atomic<int> FCount{0};
};

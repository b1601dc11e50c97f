#pragma once
// The runtime's preferences this engine applies while it runs: page settings of the
// profile (scripts, images, font size), spell checking and its dictionaries, the
// accept-language list, the download folder, the cookie policy (through the cookie
// store's filter), do-not-track and referrers (through the request hook). Every other
// preference the engine cannot change while it runs (the proxy, QUIC, connections per
// proxy, WebRTC policies, forced safe search, prediction, plugins, pings, printing):
// can-set answers false and its set is refused with a reason.
#include <QJsonValue>
#include <QString>
#include <functional>

#include "platform/runtimes/qtwebengine/uQtRequestContextValues.h"

class QWebEngineProfile;

namespace qtengine {

// What one preference changes; each part may be empty.
struct TPreferenceEffect {
  std::function<void(QWebEngineProfile&)> OnProfile;  // main thread
  std::function<void(TRequestValues&)> OnValues;
  std::function<void(bool& aBlockAll, bool& aBlockThirdParty)> OnCookies;  // what the cookie filter refuses
  bool Proxy = false;  // the value is the proxy dictionary
};

[[nodiscard]] bool EngineApplies(const QString& aName);
// The effect of aValue for aName; false with the reason for a name the engine cannot
// apply or a value not of the preference's kind.
[[nodiscard]] bool PreferenceEffectOf(const QString& aName, const QJsonValue& aValue, TPreferenceEffect& aEffect,
                                      QString& aError);

}  // namespace qtengine

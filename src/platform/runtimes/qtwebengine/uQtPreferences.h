#pragma once
// The runtime's preferences this engine applies while it runs: page settings of the
// profile (scripts, images, font size, hyperlink pings, DNS prefetching for network
// prediction), spell checking and its dictionaries, the accept-language list, the
// download folder, the cookie policy (through the cookie store's filter), do-not-track
// and referrers (through the request hook). Those it takes only as it starts (QUIC, the
// WebRTC policies: uQtStartUpPreferences.h) answer false to can-set, and a set is
// accepted only for the value the engine runs with; the proxy is uQtProxy.h's. The rest
// it cannot apply at all (connections per proxy, forced safe search, plug-ins,
// printing): can-set answers false and a set is refused with the reason.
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
// The effect of aValue for aName (none for a start-up preference the engine already
// has); false with the reason for a name the engine cannot apply now or a value not of
// the preference's kind.
[[nodiscard]] bool PreferenceEffectOf(const QString& aName, const QJsonValue& aValue, TPreferenceEffect& aEffect,
                                      QString& aError);

}  // namespace qtengine

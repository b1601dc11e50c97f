#pragma once
// How the engine under the legacy pages stands to each feature switch of the URL
// layer: it follows the switch, or it always (or never) does what the switch turns
// on, whatever it is told. What a switch reads back is what the engine does.
#include <QString>
#include <cstdint>

namespace webbrowser::runtime {

enum class TFeatureHold { Follows, AlwaysOn, AlwaysOff };

// The switches the engine follows.
inline constexpr std::int32_t kFeaturePopupManagement = 5;  // a page's script opens no window unasked
inline constexpr std::int32_t kFeatureValidateUrl = 11;     // a malformed address is refused
inline constexpr std::int32_t kFeatureNoUserInfo = 15;      // an http(s) address with a login is refused

struct TFeatureRule {
  TFeatureHold Hold;
  // What the engine does about it: for a switch it holds, why it cannot be turned.
  const char* What;
};

// The rule of a member (0 to kFeatureCount - 1).
[[nodiscard]] const TFeatureRule& FeatureRule(std::int32_t aFeature);
// What the engine does before a host sets anything: a followed switch is off then.
[[nodiscard]] bool FeatureAtStart(std::int32_t aFeature);

// The control's status of a navigation the switches now refuse (an http(s) address
// with a login, INET_E_INVALID_URL), 0 for one they let go.
inline constexpr std::int32_t kInvalidUrl = static_cast<std::int32_t>(0x800C0002u);
[[nodiscard]] std::int32_t RefusedNavigation(const QString& aUrl);
// Whether the switches now refuse an address the host hands over as malformed.
[[nodiscard]] bool RefusedAddress(const QString& aUrl);

}  // namespace webbrowser::runtime

/*
 * Holds the engine's stance on each feature switch in one table and answers questions from it.
 * FeatureRule reads a row, and FeatureAtStart derives a switch's first state from that row.
 * RefusedNavigation and RefusedAddress don't look at the table: they ask UrlLayer() for the
 * switch's present state at each call, so a host's change counts from the next address on.
 */
#include "platform/runtimes/webbrowser/library/uFeatureSwitches.h"

#include "platform/runtimes/webbrowser/api/uUrlLayer.h"
#include "platform/runtimes/webbrowser/library/uUrlLayerState.h"

#include <QUrl>
#include <array>

namespace webbrowser::runtime {
namespace {

using enum TFeatureHold;

// The row's position is the feature's number, so rows must not be reordered: 5, 11 and 15 are the
// Follows rows that kFeaturePopupManagement, kFeatureValidateUrl and kFeatureNoUserInfo name. A
// row left out at the end would compile and read as Follows with a null What.
constexpr std::array<TFeatureRule, kFeatureCount> kRules{{
    {AlwaysOn, "a page never reaches another site's cached objects"},
    {AlwaysOn, "a web page never opens the page of a local file"},
    {AlwaysOn, "a file is always handled by its media type as the engine's rules take it"},
    {AlwaysOn, "the engine always reads a file's type from its content by its own rules"},
    {AlwaysOn, "a page's window always stays on the screen and at least 100 pixels wide and high"},
    {Follows, "a page's script opens a window only when the user's click or key led to it"},
    {AlwaysOn, "the engine runs no binary behaviours"},
    {AlwaysOn, "the engine has no mk: protocol"},
    {AlwaysOff, "the engine runs a local file's scripts as any page's; it has no local lockdown"},
    {AlwaysOff, "the engine shows no information bar"},
    {AlwaysOn, "the engine installs no controls"},
    {Follows, "a malformed address handed to the control is refused"},
    {AlwaysOff, "the engine cannot tell a download the user started from one a page started"},
    {AlwaysOn, "the engine loads no add-ons"},
    {AlwaysOff, "the engine has no security zones to lock protocols down in"},
    {Follows, "an http or https address holding a user name or password is refused"},
    {AlwaysOn, "the engine binds no objects"},
    {AlwaysOn, "the engine opens no network share"},
    {AlwaysOff, "the engine gives a local file's path encoded, as every address"},
    {AlwaysOn, "a new window that asks no size is always suggested as a tab"},
    {AlwaysOn, "a certificate error always ends the load on the error page; nothing asks to go on"},
    {AlwaysOn, "the engine plays no navigation sounds"},
    {AlwaysOn, "the engine always takes compressed answers"},
    {AlwaysOn, "a page's wish to hide its window's address or status bar never reaches the host"},
    {AlwaysOn, "pages always have their XMLHttpRequest"},
    {AlwaysOn, "the engine never hands a telnet: address to the desktop; the host's before-navigate decides"},
    {AlwaysOff, "the engine has no feed view"},
    {AlwaysOn, "a page's prompt is always dismissed: the engine has none to show"},
}};

}  // namespace

// at() throws std::out_of_range for a number outside the table. A negative one is caught too, as
// the cast makes -1 the largest size_t.
const TFeatureRule& FeatureRule(std::int32_t aFeature) { return kRules.at(static_cast<std::size_t>(aFeature)); }

// Follows and AlwaysOff both give false here.
bool FeatureAtStart(std::int32_t aFeature) { return FeatureRule(aFeature).Hold == AlwaysOn; }

std::int32_t RefusedNavigation(const QString& aUrl) {
  if (!UrlLayer().Feature(kFeatureNoUserInfo)) return 0;
  const QUrl url(aUrl);
  const QString scheme = url.scheme().toLower();
  // Only the two web schemes are checked: an http address with just a user name gives kInvalidUrl,
  // an ftp one with the same login gives 0.
  const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
  return web && (!url.userName().isEmpty() || !url.password().isEmpty()) ? kInvalidUrl : 0;
}

// QUrl counts an empty address as invalid, so that one is refused as well while the switch is on.
bool RefusedAddress(const QString& aUrl) {
  return UrlLayer().Feature(kFeatureValidateUrl) && !QUrl(aUrl).isValid();
}

}  // namespace webbrowser::runtime

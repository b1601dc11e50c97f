// The wrapper's feature switches, download-control flags and user agents: what the
// control reads of its host as ambient properties, and the URL layer's process-wide
// switches and user agent.
#include <QByteArray>
#include <iterator>

#include "foundation/uCodePages.h"
#include "platform/runtimes/webbrowser/api/uUrlLayer.h"
#include "web/trident/uWebBrowserEx2.h"
#include "web/trident/uWebBrowserRuntime.h"

using namespace webbrowser;

namespace {

constexpr int kCodePage1252 = 1252;

// The three DL flags grant something when set, while the NO_ flags forbid something when set. A
// value of 0 is therefore not neutral: it stops images, videos and sounds but lets scripts, Java
// and ActiveX run.
constexpr std::int32_t DLCTL_DLIMAGES = 0x10;
constexpr std::int32_t DLCTL_VIDEOS = 0x20;
constexpr std::int32_t DLCTL_BGSOUNDS = 0x40;
constexpr std::int32_t DLCTL_NO_SCRIPTS = 0x80;
constexpr std::int32_t DLCTL_NO_JAVA = 0x100;
constexpr std::int32_t DLCTL_NO_RUNACTIVEXCTLS = 0x200;
constexpr std::int32_t DLCTL_NO_DLACTIVEXCTLS = 0x400;
constexpr std::int32_t DLCTL_DOWNLOADONLY = 0x800;
constexpr std::int32_t DLCTL_NO_CLIENTPULL = 0x1000;
constexpr std::int32_t DLCTL_NO_FRAMEDOWNLOAD = 0x80000;
constexpr std::int32_t DLCTL_FORCEOFFLINE = 0x10000000;

// Each switch the program sets, in member order, with the value it gets; member 18
// has no switch here and is left as it is.
struct TFeatureDefault {
  std::int32_t Feature;
  bool Enabled;
};
constexpr TFeatureDefault kFeatureDefaults[] = {
    {0, true},   {1, true},   {2, true},   {3, true},  {4, true},  {5, true},   {6, true},
    {7, true},   {8, true},   {9, true},   {10, true}, {11, true}, {12, true},  {13, true},
    {14, false}, {15, true},  {16, true},  {17, true}, {19, true}, {20, true},  {21, true},
    {22, true},  {23, false}, {24, true},  {25, true}, {26, false}, {27, true}};
// Members 0 to 27 are 28 numbers, less member 18 makes 27 rows. Only the count is checked, so a
// repeated or mistyped number still compiles.
static_assert(std::size(kFeatureDefaults) == 27, "every switch but member 18");

// Looks the export up by name and casts it to the type the caller names. Nothing checks that type
// against the real function, so the two must be kept in step by hand. The result can be null, and
// callers test it before the call.
template <typename Function>
Function UrlLayerCall(const char* aName) {
  return reinterpret_cast<Function>(trident::WebBrowserExport(aName));
}

}  // namespace

// --- Feature switches --------------------------------------------------------

bool TWebBrowserEx2::FeatureEnabled(std::int32_t aFeature) {
  // Only S_OK counts as enabled. A missing export, a failure and a plain "no" all give false, so
  // the caller cannot tell them apart.
  const auto isEnabled = UrlLayerCall<TCoInternetIsFeatureEnabled>(kCoInternetIsFeatureEnabledName);
  return isEnabled && isEnabled(aFeature, GET_FEATURE_FROM_PROCESS) == com::S_OK;
}

// The switch is set for the whole process, not for this object, so it reaches the other browser
// controls in the process too.
void TWebBrowserEx2::SetFeatureEnabled(std::int32_t aFeature, bool aValue) {
  // A switch the layer refuses stays as it was; nothing depends on the answer.
  if (const auto setEnabled = UrlLayerCall<TCoInternetSetFeatureEnabled>(kCoInternetSetFeatureEnabledName))
    (void)setEnabled(aFeature, SET_FEATURE_ON_PROCESS, aValue ? 1 : 0);
}

void TWebBrowserEx2::SetDefaultFeatures() {
  // The rows are independent: one that is refused does not keep the later ones from being set.
  for (const TFeatureDefault& row : kFeatureDefaults) SetFeatureEnabled(row.Feature, row.Enabled);
}

// --- Download control ----------------------------------------------------------

std::int32_t TWebBrowserEx2::DownloadControlValue() const {
  // Example: with images, videos, sounds, scripts and frames on, and Java, both ActiveX fields,
  // download-only and offline off, the value is 0x70 | 0x600 | 0x100 = 0x770. After
  // BrowserShutdown it is 0x10081F80.
  std::int32_t value = 0;
  if (FDownloadImages) value |= DLCTL_DLIMAGES;
  if (FDownloadVideos) value |= DLCTL_VIDEOS;
  if (FDownloadBgSounds) value |= DLCTL_BGSOUNDS;
  // From here to the frames the fields say "allowed" but the flags say "forbidden", hence the
  // negation.
  if (!FDownloadActiveX) value |= DLCTL_NO_DLACTIVEXCTLS;
  if (!FExecuteActiveX) value |= DLCTL_NO_RUNACTIVEXCTLS;
  if (!FExecuteScripts) value |= DLCTL_NO_SCRIPTS;
  if (!FExecuteJava) value |= DLCTL_NO_JAVA;
  // One field drives two flags: without frames, the page's client pull is stopped as well.
  if (!FDownloadFrames) value |= DLCTL_NO_FRAMEDOWNLOAD | DLCTL_NO_CLIENTPULL;
  if (FDownloadOnly) value |= DLCTL_DOWNLOADONLY;
  if (FForceOffline) value |= DLCTL_FORCEOFFLINE;
  return value;
}

// Only the id of the changed property is passed. The control comes back through AmbientProperty
// for the value, so the field behind it must be written before this call.
void TWebBrowserEx2::NotifyAmbientChange(DISPID aDispId) {
  if (const auto control = ControlInterface().As<IWebBrowserEmbedding>())
    (void)control->OnAmbientPropertyChange(aDispId);
}

// The field is stored first because the control may ask for the new value while it is being
// notified. The notice goes out even when the value is the same as before.
void TWebBrowserEx2::SetDownloadFlag(bool TWebBrowserEx2::*aField, bool aValue) {
  this->*aField = aValue;
  NotifyAmbientChange(DISPID_AMBIENT_DLCONTROL);
}

void TWebBrowserEx2::SetDownloadImages(bool aValue) { SetDownloadFlag(&TWebBrowserEx2::FDownloadImages, aValue); }
void TWebBrowserEx2::SetDownloadVideos(bool aValue) { SetDownloadFlag(&TWebBrowserEx2::FDownloadVideos, aValue); }
void TWebBrowserEx2::SetDownloadBgSounds(bool aValue) {
  SetDownloadFlag(&TWebBrowserEx2::FDownloadBgSounds, aValue);
}
void TWebBrowserEx2::SetDownloadActiveX(bool aValue) { SetDownloadFlag(&TWebBrowserEx2::FDownloadActiveX, aValue); }
void TWebBrowserEx2::SetExecuteActiveX(bool aValue) { SetDownloadFlag(&TWebBrowserEx2::FExecuteActiveX, aValue); }
void TWebBrowserEx2::SetExecuteScripts(bool aValue) { SetDownloadFlag(&TWebBrowserEx2::FExecuteScripts, aValue); }
void TWebBrowserEx2::SetExecuteJava(bool aValue) { SetDownloadFlag(&TWebBrowserEx2::FExecuteJava, aValue); }
void TWebBrowserEx2::SetDownloadFrames(bool aValue) { SetDownloadFlag(&TWebBrowserEx2::FDownloadFrames, aValue); }
void TWebBrowserEx2::SetDownloadOnly(bool aValue) { SetDownloadFlag(&TWebBrowserEx2::FDownloadOnly, aValue); }
void TWebBrowserEx2::SetForceOffline(bool aValue) { SetDownloadFlag(&TWebBrowserEx2::FForceOffline, aValue); }

HRESULT TWebBrowserEx2::AmbientProperty(DISPID aDispId, TVariant& aValue) {
  // The base is asked first for every id. Its answer stands unless one of the two properties below
  // replaces it, and an empty user agent leaves the base's answer in place.
  const HRESULT answer = TCustomWebBrowser::AmbientProperty(aDispId, aValue);
  if (aDispId == DISPID_AMBIENT_USERAGENT && !FUserAgent.isEmpty()) {
    // The line end belongs to this answer only; FUserAgent keeps the plain text.
    aValue = TVariant::Text(FUserAgent + QStringLiteral("\r\n"));
    return com::S_OK;
  }
  if (aDispId == DISPID_AMBIENT_DLCONTROL) {
    aValue = TVariant::I4(DownloadControlValue());
    return com::S_OK;
  }
  return answer;
}

// --- User agents -----------------------------------------------------------------

void TWebBrowserEx2::SetUserAgent(const QString& aValue) {
  FUserAgent = aValue;
  // Clearing the agent stores the empty text without a notice. When the control next asks,
  // AmbientProperty passes on the base's answer.
  if (!aValue.isEmpty()) NotifyAmbientChange(DISPID_AMBIENT_USERAGENT);
}

QString TWebBrowserEx2::SessionUserAgent() const {
  const auto getOption = UrlLayerCall<TUrlMkGetSessionOption>(kUrlMkGetSessionOptionName);
  if (!getOption) return QString();
  std::uint32_t length = 0;
  // The first call only gives the length.
  (void)getOption(URLMON_OPTION_USERAGENT, nullptr, 0, &length, 0);
  // The answer of the length call is ignored, so the 0 set above is what ends the query when
  // nothing was written.
  if (length == 0) return QString();
  // One zero byte more than the reported length keeps the text terminated even if that length
  // leaves out the terminator.
  QByteArray bytes(static_cast<qsizetype>(length) + 1, '\0');
  std::uint32_t filled = 0;
  if (com::Failed(getOption(URLMON_OPTION_USERAGENT, bytes.data(), static_cast<std::uint32_t>(bytes.size()),
                            &filled, 0)))
    return QString();
  QString agent;
  if (!MultiByteToWide(BytesToByteString(bytes), kCodePage1252, agent, 0)) return QString();
  return agent.trimmed();
}

void TWebBrowserEx2::SetSessionUserAgent(const QString& aValue) {
  // The field is set too, so that AmbientProperty gives this agent from now on, even when the URL
  // layer's export is missing. No ambient notice is sent here.
  FUserAgent = aValue;
  const auto setOption = UrlLayerCall<TUrlMkSetSessionOption>(kUrlMkSetSessionOptionName);
  if (!setOption) return;
  (void)setOption(URLMON_OPTION_USERAGENT_REFRESH, nullptr, 0, 0);
  // The refresh must come before the new agent is set, since it would otherwise throw that agent
  // away. An empty text, or one that cannot be converted, stops here and leaves the process with
  // the refreshed default.
  QByteArray bytes;
  if (aValue.isEmpty() || !WideToBytes(aValue, kCodePage1252, bytes, 0)) return;
  (void)setOption(URLMON_OPTION_USERAGENT, bytes.constData(), static_cast<std::uint32_t>(bytes.size()), 0);
}

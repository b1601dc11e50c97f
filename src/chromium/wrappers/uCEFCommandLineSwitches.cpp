#include "chromium/wrappers/uCEFCommandLineSwitches.h"

#include <QLocale>

namespace {

QString WithoutDashes(const QString& aKey) { return aKey.startsWith(QLatin1String("--")) ? aKey.mid(2) : aKey; }

QString BoolValue(bool aValue) { return aValue ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

TCefProcessType ParseProcessType(const QStringList& aArguments) { return ProcessTypeOfArguments(aArguments); }

int TCefSwitchList::IndexOf(const QString& aKey) const {
  const QString bare = WithoutDashes(aKey);
  for (const QString& wanted : {bare, QStringLiteral("--") + bare}) {
    for (size_t i = 0; i < FSwitches.size(); ++i)
      if (FSwitches[i].Key.compare(wanted, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  }
  return -1;
}

void TCefSwitchList::SetSwitchValue(const QString& aKey, const QString& aValue) {
  const int index = IndexOf(aKey);
  if (index < 0)
    Append(aKey, aValue);
  else
    FSwitches[static_cast<size_t>(index)].Value = aValue;
}

void TCefSwitchList::MergeSwitchValue(const QString& aKey, const QString& aValue) {
  const int index = IndexOf(aKey);
  if (index < 0) {
    Append(aKey, aValue);
    return;
  }
  if (aValue.isEmpty()) return;
  QString& value = FSwitches[static_cast<size_t>(index)].Value;
  value = value.isEmpty() ? aValue : value + QLatin1Char(',') + aValue;
}

void TCefSwitchList::RemoveDisabledFeatures(const QString& aEnablingKey, const QString& aDisablingKey) {
  const int enabling = IndexOf(aEnablingKey);
  const int disabling = IndexOf(aDisablingKey);
  if (enabling < 0 || disabling < 0) return;
  QStringList names = FSwitches[static_cast<size_t>(enabling)].Value.split(QLatin1Char(','), Qt::SkipEmptyParts);
  const QStringList disabled = FSwitches[static_cast<size_t>(disabling)].Value.split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (const QString& name : disabled)
    names.removeIf([&name](const QString& aName) { return aName.compare(name, Qt::CaseInsensitive) == 0; });
  if (names.isEmpty())
    FSwitches.erase(FSwitches.begin() + enabling);
  else
    FSwitches[static_cast<size_t>(enabling)].Value = names.join(QLatin1Char(','));
}

void TCefCommandLineSettings::AddCustomCommandLine(const QString& aSwitch, const QString& aValue) {
  CustomCommandLines.append(aSwitch);
  CustomCommandLineValues.append(aValue);
}

void AppendCommandLineSwitches(const TCefCommandLineSettings& aSettings, TCefSwitchList& aSwitches) {
  const auto flag = [&aSwitches](bool aOn, const char* aKey) {
    if (aOn) aSwitches.SetSwitchValue(QString::fromLatin1(aKey), {});
  };
  const auto text = [&aSwitches](const QString& aValue, const char* aKey) {
    if (!aValue.isEmpty()) aSwitches.SetSwitchValue(QString::fromLatin1(aKey), aValue);
  };
  const auto features = [&aSwitches](const QString& aEnable, const QString& aDisable, const char* aEnableKey,
                                     const char* aDisableKey) {
    if (!aEnable.isEmpty()) aSwitches.MergeSwitchValue(QString::fromLatin1(aEnableKey), aEnable);
    if (!aDisable.isEmpty()) aSwitches.MergeSwitchValue(QString::fromLatin1(aDisableKey), aDisable);
    aSwitches.RemoveDisabledFeatures(QString::fromLatin1(aEnableKey), QString::fromLatin1(aDisableKey));
  };
  const TCefCommandLineSettings& s = aSettings;

  aSwitches.SetSwitchValue(QStringLiteral("--enable-media-stream"), BoolValue(s.EnableMediaStream));
  flag(s.EnableSpeechInput, "--enable-speech-input");
  flag(s.UseFakeUIForMediaStream, "--use-fake-ui-for-media-stream");
  flag(s.EnableUsermediaScreenCapturing, "--enable-usermedia-screen-capturing");
  flag(!s.EnableGPU, "--disable-gpu");
  flag(!s.EnableGPU, "--disable-gpu-compositing");
  flag(s.SingleProcess, "--single-process");
  flag(s.SmoothScrolling == TCefState::STATE_ENABLED, "--enable-smooth-scrolling");
  flag(s.SmoothScrolling == TCefState::STATE_DISABLED, "--disable-smooth-scrolling");
  if (s.TouchEvents == TCefState::STATE_ENABLED) text(QStringLiteral("enabled"), "--touch-events");
  if (s.TouchEvents == TCefState::STATE_DISABLED) text(QStringLiteral("disabled"), "--touch-events");
  flag(s.DisableReadingFromCanvas, "--disable-reading-from-canvas");
  flag(!s.HyperlinkAuditing, "--no-pings");
  switch (s.AutoplayPolicy) {
    case TCefAutoplayPolicy::appDocumentUserActivationRequired:
      text(QStringLiteral("document-user-activation-required"), "--autoplay-policy");
      break;
    case TCefAutoplayPolicy::appNoUserGestureRequired:
      text(QStringLiteral("no-user-gesture-required"), "--autoplay-policy");
      break;
    case TCefAutoplayPolicy::appUserGestureRequired:
      text(QStringLiteral("user-gesture-required"), "--autoplay-policy");
      break;
    default:
      break;
  }
  flag(s.FastUnload, "--enable-fast-unload");
  flag(s.DisableGPUCache, "--disable-gpu-shader-disk-cache");
  flag(s.DisableSafeBrowsing, "--disable-client-side-phishing-detection");
  flag(s.DisableSafeBrowsing, "--safebrowsing-disable-auto-update");
  flag(s.DisableSafeBrowsing, "--safebrowsing-disable-download-protection");
  flag(s.MuteAudio, "--mute-audio");
  flag(s.DisableWebSecurity, "--disable-web-security");
  flag(s.DisablePDFExtension, "--disable-pdf-extension");
  flag(s.DisableSiteIsolationTrials, "--disable-site-isolation-trials");
  flag(s.DisableChromeLoginPrompt, "--disable-chrome-login-prompt");
  flag(s.SitePerProcess, "--site-per-process");
  flag(s.DisableExtensions, "--disable-extensions");
  flag(s.DisableBackgroundNetworking, "--disable-background-networking");
  flag(s.MetricsRecordingOnly, "--metrics-recording-only");
  flag(s.AllowFileAccessFromFiles, "--allow-file-access-from-files");
  flag(s.AllowRunningInsecureContent, "--allow-running-insecure-content");
  flag(s.KioskPrinting, "--kiosk-printing");
  flag(s.EnablePrintPreview, "--enable-print-preview");
  flag(s.DisableNewBrowserInfoTimeout, "--disable-new-browser-info-timeout");
  text(s.DevToolsProtocolLogFile, "--devtools-protocol-log-file");
  text(s.DefaultEncoding, "--default-encoding");
  flag(s.DisableJavascript, "--disable-javascript");
  flag(s.DisableJavascriptCloseWindows, "--disable-javascript-close-windows");
  flag(s.DisableJavascriptAccessClipboard, "--disable-javascript-access-clipboard");
  flag(s.DisableJavascriptDomPaste, "--disable-javascript-dom-paste");
  flag(s.AllowUniversalAccessFromFileUrls, "--allow-universal-access-from-files");
  flag(s.DisableImageLoading, "--disable-image-loading");
  flag(s.ImageShrinkStandaloneToFit, "--image-shrink-standalone-to-fit");
  flag(s.DisableTextAreaResize, "--disable-text-area-resize");
  flag(s.DisableTabToLinks, "--disable-tab-to-links");
  flag(s.EnableProfanityFilter, "--enable-profanity-filter");
  flag(s.DisableSpellChecking, "--disable-spell-checking");
  text(s.OverrideSpellCheckLang, "--override-spell-check-lang");
  flag(s.IgnoreCertificateErrors, "--ignore-certificate-errors");
  if (s.ForcedDeviceScaleFactor != 0.0F)
    text(QLocale::c().toString(s.ForcedDeviceScaleFactor, 'g', QLocale::FloatingPointShortest),
         "--force-device-scale-factor");
  flag(s.DisableZygote, "--no-zygote");
  flag(s.UseMockKeyChain, "--use-mock-keychain");
  flag(s.DisableRequestHandlingForTesting, "--disable-request-handling-for-testing");
  flag(s.DisablePopupBlocking, "--disable-popup-blocking");
  flag(s.DisableBackForwardCache, "--disable-back-forward-cache");
  flag(s.DisableComponentUpdate, "--disable-component-update");
  flag(s.AllowInsecureLocalhost, "--allow-insecure-localhost");
  text(s.TreatInsecureOriginAsSecure, "--unsafely-treat-insecure-origin-as-secure");
  features(s.EnableFeatures, s.DisableFeatures, "--enable-features", "--disable-features");
  features(s.EnableBlinkFeatures, s.DisableBlinkFeatures, "--enable-blink-features", "--disable-blink-features");
  text(s.BlinkSettings, "--blink-settings");
  text(s.ForceFieldTrials, "--force-fieldtrials");
  text(s.ForceFieldTrialParams, "--force-fieldtrial-params");
  if (s.CustomCommandLines.size() == s.CustomCommandLineValues.size()) {
    for (qsizetype i = 0; i < s.CustomCommandLines.size(); ++i)
      if (!s.CustomCommandLines[i].isEmpty())
        aSwitches.SetSwitchValue(s.CustomCommandLines[i], s.CustomCommandLineValues[i]);
  }
}

void RewriteBrowserCommandLine(TCefProcessType aProcessType, const QString& aProcessTypeText,
                               const TRefPtr<ICefCommandLine>& aCommandLine, const TCefCommandLineSettings& aSettings) {
  RewriteBrowserCommandLine(aProcessType, aProcessTypeText, aCommandLine,
                            [&aSettings](TCefSwitchList& aSwitches) { AppendCommandLineSwitches(aSettings, aSwitches); });
}

void RewriteBrowserCommandLine(TCefProcessType aProcessType, const QString& aProcessTypeText,
                               const TRefPtr<ICefCommandLine>& aCommandLine,
                               const std::function<void(TCefSwitchList&)>& aAppendSwitches) {
  if (!aCommandLine || !aCommandLine->IsValid() || aProcessType != TCefProcessType::ptBrowser ||
      !aProcessTypeText.isEmpty())
    return;
  QStringList keys;
  QStringList values;
  (void)aCommandLine->GetSwitches(&keys, &values);
  TCefSwitchList switches;
  for (qsizetype i = 0; i < keys.size() && i < values.size(); ++i) switches.Append(keys[i], values[i]);
  aAppendSwitches(switches);
  aCommandLine->Reset();
  for (const TCefSwitch& entry : switches.Switches()) {
    // The runtime keeps switch names without their "--" (it gives them so).
    const QString name = WithoutDashes(entry.Key);
    if (name.isEmpty()) continue;
    if (entry.Value.isEmpty())
      aCommandLine->AppendSwitch(name);
    else
      aCommandLine->AppendSwitchWithValue(name, entry.Value);
  }
}

// The browser command line the loader builds from its properties: each switch
// ends in one blank, in a fixed order; the program's own arguments follow last.
#include "webview2/uWVLoader.h"

namespace {
// An empty value leaves the whole switch out, so the browser never gets a switch with nothing
// behind its equals sign.
void AddValue(wvstring& aLine, const char* aSwitch, const wvstring& aValue) {
  if (!aValue.isEmpty()) aLine += QLatin1String(aSwitch) + aValue + QLatin1Char(' ');
}

// The comma goes in only between items: "A" becomes "A,msEdgeRose", while an empty list becomes
// "msEdgeRose".
void AddListItem(wvstring& aList, const char* aItem) {
  if (!aList.isEmpty()) aList += QLatin1Char(',');
  aList += QLatin1String(aItem);
}

// Blanks only: a value's own other white space stays.
wvstring TrimBlanks(const wvstring& aText) {
  qsizetype first = 0;
  qsizetype last = aText.size();
  while (first < last && aText[first] == QLatin1Char(' ')) ++first;
  while (last > first && aText[last - 1] == QLatin1Char(' ')) --last;
  // For " a " first is 1 and last is 2, leaving "a". For a text of blanks alone first meets last,
  // and the result is empty.
  return aText.mid(first, last - first);
}
}  // namespace

// Builds the line anew from the current properties at each call and changes none of them.
// Properties left at a neutral value add nothing, leaving that choice to the browser.
wvstring TWVLoader::CustomCommandLineSwitches() const {
  wvstring line;
  if (!EnableGPU) line += QStringLiteral("--disable-gpu --disable-gpu-compositing ");
  AddValue(line, "--enable-features=", EnableFeatures);

  // A copy, so the names added below don't pile up in the property from call to call; one switch
  // then carries the program's own list and these names together.
  wvstring disabled = DisableFeatures;
  if (!SmartScreenProtectionEnabled) AddListItem(disabled, "msSmartScreenProtection");
  if (DisableEdgePitchNotification) AddListItem(disabled, "msEdgeRose");
  AddValue(line, "--disable-features=", disabled);

  AddValue(line, "--enable-blink-features=", EnableBlinkFeatures);
  AddValue(line, "--disable-blink-features=", DisableBlinkFeatures);
  AddValue(line, "--blink-settings=", BlinkSettings);
  AddValue(line, "--force-fieldtrials=", ForceFieldTrials);
  AddValue(line, "--force-fieldtrial-params=", ForceFieldTrialParams);

  if (AllowInsecureLocalhost) line += QStringLiteral("--allow-insecure-localhost ");
  if (DisableWebSecurity) line += QStringLiteral("--disable-web-security ");

  // Any other state adds neither switch.
  if (TouchEvents == TWVState::STATE_ENABLED) line += QStringLiteral("--touch-events=enabled ");
  if (TouchEvents == TWVState::STATE_DISABLED) line += QStringLiteral("--touch-events=disabled ");

  if (!HyperlinkAuditing) line += QStringLiteral("--no-pings ");

  // Each policy is named and there is no default label, so a compiler can warn when the
  // enumeration gains a value not handled here.
  switch (AutoplayPolicy) {
    case TWVAutoplayPolicy::appDocumentUserActivationRequired:
      line += QStringLiteral("--autoplay-policy=document-user-activation-required ");
      break;
    case TWVAutoplayPolicy::appNoUserGestureRequired:
      line += QStringLiteral("--autoplay-policy=no-user-gesture-required ");
      break;
    case TWVAutoplayPolicy::appUserGestureRequired:
      line += QStringLiteral("--autoplay-policy=user-gesture-required ");
      break;
    case TWVAutoplayPolicy::appDefault:
      break;
  }

  if (MuteAudio) line += QStringLiteral("--mute-audio ");
  AddValue(line, "--default-encoding=", DefaultEncoding);
  if (KioskPrinting) line += QStringLiteral("--kiosk-printing ");

  // Going without a proxy rules out the other proxy settings, which are then ignored even when
  // filled in. Otherwise they are independent and may appear together.
  if (FProxySettings.NoProxyServer) {
    line += QStringLiteral("--no-proxy-server ");
  } else {
    if (FProxySettings.AutoDetect) line += QStringLiteral("--proxy-auto-detect ");
    AddValue(line, "--proxy-bypass-list=", FProxySettings.ByPassList);
    AddValue(line, "--proxy-pac-url=", FProxySettings.PacUrl);
    AddValue(line, "--proxy-server=", FProxySettings.Server);
  }

  if (AllowFileAccessFromFiles) line += QStringLiteral("--allow-file-access-from-files ");
  if (AllowRunningInsecureContent) line += QStringLiteral("--allow-running-insecure-content ");
  if (DisableBackgroundNetworking) line += QStringLiteral("--disable-background-networking ");

  // General format, at most 15 significant digits, "." whatever the locale.
  if (ForcedDeviceScaleFactor != 0.0F)
    line += QStringLiteral("--force-device-scale-factor=") +
            QString::number(static_cast<double>(ForcedDeviceScaleFactor), 'g', 15) + QLatin1Char(' ');
  // Zero or a negative port means no remote debugging switch.
  if (RemoteDebuggingPort > 0)
    line += QStringLiteral("--remote-debugging-port=") + QString::number(RemoteDebuggingPort) + QLatin1Char(' ');

  switch (DebugLog) {
    case TWV2DebugLog::dlEnabled: line += QStringLiteral("--enable-logging "); break;
    case TWV2DebugLog::dlEnabledStdOut: line += QStringLiteral("--enable-logging=stdout "); break;
    case TWV2DebugLog::dlEnabledStdErr: line += QStringLiteral("--enable-logging=stderr "); break;
    case TWV2DebugLog::dlDisabled: break;
  }
  // The switch's number is one below the enumerator's: an enumerator of value 1 gives
  // "--log-level=0".
  if (DebugLogLevel != TWV2DebugLogLevel::dllDefault)
    line += QStringLiteral("--log-level=") + QString::number(static_cast<int>(DebugLogLevel) - 1) + QLatin1Char(' ');

  // The quotes hold several flags together as one value: "--a --b" becomes --js-flags="--a --b".
  if (!JavaScriptFlags.isEmpty()) line += QStringLiteral("--js-flags=\"") + JavaScriptFlags + QStringLiteral("\" ");

  // Trimmed only when nothing follows. Otherwise the last switch's closing blank is needed as the
  // separator: "--mute-audio " and "--x" join to "--mute-audio --x".
  if (AdditionalBrowserArguments.isEmpty()) return TrimBlanks(line);
  // The program's arguments are appended exactly as given, with their own outer blanks.
  return line + AdditionalBrowserArguments;
}

#pragma once
// The runtime's process-wide settings that travel as command-line switches of the
// browser process (the runtime hands them on to its sub-processes), the switch list
// they are merged into, and the rewrite of the command line the runtime offers.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "chromium/wrappers/uCEFCommandLine.h"
#include "foundation/uEngineSettingTypes.h"
#include "foundation/uProcessType.h"

// The process type the parameters give (without the program's own path): no
// "type" switch or an empty one is the browser process, an unknown value ptOther.
[[nodiscard]] TCefProcessType ParseProcessType(const QStringList& aArguments);

struct TCefSwitch {
  QString Key;  // with or without the leading "--"
  QString Value;  // empty: a switch without value
};

// Switches in order; a key is found without regard to case and to its leading "--".
class TCefSwitchList {
 public:
  void SetSwitchValue(const QString& aKey, const QString& aValue);
  // For comma-separated feature lists: an existing value grows by "," + aValue.
  void MergeSwitchValue(const QString& aKey, const QString& aValue);
  // Drops every name of the disabling list from the enabling list; the enabling
  // switch goes when nothing is left. Nothing unless both are present.
  void RemoveDisabledFeatures(const QString& aEnablingKey, const QString& aDisablingKey);
  void Append(const QString& aKey, const QString& aValue) { FSwitches.push_back({aKey, aValue}); }
  [[nodiscard]] const std::vector<TCefSwitch>& Switches() const { return FSwitches; }
  // The index of aKey, or -1.
  [[nodiscard]] int IndexOf(const QString& aKey) const;

 private:
  std::vector<TCefSwitch> FSwitches;
};

// The runtime object's properties that become switches, with their defaults.
struct TCefCommandLineSettings {
  bool EnableMediaStream = true;
  bool EnableSpeechInput = false;
  bool UseFakeUIForMediaStream = false;
  bool EnableUsermediaScreenCapturing = false;
  bool EnableGPU = false;
  bool SingleProcess = false;
  TCefState SmoothScrolling = TCefState::STATE_DEFAULT;
  TCefState TouchEvents = TCefState::STATE_DEFAULT;
  bool DisableReadingFromCanvas = false;
  bool HyperlinkAuditing = true;
  TCefAutoplayPolicy AutoplayPolicy = TCefAutoplayPolicy::appDefault;
  bool FastUnload = false;
  bool DisableGPUCache = true;  // true while the cache folder is empty
  bool DisableSafeBrowsing = false;
  bool MuteAudio = false;
  bool DisableWebSecurity = false;
  bool DisablePDFExtension = false;
  bool DisableSiteIsolationTrials = false;
  bool DisableChromeLoginPrompt = false;
  bool SitePerProcess = false;
  bool DisableExtensions = false;
  bool DisableBackgroundNetworking = false;
  bool MetricsRecordingOnly = false;
  bool AllowFileAccessFromFiles = false;
  bool AllowRunningInsecureContent = false;
  bool KioskPrinting = false;
  bool EnablePrintPreview = false;
  bool DisableNewBrowserInfoTimeout = false;
  QString DevToolsProtocolLogFile;
  QString DefaultEncoding;
  bool DisableJavascript = false;
  bool DisableJavascriptCloseWindows = false;
  bool DisableJavascriptAccessClipboard = false;
  bool DisableJavascriptDomPaste = false;
  bool AllowUniversalAccessFromFileUrls = false;
  bool DisableImageLoading = false;
  bool ImageShrinkStandaloneToFit = false;
  bool DisableTextAreaResize = false;
  bool DisableTabToLinks = false;
  bool EnableProfanityFilter = false;
  bool DisableSpellChecking = false;
  QString OverrideSpellCheckLang;
  bool IgnoreCertificateErrors = false;
  float ForcedDeviceScaleFactor = 0.0F;  // 0: not forced
  bool DisableZygote = false;
  bool UseMockKeyChain = false;
  bool DisableRequestHandlingForTesting = false;
  bool DisablePopupBlocking = false;
  bool DisableBackForwardCache = false;
  bool DisableComponentUpdate = false;
  bool AllowInsecureLocalhost = false;
  QString TreatInsecureOriginAsSecure;
  QString EnableFeatures;
  QString DisableFeatures;
  QString EnableBlinkFeatures;
  QString DisableBlinkFeatures;
  QString BlinkSettings;
  QString ForceFieldTrials;
  QString ForceFieldTrialParams;
  // What AddCustomCommandLine appended; used only while both have one length.
  QStringList CustomCommandLines;
  QStringList CustomCommandLineValues;

  void AddCustomCommandLine(const QString& aSwitch, const QString& aValue = {});
};

// Applies the settings to aSwitches in their fixed order.
void AppendCommandLineSwitches(const TCefCommandLineSettings& aSettings, TCefSwitchList& aSwitches);

// Before the runtime reads it: the browser process's command line (a valid one,
// aProcessType ptBrowser and an empty aProcessTypeText) gets its switches merged
// with the settings (by aAppendSwitches) and is rebuilt from them, without its
// plain arguments. Every other command line stays as it is.
void RewriteBrowserCommandLine(TCefProcessType aProcessType, const QString& aProcessTypeText,
                               const TRefPtr<ICefCommandLine>& aCommandLine,
                               const std::function<void(TCefSwitchList&)>& aAppendSwitches);
void RewriteBrowserCommandLine(TCefProcessType aProcessType, const QString& aProcessTypeText,
                               const TRefPtr<ICefCommandLine>& aCommandLine, const TCefCommandLineSettings& aSettings);

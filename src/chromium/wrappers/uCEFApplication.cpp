#include "chromium/wrappers/uCEFApplication.h"

#include <memory>

namespace {

// Made and freed on the main thread only.
std::unique_ptr<TCefApplication> GOwnedCEFApp;

}  // namespace

TCefApplication* CreateGlobalCEFApp() {
  if (GOwnedCEFApp || GlobalCEFApp() != nullptr) return nullptr;
  GOwnedCEFApp = std::make_unique<TCefApplication>();
  return GOwnedCEFApp.get();
}

void DestroyGlobalCEFApp() { GOwnedCEFApp.reset(); }

void ApplyGlobalCEFAppSettings(TCefApplicationCore& aApp, const TGlobalCEFAppSettings& aSettings) {
  aApp.SetCache(aSettings.Cache);
  aApp.SetRootCache(aSettings.RootCache);
  aApp.SetUserDataPath(aSettings.UserDataPath);
  aApp.Locale = aSettings.Locale;
  aApp.CheckCEFFiles = aSettings.CheckCEFFiles;
  aApp.ShowMessageDlg = aSettings.ShowMessageDlg;
  aApp.BackgroundColor = aSettings.BackgroundColor;
  aApp.SetCurrentDir = aSettings.SetCurrentDir;
  aApp.ChromeRuntime = aSettings.ChromeRuntime;
  aApp.UncaughtExceptionStackSize = aSettings.UncaughtExceptionStackSize;
  aApp.UserAgent = aSettings.UserAgent;
  aApp.DeleteCache = aSettings.DeleteCache;
  aApp.DeleteCookies = aSettings.DeleteCookies;

  TCefCommandLineSettings switches = aApp.CommandLineSettings();
  switches.EnableGPU = aSettings.EnableGPU;
  switches.FastUnload = aSettings.FastUnload;
  switches.DisableSafeBrowsing = aSettings.DisableSafeBrowsing;
  switches.SmoothScrolling = aSettings.SmoothScrolling;
  switches.AutoplayPolicy = aSettings.AutoplayPolicy;
  switches.EnableMediaStream = aSettings.EnableMediaStream;
  switches.UseFakeUIForMediaStream = aSettings.UseFakeUIForMediaStream;
  switches.EnablePrintPreview = aSettings.EnablePrintPreview;
  switches.DisableBackgroundNetworking = aSettings.DisableBackgroundNetworking;
  switches.HyperlinkAuditing = aSettings.HyperlinkAuditing;
  switches.DisableReadingFromCanvas = aSettings.DisableReadingFromCanvas;
  switches.EnableFeatures = aSettings.EnableFeatures;
  switches.BlinkSettings = aSettings.BlinkSettings;
  for (const QString& custom : aSettings.CustomCommandLines) {
    const qsizetype equals = custom.indexOf(QLatin1Char('='));
    if (equals < 0)
      switches.AddCustomCommandLine(custom);
    else
      switches.AddCustomCommandLine(custom.left(equals), custom.mid(equals + 1));
  }
  aApp.SetCommandLineSettings(switches);
}

#pragma once
// The Chromium application object's properties that the start-up reads before the
// central service object exists: the start-up fills the record, the runtime object
// takes it as it stands.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "foundation/uEngineSettingTypes.h"

// The Chromium application object's properties that the start-up sets.
struct TGlobalCEFAppSettings {
  QString Cache;
  QString RootCache;
  QString UserDataPath;
  QString Locale;
  bool EnableGPU = true;
  bool CheckCEFFiles = false;
  bool FastUnload = true;
  bool DisableSafeBrowsing = true;
  TCefState SmoothScrolling = TCefState::STATE_DEFAULT;
  bool ShowMessageDlg = false;
  quint32 BackgroundColor = 0xFFFFFFFF;  // opaque white, alpha in the high byte
  bool SetCurrentDir = true;
  TCefAutoplayPolicy AutoplayPolicy = TCefAutoplayPolicy::appDefault;
  bool EnableMediaStream = true;
  bool UseFakeUIForMediaStream = false;
  bool ChromeRuntime = false;
  bool EnablePrintPreview = true;
  bool DisableBackgroundNetworking = true;
  bool HyperlinkAuditing = false;
  bool DisableReadingFromCanvas = false;
  int UncaughtExceptionStackSize = 1;
  QString EnableFeatures;
  // Switches, each with its leading "--" and its value after a "=" where it has one.
  QStringList CustomCommandLines;
  QString BlinkSettings;
  // Empty: the runtime's own.
  QString UserAgent;
  bool DeleteCache = false;
  bool DeleteCookies = false;
};

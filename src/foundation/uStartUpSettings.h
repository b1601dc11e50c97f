#pragma once
// The settings the process needs before the central service object exists (the
// visual style, the engine runtimes' set-up), read one at a time from the store
// in use: "settings.cfg" in portable mode, else the registry key of the
// configuration instance, HKEY_CURRENT_USER "\Software\Quillmere\instance<n>\".
// Nothing is cached; every call reads the store anew. A missing value, a value of
// the wrong type and any failure give the default. Nothing here throws.
#include <QString>
#include <QtGlobal>

#include "foundation/uEngineSettingTypes.h"

// The low byte of "ConfigurationInstance" under "\Software\Quillmere\"; 1 when
// that key or value is missing or not a number.
quint8 GetConfigurationInstance();

qint32 ReadSettingInt(const QString& aName, qint32 aDefault);
// A date-time; 0 when absent.
double ReadSettingFloat(const QString& aName);
// Empty when absent.
QString ReadSettingString(const QString& aName);
bool ReadSettingBool(const QString& aName, bool aDefault);

TCefState IntToCefState(int aValue);
TCefPdfPrintMarginType IntToCefPdfMarginType(int aValue);
TCefWebRTCHandlingPolicy IntToCefWebRTCPolicy(int aValue);

// The early settings, each under its own stored name with the default that holds
// while the store has no value.
QString GetVisualStyleName();
QString GetCEFUserAgent();
qint32 GetCEFUserAgentIdx();
bool GetCEFDeleteCache();
bool GetCEFDeleteCookies();
qint32 GetCEFDeleteCacheFreq();
double GetCEFLastDeleteCache();
bool GetCEFReadingFromCanvas();
qint32 GetCEFSmoothScrolling();
bool GetCEFEnableMediaStream();
bool GetCEFUseFakeUIForMediaStream();
bool GetCEFEnableGPU();
// The Chromium proxy as the settings dialog stores it.
qint32 GetCEFProxyType();
qint32 GetCEFProxyScheme();
QString GetCEFProxyServer();
qint32 GetCEFProxyPort();
TCefAutoplayPolicy GetCEFAutoplayPolicy();
bool GetCEFOpenNewInstanceInTab();
bool GetCEFDarkMode();
bool GetCEFLazyImageLoading();
bool GetCEFGPURasterizer();
bool GetCEFParallelDownloading();
bool GetCEFOverlayScrollBars();
bool GetCEFChromeRuntime();
QString GetWV2OrigUserAgent();
TWVAutoplayPolicy GetWV2AutoplayPolicy();
bool GetWV2EnableGPU();
bool GetWV2SmartScreenProtectionEnabled();
bool GetWV2DarkMode();
bool GetWV2GPURasterizer();
bool GetWV2LazyImageLoading();
bool GetWV2OverlayScrollBars();
qint32 GetWV2ProxyType();
qint32 GetWV2ProxyPort();
qint32 GetWV2ProxyScheme();
QString GetWV2ProxyServer();

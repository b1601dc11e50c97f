#include "foundation/uStartUpSettings.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

#include "foundation/uConfigFile.h"
#include "foundation/uDateTime.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/Registry.h"

namespace {

const QString kProductKey = QStringLiteral("\\Software\\Quillmere\\");

QString InstanceKey() {
  return kProductKey + QStringLiteral("instance") + QString::number(GetConfigurationInstance()) + u'\\';
}

bool OpenInstanceKey(win::TRegistryKey& aKey) {
  return aKey.OpenKeyReadOnly(win::HKEY_CURRENT_USER, InstanceKey());
}

bool LoadSettingsFile(TConfigFile& aFile) { return aFile.LoadFromFile(PortableSettingsFileName()); }

// Values beyond the runtime's three policies fall back to its default.
template <typename TPolicy>
TPolicy PolicyFromInt(qint32 aValue) {
  return aValue >= 1 && aValue <= 3 ? static_cast<TPolicy>(aValue) : TPolicy::appDefault;
}

}  // namespace

quint8 GetConfigurationInstance() {
  win::TRegistryKey Key;
  qint32 Value = 1;
  if (!Key.OpenKeyReadOnly(win::HKEY_CURRENT_USER, kProductKey) ||
      !Key.ReadInteger(QStringLiteral("ConfigurationInstance"), Value))
    return 1;
  return static_cast<quint8>(Value & 0xFF);
}

qint32 ReadSettingInt(const QString& aName, qint32 aDefault) {
  if (PortableMode()) {
    TConfigFile File;
    return LoadSettingsFile(File) ? File.ReadInteger(aName, aDefault) : aDefault;
  }
  win::TRegistryKey Key;
  qint32 Value = 0;
  return OpenInstanceKey(Key) && Key.ReadInteger(aName, Value) ? Value : aDefault;
}

double ReadSettingFloat(const QString& aName) {
  if (PortableMode()) {
    TConfigFile File;
    return LoadSettingsFile(File) ? CompactStrToDateTime(File.ReadString(aName, QString())) : 0;
  }
  win::TRegistryKey Key;
  win::DWORD Type = win::REG_NONE;
  QByteArray Data;
  if (!OpenInstanceKey(Key) || !Key.ReadValue(aName, Type, Data) || Type != win::REG_BINARY || Data.size() != 8)
    return 0;
  const quint64 Bits = qFromLittleEndian<quint64>(Data.constData());
  double Value = 0;
  std::memcpy(&Value, &Bits, sizeof(Value));
  // A stored NaN or infinity is no date, whatever wrote it.
  return std::isfinite(Value) ? Value : 0;
}

QString ReadSettingString(const QString& aName) {
  if (PortableMode()) {
    TConfigFile File;
    return LoadSettingsFile(File) ? File.ReadString(aName, QString()) : QString();
  }
  win::TRegistryKey Key;
  QString Value;
  return OpenInstanceKey(Key) && Key.ReadString(aName, Value) ? Value : QString();
}

bool ReadSettingBool(const QString& aName, bool aDefault) {
  if (PortableMode()) {
    TConfigFile File;
    return LoadSettingsFile(File) ? File.ReadBool(aName, aDefault) : aDefault;
  }
  win::TRegistryKey Key;
  qint32 Value = 0;
  return OpenInstanceKey(Key) && Key.ReadInteger(aName, Value) ? Value != 0 : aDefault;
}

TCefState IntToCefState(int aValue) {
  switch (aValue) {
    case 1: return TCefState::STATE_ENABLED;
    case 2: return TCefState::STATE_DISABLED;
    default: return TCefState::STATE_DEFAULT;
  }
}

TCefPdfPrintMarginType IntToCefPdfMarginType(int aValue) {
  switch (aValue) {
    case 1: return TCefPdfPrintMarginType::PDF_PRINT_MARGIN_NONE;
    case 2: return TCefPdfPrintMarginType::PDF_PRINT_MARGIN_MINIMUM;
    case 3: return TCefPdfPrintMarginType::PDF_PRINT_MARGIN_CUSTOM;
    default: return TCefPdfPrintMarginType::PDF_PRINT_MARGIN_DEFAULT;
  }
}

TCefWebRTCHandlingPolicy IntToCefWebRTCPolicy(int aValue) {
  switch (aValue) {
    case 1: return TCefWebRTCHandlingPolicy::hpDefaultPublicAndPrivateInterfaces;
    case 2: return TCefWebRTCHandlingPolicy::hpDefaultPublicInterfaceOnly;
    case 3: return TCefWebRTCHandlingPolicy::hpDisableNonProxiedUDP;
    default: return TCefWebRTCHandlingPolicy::hpDefault;
  }
}

QString GetVisualStyleName() { return ReadSettingString(QStringLiteral("VisualStyleName")); }
QString GetCEFUserAgent() { return ReadSettingString(QStringLiteral("CEFUserAgent")); }
qint32 GetCEFUserAgentIdx() { return ReadSettingInt(QStringLiteral("CEFUserAgentIdx"), 2); }
bool GetCEFDeleteCache() { return ReadSettingBool(QStringLiteral("CEFDeleteCache"), false); }
bool GetCEFDeleteCookies() { return ReadSettingBool(QStringLiteral("CEFDeleteCookies"), false); }
qint32 GetCEFDeleteCacheFreq() { return ReadSettingInt(QStringLiteral("CEFDeleteCacheFreq"), 0); }
double GetCEFLastDeleteCache() { return ReadSettingFloat(QStringLiteral("CEFLastDeleteCache")); }
bool GetCEFReadingFromCanvas() { return ReadSettingBool(QStringLiteral("CEFReadingFromCanvas"), true); }
qint32 GetCEFSmoothScrolling() { return ReadSettingInt(QStringLiteral("CEFSmoothScrolling"), 0); }
bool GetCEFEnableMediaStream() { return ReadSettingBool(QStringLiteral("CEFEnableMediaStream"), true); }
bool GetCEFUseFakeUIForMediaStream() { return ReadSettingBool(QStringLiteral("CEFUseFakeUIForMediaStream"), false); }
bool GetCEFEnableGPU() { return ReadSettingBool(QStringLiteral("CEFEnableGPU"), true); }
qint32 GetCEFProxyType() { return ReadSettingInt(QStringLiteral("CEFProxyType"), 2); }
qint32 GetCEFProxyScheme() { return ReadSettingInt(QStringLiteral("CEFProxyScheme"), 0); }
QString GetCEFProxyServer() { return ReadSettingString(QStringLiteral("CEFProxyServer")); }
qint32 GetCEFProxyPort() { return ReadSettingInt(QStringLiteral("CEFProxyPort"), 80); }
TCefAutoplayPolicy GetCEFAutoplayPolicy() {
  return PolicyFromInt<TCefAutoplayPolicy>(ReadSettingInt(QStringLiteral("CEFAutoplayPolicy"), 0));
}
bool GetCEFOpenNewInstanceInTab() { return ReadSettingBool(QStringLiteral("CEFOpenNewInstanceInTab"), true); }
bool GetCEFDarkMode() { return ReadSettingBool(QStringLiteral("CEFDarkMode"), false); }
bool GetCEFLazyImageLoading() { return ReadSettingBool(QStringLiteral("CEFLazyImageLoading"), false); }
bool GetCEFGPURasterizer() { return ReadSettingBool(QStringLiteral("CEFGPURasterizer"), false); }
bool GetCEFParallelDownloading() { return ReadSettingBool(QStringLiteral("CEFParallelDownloading"), false); }
bool GetCEFOverlayScrollBars() { return ReadSettingBool(QStringLiteral("CEFOverlayScrollBars"), false); }
bool GetCEFChromeRuntime() { return ReadSettingBool(QStringLiteral("CEFChromeRuntime"), false); }
QString GetWV2OrigUserAgent() { return ReadSettingString(QStringLiteral("WV2OrigUserAgent")); }
TWVAutoplayPolicy GetWV2AutoplayPolicy() {
  return PolicyFromInt<TWVAutoplayPolicy>(ReadSettingInt(QStringLiteral("WV2AutoplayPolicy"), 0));
}
bool GetWV2EnableGPU() { return ReadSettingBool(QStringLiteral("WV2EnableGPU"), true); }
bool GetWV2SmartScreenProtectionEnabled() {
  return ReadSettingBool(QStringLiteral("WV2SmartScreenProtectionEnabled"), true);
}
bool GetWV2DarkMode() { return ReadSettingBool(QStringLiteral("WV2DarkMode"), false); }
bool GetWV2GPURasterizer() { return ReadSettingBool(QStringLiteral("WV2GPURasterizer"), false); }
bool GetWV2LazyImageLoading() { return ReadSettingBool(QStringLiteral("WV2LazyImageLoading"), false); }
bool GetWV2OverlayScrollBars() { return ReadSettingBool(QStringLiteral("WV2OverlayScrollBars"), false); }
qint32 GetWV2ProxyType() { return ReadSettingInt(QStringLiteral("WV2ProxyType"), 2); }
qint32 GetWV2ProxyPort() { return ReadSettingInt(QStringLiteral("WV2ProxyPort"), 80); }
qint32 GetWV2ProxyScheme() { return ReadSettingInt(QStringLiteral("WV2ProxyScheme"), 0); }
QString GetWV2ProxyServer() { return ReadSettingString(QStringLiteral("WV2ProxyServer")); }

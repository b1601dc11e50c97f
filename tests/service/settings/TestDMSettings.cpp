/*
 * Pins the surroundings the settings code reads to fixed values while one environment object
 * lives, and makes the test values for the settings catalogue. The constructor redirects the
 * registry into a temporary folder and fixes the system folders, host version, locale, screen and
 * start-up flags. These are process-wide, so two environments must not overlap, and the settings
 * object under test has to be created after one. The value functions at the end keep no state: one
 * picks a value by the row's kind and load rule, the other prints a value for failure messages.
 */
#include "service/settings/TestDMSettings.h"

#include <QDir>
#include <climits>

#include "foundation/uDamagedFiles.h"
#include "foundation/uDateTime.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uUserLocale.h"
#include "platform/win/HostVersion.h"
#include "platform/win/Registry.h"
#include "platform/win/SpecialFolders.h"
#include "support/TestSystemFolders.h"

TSettingsEnvironment::TSettingsEnvironment() {
  // Opening a file for writing does not create its folder, so the program folder must exist before
  // a test writes the settings file.
  QDir().mkpath(ExeFolder());
  win::SetRegistryRoot(FFolder.filePath(QStringLiteral("registry")));
  // The program folder, the user's folders and the temporary folder, all fixed.
  auto Folders = std::make_shared<TTestSystemFolders>();
  Folders->ExecutablePath = ExeFolder() + QStringLiteral("/quillmere");
  Folders->Special[win::CSIDL_PERSONAL] = QStringLiteral("/home/quill/Documents");
  Folders->Downloads = QStringLiteral("/home/quill/Downloads");
  Folders->Temp = ExeFolder() + QStringLiteral("/tmp/");
  win::SetSystemFolders(Folders);
  win::SetHostVersion(win::THostVersion{});
  SetUserLocaleName(QStringLiteral("en-US"));
  FScreen->PixelsPerInch = 96;
  FScreen->Metrics[SM_CXSCREEN] = 1920;
  FScreen->Metrics[SM_CYSCREEN] = 1080;
  SetStartUpFlags(false, true);
  InstallDamagedFileNotice();
}

TSettingsEnvironment::~TSettingsEnvironment() {
  // The screen and the temporary folder are members, so both outlive this body; FScreen is then
  // destroyed before FFolder, the reverse of their declaration.
  RemoveDamagedFileNotice();
  SetStartUpFlags(false, true);
  win::SetSystemFolders(nullptr);
  win::SetRegistryRoot(QString());
  win::ResetHostVersion();
}

QString TSettingsEnvironment::ExeFolder() const { return FFolder.filePath(QStringLiteral("bin")); }

QString TSettingsEnvironment::SettingsFile() const { return ExeFolder() + QStringLiteral("/settings.cfg"); }

QString TSettingsEnvironment::HiveFile() const { return FFolder.filePath(QStringLiteral("registry/user.hive")); }

void TSettingsEnvironment::SetPortable(bool aPortable, bool aWritable) {
  // Installed mode ignores aWritable: SetPortable(false, false) still passes true as the second
  // flag.
  SetStartUpFlags(aPortable, !aPortable || aWritable);
}

TSettingValue NonDefaultValue(const TSettingRow& aRow, const TSettingValue& aDefault, int aRowIndex,
                              int aFormMinWidth, int aFormMinHeight) {
  switch (aRow.Kind) {
    case TSettingKind::String:
      return QStringLiteral("%1 value %2").arg(aRow.Name).arg(aRowIndex);
    case TSettingKind::Boolean:
      return !std::get<bool>(aDefault);
    case TSettingKind::DateTime: {
      double DateTime = 0;
      TryEncodeDateTime(TDateTimeParts{2024, 3, 5, 14, 7, 9, 45}, DateTime);
      // The row index keeps two date rows from sharing a value, so a mix-up between rows shows.
      return DateTime + aRowIndex;
    }
    case TSettingKind::Integer:
      break;
  }
  // Only integer rows get here; a default of another type would make std::get throw.
  const qint32 Default = std::get<qint32>(aDefault);
  switch (aRow.Rule) {
    case TLoadRule::RoundedCorners:
      return Default == 3 ? 1 : 3;
    case TLoadRule::Clamp:
    case TLoadRule::Reject:
      // Picks an end of the range, which neither rule changes: for 9 to 20 a default of 9 gives
      // 20, and a default of 20 gives 9. With no real upper limit it steps 7 up from the default.
      return Default == aRow.Hi ? aRow.Lo : (aRow.Hi == INT_MAX ? Default + 7 : aRow.Hi);
    case TLoadRule::ListFloor:
      // The load lifts list sizes below 50 to 50, so the value must lie above that: a default of 0
      // gives 51.
      return Default + 51;
    case TLoadRule::WindowWidth:
      // Above the minimum form size, so the load does not raise it.
      return aFormMinWidth + 123;
    case TLoadRule::WindowHeight:
      return aFormMinHeight + 45;
    case TLoadRule::CEFUserAgentIdx:
    case TLoadRule::WV2UserAgentIdx:
      return 1;  // the custom text, so that the text row is read back too
    case TLoadRule::DefaultWebBrowserEngine:
      // Not 1, which the settings file reads back as 2 while the registry keeps it.
      return 4;
    case TLoadRule::MaxDatabaseSize:
      return 32 * 1024 * 1024;
    default:
      // Adds 17 to 21, so that neighbouring rows with equal defaults still differ: index 7 adds
      // 19.
      return Default + 17 + aRowIndex % 5;
  }
}

QString ValueText(const TSettingValue& aValue) {
  // The branches must be if constexpr, because each one compiles only for its own type. Seventeen
  // significant digits tell any two different doubles apart, so dates that differ in the last bit
  // do not print alike.
  return std::visit(
      [](const auto& V) -> QString {
        using T = std::decay_t<decltype(V)>;
        if constexpr (std::is_same_v<T, QString>)
          return QLatin1Char('"') + V + QLatin1Char('"');
        else if constexpr (std::is_same_v<T, bool>)
          return V ? QStringLiteral("true") : QStringLiteral("false");
        else if constexpr (std::is_same_v<T, double>)
          return QString::number(V, 'g', 17);
        else
          return QString::number(V);
      },
      aValue);
}

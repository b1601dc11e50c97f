// The settings file of portable mode: "settings.cfg" beside the executable, one
// name=value line per setting in store order.
#include <QFile>
#include <climits>

#include "foundation/uConfigFile.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uStoredPasswords.h"
#include "platform/win/DamagedFiles.h"
#include "service/settings/uDMSettings.h"
#include "service/settings/uDMSettingsCatalogue.h"

namespace {

// Rows whose out-of-range values are refused are read with a value that is out
// of every such range, so that an absent value is told from a present one.
constexpr qint32 kAbsentNumber = INT_MIN;

// False when the file has no usable value for the row.
bool ReadFileValue(const TConfigFile& aFile, const TSettingRow& aRow, const TSettingValue& aInForce,
                   TSettingValue& aValue) {
  switch (aRow.Kind) {
    case TSettingKind::String: {
      const QString Text = aFile.ReadString(aRow.Name, QString());
      if (Text.isEmpty()) return false;
      aValue = aRow.Secret ? DecryptStoredPassword(Text) : Text;
      return true;
    }
    case TSettingKind::Integer: {
      if (aRow.Rule == TLoadRule::Reject) {
        const qint32 Number = aFile.ReadInteger(aRow.Name, kAbsentNumber);
        aValue = Number;
        return Number != kAbsentNumber;
      }
      aValue = aFile.ReadInteger(aRow.Name, std::get<qint32>(aInForce));
      return true;
    }
    case TSettingKind::Boolean:
      aValue = aFile.ReadBool(aRow.Name, std::get<bool>(aInForce));
      return true;
    case TSettingKind::DateTime:
      aValue = aFile.ReadDateTime(aRow.Name, std::get<double>(aInForce));
      return true;
  }
  return false;
}

bool WriteFileValue(TConfigFile& aFile, const TSettingRow& aRow, const TSettingValue& aValue) {
  switch (aRow.Kind) {
    case TSettingKind::String: {
      if (!aRow.Secret) {
        aFile.WriteString(aRow.Name, std::get<QString>(aValue));
        return true;
      }
      QString Stored;
      if (!EncryptStoredPassword(std::get<QString>(aValue), Stored)) return false;
      aFile.WriteString(aRow.Name, Stored);
      return true;
    }
    case TSettingKind::Integer:
      aFile.WriteInteger(aRow.Name, std::get<qint32>(aValue));
      return true;
    case TSettingKind::Boolean:
      aFile.WriteBool(aRow.Name, std::get<bool>(aValue));
      return true;
    case TSettingKind::DateTime:
      aFile.WriteDateTime(aRow.Name, std::get<double>(aValue));
      return true;
  }
  return false;
}

// Loads the file; one that is there but could not be read is moved aside (never
// written over by the next save) and aKeptAs names the copy. An empty file takes
// its place at once, so that the copy stays portable even if it ends before it
// saves. False when nothing was loaded; aKeptAs stays empty when a damaged file
// could not be moved.
bool LoadOrSetAside(TConfigFile& aFile, const QString& aFileName, QString& aKeptAs) {
  if (aFile.LoadFromFile(aFileName)) return true;
  if (aFile.LoadFoundDamaged() && win::MoveDamagedFileAside(aFileName, aKeptAs)) {
    QFile Empty(aFileName);
    if (Empty.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      Empty.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  return false;
}

}  // namespace

void TDMSettings::LoadFileConfiguration() {
  const QString FileName = PortableSettingsFileName();
  QString KeptAs;
  {
    TCSGuard Guard(&ConfigCS);
    if (!Guard) return;
    TConfigFile File;
    if (!LoadOrSetAside(File, FileName, KeptAs)) {
      FConfig.Modified = true;
    } else {
      for (const TSettingRow& Row : SettingsCatalogue()) {
        TSettingValue Value;
        if (RowIsRead(Row) && ReadFileValue(File, Row, Row.Get(*this), Value))
          StoreLoadedValue(Row, std::move(Value), true);
        if (Row.After == TAfterRow::StyleNames) ApplyStyleNames();
      }
    }
    ApplyStartUpChoices();
  }
  // Told once the configuration lock is given back: the user may take a while.
  if (!KeptAs.isEmpty()) win::ReportDamagedFile(FileName, KeptAs);
}

void TDMSettings::SaveFileConfiguration() {
  const QString FileName = PortableSettingsFileName();
  QString KeptAs;
  {
    TCSGuard Guard(&ConfigCS);
    if (!Guard || !FConfig.Modified) return;
    // The pass phrase that protects the stored passwords is no setting of ours but
    // lives in the same file; a rewrite must keep it. A file that cannot be read
    // is never written over: it goes aside first, or nothing is written.
    TConfigFile Previous;
    const bool Loaded = LoadOrSetAside(Previous, FileName, KeptAs);
    if (!Loaded && Previous.LoadFoundDamaged() && KeptAs.isEmpty()) return;
    const QString PassPhrase = Loaded ? Previous.ReadString(kPortablePassPhraseSetting, QString()) : QString();
    TConfigFile File;
    bool Written = true;
    for (const TSettingRow& Row : SettingsCatalogue()) {
      if (!WriteFileValue(File, Row, Row.Get(*this))) {
        Written = false;
        break;
      }
    }
    if (Written && !PassPhrase.isEmpty()) File.WriteString(kPortablePassPhraseSetting, PassPhrase);
    if (Written && File.SaveToFile(FileName)) FConfig.Modified = false;
  }
  if (!KeptAs.isEmpty()) win::ReportDamagedFile(FileName, KeptAs);
}

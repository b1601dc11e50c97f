// The settings file of portable mode: "settings.cfg" beside the executable, one
// name=value line per setting in store order.
#include <climits>

#include "foundation/uConfigFile.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uStoredPasswords.h"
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

}  // namespace

void TDMSettings::LoadFileConfiguration() {
  TCSGuard Guard(&ConfigCS);
  if (!Guard) return;
  TConfigFile File;
  if (!File.LoadFromFile(PortableSettingsFileName())) {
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

void TDMSettings::SaveFileConfiguration() {
  TCSGuard Guard(&ConfigCS);
  if (!Guard || !FConfig.Modified) return;
  const QString FileName = PortableSettingsFileName();
  // The pass phrase that protects the stored passwords is no setting of ours but
  // lives in the same file; a rewrite must keep it.
  TConfigFile Previous;
  const QString PassPhrase =
      Previous.LoadFromFile(FileName) ? Previous.ReadString(kPortablePassPhraseSetting, QString()) : QString();
  TConfigFile File;
  for (const TSettingRow& Row : SettingsCatalogue()) {
    if (!WriteFileValue(File, Row, Row.Get(*this))) return;
  }
  if (!PassPhrase.isEmpty()) File.WriteString(kPortablePassPhraseSetting, PassPhrase);
  if (File.SaveToFile(FileName)) FConfig.Modified = false;
}

// The registry store: five rotating copies of the configuration under
// HKEY_CURRENT_USER "\Software\Quillmere\instance0..4\" and the pointer
// "ConfigurationInstance" to the copy written last.
#include <QtEndian>
#include <cstring>

#include "foundation/uStartUpSettings.h"
#include "foundation/uStoredPasswords.h"
#include "platform/win/Registry.h"
#include "service/manager/uServiceLog.h"
#include "service/settings/uDMSettings.h"
#include "service/settings/uDMSettingsCatalogue.h"

namespace {

const QString kProductKey = QStringLiteral("\\Software\\Quillmere\\");
const QString kConfigurationInstance = QStringLiteral("ConfigurationInstance");
constexpr quint8 kInstanceCount = 5;
constexpr int kDateTimeSize = 8;

QString InstanceKeyName(quint8 aInstance) {
  return kProductKey + QStringLiteral("instance") + QString::number(aInstance) + u'\\';
}

enum class TReadResult { Read, Missing, WrongType };

TReadResult ReadRegistryValue(const win::TRegistryKey& aKey, const TSettingRow& aRow, TSettingValue& aValue) {
  if (!aKey.ValueExists(aRow.Name)) return TReadResult::Missing;
  switch (aRow.Kind) {
    case TSettingKind::String: {
      QString Text;
      if (!aKey.ReadString(aRow.Name, Text)) return TReadResult::WrongType;
      aValue = aRow.Secret ? DecryptStoredPassword(Text) : Text;
      return TReadResult::Read;
    }
    case TSettingKind::Integer:
    case TSettingKind::Boolean: {
      qint32 Number = 0;
      if (!aKey.ReadInteger(aRow.Name, Number)) return TReadResult::WrongType;
      if (aRow.Kind == TSettingKind::Boolean)
        aValue = Number != 0;
      else
        aValue = Number;
      return TReadResult::Read;
    }
    case TSettingKind::DateTime: {
      win::DWORD Type = win::REG_NONE;
      QByteArray Data;
      if (!aKey.ReadValue(aRow.Name, Type, Data) || Type != win::REG_BINARY || Data.size() != kDateTimeSize)
        return TReadResult::WrongType;
      const quint64 Bits = qFromLittleEndian<quint64>(Data.constData());
      double DateTime = 0;
      std::memcpy(&DateTime, &Bits, sizeof DateTime);
      aValue = DateTime;
      return TReadResult::Read;
    }
  }
  return TReadResult::WrongType;
}

bool WriteRegistryValue(win::TRegistryKey& aKey, const TSettingRow& aRow, const TSettingValue& aValue) {
  switch (aRow.Kind) {
    case TSettingKind::String: {
      if (!aRow.Secret) return aKey.WriteString(aRow.Name, std::get<QString>(aValue));
      QString Stored;
      return EncryptStoredPassword(std::get<QString>(aValue), Stored) && aKey.WriteString(aRow.Name, Stored);
    }
    case TSettingKind::Integer:
      return aKey.WriteInteger(aRow.Name, std::get<qint32>(aValue));
    case TSettingKind::Boolean:
      return aKey.WriteInteger(aRow.Name, std::get<bool>(aValue) ? 1 : 0);
    case TSettingKind::DateTime: {
      const double DateTime = std::get<double>(aValue);
      quint64 Bits = 0;
      std::memcpy(&Bits, &DateTime, sizeof Bits);
      QByteArray Data(kDateTimeSize, '\0');
      qToLittleEndian<quint64>(Bits, Data.data());
      return aKey.WriteBinaryData(aRow.Name, Data);
    }
  }
  return false;
}

// The whole copy or nothing that counts: the key applies its writes when closed.
bool WriteInstance(const TDMSettings& aSettings, quint8 aInstance) {
  win::TRegistryKey Key;
  if (!Key.OpenKey(win::HKEY_CURRENT_USER, InstanceKeyName(aInstance), true)) return false;
  for (const TSettingRow& Row : SettingsCatalogue()) {
    if (!WriteRegistryValue(Key, Row, Row.Get(aSettings))) return false;
  }
  return Key.CloseKey();
}

}  // namespace

void TDMSettings::LoadRegistryConfiguration() {
  TCSGuard Guard(&ConfigCS);
  if (!Guard) {
    FConfig.Modified = true;
    return;
  }
  FConfig.ConfigInstance = GetConfigurationInstance();
  const QString KeyName = InstanceKeyName(FConfig.ConfigInstance);
  win::TRegistryKey Key;
  if (!win::RegKeyExists(win::HKEY_CURRENT_USER, KeyName) || !Key.OpenKeyReadOnly(win::HKEY_CURRENT_USER, KeyName)) {
    FConfig.Modified = true;
    return;
  }
  for (const TSettingRow& Row : SettingsCatalogue()) {
    if (RowIsRead(Row)) {
      TSettingValue Value;
      switch (ReadRegistryValue(Key, Row, Value)) {
        case TReadResult::Read:
          StoreLoadedValue(Row, std::move(Value), false);
          break;
        case TReadResult::Missing:
          FConfig.Modified = true;
          break;
        case TReadResult::WrongType:
          // A foreign or damaged copy: what came before stands, the rest keeps
          // its defaults, and the copy is not rewritten for this alone.
          return;
      }
    }
    if (Row.After == TAfterRow::StyleNames) ApplyStyleNames();
    if (Row.After == TAfterRow::StartUpChoices) ApplyStartUpChoices();
  }
}

void TDMSettings::SaveRegistryConfiguration() {
  TCSGuard Guard(&ConfigCS);
  if (!Guard || !FConfig.Modified) return;
  const quint8 Previous = FConfig.ConfigInstance;
  quint8 Next = static_cast<quint8>(Previous + 1);
  if (Next == kInstanceCount) Next = 0;
  // The pointer moves only to a complete copy, and a failed save stays modified
  // so the next one tries again, into the same slot.
  if (!WriteInstance(*this, Next)) return;
  FConfig.ConfigInstance = Next;
  SaveConfigurationInstance();
  FConfig.Modified = false;
}

void TDMSettings::SaveConfigurationInstance() {
  win::TRegistryKey Key;
  // The next load then reads the slot before this one: the last save is lost, no
  // setting is damaged.
  if (!Key.OpenKey(win::HKEY_CURRENT_USER, kProductKey, true) ||
      !Key.WriteInteger(kConfigurationInstance, FConfig.ConfigInstance))
    qCWarning(lcService).noquote() << "the configuration's slot number could not be stored";
}

/*
 * Splits a value into a source number and an address, and composes it again when either is edited.
 * Both setters rebuild the whole text from the two fields, so changing one keeps the other.
 */
#include "contacts/uVCardPropertyClientPIDMap.h"

#include "foundation/uNumberConversions.h"

void TVCardPropertyClientPIDMap::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  QStringList components;
  SplitValue(aValue, u';', &components);
  // value() gives an empty string for a missing component, so a text without a semicolon is
  // handled too; components after the second are ignored.
  FPID = SafeStrToInt(components.value(0));
  FURI.SetURI(components.value(1));
}

void TVCardPropertyClientPIDMap::BuildValue() { FValue = QString::number(FPID) + u';' + FURI.URI(); }

void TVCardPropertyClientPIDMap::Initialize() {
  TVCardProperty::Initialize();
  FPID = 0;
  FURI.SetURI({});
}

bool TVCardPropertyClientPIDMap::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyClientPIDMap*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  target->FPID = FPID;
  target->FURI.SetURI(FURI.URI());
  return true;
}

void TVCardPropertyClientPIDMap::SetPID(qint32 aValue) {
  FPID = aValue;
  BuildValue();
}

void TVCardPropertyClientPIDMap::SetURI(const QString& aValue) {
  FURI.SetURI(aValue);
  BuildValue();
}

/*
 * Keeps a time stamp in two forms, the value text and the parsed FDateTime. Reading text fills the
 * fields and leaves the text as read; setting the time or the offset goes the other way and
 * rebuilds the text through BuildValue.
 */
#include "contacts/uVCardPropertyRev.h"

void TVCardPropertyRev::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  // Clears the fields so that nothing of an earlier stamp survives into this parse.
  TDetailedDateTime().CopyToDetailedDateTime(FDateTime);
  // What a failed read left in the fields (2024-01-01T15 of an extended stamp) is no
  // time stamp.
  if (!FDateTime.ParseTimeStamp(aValue)) TDetailedDateTime().CopyToDetailedDateTime(FDateTime);
}

void TVCardPropertyRev::BuildValue() { FValue = FDateTime.AsTimeStampString(); }

void TVCardPropertyRev::Initialize() {
  TVCardProperty::Initialize();
  TDetailedDateTime().CopyToDetailedDateTime(FDateTime);
}

bool TVCardPropertyRev::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyRev*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  FDateTime.CopyToDetailedDateTime(target->FDateTime);
  return true;
}

void TVCardPropertyRev::SetDateTimeValue(double aValue) {
  FDateTime.SetAsDateTime(aValue);
  BuildValue();
}

void TVCardPropertyRev::SetTZOffset(qint32 aValue) {
  FDateTime.SetOffset(aValue);
  BuildValue();
}

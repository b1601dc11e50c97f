/*
 * Holds a time zone as an offset, an address or text, with FIsOffset choosing between the parsed
 * FTimeZone and the base class's value. SetParameters must run before SetValue, because the kind
 * it sets decides whether the value is parsed as an offset.
 */
#include "contacts/uVCardPropertyTZ.h"

#include "contacts/uVCardParameters.h"

TVCardPropertyTZ::TVCardPropertyTZ(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_TZ, false) {
  // The base constructor starts a kind that is not always an address as text; this one starts as
  // an address instead.
  FTextValue = false;
}

void TVCardPropertyTZ::SetParameters(const QString& aValue) {
  TVCardPropertyURI::SetParameters(aValue);
  const qint32 kind = ValueParam();
  FTextValue = kind == VCARD_VALUE_TEXT;
  FURIValue = kind == VCARD_VALUE_URI;
  FIsOffset = kind == VCARD_VALUE_UTC_OFFSET;
}

void TVCardPropertyTZ::SetValue(const QString& aValue) {
  TVCardPropertyURI::SetValue(aValue);
  if (!FIsOffset) return;
  TDetailedDateTime().CopyToDetailedDateTime(FTimeZone);
  int position = 1;
  (void)FTimeZone.ParseOffset(aValue, position);
}

// An offset is written from the fields, so a change by SetTZOffset shows here while FValue still
// holds the old text.
QString TVCardPropertyTZ::Value() const { return FIsOffset ? FTimeZone.AsOffsetString2() : FValue; }

void TVCardPropertyTZ::SetURI(const QString& aValue) {
  if (!FIsOffset) TVCardPropertyURI::SetURI(aValue);
}

bool TVCardPropertyTZ::HasContents() const { return FIsOffset || TVCardPropertyURI::HasContents(); }

void TVCardPropertyTZ::Initialize() {
  TVCardPropertyURI::Initialize();
  TDetailedDateTime().CopyToDetailedDateTime(FTimeZone);
  FIsOffset = false;
  FURIValue = false;
}

bool TVCardPropertyTZ::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyTZ*>(aProperty);
  if (target == nullptr || !TVCardPropertyURI::CopyToProperty(target)) return false;
  FTimeZone.CopyToDetailedDateTime(target->FTimeZone);
  target->FIsOffset = FIsOffset;
  target->FURIValue = FURIValue;
  return true;
}

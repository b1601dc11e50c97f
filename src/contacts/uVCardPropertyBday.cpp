/*
 * Keeps a date as raw text and as parsed fields, with one flag for text values and one for edits.
 * Reading fills both forms and clears the edit flag; writing a date or an offset changes the
 * fields and rebuilds the text through BuildValue, which sets it. The flags decide whether the
 * text or the date counts as the contents.
 */
#include "contacts/uVCardPropertyBday.h"

#include "contacts/uVCardParameters.h"
#include "foundation/uDateTime.h"

void TVCardPropertyBday::SetParameters(const QString& aValue) {
  TVCardProperty::SetParameters(aValue);
  // SetValue tests this flag to decide whether to parse, so the parameters must be set before the
  // value.
  FTextValue = ValueParam() == VCARD_VALUE_TEXT;
}

void TVCardPropertyBday::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  TDetailedDateTime().CopyToDetailedDateTime(FDateTime);
  FEdited = false;
  // What a failed read left in the fields (the 15 hours of 1985-04-12T15:30) is no date.
  if (!FTextValue && !FDateTime.ParseDateAndOrTime(aValue)) TDetailedDateTime().CopyToDetailedDateTime(FDateTime);
}

QString TVCardPropertyBday::AsHTMLString() const {
  const double value = DateTimeValue();
  if (value == 0) return TVCardProperty::AsHTMLString();
  return HTMLEscapeLine(DateTimeToLocalStr(value)) + QStringLiteral("<br>");
}

bool TVCardPropertyBday::HasContents() const {
  if (FTextValue || !FEdited) return TVCardProperty::HasContents();
  // The rebuilt text alone does not prove a date, so the fields are asked.
  return DateTimeValue() != 0;
}

void TVCardPropertyBday::BuildValue() {
  FValue = FDateTime.AsTimeStampString();
  FEdited = true;
}

void TVCardPropertyBday::Initialize() {
  TVCardProperty::Initialize();
  TDetailedDateTime().CopyToDetailedDateTime(FDateTime);
  FEdited = false;
}

bool TVCardPropertyBday::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyBday*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  FDateTime.CopyToDetailedDateTime(target->FDateTime);
  target->FTextValue = FTextValue;
  // Without the mark, the target could judge an edited date by its text.
  target->FEdited = FEdited;
  return true;
}

double TVCardPropertyBday::DateTimeValue() const { return FTextValue ? 0 : FDateTime.AsDateTime(); }

void TVCardPropertyBday::SetDateTimeValue(double aValue) {
  if (FTextValue) return;
  FDateTime.SetAsDateTime(aValue);
  BuildValue();
}

void TVCardPropertyBday::SetTZOffset(qint32 aValue) {
  FDateTime.SetOffset(aValue);
  if (!FTextValue) BuildValue();
}

#pragma once
// When the card was last changed: a time stamp. The writer puts the last REV before
// END whatever it holds, so a stamp that does not read (2024-01-01T15:30:00Z) is still
// written back as read.
#include "contacts/uDetailedDateTime.h"
#include "contacts/uVCardProperty.h"

class TVCardPropertyRev : public TVCardProperty {
 public:
  explicit TVCardPropertyRev(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_REV) {}

  void SetValue(const QString& aValue) override;
  bool HasContents() const override { return DateTimeValue() != 0; }
  // The time-stamp form with the offset.
  void BuildValue() override;
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  double DateTimeValue() const { return FDateTime.AsDateTime(); }
  void SetDateTimeValue(double aValue);
  qint32 TZOffset() const { return FDateTime.Offset(); }
  void SetTZOffset(qint32 aValue);

 private:
  TDetailedDateTime FDateTime;
};

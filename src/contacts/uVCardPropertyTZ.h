#pragma once
// The contact's time zone: a UTC offset with VALUE=utc-offset, text with VALUE=text,
// otherwise an address or zone name (America/New_York, vCard 3.0's "-05:00") kept as
// read. An offset is always written as +hhmm or -hhmm, never "Z".
#include "contacts/uDetailedDateTime.h"
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyTZ : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyTZ(TVCardPropertyOwner* aOwner);

  void SetParameters(const QString& aValue) override;
  // An offset is read from the start of the text (-0500, -05); what does not read
  // leaves its part 0 (the minutes of -05:00).
  void SetValue(const QString& aValue) override;
  // An offset as +hhmm or -hhmm; otherwise the value text.
  QString Value() const override;
  // Ignored for an offset.
  void SetURI(const QString& aValue) override;
  bool HasContents() const override;
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  bool URIValue() const { return FURIValue; }
  void SetURIValue(bool aValue) { FURIValue = aValue; }
  bool IsOffset() const { return FIsOffset; }
  void SetIsOffset(bool aValue) { FIsOffset = aValue; }
  // Signed minutes; the written text follows without a rebuild.
  qint32 TZOffset() const { return FTimeZone.Offset(); }
  void SetTZOffset(qint32 aValue) { FTimeZone.SetOffset(aValue); }
  bool TZPosSign() const { return FTimeZone.OffsetPosSign(); }
  qint32 TZHours() const { return FTimeZone.OffsetHours(); }
  qint32 TZMinutes() const { return FTimeZone.OffsetMinutes(); }

 private:
  TDetailedDateTime FTimeZone;
  bool FIsOffset = false;
  bool FURIValue = false;
};

#pragma once
// A field of expertise, with a LEVEL parameter of "beginner", "average" or "expert".
#include "contacts/uVCardProperty.h"

class TVCardPropertyExpertise : public TVCardProperty {
 public:
  explicit TVCardPropertyExpertise(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_EXPERTISE) {}
  bool HasHTML() const override { return true; }
  // 1 beginner, 2 average, 3 expert; 0 for any other word or number.
  qint32 StrToLevel(const QString& aString) const override;
  QString LevelToStr(qint32 aValue) const override;
  // 0 without a LEVEL parameter. Writing replaces every LEVEL parameter (none for 0)
  // and leaves the value alone.
  qint32 Level() const { return LevelParam(); }
  void SetLevel(qint32 aValue) { SetLevelParam(aValue); }
};

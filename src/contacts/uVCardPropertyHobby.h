#pragma once
// A recreational activity, with a LEVEL parameter of "low", "medium" or "high".
#include "contacts/uVCardProperty.h"

class TVCardPropertyHobby : public TVCardProperty {
 public:
  explicit TVCardPropertyHobby(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_HOBBY) {}
  bool HasHTML() const override { return true; }
  // 1 low, 2 medium, 3 high; 0 without a LEVEL parameter. Writing replaces every LEVEL
  // parameter (none for 0) and leaves the value alone.
  qint32 Level() const { return LevelParam(); }
  void SetLevel(qint32 aValue) { SetLevelParam(aValue); }

 protected:
  TVCardPropertyHobby(TVCardPropertyOwner* aOwner, qint32 aCode) : TVCardProperty(aOwner, aCode) {}
};

#pragma once
// The VERSION line. The writer writes it as held ("2.1", "3.0" and "4.0" alike); only
// the card's repair turns it into "4.0", when the editor has rebuilt the card.
#include "contacts/uVCardProperty.h"

enum TVCardVersionCode : qint32 {
  VCARD_VERSION_NONE = 0,
  VCARD_VERSION_21 = 1,
  VCARD_VERSION_30 = 2,
  VCARD_VERSION_40 = 3,
  VCARD_VERSION_OTHER = 4,
};

class TVCardPropertyVersion : public TVCardProperty {
 public:
  explicit TVCardPropertyVersion(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_VERSION) {}
  // Also sets the code: "2.1", "3.0", "4.0" in any case, anything else (empty
  // included) VCARD_VERSION_OTHER.
  void SetValue(const QString& aValue) override;
  bool HasContents() const override { return true; }
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;
  // Makes it a 4.0 card.
  bool CheckIntegrity() override;
  qint32 Version() const { return FVersion; }

 private:
  qint32 FVersion = VCARD_VERSION_NONE;
};

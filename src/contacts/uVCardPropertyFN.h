#pragma once
// The formatted name: what the contact lists show and sort by. A text value shown on
// the card's page as its unescaped lines.
#include "contacts/uVCardProperty.h"

class TVCardPropertyFN : public TVCardProperty {
 public:
  explicit TVCardPropertyFN(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_FN) {}
  bool HasHTML() const override { return true; }
};

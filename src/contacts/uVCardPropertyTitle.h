#pragma once
// The contact's position or job title. A text value shown on the card's
// page as its unescaped lines.
#include "contacts/uVCardProperty.h"

class TVCardPropertyTitle : public TVCardProperty {
 public:
  explicit TVCardPropertyTitle(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_TITLE) {}
  bool HasHTML() const override { return true; }
};

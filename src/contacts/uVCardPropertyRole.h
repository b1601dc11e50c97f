#pragma once
// The contact's role or occupation. A text value shown on the card's
// page as its unescaped lines.
#include "contacts/uVCardProperty.h"

class TVCardPropertyRole : public TVCardProperty {
 public:
  explicit TVCardPropertyRole(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_ROLE) {}
  bool HasHTML() const override { return true; }
};

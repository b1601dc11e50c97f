#pragma once
// An e-mail address, kept as written (the contacts database stores it unescaped as
// read). A text value shown on the card's page as its unescaped lines.
#include "contacts/uVCardProperty.h"

class TVCardPropertyEmail : public TVCardProperty {
 public:
  explicit TVCardPropertyEmail(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_EMAIL) {}
  bool HasHTML() const override { return true; }
};

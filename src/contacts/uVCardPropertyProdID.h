#pragma once
// The program that made the card. Kept and written as read; not shown.
#include "contacts/uVCardProperty.h"

class TVCardPropertyProdID : public TVCardProperty {
 public:
  explicit TVCardPropertyProdID(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_PRODID) {}
};

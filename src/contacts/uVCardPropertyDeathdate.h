#pragma once
// The date of the contact's death, read and written like BDAY.
#include "contacts/uVCardPropertyBday.h"

class TVCardPropertyDeathdate : public TVCardPropertyBday {
 public:
  explicit TVCardPropertyDeathdate(TVCardPropertyOwner* aOwner) : TVCardPropertyBday(aOwner, VCARD_PROP_DEATHDATE) {}
};

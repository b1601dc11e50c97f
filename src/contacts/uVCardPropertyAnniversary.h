#pragma once
// The contact's anniversary (a wedding, a founding), read and written like BDAY.
#include "contacts/uVCardPropertyBday.h"

class TVCardPropertyAnniversary : public TVCardPropertyBday {
 public:
  explicit TVCardPropertyAnniversary(TVCardPropertyOwner* aOwner)
      : TVCardPropertyBday(aOwner, VCARD_PROP_ANNIVERSARY) {}
};

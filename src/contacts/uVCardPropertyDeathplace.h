#pragma once
// The place of death: text, or an address with VALUE=uri.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyDeathplace : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyDeathplace(TVCardPropertyOwner* aOwner)
      : TVCardPropertyURI(aOwner, VCARD_PROP_DEATHPLACE, false) {}
};

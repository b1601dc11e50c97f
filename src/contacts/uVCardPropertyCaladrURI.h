#pragma once
// The address to send calendar requests to.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyCaladrURI : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyCaladrURI(TVCardPropertyOwner* aOwner)
      : TVCardPropertyURI(aOwner, VCARD_PROP_CALADRURI, true) {}
};

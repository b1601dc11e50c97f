#pragma once
// The contact's position: a geo: address (vCard 3.0's "lat;long" is kept as read).
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyGeo : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyGeo(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_GEO, true) {}
};

#pragma once
// Where the newest version of the card is found.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertySource : public TVCardPropertyURI {
 public:
  explicit TVCardPropertySource(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_SOURCE, true) {}
};

#pragma once
// A public key or its address: text (the inline keys of vCard 3.0) unless VALUE=uri.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyKey : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyKey(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_KEY, false) {}
};

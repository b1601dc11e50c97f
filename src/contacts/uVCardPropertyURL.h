#pragma once
// A web address. Without VALUE=uri it is held as text, as vCard 3.0 writes it.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyURL : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyURL(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_URL, false) {}
};

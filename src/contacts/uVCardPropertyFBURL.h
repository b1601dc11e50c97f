#pragma once
// The address of the contact's free/busy time.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyFBURL : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyFBURL(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_FBURL, true) {}
};

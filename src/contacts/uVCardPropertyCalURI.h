#pragma once
// The address of the contact's calendar.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyCalURI : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyCalURI(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_CALURI, true) {}
};

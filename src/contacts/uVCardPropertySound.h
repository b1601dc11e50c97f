#pragma once
// A sound, usually the pronunciation of the name: an address, or inline data of vCard
// 3.0 kept as read.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertySound : public TVCardPropertyURI {
 public:
  explicit TVCardPropertySound(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_SOUND, true) {}
};

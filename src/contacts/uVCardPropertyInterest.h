#pragma once
// An interest, with the hobby's levels.
#include "contacts/uVCardPropertyHobby.h"

class TVCardPropertyInterest : public TVCardPropertyHobby {
 public:
  explicit TVCardPropertyInterest(TVCardPropertyOwner* aOwner) : TVCardPropertyHobby(aOwner, VCARD_PROP_INTEREST) {}
};

#pragma once
// A free-text note. Kept and written as read; the card's page leaves it out.
#include "contacts/uVCardProperty.h"

class TVCardPropertyNote : public TVCardProperty {
 public:
  explicit TVCardPropertyNote(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_NOTE) {}
};

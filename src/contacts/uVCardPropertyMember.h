#pragma once
// A member of a group card: a mailto:, urn:uuid: or other address.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyMember : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyMember(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_MEMBER, true) {}
};

#pragma once
// The place of birth: text, or an address with VALUE=uri.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyBirthplace : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyBirthplace(TVCardPropertyOwner* aOwner)
      : TVCardPropertyURI(aOwner, VCARD_PROP_BIRTHPLACE, false) {}
};

#pragma once
// The address of the directory of the contact's organization.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyOrgDirectory : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyOrgDirectory(TVCardPropertyOwner* aOwner)
      : TVCardPropertyURI(aOwner, VCARD_PROP_ORG_DIRECTORY, true) {}
};

#pragma once
// The logo of the contact's organization: a picture like PHOTO.
#include "contacts/uVCardPropertyPhoto.h"

class TVCardPropertyLogo : public TVCardPropertyPhoto {
 public:
  explicit TVCardPropertyLogo(TVCardPropertyOwner* aOwner) : TVCardPropertyPhoto(aOwner, VCARD_PROP_LOGO) {}
};

#pragma once
// The card's globally unique identifier: an address (urn:uuid:...) unless VALUE=text.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyUID : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyUID(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_UID, true) {}
  // Text only with VALUE=text.
  void SetParameters(const QString& aValue) override;
};

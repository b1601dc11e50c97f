#pragma once
// The access class of vCard 3.0. A property vCard 4.0 dropped: it is read and held, but
// reports no contents, so it is never written or copied, and the card's repair removes
// it.
#include "contacts/uVCardProperty.h"

class TVCardPropertyClass : public TVCardProperty {
 public:
  explicit TVCardPropertyClass(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_CLASS) {}
  bool HasContents() const override { return false; }
};

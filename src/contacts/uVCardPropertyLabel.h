#pragma once
// The formatted delivery label of vCard 2.1 and 3.0 (4.0 has the LABEL parameter of
// ADR). A property vCard 4.0 dropped: it is read and held, but reports no contents, so
// it is never written or copied, and the card's repair removes it.
#include "contacts/uVCardProperty.h"

class TVCardPropertyLabel : public TVCardProperty {
 public:
  explicit TVCardPropertyLabel(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_LABEL) {}
  bool HasContents() const override { return false; }
};

#pragma once
// The contact's agent (vCard 2.1 and 3.0; an embedded card of 2.1 is skipped by the
// readers). A property vCard 4.0 dropped: it is read and held, but reports no contents,
// so it is never written or copied, and the card's repair removes it.
#include "contacts/uVCardProperty.h"

class TVCardPropertyAgent : public TVCardProperty {
 public:
  explicit TVCardPropertyAgent(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_AGENT) {}
  bool HasContents() const override { return false; }
};

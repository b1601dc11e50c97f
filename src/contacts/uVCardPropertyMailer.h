#pragma once
// The mail program of vCard 2.1 and 3.0. A property vCard 4.0 dropped: it is read and
// held, but reports no contents, so it is never written or copied, and the card's
// repair removes it.
#include "contacts/uVCardProperty.h"

class TVCardPropertyMailer : public TVCardProperty {
 public:
  explicit TVCardPropertyMailer(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_MAILER) {}
  bool HasContents() const override { return false; }
};

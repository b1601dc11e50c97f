/*
 * Ties the shared URI property to the IMPP code and adds no behaviour.
 */
#pragma once
// An instant-messaging address (xmpp:, sip:, ...).
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyIMPP : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyIMPP(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_IMPP, true) {}
};

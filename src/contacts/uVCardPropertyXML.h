#pragma once
// An XML fragment of an xCard. Kept and written as read; not shown.
#include "contacts/uVCardProperty.h"

class TVCardPropertyXML : public TVCardProperty {
 public:
  explicit TVCardPropertyXML(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_XML) {}
};

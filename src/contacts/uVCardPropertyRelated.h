#pragma once
// Another person the contact relates to: text without VALUE=uri, else an address
// (urn:uuid:, mailto:, http:). Knows the relation type words besides home and work.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyRelated : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyRelated(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_RELATED, false) {}
  // "contact" 512 up to "emergency" 268435456.
  qint32 StrToType(const QString& aString) const override;
  QString TypeToStr(qint32 aValue) const override;
};

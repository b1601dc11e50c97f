#pragma once
// A telephone number: text without VALUE=uri (as vCard 2.1 and 3.0 write it), a tel:
// address with it. Knows the telephone type words besides home and work.
#include "contacts/uVCardPropertyURI.h"

class TVCardPropertyTel : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyTel(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_TEL, false) {}
  bool HasHTML() const override { return true; }
  // "text" 4, "voice" 8, "fax" 16, "cell" 32, "video" 64, "pager" 128, "textphone" 256.
  qint32 StrToType(const QString& aString) const override;
  QString TypeToStr(qint32 aValue) const override;
};

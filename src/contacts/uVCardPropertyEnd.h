#pragma once
// The END:VCARD line. Always written (the writer puts the last one last).
#include "contacts/uVCardProperty.h"

class TVCardPropertyEnd : public TVCardProperty {
 public:
  explicit TVCardPropertyEnd(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_END) {}
  bool HasContents() const override { return true; }
  bool CheckIntegrity() override {
    SetParameters({});
    SetValue(QStringLiteral("VCARD"));
    return true;
  }
};

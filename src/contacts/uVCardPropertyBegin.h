#pragma once
// The BEGIN:VCARD line. Always written (the writer puts the last one first).
#include "contacts/uVCardProperty.h"

class TVCardPropertyBegin : public TVCardProperty {
 public:
  explicit TVCardPropertyBegin(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_BEGIN) {}
  bool HasContents() const override { return true; }
  // Whatever was read ("begin:vcard", stray parameters), a repaired card begins with
  // the plain line.
  bool CheckIntegrity() override {
    SetParameters({});
    SetValue(QStringLiteral("VCARD"));
    return true;
  }
};

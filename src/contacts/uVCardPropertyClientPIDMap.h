#pragma once
// One entry of the map between the PID parameter's source numbers and the global
// identifiers of the programs that synchronise the card: "1;urn:uuid:...".
#include "contacts/uVCardProperty.h"
#include "foundation/uURI.h"

class TVCardPropertyClientPIDMap : public TVCardProperty {
 public:
  explicit TVCardPropertyClientPIDMap(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_CLIENTPIDMAP) {}

  // The number (0 for anything but an optional sign and digits) and the address.
  void SetValue(const QString& aValue) override;
  bool HasContents() const override { return FPID > 0 && !FURI.URI().isEmpty(); }
  // The number, ";" and the address, without escaping.
  void BuildValue() override;
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  qint32 PID() const { return FPID; }
  void SetPID(qint32 aValue);
  QString URI() const { return FURI.URI(); }
  void SetURI(const QString& aValue);

 private:
  qint32 FPID = 0;
  TURI FURI;
};

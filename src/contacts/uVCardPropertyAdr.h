#pragma once
// A postal address: seven components, each a list of texts kept in their escaped
// vCard form, so that "Main St\, Apt 5" stays one street and is written back with its
// backslash. Reading splits the value; only an edit of a list rebuilds it.
#include <QStringList>

#include "contacts/uVCardProperty.h"

class TVCardPropertyAdr : public TVCardProperty {
 public:
  explicit TVCardPropertyAdr(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_ADR) {}

  // PO box; extended address; street; locality; region; postal code; country. Further
  // components are ignored, missing ones leave their lists empty.
  void SetValue(const QString& aValue) override;
  bool HasHTML() const override { return true; }
  // Row by row (the first items, the second items, ...), the non-empty items of street,
  // extended address, locality, region, postal code, PO box and country, each followed
  // by "<br>", and one more "<br>" after each row.
  QString AsHTMLString() const override;
  // Any list not blank; parameters do not count.
  bool HasContents() const override;
  // The seven lists joined with "," in component order, separated by ";".
  void BuildValue() override;
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  // Each writer replaces the list and rebuilds the value.
  const QStringList& StreetAddress() const { return FStreetAddress; }
  void SetStreetAddress(const QStringList& aValue) { Replace(FStreetAddress, aValue); }
  const QStringList& ExtAddress() const { return FExtAddress; }
  void SetExtAddress(const QStringList& aValue) { Replace(FExtAddress, aValue); }
  const QStringList& POBox() const { return FPOBox; }
  void SetPOBox(const QStringList& aValue) { Replace(FPOBox, aValue); }
  const QStringList& PostalCode() const { return FPostalCode; }
  void SetPostalCode(const QStringList& aValue) { Replace(FPostalCode, aValue); }
  const QStringList& Locality() const { return FLocality; }
  void SetLocality(const QStringList& aValue) { Replace(FLocality, aValue); }
  const QStringList& Region() const { return FRegion; }
  void SetRegion(const QStringList& aValue) { Replace(FRegion, aValue); }
  const QStringList& CountryName() const { return FCountryName; }
  void SetCountryName(const QStringList& aValue) { Replace(FCountryName, aValue); }

 private:
  void Replace(QStringList& aList, const QStringList& aValue);

  QStringList FStreetAddress;
  QStringList FExtAddress;
  QStringList FPOBox;
  QStringList FPostalCode;
  QStringList FLocality;
  QStringList FRegion;
  QStringList FCountryName;
};

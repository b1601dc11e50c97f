#pragma once
// The structured name: family, given and additional names, honorific prefixes and
// suffixes, each a list of texts in their escaped vCard form. It composes no full
// name: that is the FN property, which the card's repair adds when it is missing.
#include <QStringList>

#include "contacts/uVCardProperty.h"

class TVCardPropertyN : public TVCardProperty {
 public:
  explicit TVCardPropertyN(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_N) {}

  void SetValue(const QString& aValue) override;
  bool HasHTML() const override { return true; }
  // Row by row the given name and the family name, each followed by a space, then
  // "<br>"; the other components are not shown.
  QString AsHTMLString() const override;
  bool HasContents() const override;
  // Always four ";" between the five components.
  void BuildValue() override;
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  const QStringList& GivenNames() const { return FGivenNames; }
  void SetGivenNames(const QStringList& aValue) { Replace(FGivenNames, aValue); }
  const QStringList& FamilyNames() const { return FFamilyNames; }
  void SetFamilyNames(const QStringList& aValue) { Replace(FFamilyNames, aValue); }
  const QStringList& AdditionalNames() const { return FAdditionalNames; }
  void SetAdditionalNames(const QStringList& aValue) { Replace(FAdditionalNames, aValue); }
  const QStringList& HonorificPrefixes() const { return FHonorificPrefixes; }
  void SetHonorificPrefixes(const QStringList& aValue) { Replace(FHonorificPrefixes, aValue); }
  const QStringList& HonorificSuffixes() const { return FHonorificSuffixes; }
  void SetHonorificSuffixes(const QStringList& aValue) { Replace(FHonorificSuffixes, aValue); }

 private:
  void Replace(QStringList& aList, const QStringList& aValue);

  QStringList FGivenNames;
  QStringList FFamilyNames;
  QStringList FAdditionalNames;
  QStringList FHonorificPrefixes;
  QStringList FHonorificSuffixes;
};

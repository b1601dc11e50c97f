#pragma once
// The categories or tags of the contact, split at ","; not shown on the card's page.
// The items keep their escaped vCard form.
#include <QStringList>

#include "contacts/uVCardProperty.h"

class TVCardPropertyCategories : public TVCardProperty {
 public:
  explicit TVCardPropertyCategories(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_CATEGORIES) {}

  void SetValue(const QString& aValue) override;
  bool HasContents() const override { return VCardListNotBlank(FCategories); }
  void BuildValue() override { FValue = JoinValues(&FCategories, u','); }
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  const QStringList& Categories() const { return FCategories; }
  // Replaces the list and rebuilds the value.
  void SetCategories(const QStringList& aValue);

 private:
  QStringList FCategories;
};

#pragma once
// The organization followed by its units, split at ";" (not ","); shown one per line.
// The items keep their escaped vCard form.
#include <QStringList>

#include "contacts/uVCardProperty.h"

class TVCardPropertyOrg : public TVCardProperty {
 public:
  explicit TVCardPropertyOrg(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_ORG) {}

  void SetValue(const QString& aValue) override;
  bool HasHTML() const override { return true; }
  // Each item followed by "<br>".
  QString AsHTMLString() const override;
  bool HasContents() const override { return VCardListNotBlank(FOrgNames); }
  void BuildValue() override { FValue = JoinValues(&FOrgNames, u';'); }
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  const QStringList& OrgNames() const { return FOrgNames; }
  // Replaces the list and rebuilds the value.
  void SetOrgNames(const QStringList& aValue);

 private:
  QStringList FOrgNames;
};

#pragma once
// The contact's nicknames, split at ","; shown one per line. The items keep their
// escaped vCard form.
#include <QStringList>

#include "contacts/uVCardProperty.h"

class TVCardPropertyNickname : public TVCardProperty {
 public:
  explicit TVCardPropertyNickname(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_NICKNAME) {}

  void SetValue(const QString& aValue) override;
  bool HasHTML() const override { return true; }
  // Each item followed by "<br>".
  QString AsHTMLString() const override;
  bool HasContents() const override { return VCardListNotBlank(FNicknames); }
  void BuildValue() override { FValue = JoinValues(&FNicknames, u','); }
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  const QStringList& Nicknames() const { return FNicknames; }
  // Replaces the list and rebuilds the value.
  void SetNicknames(const QStringList& aValue);

 private:
  QStringList FNicknames;
};

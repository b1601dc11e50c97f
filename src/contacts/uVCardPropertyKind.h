#pragma once
// What the card stands for: a person, a group, an organization, a place or a program.
// A word outside those five (x-robot) is written back as read until an edit rebuilds
// the value.
#include "contacts/uVCardProperty.h"

enum TVCardKindCode : qint32 {
  VCARD_KIND_NONE = 0,
  VCARD_KIND_INDIVIDUAL = 1,
  VCARD_KIND_GROUP = 2,
  VCARD_KIND_ORG = 3,
  VCARD_KIND_LOCATION = 4,
  VCARD_KIND_APPLICATION = 5,
};

class TVCardPropertyKind : public TVCardProperty {
 public:
  explicit TVCardPropertyKind(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_KIND) {}

  // The whole text in any case; 0 for any other word.
  void SetValue(const QString& aValue) override;
  // As read, unless edited: then a known kind (another code writes no word).
  bool HasContents() const override;
  // The word of the code, empty for any other code.
  void BuildValue() override;
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  qint32 Kind() const { return FKind; }
  void SetKind(qint32 aValue);

 private:
  qint32 FKind = VCARD_KIND_NONE;
  bool FEdited = false;
};

#pragma once
// A language the contact speaks, as an index into the owning card's table of 229
// language tags. A tag outside the table (or a property without a card) has index -1
// and is written back as read until an edit rebuilds the value.
#include "contacts/uVCardProperty.h"

class TVCardPropertyLang : public TVCardProperty {
 public:
  explicit TVCardPropertyLang(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_LANG) {}

  void SetValue(const QString& aValue) override;
  // As read, unless edited: then a tag of the table.
  bool HasContents() const override;
  // The value becomes LanguageCode().
  void BuildValue() override;
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  // The table's tag at the index; the value text while the index is below 0.
  QString LanguageCode() const;
  void SetLanguageCode(const QString& aValue);
  // Empty below 0.
  QString LanguageDesc() const;
  qint32 LanguageIdx() const { return FLangIndex; }
  // Not range-checked: an index the table does not have gives an empty tag.
  void SetLanguageIdx(qint32 aValue);

 private:
  qint32 FLangIndex = -1;
  bool FEdited = false;
};

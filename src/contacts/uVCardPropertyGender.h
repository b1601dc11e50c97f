#pragma once
// The sex letter of RFC 6350 and a free text about the gender identity ("F;it's
// complicated"). A value the sex letters do not cover (";text only", "x;y") is written
// back as read until an edit rebuilds it.
#include "contacts/uVCardProperty.h"

enum TVCardGenderCode : qint32 {
  VCARD_GENDER_NONE = 0,
  VCARD_GENDER_MALE = 1,     // M
  VCARD_GENDER_FEMALE = 2,   // F
  VCARD_GENDER_OTHER = 3,    // O
  VCARD_GENDER_NOTHING = 4,  // N: none or not applicable
  VCARD_GENDER_UNKNOWN = 5,  // U
};

class TVCardPropertyGender : public TVCardProperty {
 public:
  explicit TVCardPropertyGender(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_GENDER) {}

  // The letter in any case (any other text gives 0), then the text as written.
  void SetValue(const QString& aValue) override;
  bool HasHTML() const override { return true; }
  // The letter, ", " and the text (the text alone without a letter), HTML-escaped and
  // without a "<br>".
  QString AsHTMLString() const override;
  // As read, unless edited: then a sex or a text that is not blank.
  bool HasContents() const override;
  // The letter (empty for none), ";", the text.
  void BuildValue() override;
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  qint32 Gender() const { return FGender; }
  // 0 to 5; any other value is ignored.
  void SetGender(qint32 aValue);
  // In its escaped vCard form.
  const QString& Text() const { return FText; }
  // A ";" that no backslash escapes is escaped, so the text stays one component.
  void SetText(const QString& aValue);

 private:
  qint32 FGender = VCARD_GENDER_NONE;
  QString FText;
  bool FEdited = false;
};

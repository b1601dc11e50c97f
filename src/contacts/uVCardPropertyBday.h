#pragma once
// A date (and maybe a time) of the contact's life: the birthday here, the anniversary
// and the date of death on the same pattern. A date-and-or-time by default, text with
// VALUE=text. A value not edited since it was read is written back as read, so a
// birthday without a year (--0412), a text ("circa 1800") and the extended form of
// vCard 3.0 (1985-04-12) all survive; an edit writes the time-stamp form.
#include "contacts/uDetailedDateTime.h"
#include "contacts/uVCardProperty.h"

class TVCardPropertyBday : public TVCardProperty {
 public:
  explicit TVCardPropertyBday(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner, VCARD_PROP_BDAY) {}

  // The parameters, then text with VALUE=text only.
  void SetParameters(const QString& aValue) override;
  // Unless text, also reads the date; a value that does not read as a whole gives no
  // date at all.
  void SetValue(const QString& aValue) override;
  bool HasHTML() const override { return true; }
  // A complete date as the user's locale writes it, HTML-escaped and followed by
  // "<br>"; any other value as its unescaped text.
  QString AsHTMLString() const override;
  // As read while not edited (a value that is not blank, or a parameter); after an
  // edit, a complete date.
  bool HasContents() const override;
  // The time-stamp form with the offset (19850412T000000Z).
  void BuildValue() override;
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

  // Days since 30 December 1899; 0 for text, an incomplete date or one that did not
  // read. Writing is ignored for text.
  double DateTimeValue() const;
  void SetDateTimeValue(double aValue);
  // Signed minutes. Writing rebuilds the value unless it is text.
  qint32 TZOffset() const { return FDateTime.Offset(); }
  void SetTZOffset(qint32 aValue);
  bool TextValue() const { return FTextValue; }
  void SetTextValue(bool aValue) { FTextValue = aValue; }

 protected:
  TVCardPropertyBday(TVCardPropertyOwner* aOwner, qint32 aCode) : TVCardProperty(aOwner, aCode) {}

 private:
  TDetailedDateTime FDateTime;
  bool FTextValue = false;
  // Rebuilt since it was read: from then on only a complete date is written.
  bool FEdited = false;
};

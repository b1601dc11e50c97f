#pragma once
// The base of the properties whose value may be an address. A VALUE parameter decides
// whether the value is plain text or an address (the property classes may overrule
// it); an address is parsed, but the value text stays what was read and is what is
// written, until the address is replaced.
#include "contacts/uVCardProperty.h"
#include "foundation/uURI.h"

class TVCardPropertyURI : public TVCardProperty {
 public:
  // A property of no kind of its own (code 51); its value is text without VALUE=uri.
  explicit TVCardPropertyURI(TVCardPropertyOwner* aOwner);

  // The parameters, then the value kind: text without a VALUE parameter or with
  // VALUE=text, an address for any other VALUE; the always-address kinds then make it
  // an address whatever the parameters say.
  void SetParameters(const QString& aValue) override;
  // Stores the text; unless it is text, parses it as an address.
  void SetValue(const QString& aValue) override;
  // The parsed address rebuilt; empty when the value is text.
  QString URI() const { return FURI.URI(); }
  // Parses the address and rebuilds the value from it.
  virtual void SetURI(const QString& aValue);
  bool TextValue() const { return FTextValue; }
  void SetTextValue(bool aValue) { FTextValue = aValue; }
  // The path of the address, percent-decoded: the number of a tel: address.
  QString DecodedURIPath() const { return FURI.DecodedPath(); }
  // Unless the value is text, the value becomes the address.
  void BuildValue() override;
  // Text: a value that is not blank, or a parameter. An address: its text is not empty.
  bool HasContents() const override;
  // Text: each unescaped line, HTML-escaped, followed by "<br>". An address: its
  // decoded path HTML-escaped and followed by "<br>".
  QString AsHTMLString() const override;
  void Initialize() override;
  // A base64 value (a vCard 2.1 or 3.0 picture, sound or key) becomes the data:
  // address a 4.0 card holds, its media type taken from the TYPE word; the rest as
  // for any property.
  bool CheckIntegrity() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

 protected:
  TVCardPropertyURI(TVCardPropertyOwner* aOwner, qint32 aCode, bool aAlwaysURI);
  const TURI& ParsedURI() const { return FURI; }

  bool FTextValue = true;

 private:
  // The kinds whose value is an address whatever the parameters say.
  bool FAlwaysURI = false;
  TURI FURI;
};

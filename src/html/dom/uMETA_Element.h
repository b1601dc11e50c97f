#pragma once
// The META element: the refresh instruction, the content type and character set of
// the page, and image hints that serve as large page icons. Never rendered unless an
// author rule displays it, and then without a table role.
#include "html/elements/uElementHelpers.h"
#include "html/layout/uElement.h"

class TMETA_Element : public TElement {
 public:
  explicit TMETA_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 60; }

  QString GetnodeName() const override { return StaticText(u"meta"); }
  bool Is_META_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool IgnoreNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override {
    TElement::SetSpecifiedDisplayProperties(EmptyElementDisplay(aDisplay));
  }
  void SetComputedDisplayProperties(quint8 aDisplay) override {
    TElement::SetComputedDisplayProperties(EmptyElementDisplay(aDisplay));
  }

  // The direction rule, then the fixed rule 80 (display none).
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // The code page the element names, 65535 for none: the charset parameter right
  // after the first ";" of a content-type META's content, else the charset
  // attribute. The parser asks it once the start tag is complete.
  qint32 CodePage() const;

  // http-equiv, trimmed and in lower case, is "refresh" ("content-type").
  bool HasRefreshInfo() const;
  bool HasContentTypeInfo() const;
  // The delay in seconds and the address as written (not unquoted, not resolved) of
  // a content "delay" or "delay; [url=]address"; false, both untouched, for anything
  // else. A delay holds digits, "+", "-" and "." only.
  bool GetRefreshInfo(float& aDelay, QString& aURI) const;
  // The content type, and the whole text after its first ";" as the character-set
  // part; false for an empty content or an empty part around the ";".
  bool GetContentTypeInfo(QString& aContentType, QString& aCharset) const;
  // A large-icon candidate of og:image, image, twitter:image and the tile images,
  // with the sizes the tile names give.
  bool GetAppleIconURI(QString& aURI, QString& aSizes) const;

  QString GetAttrib_HTTPEQUIV() const { return TrimmedAttribute(*this, kAttrHTTPEQUIV); }
  QString GetAttrib_CHARSET() const { return TrimmedAttribute(*this, kAttrCHARSET); }
  QString GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }
  QString GetAttrib_CONTENT() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrCONTENT)); }
  QString GetAttrib_SCHEME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrSCHEME)); }
};

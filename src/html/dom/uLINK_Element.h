#pragma once
// The LINK element: a style sheet to request, a feed, or a page icon. Never rendered
// unless an author rule displays it, and then without a table role.
#include <QStringList>
#include <memory>

#include "foundation/uContentType.h"
#include "html/css/uLinkTypeList.h"
#include "html/elements/uElementHelpers.h"
#include "html/layout/uElement.h"

class TLINK_Element : public TElement {
 public:
  explicit TLINK_Element(TNode* aOwnerDocument)
      : TElement(aOwnerDocument), FContentType(std::make_unique<TContentType>()) {
    FTagNumber = 55;
  }

  QString GetnodeName() const override { return StaticText(u"link"); }
  bool Is_LINK_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override {
    TElement::SetSpecifiedDisplayProperties(EmptyElementDisplay(aDisplay));
  }
  void SetComputedDisplayProperties(quint8 aDisplay) override {
    TElement::SetComputedDisplayProperties(EmptyElementDisplay(aDisplay));
  }
  // After the element's rows: "ContentType", "rel", "rev", "media" and "href".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  // The direction rule, then the fixed rule 76 (display none).
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // Once its start tag is complete: reads href, type, rel, rev and media, then
  // requests the style sheet the element names (text/css, or no type and rel
  // "stylesheet").
  void ReadStyle();

  // The media type as "type/subtype"; setting parses the text.
  QString ContentType() const { return FContentType->AsString(); }
  void SetContentType(const QString& aValue) { FContentType->SetAsString(aValue); }
  // An alternate link with an address to a feed type (RSS, RDF, Atom).
  bool IsFeed() const;

  // Appends the title (the resolved address when the element has none) and the
  // resolved address of a feed link; nothing for other links or without both lists.
  void GetFeedInfo(QStringList* aTitles, QStringList* aURIs) const;
  // A small-icon candidate: rel "icon" with an image type or none, unless sizes is
  // "any"; the address as written and the sizes text in lower case.
  bool GetFavIconURI(QString& aURI, QString& aSizes) const;
  // The same, only for a candidate whose sizes text is empty or names 16 by 16.
  bool GetFavIconURI(QString& aURI) const;
  // A large-icon candidate: rel apple-touch-icon, apple-touch-icon-precomposed or
  // image_src, otherwise as a small icon.
  bool GetAppleIconURI(QString& aURI, QString& aSizes) const;

  QString getAttrib_CHARSET() const { return TrimmedAttribute(*this, kAttrCHARSET); }
  QString getAttrib_ACCESSKEY() const { return TrimmedAttribute(*this, kAttrACCESSKEY); }
  QString getAttrib_TARGET() const { return TrimmedAttribute(*this, kAttrTARGET); }
  QString getAttrib_HREFLANG() const { return TrimmedAttribute(*this, kAttrHREFLANG); }

  QString href;
  quint32 media = 0;
  TLinkType rel = 0;
  TLinkType rev = 0;

 private:
  bool IconCandidate(TLinkType aTypes, QString& aURI, QString& aSizes) const;

  std::unique_ptr<TContentType> FContentType;
};

#include "html/dom/uLINK_Element.h"

#include "foundation/uNumberHelpers.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uValueTexts.h"
#include "html/dom/uHtmlLog.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uStyleSheetReader.h"

void TLINK_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("ContentType") << QStringLiteral("rel") << QStringLiteral("rev") << QStringLiteral("media")
          << QStringLiteral("href");
  PropertiesSL << QuotedStr(ContentType()) << LinkTypesToStr(rel) << LinkTypesToStr(rev) << MediaTypesToStr(media)
               << QuotedStr(href);
}

void TLINK_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  SelectTableUARule(*this, SelectedRulesList, 76);
}

void TLINK_Element::ReadStyle() {
  href = TrimmedAttribute(*this, kAttrHREF);
  SetContentType(TrimmedAttribute(*this, kAttrTYPE));
  ParseLinkTypes(TrimmedAttribute(*this, kAttrREL), rel);
  ParseLinkTypes(TrimmedAttribute(*this, kAttrREV), rev);
  media = ParseMediaList(TrimmedAttribute(*this, kAttrMEDIA));
  TStyleSheetReader* const reader = RegisteredStyleSheetReader();
  if (reader == nullptr) {
    qCWarning(lcHtml) << "No style-sheet reader is registered; a LINK element stays unread.";
    return;
  }
  reader->ReadLinkStyle(*this);
}

bool TLINK_Element::IsFeed() const {
  return (rel & LinkTypeBit(LINK_TYPE_ALTERNATE)) != 0 && !href.isEmpty() && FContentType->FeedMIMEType();
}

void TLINK_Element::GetFeedInfo(QStringList* aTitles, QStringList* aURIs) const {
  if (aTitles == nullptr || aURIs == nullptr || !IsFeed()) return;
  const QString address = ResolveDocumentAddress(*this, href);
  const QString title = GetAttrib_TITLE();
  aTitles->append(title.isEmpty() ? address : title);
  aURIs->append(address);
}

bool TLINK_Element::IconCandidate(TLinkType aTypes, QString& aURI, QString& aSizes) const {
  aURI.clear();
  if (href.isEmpty()) return false;
  if (!ContentType().isEmpty() && !FContentType->ImageMIMEType()) return false;
  if ((rel & aTypes) == 0) return false;
  const QString sizes = getAttribute(u"sizes").toLower();
  if (sizes == u"any") return false;
  aURI = href;
  aSizes = sizes;
  return true;
}

bool TLINK_Element::GetFavIconURI(QString& aURI, QString& aSizes) const {
  return IconCandidate(LinkTypeBit(LINK_TYPE_ICON), aURI, aSizes);
}

bool TLINK_Element::GetFavIconURI(QString& aURI) const {
  QString sizes;
  if (!GetFavIconURI(aURI, sizes)) return false;
  if (sizes.isEmpty()) return true;
  int width = 0;
  int height = 0;
  if (ParseIconSize(sizes, width, height) && width == 16 && height == 16) return true;
  aURI.clear();
  return false;
}

bool TLINK_Element::GetAppleIconURI(QString& aURI, QString& aSizes) const {
  return IconCandidate(LinkTypeBit(LINK_TYPE_APPLE_TOUCH_ICON) | LinkTypeBit(LINK_TYPE_APPLE_TOUCH_PC_ICON) |
                           LinkTypeBit(LINK_TYPE_IMAGE_SRC),
                       aURI, aSizes);
}

#include "html/css/uCSSStyleSheetReader.h"

#include "foundation/uContentType.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSEscapes.h"
#include "html/css/uLinkTypeList.h"
#include "html/css/uRuleSearchManager.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlAttribNames.h"
#include "html/dom/uHtmlText.h"
#include "html/dom/uLINK_Element.h"
#include "html/elements/uSTYLE_Element.h"

namespace {
constexpr qint32 kAttrHref = 62;
constexpr qint32 kAttrMedia = 79;
constexpr qint32 kAttrRel = 112;
constexpr qint32 kAttrType = 137;

QString Attribute(const TNode& aNode, qint32 aNumber) {
  QString value;
  if (!aNode.getAttributeByTagNumber(aNumber, QString(), value)) return {};
  return value;
}

// The text of a STYLE element: its own, or its text and comment children's.
QString StyleText(const TSTYLE_Element& aElement) {
  if (!aElement.nodeValue().isEmpty()) return aElement.nodeValue();
  QString text;
  for (const TNode* child = aElement.firstChild(); child != nullptr; child = child->nextSibling()) {
    if (child->nodeType() == TEXT_NODE || child->nodeType() == COMMENT_NODE) text += child->nodeValue();
  }
  return text;
}

bool IsStyleSheetType(const QString& aType) {
  TContentType type;
  type.SetAsString(aType);
  return type.StyleMIMEType();
}
}  // namespace

void TCSSStyleSheetReader::ReadStyle(TSTYLE_Element& aElement) {
  auto* const document = dynamic_cast<TDocument*>(aElement.ownerDocument());
  if (document == nullptr) return;
  const quint32 media = ParseMediaList(TrimText(Attribute(aElement, kAttrMedia)));
  const QString type = TrimText(Attribute(aElement, kAttrType));
  if (!type.isEmpty() && type.compare(u"text/css", Qt::CaseInsensitive) != 0) return;
  const QString text = StyleText(aElement);
  if (text.isEmpty()) return;
  TStyleRuleSearchNode* const source = document->RuleSearchManager()->AddStyle();
  if (source == nullptr) return;
  source->SetStatus(source->ParseStyleText(*document, NormalizeCSSText(text), media, true) ? kSourceOK
                                                                                              : kSourceError);
}

void TCSSStyleSheetReader::ReadLinkStyle(TLINK_Element& aElement) {
  auto* const document = dynamic_cast<TDocument*>(aElement.ownerDocument());
  if (document == nullptr) return;
  const QString href = TrimText(Attribute(aElement, kAttrHref));
  if (href.isEmpty()) return;
  const QString type = TrimText(Attribute(aElement, kAttrType));
  bool styleSheet = false;
  if (!type.isEmpty()) {
    styleSheet = IsStyleSheetType(type);
  } else {
    TLinkType rel = 0;
    ParseLinkTypes(Attribute(aElement, kAttrRel), rel);
    styleSheet = (rel & LinkTypeBit(LINK_TYPE_STYLESHEET)) != 0;
  }
  if (!styleSheet) return;
  TLinkRuleSearchNode* const source =
      document->RuleSearchManager()->AddLink(ParseMediaList(TrimText(Attribute(aElement, kAttrMedia))));
  if (source != nullptr && source->ImportStyleText(*document, href, true)) document->SetCanChangeCodePage(false);
}

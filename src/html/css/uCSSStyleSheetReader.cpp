/*
 * Decides whether a STYLE or LINK element carries a style sheet and, if so, adds it as a source to
 * the rule search tree of the owning document. Both entry points return silently when the owner is
 * no TDocument, and they test the element before touching the tree, so a refused element adds no
 * node. A STYLE text is parsed on the spot and its node marked with the outcome, while a LINK node
 * is handed the address to import.
 */
#include "html/css/uCSSStyleSheetReader.h"

#include "foundation/uContentType.h"
#include "html/css/uCSSEscapes.h"
#include "html/css/uLinkTypeList.h"
#include "html/css/uRuleSearchManager.h"
#include "html/document/uDocument.h"
#include "html/dom/uLINK_Element.h"
#include "html/elements/uSTYLE_Element.h"

namespace {
// The text of a STYLE element: its own, or its text and comment children's.
QString StyleText(const TSTYLE_Element& aElement) {
  if (!aElement.nodeValue().isEmpty()) return aElement.nodeValue();
  QString text;
  for (const TNode* child = aElement.firstChild(); child != nullptr; child = child->nextSibling()) {
    // Comment children count too, because a sheet wrapped in an HTML comment may arrive as a
    // comment node; the pieces are joined in document order.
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
  auto* const document = NodeAs<TDocument>(aElement.ownerDocument());
  if (document == nullptr) return;
  if (!aElement.MustImportStyle()) return;
  const quint32 media = aElement.media;
  const QString text = StyleText(aElement);
  if (text.isEmpty()) return;
  TStyleRuleSearchNode* const source = document->RuleSearchManager()->AddStyle();
  if (source == nullptr) return;
  source->SetStatus(source->ParseStyleText(*document, NormalizeCSSText(text), media, true) ? kSourceOK
                                                                                              : kSourceError);
}

void TCSSStyleSheetReader::ReadLinkStyle(TLINK_Element& aElement) {
  auto* const document = NodeAs<TDocument>(aElement.ownerDocument());
  if (document == nullptr || aElement.href.isEmpty()) return;
  const QString type = aElement.ContentType();
  // A stated type decides alone: rel is consulted only when the type is empty, so a LINK with
  // another type is refused even if its rel names a style sheet.
  const bool styleSheet = !type.isEmpty() ? IsStyleSheetType(type)
                                          : (aElement.rel & LinkTypeBit(LINK_TYPE_STYLESHEET)) != 0;
  if (!styleSheet) return;
  TLinkRuleSearchNode* const source = document->RuleSearchManager()->AddLink(aElement.media);
  // The code page is fixed only after the import call has succeeded; a null node or a false result
  // leaves that setting alone.
  if (source != nullptr && source->ImportStyleText(*document, aElement.href, true)) document->SetCanChangeCodePage(false);
}

/*
 * Searches the node tree in document order for elements, and builds the fixtures on that: pages
 * whose links are marked, and a single rule parsed from selector text.
 */
#include "CSSFixtures.h"

#include "ElementSearch.h"
#include "html/css/uRuleSearchNodes.h"

TElement* FindElement(TNode& aRoot, const QString& aTag, int aIndex) {
  for (TNode* node = &aRoot; node != nullptr; node = NextInOrder(node, &aRoot)) {
    auto* element = dynamic_cast<TElement*>(node);
    // The index drops only on a tag match, because && stops earlier: with aIndex 1 the first match
    // takes it to 0 and the second is returned. The root itself is passed over.
    if (element != nullptr && node != &aRoot && element->tagName() == aTag && aIndex-- == 0) return element;
  }
  return nullptr;
}

TElement* FindElementById(TNode& aRoot, const QString& aId) {
  for (TNode* node = &aRoot; node != nullptr; node = NextInOrder(node, &aRoot)) {
    auto* element = dynamic_cast<TElement*>(node);
    // The node check keeps elements without an id from matching an empty aId. Unlike in
    // FindElement, the root can match.
    if (element != nullptr && element->IDAttribNode() != nullptr && element->GetAttrib_ID() == aId) return element;
  }
  return nullptr;
}

TParsedDocument ParseFixturePage(const QString& aBody, bool aLoose) {
  TParsedDocument parsed = ParseDocument((aLoose ? QString() : QStringLiteral("<!DOCTYPE html>")) + aBody);
  for (int i = 0; TElement* link = FindElement(*parsed.Document, QStringLiteral("a"), i); ++i) {
    if (!link->getAttribute(u"href").isEmpty()) link->SetStatus(TNodeExt::INTERNAL_ANYLINK, true);
  }
  return parsed;
}

TCSSRule* ParseRule(TDocument& aDocument, const QString& aSelectors) {
  TStyleRuleSearchNode* const source = aDocument.RuleSearchManager()->AddStyle();
  (void)source->ParseStyleText(aDocument, aSelectors + QStringLiteral(" { color: red }"), kMediaInitial, true);
  // Only the last node is looked at, so text giving several rules yields the last.
  TRuleSearchNode* const last = source->lastChild();
  return last != nullptr && last->GetIsRule() ? static_cast<TLeafRuleSearchNode*>(last)->Rule() : nullptr;
}

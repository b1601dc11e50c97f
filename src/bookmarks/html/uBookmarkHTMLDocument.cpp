#include "bookmarks/html/uBookmarkHTMLDocument.h"

#include "html/document/uDocument.h"
#include "html/dom/uNode.h"
#include "html/elements/uElementHelpers.h"
#include "html/layout/uNodeExt.h"

namespace {

// The parser nests no deeper than its open-element limit, so this recursion is bounded.
std::unique_ptr<TBookmarkMarkupNode> Convert(const TNode& aNode) {
  auto Result = std::make_unique<TBookmarkMarkupNode>();
  if (aNode.nodeType() != ELEMENT_NODE) return Result;
  Result->Tag = aNode.nodeName().toLower();
  if (aNode.Is_A_TAG() || aNode.Is_H3_TAG()) {
    if (const auto* Ext = dynamic_cast<const TNodeExt*>(&aNode)) Result->Text = Ext->GetTextFromChildren();
    if (aNode.Is_A_TAG()) (void)aNode.getAttributeByTagNumber(kAttrHREF, QString(), Result->HRef);
    return Result;
  }
  for (const TNode* Child = aNode.firstChild(); Child != nullptr; Child = Child->nextSibling())
    Result->Children.push_back(Convert(*Child));
  return Result;
}

}  // namespace

std::unique_ptr<TBookmarkMarkupNode> TBookmarkHTMLDocument::ParseBookmarkDocument(const QString& aText) {
  TDocument Document;
  // A parse that stops for a character set named late still leaves its tree.
  (void)Document.ParseString(aText);
  const TNode* Top = Document.BODYNode() != nullptr ? Document.BODYNode() : Document.FRAMESETNode();
  return Top != nullptr ? Convert(*Top) : nullptr;
}

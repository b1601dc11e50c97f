// Generated boxes: the AUTO element that stands for an element's ::before or ::after
// content, with specified values of its own merged from the pseudo-element's records
// and its content as a text or an image child; and the printed message header.
#include <utility>

#include "html/css/uCSSValueGrammars.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uSelectedRule.h"
#include "html/css/uSpecifiedStyleData.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uImageQueries.h"
#include "html/dom/uTextNode.h"
#include "html/elements/uAUTO_Element.h"
#include "html/elements/uBR_Element.h"
#include "html/elements/uIMG_Element.h"
#include "i18n/uTranslations.h"
#include "resources/elements/uDocumentResourceRequests.h"
#include "resources/elements/uResourceOwners.h"

namespace {

// The translation slots of the printed message header's labels.
constexpr int kSlotFrom = 92;
constexpr int kSlotTo = 95;
constexpr int kSlotSubject = 98;
constexpr int kSlotDate = 99;
constexpr int kSlotNewsgroup = 100;

// A new generated box of the ::before kind with its own specified values, made the
// first child of aParent.
TAUTO_Element* InsertBeforeBox(TNode& aParent, TDocument* aDocument) {
  auto box = std::make_unique<TAUTO_Element>(aDocument);
  box->IsBefore = true;
  // The box needs its own style before anyone writes through Specified().
  box->Style->Sp_CreateSelfManagedStyle();
  // The plain pointer is taken before the move below gives ownership to the tree; afterwards the
  // unique_ptr is empty.
  TAUTO_Element* const generated = box.get();
  if (aParent.firstChild() == nullptr) {
    aParent.appendChild(std::move(box));
  } else {
    aParent.insertBefore(std::move(box), aParent.firstChild());
  }
  // This runs once the box has its parent, as it does for the ::after box.
  generated->CopyNodeInfo();
  return generated;
}

// The box enters the tree first, then receives the merged rules, and only then its content child,
// because the kind of child depends on the merged content value. Without an owner document nothing
// is generated.
void GenerateAutoNode(TNode& aParent, const TFastList<TSelectedRule>& aSelectedRules, bool aAfter) {
  auto* const document = NodeAs<TDocument>(aParent.ownerDocument());
  if (document == nullptr) return;
  TAUTO_Element* generated = nullptr;
  if (aAfter) {
    auto box = std::make_unique<TAUTO_Element>(document);
    box->IsAfter = true;
    box->Style->Sp_CreateSelfManagedStyle();
    generated = box.get();
    aParent.appendChild(std::move(box));
    generated->CopyNodeInfo();
  } else {
    generated = InsertBeforeBox(aParent, document);
  }

  TSpecifiedStyleData& specified = *generated->Style->Specified();
  if (aAfter) {
    document->RuleSearchManager()->MergeAfterRules(aSelectedRules, specified);
  } else {
    document->RuleSearchManager()->MergeBeforeRules(aSelectedRules, specified);
  }
  // The merge has to be finished here, since this call works from the specified values it filled
  // in.
  generated->Style->Sp_SetAllProperties(*generated);

  const TStringTypeStyle& content = specified.content;
  switch (content.ValueType) {
    case kContentString:
    case kContentOpenQuote:
    case kContentCloseQuote:
      // Quotes share the path of strings because content.Value holds the text to show in all three
      // cases.
      generated->appendChild(std::make_unique<TTextNode>(document, content.Value));
      break;
    case kContentURL: {
      // appendChild returns the node just created as an image element, so the static cast matches
      // its real type.
      auto* const image = static_cast<TIMG_Element*>(generated->appendChild(std::make_unique<TIMG_Element>(document)));
      // With an empty address or no download manager the image child stays in the box without a
      // picture.
      if (!content.Value.isEmpty() && document->DownloadManager != nullptr) {
        // LoadImage reports its resource through this pointer, which starts as null so that it
        // never holds a stray value.
        TResourceElement* element = nullptr;
        (void)document->DownloadManager->LoadImage(content.Value, content.Referer, nullptr,
                                                   dynamic_cast<IResourceDocument*>(document), 2, false, false,
                                                   element, false);
        image->ImageElement = AsImageElement(element);
      }
      break;
    }
    // Any other content type leaves the box in the tree without a child.
    default:
      break;
  }
}

}  // namespace

void TNode::GenerateAutoBeforeNode(const TFastList<TSelectedRule>& SelectedRulesList) {
  GenerateAutoNode(*this, SelectedRulesList, false);
}

void TNode::GenerateAutoAfterNode(const TFastList<TSelectedRule>& SelectedRulesList) {
  GenerateAutoNode(*this, SelectedRulesList, true);
}

void TNode::GeneratePrintAutoBeforeNode() {
  auto* const document = NodeAs<TDocument>(ownerDocument());
  if (document == nullptr) return;
  TAUTO_Element* const box = InsertBeforeBox(*this, document);
  TSpecifiedStyleData& specified = *box->Style->Specified();
  // No rules are merged for this box, so its display and content are written by hand. The content
  // string stays empty because the header's text is added as child nodes below.
  specified.display = kDisplayInline;
  specified.content.ValueType = kContentString;
  specified.content.Value.clear();
  box->Style->Sp_SetAllProperties(*box);

  QString newsgroups;
  // The list may be absent; the string then stays empty and its line is skipped like other empty
  // fields. Two groups "a" and "b" are shown as "a, b".
  if (document->FMsgNewsgroups) newsgroups = document->FMsgNewsgroups->join(QStringLiteral(", "));
  // The order here is the printed order. The entries point at the document's strings and at the
  // local newsgroups, which must outlive the loop.
  const std::pair<int, const QString*> lines[] = {{kSlotFrom, &document->FMsgFrom},
                                                  {kSlotTo, &document->FMsgTo},
                                                  {kSlotSubject, &document->FMsgSubject},
                                                  {kSlotDate, &document->FMsgDate},
                                                  {kSlotNewsgroup, &newsgroups}};
  const TTranslationsEx& translations = GlobalTranslations();
  for (const auto& [slot, value] : lines) {
    if (value->isEmpty()) continue;
    // A line is the translated label, " : " and the value, closed by a line break. If every field
    // is empty, the box holds only the final break.
    box->appendChild(
        std::make_unique<TTextNode>(document, translations.GetItem(slot) + QStringLiteral(" : ") + *value));
    box->appendChild(std::make_unique<TBR_Element>(document));
  }
  // The empty line between the header block and the message.
  box->appendChild(std::make_unique<TBR_Element>(document));
}

void TNode::DestroyAutoNodes() {
  // Depth-first without recursion: a generated box goes whole, with its subtree; any
  // other node is searched in turn.
  const auto successor = [this](TNode* aNode) -> TNode* {
    // The climb takes the next sibling of the node or of its nearest ancestor that has one, and
    // stops at this node, so siblings of the starting node are never visited. It never returns a
    // descendant of aNode.
    for (TNode* node = aNode; node != nullptr && node != this; node = node->parentNode()) {
      if (node->nextSibling() != nullptr) return node->nextSibling();
    }
    return nullptr;
  };
  TNode* node = firstChild();
  while (node != nullptr) {
    if (node->Is_AUTO_TAG()) {
      // The successor is found before the removal, since it is reached through links that the
      // removal cuts. It lies outside the removed subtree, so it is still valid afterwards.
      TNode* const next = successor(node);
      (void)node->parentNode()->removeChild(node);
      node = next;
    } else if (node->firstChild() != nullptr) {
      node = node->firstChild();
    } else {
      node = successor(node);
    }
  }
}

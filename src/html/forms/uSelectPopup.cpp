/*
 * Carries a drop-down's choices to the panel and the chosen one back. On the way out the SELECT's
 * children are copied into an item tree, the tree is stored under a lock, and a message with the
 * opening point tells the panel to fetch it. On the way back only ids travel, packed into two
 * message words, and the SELECT is looked up again before its options change. The tree has to be
 * stored before the message is sent.
 */
#include "html/forms/uSelectPopup.h"

#include <utility>

#include "foundation/uMessageWords.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uEngineMessages.h"
#include "html/forms/uOPTGROUP_Element.h"
#include "html/forms/uOPTION_Element.h"
#include "html/forms/uSELECT_Element.h"


void TSelectPopupStore::SetRoot(std::unique_ptr<TComboBoxItem> aRoot) {
  // Declared outside the locked block, so a replaced tree is destroyed after the lock is released
  // and its freeing never holds up the other thread.
  std::unique_ptr<TComboBoxItem> previous;
  {
    const std::lock_guard lock(ComboBoxItemCS);
    previous = std::exchange(FRootComboBoxItem, std::move(aRoot));
  }
}

std::unique_ptr<TComboBoxItem> TSelectPopupStore::TakeRoot() {
  const std::lock_guard lock(ComboBoxItemCS);
  // The move leaves the member null, so a second call before the next SetRoot returns nullptr.
  return std::move(FRootComboBoxItem);
}

void PackSelectOption(qint32 aDocID, qint32 aSelectID, qint32 aNodeID, win::WPARAM& aWParam,
                      win::LPARAM& aLParam) {
  // The casts through quint32 stop sign extension: a SELECT id of -1 would otherwise overwrite the
  // document's half. Document 2 and SELECT 5 give 0x0000000200000005. The shift needs a 64-bit
  // WPARAM.
  aWParam = (static_cast<win::WPARAM>(static_cast<quint32>(aDocID)) << 32) | static_cast<quint32>(aSelectID);
  aLParam = static_cast<win::LPARAM>(aNodeID);
}

void UnpackSelectOption(win::WPARAM aWParam, win::LPARAM aLParam, qint32& aDocID, qint32& aSelectID,
                        qint32& aNodeID) {
  aDocID = static_cast<qint32>(static_cast<quint32>(aWParam >> 32));
  aSelectID = static_cast<qint32>(static_cast<quint32>(aWParam & 0xFFFFFFFFu));
  aNodeID = static_cast<qint32>(aLParam);
}

namespace {
void AddComboBoxItems(TComboBoxItem& aParent, const TNode& aNode, qint32 aRootDocID) {
  for (TNode* node = aNode.firstChild(); node != nullptr; node = node->nextSibling()) {
    const auto* const child = dynamic_cast<const TSelectChildElement*>(node);
    // Other nodes are passed over together with whatever they contain; the walk goes deeper only
    // into an OPTGROUP.
    if (child == nullptr) continue;
    const auto* const option = dynamic_cast<const TOPTION_Element*>(child);
    const QString caption = option != nullptr ? option->ChoiceText() : child->TextString();
    // The parent item owns the new one, and the returned pointer serves to hang a group's options
    // below its label.
    TComboBoxItem* const item = aParent.appendChild(std::make_unique<TComboBoxItem>(
        caption, child->InternalID, aRootDocID, !child->GetDisabled(), option != nullptr && option->Selected()));
    if (dynamic_cast<const TOPTGROUP_Element*>(child) != nullptr) AddComboBoxItems(*item, *child, aRootDocID);
  }
}
}  // namespace

std::unique_ptr<TComboBoxItem> BuildComboBoxItems(const TSELECT_Element& aSelectNode, qint32 aRootDocID) {
  // The root has no caption and carries the SELECT's own id, so the tree itself tells which SELECT
  // it belongs to.
  auto root = std::make_unique<TComboBoxItem>(QString(), aSelectNode.InternalID, aRootDocID, true, false);
  AddComboBoxItems(*root, aSelectNode, aRootDocID);
  return root;
}

TPoint SelectPopupPoint(const TSELECT_Element& aSelectNode) {
  const TActualStyleInfoRecord& a = aSelectNode.Style->Actual;
  const TPoint corner = aSelectNode.GetFinalClientCoords();
  // The corner is that of the margin box. With Y 50, a top margin of 4, borders of 1, paddings of
  // 2 and a height of 18 the pop-up opens at 78.
  return {corner.X + a.margin_left, corner.Y + a.margin_top + a.border_top_width + a.padding_top + a.height +
                                        a.padding_bottom + a.border_bottom_width};
}

bool FillComboboxInfo(TDocument& aDocument, const TSELECT_Element& aSelectNode, qint32 aRootDocID) {
  // The tree goes in first, because the panel may react as soon as the message arrives. If sending
  // fails, the tree stays stored until it is taken or replaced.
  aDocument.SelectPopup.SetRoot(BuildComboBoxItems(aSelectNode, aRootDocID));
  return aDocument.SendCompMessage(DOC_SELECT_POPUP_MSG, PointToLParam(SelectPopupPoint(aSelectNode)));
}

bool SelectedOption(TDocument& aDocument, win::WPARAM aWParam, win::LPARAM aLParam) {
  return aDocument.SendEWThreadMessage(EW_SELECT_OPTION_MSG, aWParam, aLParam);
}

bool ApplySelectedOption(TDocument& aDocument, qint32 aSelectID, qint32 aOptionID) {
  TElement* const html = aDocument.HTMLNode();
  // The page may have changed while the menu was open, so the id is searched afresh; no root
  // element, no match or another kind of element gives false.
  auto* const select = html != nullptr ? dynamic_cast<TSELECT_Element*>(html->SearchSelectNode(aSelectID)) : nullptr;
  if (select == nullptr) return false;
  // Options are compared by id, so an id that matches none leaves every rendered option
  // unselected, and the result is still true.
  select->SetSelectedOption(select, aOptionID);
  aDocument.SetDocStatus_DRAWING();
  return true;
}

/*
 * Turns a document's pending option tree into pop-up menu items and sends the chosen one back.
 * FillComboBoxItems takes the tree, and AddSelectMenuItems copies its captions, states and ids
 * level by level. UpdateSelectedOption later packs those ids into a message, so a choice needs
 * nothing from the tree.
 */
#include "html/forms/ui/uSelectNenuItem.h"

#include "html/document/uDocument.h"
#include "html/forms/uSelectPopup.h"
#include "platform/vcl/Menus.h"

namespace {
void AddSelectMenuItems(const TComboBoxItem& aParent, TMenuItem& aMenuParent,
                        const std::function<void(TSelectNenuItem&)>& aOnChoose) {
  for (const TComboBoxItem* item = aParent.FirstChild(); item != nullptr; item = item->NextSibling()) {
    auto made = TComponent::Create<TSelectNenuItem>();
    // The raw pointer stays usable after the move below, which hands over ownership but leaves the
    // object in place.
    TSelectNenuItem* const menuItem = made.get();
    menuItem->SetCaption(item->Caption());
    menuItem->SetEnabled(item->Enabled());
    menuItem->SetChecked(item->Checked());
    menuItem->NodeID = item->InternalID();
    menuItem->SelectID = item->SelectID();
    menuItem->DocID = item->DocID();
    // Only leaves get a handler; an item with children just opens its sub-menu.
    if (item->FirstChild() == nullptr && aOnChoose)
      menuItem->OnClick = [menuItem, aOnChoose](TObject*) { aOnChoose(*menuItem); };
    aMenuParent.Add(std::move(made));
    AddSelectMenuItems(*item, *menuItem, aOnChoose);
  }
}
}  // namespace

bool FillComboBoxItems(TDocument& aDocument, TPopupMenu& aPopupMenu,
                       const std::function<void(TSelectNenuItem&)>& aOnChoose) {
  // Owned here, so the tree is freed on return, after the menu has been filled.
  const std::unique_ptr<TComboBoxItem> root = aDocument.SelectPopup.TakeRoot();
  if (!root) return false;
  AddSelectMenuItems(*root, aPopupMenu.Items(), aOnChoose);
  return true;
}

bool UpdateSelectedOption(TDocument& aDocument, const TSelectNenuItem& aItem) {
  win::WPARAM wParam = 0;
  win::LPARAM lParam = 0;
  PackSelectOption(aItem.DocID, aItem.SelectID, aItem.NodeID, wParam, lParam);
  return SelectedOption(aDocument, wParam, lParam);
}

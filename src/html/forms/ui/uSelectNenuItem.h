#pragma once
// The panel's side of a drop-down SELECT's pop-up: the menu item that carries the
// ids of a choice, and the building of the menu from the tree the engine thread
// left with the document. Panel (main) thread.
#include <QtGlobal>
#include <functional>

#include "ui/controls/uMenuItemEx.h"

class TDocument;
class TPopupMenu;

class TSelectNenuItem : public TMenuItemEx {
 public:
  using TMenuItemEx::TMenuItemEx;

  // The OPTION's (or OPTGROUP's) internal id, the SELECT's, and the id of the
  // document that holds the SELECT.
  qint32 NodeID = 0;
  qint32 SelectID = 0;
  qint32 DocID = 0;
};

// The pending tree of aDocument becomes the items of aPopupMenu, an OPTGROUP with
// options a sub-menu, and is freed; aOnChoose becomes the click handler of every
// item without sub-items. False when no tree is pending.
[[nodiscard]] bool FillComboBoxItems(TDocument& aDocument, TPopupMenu& aPopupMenu,
                                     const std::function<void(TSelectNenuItem&)>& aOnChoose);
// The choice of aItem goes to the engine thread of aDocument, the top document
// that holds the item's document.
bool UpdateSelectedOption(TDocument& aDocument, const TSelectNenuItem& aItem);

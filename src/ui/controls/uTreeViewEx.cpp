/*
 * Drives the native tree window mostly by messages. The wanted row height is kept in FItemHeight
 * as well as in the window, because a window made again starts without it and CreateWnd has to
 * send it once more. WndProc answers the background erase through a shared helper and notes the
 * drawing context of custom-draw notifications on their way to the base class.
 */
#include "ui/controls/uTreeViewEx.h"

#include <cstring>

#include "foundation/uDisplayMetrics.h"
#include "ui/controls/uEraseBackground.h"

TTreeViewEx::TTreeViewEx(TComponent* AOwner) : TTreeView(AOwner) {}

TTreeViewEx::~TTreeViewEx() {
  if (OnDestroy) OnDestroy(this);
}

void TTreeViewEx::Click() { TTreeView::Click(); }

void TTreeViewEx::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TTreeView::ChangeScale(aM, aD, aIsDpiChange);
  // The height comes from the window, not from FItemHeight, so a default height is scaled too: 20
  // at 120 to 96 is stored as 25.
  SetItemHeight(MulDiv(ItemHeight(), aM, aD));
}

bool TTreeViewEx::CustomGetItemRect(TTreeNode* aNode, bool aTextOnly, TRect& aRsltRect) {
  if (aNode == nullptr || aNode->Deleting()) return false;
  // The tree reads the item's handle from the start of the rectangle it fills.
  TRect Buffer;
  const win::HTREEITEM Item = aNode->ItemId();
  static_assert(sizeof(Item) <= sizeof(TRect));
  std::memcpy(static_cast<void*>(&Buffer), &Item, sizeof(Item));
  if (Perform(win::TVM_GETITEMRECT, aTextOnly ? 1 : 0, reinterpret_cast<win::LPARAM>(&Buffer)) == 0) return false;
  aRsltRect = Buffer;
  return true;
}

int TTreeViewEx::ItemHeight() { return static_cast<int>(Perform(win::TVM_GETITEMHEIGHT, 0, 0)); }

void TTreeViewEx::SetItemHeight(int aValue) {
  // Zero or less is stored but not sent: the present window keeps its height and the next one
  // starts with the control's own.
  FItemHeight = aValue;
  if (aValue > 0) Perform(win::TVM_SETITEMHEIGHT, static_cast<win::WPARAM>(aValue), 0);
}

void TTreeViewEx::CreateWnd() {
  TTreeView::CreateWnd();
  if (FItemHeight > 0) Perform(win::TVM_SETITEMHEIGHT, static_cast<win::WPARAM>(FItemHeight), 0);
}

void TTreeViewEx::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_ERASEBKGND:
      EraseControlBackground(*this, aMessage, FEraseBkg);
      return;
    case win::CN_NOTIFY: {
      const auto* Header = reinterpret_cast<const win::NMHDR*>(aMessage.LParam);
      // Noted before the base class handles the notification, so code run from there can already
      // read HDCCopy.
      if (Header != nullptr && Header->code == win::NM_CUSTOMDRAW)
        FHDCCopy = reinterpret_cast<const win::NMCUSTOMDRAW*>(aMessage.LParam)->hdc;
      TTreeView::WndProc(aMessage);
      return;
    }
    default:
      TTreeView::WndProc(aMessage);
  }
}


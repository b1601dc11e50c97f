#include "ui/controls/uTreeViewEx.h"

#include <cstring>

#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/StyleServices.h"

TTreeViewEx::TTreeViewEx(TComponent* AOwner) : TTreeView(AOwner) {}

TTreeViewEx::~TTreeViewEx() {
  if (OnDestroy) OnDestroy(this);
}

void TTreeViewEx::Click() { TTreeView::Click(); }

void TTreeViewEx::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TTreeView::ChangeScale(aM, aD, aIsDpiChange);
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
      EraseBackground(aMessage);
      return;
    case win::CN_NOTIFY: {
      const auto* Header = reinterpret_cast<const NMHDR*>(aMessage.LParam);
      if (Header != nullptr && Header->code == win::NM_CUSTOMDRAW)
        FHDCCopy = reinterpret_cast<const NMCUSTOMDRAW*>(aMessage.LParam)->hdc;
      TTreeView::WndProc(aMessage);
      return;
    }
    default:
      TTreeView::WndProc(aMessage);
  }
}

void TTreeViewEx::EraseBackground(TMessage& aMessage) {
  aMessage.Result = 1;
  auto* DC = reinterpret_cast<gfx::HDC>(aMessage.WParam);
  if (!FEraseBkg || DC == nullptr) return;
  if (AreStylesEnabled() && Parent() != nullptr && (ControlStyle() & csParentBackground) != 0) {
    if (Parent()->DoubleBuffered())
      Parent()->Perform(win::WM_ERASEBKGND, aMessage.WParam, aMessage.LParam);
    else
      StyleServices()->DrawParentBackground(Handle(), DC, nullptr);
  } else if (!DoubleBuffered() || aMessage.WParam == static_cast<win::WPARAM>(aMessage.LParam)) {
    DC->FillRect(ClientRect(), gfx::CreateSolidBrush(ColorToRGB(Color())));
  }
}

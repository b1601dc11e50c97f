#pragma once
// The tree view the whole program uses: a fixed item height that survives the
// window being made again and scaling, a switch for background erasing, a
// destroy event and the device context of its custom-draw notifications.
#include "platform/vcl/ListControls.h"

class TTreeViewEx : public TTreeView {
 public:
  explicit TTreeViewEx(TComponent* AOwner);
  // Raises OnDestroy while the tree and its nodes still exist.
  ~TTreeViewEx() override;

  void Click() override;
  void ChangeScale(int aM, int aD, bool aIsDpiChange) override;
  // The rectangle of a node's row (or of its text only); false for a node
  // being deleted or one the tree gives no rectangle for (aRsltRect is then
  // left alone).
  bool CustomGetItemRect(TTreeNode* aNode, bool aTextOnly, TRect& aRsltRect);

  // The row height the window uses; 0 in the setter leaves the control's own.
  int ItemHeight();
  void SetItemHeight(int aValue);
  bool EraseBkg() const { return FEraseBkg; }
  void SetEraseBkg(bool aValue) { FEraseBkg = aValue; }
  // The context of the latest custom-draw notification; valid only during it.
  gfx::HDC HDCCopy() const { return FHDCCopy; }

  TNotifyEvent OnDestroy;

 protected:
  void CreateWnd() override;
  void WndProc(TMessage& aMessage) override;

 private:

  int FItemHeight = 0;
  bool FEraseBkg = true;
  gfx::HDC FHDCCopy = nullptr;
};

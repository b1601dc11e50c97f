#pragma once
// The list box the whole program uses in place of the plain one: a scroll
// event, a switch for background erasing, its own item-painting event and
// selection hiding when the focus leaves.
#include <functional>

#include "platform/vcl/ListControls.h"

using TCustomItemDrawEvent = std::function<void(TWinControl* aControl, int aIndex, const TRect& aRect,
                                                TOwnerDrawState aState, unsigned aAction)>;

class TListBoxEx : public TListBox {
 public:
  explicit TListBoxEx(TComponent* AOwner);

  // Drawing stops and resumes; the calls are not counted, so one EndUpdate
  // resumes drawing after any number of BeginUpdate.
  void BeginUpdate();
  void EndUpdate();
  void DoExit() override;
  void ChangeScale(int aM, int aD, bool aIsDpiChange) override;

  bool EraseBkg() const { return FEraseBkg; }
  void SetEraseBkg(bool aValue) { FEraseBkg = aValue; }
  bool CustomDrawItem() const { return FCustomDrawItem; }
  void SetCustomDrawItem(bool aValue) { FCustomDrawItem = aValue; }
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool aValue) { FHideSelection = aValue; }
  bool ShowFocusRect() const { return FShowFocusRect; }
  void SetShowFocusRect(bool aValue) { FShowFocusRect = aValue; }

  // With CustomDrawItem, paints each real item instead of the list box.
  TCustomItemDrawEvent OnCustomDrawItem;
  TNotifyEvent OnScroll;

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void CNDrawItem(TMessage& aMessage);

  bool FEraseBkg = true;
  bool FCustomDrawItem = false;
  bool FHideSelection = false;
  bool FShowFocusRect = true;
};

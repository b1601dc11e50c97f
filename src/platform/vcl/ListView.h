#pragma once
// The class library's list view in its small-icon view: items with a caption,
// a small image and a data value, laid out left to right in rows. A click
// selects and focuses the item under the mouse; the right button does the same
// and then shows the attached popup menu there. Main thread only.
#include <QString>
#include <memory>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"

class TImageList;
class TPopupMenu;
class TListView;

class TListItem {
 public:
  explicit TListItem(TListView& aOwner) : FOwner(aOwner) {}
  TListItem(const TListItem&) = delete;
  TListItem& operator=(const TListItem&) = delete;

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int aValue);
  void* Data() const { return FData; }
  void SetData(void* aValue) { FData = aValue; }
  bool Selected() const { return FSelected; }
  void SetSelected(bool aValue);
  bool Focused() const;
  void SetFocused(bool aValue);
  int Index() const;

 private:
  friend class TListView;
  TListView& FOwner;
  QString FCaption;
  int FImageIndex = -1;
  void* FData = nullptr;
  bool FSelected = false;
};

class TListView : public TWinControl {
 public:
  explicit TListView(TComponent* AOwner);
  ~TListView() override;

  int ItemCount() const { return static_cast<int>(FItems.size()); }
  TListItem* Item(int aIndex) const;
  TListItem* AddItem();
  void DeleteItem(int aIndex);
  void ClearItems();
  // The first selected item; nullptr when none.
  TListItem* Selected() const;
  TListItem* ItemFocused() const { return FFocused; }
  void SetItemFocused(TListItem* aItem);
  // The item at a client point; nullptr when none.
  TListItem* GetItemAt(int aX, int aY) const;
  // The item's cell in client pixels (Windows rectangle).
  TRect ItemRect(int aIndex) const;

  TImageList* SmallImages() const { return FSmallImages; }
  void SetSmallImages(TImageList* aImages);
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* aMenu) { FPopupMenu = aMenu; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool aValue) { FReadOnly = aValue; }
  // False: the selection shows also while another control has the focus.
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool aValue);
  TFont& Font() { return FFont; }

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;

 private:
  friend class TListItem;
  std::vector<TRect> Layout() const;
  int RowHeight() const;

  std::vector<std::unique_ptr<TListItem>> FItems;
  TListItem* FFocused = nullptr;
  TImageList* FSmallImages = nullptr;
  TPopupMenu* FPopupMenu = nullptr;
  bool FReadOnly = false;
  bool FHideSelection = true;
  TFont FFont;
};

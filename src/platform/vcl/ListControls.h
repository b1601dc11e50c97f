#pragma once
// The class library's list box and tree view, drawn by the control itself on
// its window. The list box paints every row through the owner-draw request
// (CN_DRAWITEM with a draw-item record), so a descendant takes over item
// painting the way it would on Windows; it scrolls by WM_VSCROLL and
// WM_MOUSEWHEEL and stops drawing on WM_SETREDRAW 0. The tree view answers the
// tree messages the program sends (item height, item rectangle) and tells its
// custom-draw notifications (CN_NOTIFY, NM_CUSTOMDRAW) with the device context
// of the paint; its window can be made again (RecreateWnd), and what lives
// only in the window, the item height among it, starts over then. Both paint
// into a context handed over in WM_PAINT's WParam.
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/CustomDraw.h"

class TImageList;

namespace win {
// Tree-view messages and notifications.
using HTREEITEM = std::uintptr_t;
constexpr UINT TV_FIRST = 0x1100;
constexpr UINT TVM_GETITEMRECT = TV_FIRST + 4;
constexpr UINT TVM_SETITEMHEIGHT = TV_FIRST + 27;
constexpr UINT TVM_GETITEMHEIGHT = TV_FIRST + 28;
// Draw-item actions.
constexpr UINT ODA_DRAWENTIRE = 0x1;
constexpr UINT ODA_SELECT = 0x2;
constexpr UINT ODA_FOCUS = 0x4;
constexpr UINT ODT_LISTBOX = 2;
}  // namespace win

// The request of CN_DRAWITEM (LParam points to it). itemID is -1 for the
// focus of an empty list.
struct DRAWITEMSTRUCT {
  win::UINT CtlType = 0;
  win::UINT CtlID = 0;
  int itemID = -1;
  win::UINT itemAction = 0;
  win::UINT itemState = 0;
  win::HWND hwndItem = 0;
  gfx::HDC hDC = nullptr;
  TRect rcItem;  // device rectangle
  std::uintptr_t itemData = 0;
};

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbVirtual, lbVirtualOwnerDraw };

class TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* AOwner);
  ~TListBox() override;

  // --- Items: texts, or only a count for the virtual styles.
  const QStringList& Items() const { return FItems; }
  void SetItems(const QStringList& aItems);
  void AddItem(const QString& aText);
  void Clear();
  int Count() const;
  // The number of rows of a virtual list.
  void SetCount(int aCount);
  TListBoxStyle Style() const { return FStyle; }
  void SetStyle(TListBoxStyle aStyle);

  // -1: no item selected. In a multi-select list the item with the focus;
  // setting it there selects that item alone.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int aIndex);
  // Several items may be selected; with ExtendedSelect Shift and Ctrl widen a
  // click's selection, without it every click toggles its item.
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool aValue);
  bool ExtendedSelect() const { return FExtendedSelect; }
  void SetExtendedSelect(bool aValue) { FExtendedSelect = aValue; }
  bool Selected(int aIndex) const;
  void SetSelected(int aIndex, bool aValue);
  // The number of selected items; -1 for a list that is not multi-select.
  int SelCount() const;
  // Typed characters select the first item that starts with them (typed within
  // half a second of each other); a virtual list asks OnDataFind.
  bool AutoComplete() const { return FAutoComplete; }
  void SetAutoComplete(bool aValue) { FAutoComplete = aValue; }
  // An item's text: the stored one, or OnData's for a virtual list.
  QString ItemText(int aIndex);
  int TopIndex() const { return FTopIndex; }
  void SetTopIndex(int aIndex);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int aValue);
  // Rows that fit the client area completely (at least 1).
  int VisibleRows() const;
  // Device rectangle of an item's row (it may lie outside the client area).
  TRect ItemRect(int aIndex) const;
  // The item under a client point; -1 below the last one.
  int ItemAtPos(const TPoint& aPos) const;
  // WM_SETREDRAW's switch: false while drawing is off.
  bool RedrawEnabled() const { return FRedraw; }
  // Scales bounds, the font and the item height.
  void ChangeScale(int aM, int aD, bool aIsDpiChange) override;

  TFont& Font() { return FFont; }
  // The canvas of the item being drawn; outside item drawing, one to measure
  // text with in the control's font.
  TCanvas& Canvas();

  // Paints an item; without it the item's text is written.
  std::function<void(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State)> OnDrawItem;
  TNotifyEvent OnChange;
  // The text of row Index of a virtual list.
  std::function<void(TWinControl* Control, int Index, QString& Data)> OnData;
  // The row of a virtual list whose text starts with (or is) FindString; -1
  // for none.
  std::function<int(TWinControl* Control, const QString& FindString)> OnDataFind;

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  // Paints one item on Canvas() (OnDrawItem or the item's text).
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  // Puts the draw-item request's context under Canvas() with the control's
  // font and brush, and takes it away again.
  void BeginItemCanvas(gfx::HDC aDC);
  void EndItemCanvas();

  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void KeyDown(int& aKey, TShiftState aShift) override;
  void KeyPress(QChar& aKey) override;
  // Turns the wheel into WM_MOUSEWHEEL unless OnMouseWheel handled it.
  bool DoMouseWheel(TShiftState aShift, int aWheelDelta, const TPoint& aMousePos) override;

 private:
  void CNDrawItem(TMessage& aMessage);
  void ScrollBy(int aRows);
  int MaxTopIndex() const;
  // A click or key moved to aIndex: the selection follows as the list's
  // selection mode says.
  void SelectByUser(int aIndex, TShiftState aShift);

  QStringList FItems;
  int FVirtualCount = 0;
  TListBoxStyle FStyle = lbStandard;
  int FItemIndex = -1;
  int FTopIndex = 0;
  bool FMultiSelect = false;
  bool FExtendedSelect = true;
  std::vector<bool> FSelection;  // multi-select only, by row
  int FAnchor = -1;              // where a Shift range starts
  bool FAutoComplete = true;
  QString FTyped;
  qint64 FTypedAtMs = 0;
  int FItemHeight = 16;
  bool FRedraw = true;
  TFont FFont;
  QImage FMeasureSurface{1, 1, QImage::Format_RGB32};
  std::unique_ptr<gfx::TDeviceContext> FMeasureDC;
  std::unique_ptr<TCanvas> FMeasureCanvas;
  std::unique_ptr<TCanvas> FItemCanvas;
};

class TTreeNode {
 public:
  // Nodes are made by the tree's TTreeNodes.
  TTreeNode(class TTreeView& aTree, TTreeNode* aParent, const QString& aText);
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;
  ~TTreeNode();

  const QString& Text() const { return FText; }
  void SetText(const QString& aText) { FText = aText; }
  std::intptr_t Data() const { return FData; }
  void SetData(std::intptr_t aData) { FData = aData; }
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int aIndex) { FImageIndex = aIndex; }
  bool Expanded() const { return FExpanded; }
  void SetExpanded(bool aValue);
  // True while the node is being taken out of its tree.
  bool Deleting() const { return FDeleting; }
  win::HTREEITEM ItemId() const { return FId; }

  TTreeNode* Parent() const { return FParent; }
  int Count() const { return static_cast<int>(FChildren.size()); }
  TTreeNode* Item(int aIndex) const;
  bool HasChildren() const { return !FChildren.empty(); }
  // 0 for a top-level node.
  int Level() const;

 private:
  friend class TTreeNodes;
  friend class TTreeView;

  class TTreeView& FTree;
  TTreeNode* FParent;
  QString FText;
  std::intptr_t FData = 0;
  int FImageIndex = -1;
  bool FExpanded = false;
  bool FDeleting = false;
  win::HTREEITEM FId;
  std::vector<std::unique_ptr<TTreeNode>> FChildren;
};

class TTreeNodes {
 public:
  explicit TTreeNodes(class TTreeView& aTree) : FTree(aTree) {}
  TTreeNodes(const TTreeNodes&) = delete;
  TTreeNodes& operator=(const TTreeNodes&) = delete;

  // A new last child of aParent (nullptr: a new top-level node).
  TTreeNode* AddChild(TTreeNode* aParent, const QString& aText);
  void Delete(TTreeNode* aNode);
  void Clear();
  // Every node of the tree.
  int Count() const;
  TTreeNode* GetFirstNode() const;
  int RootCount() const { return static_cast<int>(FRoots.size()); }
  TTreeNode* Root(int aIndex) const;
  // The node of a handle; nullptr for one that is not in the tree.
  TTreeNode* NodeFromHandle(win::HTREEITEM aItem) const;

 private:
  friend class TTreeView;
  class TTreeView& FTree;
  std::vector<std::unique_ptr<TTreeNode>> FRoots;
};

class TTreeView : public TWinControl {
 public:
  explicit TTreeView(TComponent* AOwner);
  ~TTreeView() override;
  void AfterConstruction() override;

  TTreeNodes& Items() { return FNodes; }
  TTreeNode* Selected() const { return FSelected; }
  void SetSelected(TTreeNode* aNode);
  TImageList* Images() const { return FImages; }
  void SetImages(TImageList* aImages);
  TFont& Font() { return FFont; }
  // Rows shown: the nodes whose parents are all expanded, in order.
  std::vector<TTreeNode*> VisibleNodes() const;
  int TopRow() const { return FTopRow; }

  // The node on the row under the point (client pixels); nullptr off the rows.
  TTreeNode* GetNodeAt(int aX, int aY) const;

  // In-place editing of a node's text in an edit over its label: F2 starts it
  // on the selected node; Enter or leaving the edit ends it, Esc cancels.
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool aValue) { FReadOnly = aValue; }
  bool IsEditing() const { return FEditNode != nullptr; }
  // The edit while a label is edited; nullptr otherwise.
  class TEdit* Editor() const { return IsEditing() ? FEditor : nullptr; }
  // False for a read-only tree or no node, or when OnEditing refuses the node.
  bool EditNode(TTreeNode* aNode);
  // Cancelling keeps the old text; otherwise OnEdited may change the text it
  // is handed, which the node then takes.
  void EndEdit(bool aCancel);

  // Makes the window again: what only the window keeps is lost.
  void RecreateWnd();
  // Scales bounds, font and indent; the window's item height stays.
  void ChangeScale(int aM, int aD, bool aIsDpiChange) override;

  TNotifyEvent OnChange;
  // Raised for each node being taken out of the tree, children after their
  // parent, while the node still exists (Deleting is set).
  std::function<void(TTreeView* Sender, TTreeNode* Node)> OnDeletion;
  // Raised for each row before it is drawn, on the context of the paint;
  // clearing DefaultDraw leaves the row to the handler.
  std::function<void(TTreeView* Sender, TTreeNode* Node, TOwnerDrawState State, bool& DefaultDraw)>
      OnCustomDrawItem;
  // Raised before an edit starts; clearing AllowEdit leaves the label as it is.
  std::function<void(TTreeView* Sender, TTreeNode* Node, bool& AllowEdit)> OnEditing;
  std::function<void(TTreeView* Sender, TTreeNode* Node, QString& S)> OnEdited;

 protected:
  // Creates the window's own state (item height from the font).
  virtual void CreateWnd();
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void DblClick() override;
  void KeyDown(int& aKey, TShiftState aShift) override;
  bool DoMouseWheel(TShiftState aShift, int aWheelDelta, const TPoint& aMousePos) override;

 private:
  friend class TTreeNodes;
  friend class TTreeNode;
  void NodeDeleting(TTreeNode* aNode);
  int DefaultItemHeight();
  TRect RowRect(int aRow) const;
  // Left edge of a node's text.
  int TextLeft(const TTreeNode& aNode) const;
  void PaintRow(gfx::HDC aDC, TTreeNode& aNode, const TRect& aRow, TOwnerDrawState aState);
  void ClampTopRow();

  TTreeNodes FNodes;
  TTreeNode* FSelected = nullptr;
  TImageList* FImages = nullptr;
  TFont FFont;
  win::HTREEITEM FNextId = 1;
  int FWindowItemHeight = 0;  // 0: no window yet
  int FTopRow = 0;
  int FIndent = 19;
  bool FReadOnly = true;
  class TEdit* FEditor = nullptr;  // owned as a component, made on the first edit
  TTreeNode* FEditNode = nullptr;
};

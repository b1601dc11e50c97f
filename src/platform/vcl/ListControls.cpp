/*
 * Implements a list box and a tree view that scroll, paint and take input themselves on top of
 * TWinControl. Both turn messages into changes of a top row and a selection, then invalidate so
 * that a later paint message draws the rows from that state. The list box sends itself a draw
 * request for each row, which item handlers can take over; the tree asks through custom-draw
 * notifications. The tree's nodes own their children, and its rows are not stored: VisibleNodes()
 * lists the open nodes, and a position in that list is the row number used for painting, hit
 * testing and scrolling. Before nodes are deleted, the tree is told, so that it lets go of its
 * selection and label edit.
 */
#include "platform/vcl/ListControls.h"

#include <QDateTime>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "platform/gfx/ColorContrast.h"
#include "platform/gfx/FrameControls.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/ImgList.h"

namespace {

// One notch of a mouse wheel, and the rows it scrolls.
constexpr int kWheelDelta = 120;
constexpr int kWheelRows = 3;

// Returns 0 when the metrics can't be read, which leaves DefaultItemHeight() with its padding or
// the image height.
int TextHeightIn(gfx::HDC aDC) {
  gfx::TEXTMETRICW Metrics;
  return aDC->GetTextMetricsW(Metrics) ? Metrics.tmHeight : 0;
}

}  // namespace

// --- TListBox

TListBox::TListBox(TComponent* AOwner)
    : TWinControl(AOwner), FMeasureDC(std::make_unique<gfx::TDeviceContext>(FMeasureSurface)),
      FMeasureCanvas(std::make_unique<TCanvas>(*FMeasureDC)) {
  // The measuring canvas built above is what Canvas() hands out when no row is being drawn, so
  // text can be measured at any time. It works on the context, and that on the surface, so the
  // members have to be declared in that order.
  SetColor(clWindow);
  SetTabStop(true);
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
}

TListBox::~TListBox() = default;

// Selection and current row are kept by index, not by text. Flags beyond the new end are dropped,
// new rows start unselected, and a current row that no longer exists becomes -1 without OnChange.
void TListBox::SetItems(const QStringList& aItems) {
  FItems = aItems;
  if (FMultiSelect) FSelection.resize(static_cast<std::size_t>(Count()), false);
  if (FItemIndex >= Count()) FItemIndex = -1;
  // Setting the same top row again clamps it to the new length.
  SetTopIndex(FTopIndex);
  Invalidate();
}

void TListBox::AddItem(const QString& aText) {
  FItems.append(aText);
  if (FMultiSelect) FSelection.resize(static_cast<std::size_t>(Count()), false);
  Invalidate();
}

// Empties both kinds of list, the stored items and the virtual count, so it works in any style.
// OnChange isn't called.
void TListBox::Clear() {
  FItems.clear();
  FVirtualCount = 0;
  FSelection.clear();
  FAnchor = -1;
  FItemIndex = -1;
  FTopIndex = 0;
  Invalidate();
}

// The two virtual styles have no stored items; their length is what SetCount() was given. Range
// checks in this class go through here and not through FItems.
int TListBox::Count() const {
  return FStyle == lbVirtual || FStyle == lbVirtualOwnerDraw ? FVirtualCount : static_cast<int>(FItems.size());
}

// For the virtual styles. A negative count is taken as 0, and rows that go away are handled as in
// SetItems().
void TListBox::SetCount(int aCount) {
  FVirtualCount = std::max(aCount, 0);
  if (FMultiSelect) FSelection.resize(static_cast<std::size_t>(Count()), false);
  if (FItemIndex >= Count()) FItemIndex = -1;
  SetTopIndex(FTopIndex);
  Invalidate();
}

void TListBox::SetStyle(TListBoxStyle aStyle) {
  FStyle = aStyle;
  Invalidate();
}

// An index out of range means no current row. In a multi-select list this replaces the whole
// selection with the one row and moves the anchor there. OnChange is left to SelectByUser(), so
// calls from code stay silent.
void TListBox::SetItemIndex(int aIndex) {
  if (aIndex < -1 || aIndex >= Count()) aIndex = -1;
  if (FMultiSelect) {
    FSelection.assign(static_cast<std::size_t>(Count()), false);
    if (aIndex >= 0) FSelection[static_cast<std::size_t>(aIndex)] = true;
    FAnchor = aIndex;
  }
  // The row may be the same while the flags above have changed, so a repaint is still needed.
  if (aIndex == FItemIndex) {
    Invalidate();
    return;
  }
  FItemIndex = aIndex;
  if (aIndex >= 0) {
    if (aIndex < FTopIndex)
      SetTopIndex(aIndex);
    else if (aIndex >= FTopIndex + VisibleRows())
      SetTopIndex(aIndex - VisibleRows() + 1);
  }
  Invalidate();
}

// Turning it on starts with the current row as the only selected one. Turning it off empties the
// flags, and Selected() goes by FItemIndex again.
void TListBox::SetMultiSelect(bool aValue) {
  FMultiSelect = aValue;
  FSelection.assign(aValue ? static_cast<std::size_t>(Count()) : 0, false);
  if (aValue && FItemIndex >= 0) FSelection[static_cast<std::size_t>(FItemIndex)] = true;
  Invalidate();
}

bool TListBox::Selected(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) return false;
  if (!FMultiSelect) return aIndex == FItemIndex;
  // The flags are resized separately from the list, so a row without one counts as not selected.
  return static_cast<std::size_t>(aIndex) < FSelection.size() && FSelection[static_cast<std::size_t>(aIndex)];
}

// In a multi-select list this changes one flag and leaves current row, anchor and the other rows
// alone. In a single-select list selecting moves the current row, and deselecting has an effect on
// that row only.
void TListBox::SetSelected(int aIndex, bool aValue) {
  if (aIndex < 0 || aIndex >= Count()) return;
  if (!FMultiSelect) {
    if (aValue) SetItemIndex(aIndex);
    else if (aIndex == FItemIndex) SetItemIndex(-1);
    return;
  }
  FSelection.resize(static_cast<std::size_t>(Count()), false);
  FSelection[static_cast<std::size_t>(aIndex)] = aValue;
  Invalidate();
}

int TListBox::SelCount() const {
  // -1 tells a single-select list from a multi-select one with nothing selected, which gives 0.
  if (!FMultiSelect) return -1;
  return static_cast<int>(std::count(FSelection.begin(), FSelection.end(), true));
}

// A virtual list asks OnData each time and keeps nothing; without a handler the text is empty.
QString TListBox::ItemText(int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) return QString();
  if (FStyle == lbVirtual || FStyle == lbVirtualOwnerDraw) {
    QString Data;
    if (OnData) OnData(this, aIndex, Data);
    return Data;
  }
  return FItems.at(aIndex);
}

// The path for clicks, keys and typed search, and the one that calls OnChange. An index out of
// range, such as the -1 of a click below the last row, changes nothing.
void TListBox::SelectByUser(int aIndex, TShiftState aShift) {
  if (aIndex < 0 || aIndex >= Count()) return;
  const int Before = FItemIndex;
  if (!FMultiSelect) {
    SetItemIndex(aIndex);
  } else {
    FSelection.resize(static_cast<std::size_t>(Count()), false);
    const bool Shift = aShift.testFlag(ssShift) && FExtendedSelect && FAnchor >= 0;
    const bool Ctrl = aShift.testFlag(ssCtrl) && FExtendedSelect;
    // The range runs from the anchor, which stays put. With the anchor at 2, Shift+click on 5
    // selects 2 to 5, and Shift+click on 0 then gives 0 to 2. With Ctrl held as well, rows
    // selected before stay selected.
    if (Shift) {
      if (!Ctrl) FSelection.assign(FSelection.size(), false);
      for (int Index = std::min(FAnchor, aIndex); Index <= std::max(FAnchor, aIndex); ++Index)
        FSelection[static_cast<std::size_t>(Index)] = true;
    } else if (Ctrl || !FExtendedSelect) {
      FSelection[static_cast<std::size_t>(aIndex)] = !FSelection[static_cast<std::size_t>(aIndex)];
      FAnchor = aIndex;
    } else {
      FSelection.assign(FSelection.size(), false);
      FSelection[static_cast<std::size_t>(aIndex)] = true;
      FAnchor = aIndex;
    }
    FItemIndex = aIndex;
    if (aIndex < FTopIndex)
      SetTopIndex(aIndex);
    else if (aIndex >= FTopIndex + VisibleRows())
      SetTopIndex(aIndex - VisibleRows() + 1);
    Invalidate();
  }
  // A multi-select list reports each choice, since the flags can change while the current row
  // stays. A single-select list reports only a move.
  if (OnChange && (FMultiSelect || FItemIndex != Before)) OnChange(this);
}

void TListBox::KeyPress(QChar& aKey) {
  // The key is passed by reference, so it is looked at after the base class has had it; a null key
  // ends the search here.
  TWinControl::KeyPress(aKey);
  if (!FAutoComplete || aKey.isNull() || !aKey.isPrint() || Count() == 0) return;
  // Characters typed within this pause build one search text.
  constexpr qint64 kTypingPauseMs = 500;
  const qint64 Now = QDateTime::currentMSecsSinceEpoch();
  if (Now - FTypedAtMs > kTypingPauseMs) FTyped.clear();
  FTypedAtMs = Now;
  // "a" and "b" typed quickly search for "ab"; after a longer pause "b" starts a new search. Text
  // that matches nothing stays in the buffer until such a pause.
  FTyped += aKey;
  int Found = -1;
  if (FStyle == lbVirtual || FStyle == lbVirtualOwnerDraw) {
    Found = OnDataFind ? OnDataFind(this, FTyped) : -1;
  } else {
    for (int Index = 0; Index < Count() && Found < 0; ++Index)
      if (FItems.at(Index).startsWith(FTyped, Qt::CaseInsensitive)) Found = Index;
  }
  // OnDataFind's answer is checked against the list's length before use. No shift state is passed
  // on, so Shift held for a capital letter doesn't extend a range.
  if (Found >= 0 && Found < Count()) SelectByUser(Found, TShiftState());
}

// The top row at which the last page is full: 10 rows with 4 visible give 6. A list that fits
// gives 0.
int TListBox::MaxTopIndex() const { return std::max(0, Count() - VisibleRows()); }

// Scrolling ends here, so the limits hold for the wheel, scroll messages and selection alike. An
// unchanged top row causes no repaint, and callers that changed something else invalidate
// themselves.
void TListBox::SetTopIndex(int aIndex) {
  const int Index = std::clamp(aIndex, 0, MaxTopIndex());
  if (Index == FTopIndex) return;
  FTopIndex = Index;
  Invalidate();
}

void TListBox::SetItemHeight(int aValue) {
  // Zero has to be kept out, because VisibleRows() and ItemAtPos() divide by the height.
  if (aValue <= 0 || aValue == FItemHeight) return;
  FItemHeight = aValue;
  Invalidate();
}

void TListBox::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TWinControl::ChangeScale(aM, aD, aIsDpiChange);
  // Equal values change nothing, and a zero divisor can't be scaled by. From 96 to 120, a row of
  // 16 pixels becomes 20.
  if (aM == aD || aD == 0) return;
  FFont.SetHeight(MulDiv(FFont.Height(), aM, aD));
  SetItemHeight(MulDiv(FItemHeight, aM, aD));
}

// Counts whole rows, so 100 pixels with rows of 16 give 6. It is at least 1, which keeps paging
// moving in a very low list.
int TListBox::VisibleRows() const { return std::max(1, ClientHeight() / FItemHeight); }

// Relative to the top row, so rows scrolled out above get a negative Top. With top row 3 and
// height 16, row 5 spans 32 to 48.
TRect TListBox::ItemRect(int aIndex) const {
  const int Top = (aIndex - FTopIndex) * FItemHeight;
  return TRect{0, Top, ClientWidth(), Top + FItemHeight};
}

int TListBox::ItemAtPos(const TPoint& aPos) const {
  if (aPos.Y < 0 || aPos.X < 0 || aPos.X >= ClientWidth()) return -1;
  const int Index = FTopIndex + aPos.Y / FItemHeight;
  return Index < Count() ? Index : -1;
}

// While a row is being drawn this is that row's canvas, so OnDrawItem handlers paint through it.
// Otherwise it is the measuring canvas, given the list's current font at each call.
TCanvas& TListBox::Canvas() {
  if (FItemCanvas) return *FItemCanvas;
  FMeasureCanvas->Font().Assign(FFont);
  return *FMeasureCanvas;
}

// Each draw request gets a new canvas, so colours set for one row don't carry over to the next.
// EndItemCanvas() has to follow, or Canvas() would keep handing out this one.
void TListBox::BeginItemCanvas(gfx::HDC aDC) {
  FItemCanvas = std::make_unique<TCanvas>(*aDC);
  FItemCanvas->Font().Assign(FFont);
  FItemCanvas->Brush().Color = Color();
  FItemCanvas->Brush().Style = bsSolid;
}

void TListBox::EndItemCanvas() { FItemCanvas.reset(); }

void TListBox::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_PAINT:
      // A paint message that carries a device context is drawn into it here; one without goes to
      // the base class.
      if (aMessage.WParam != 0) {
        PaintWindow(reinterpret_cast<gfx::HDC>(aMessage.WParam));
        aMessage.Result = 0;
        return;
      }
      break;
    case win::WM_SETREDRAW:
      FRedraw = aMessage.WParam != 0;
      Widget()->setUpdatesEnabled(FRedraw);
      // Changes made while redrawing was off were not shown, so turning it on repaints the list.
      if (FRedraw) Invalidate();
      return;
    case win::WM_VSCROLL:
      switch (static_cast<int>(win::LOWORD(aMessage.WParam))) {
        case win::SB_LINEUP: ScrollBy(-1); break;
        case win::SB_LINEDOWN: ScrollBy(1); break;
        case win::SB_PAGEUP: ScrollBy(-VisibleRows()); break;
        case win::SB_PAGEDOWN: ScrollBy(VisibleRows()); break;
        case win::SB_THUMBPOSITION:
        // The high word holds the wanted top row itself.
        case win::SB_THUMBTRACK: SetTopIndex(static_cast<int>(win::HIWORD(aMessage.WParam))); break;
        case win::SB_TOP: SetTopIndex(0); break;
        case win::SB_BOTTOM: SetTopIndex(MaxTopIndex()); break;
        default: break;
      }
      aMessage.Result = 0;
      return;
    case win::WM_MOUSEWHEEL: {
      // The high word is signed. A notch of 120 gives -120 * 3 / 120 = -3, three rows up. The
      // division drops fractions, so 40 is the smallest delta that moves a row.
      const auto Delta = static_cast<std::int16_t>(win::HIWORD(aMessage.WParam));
      ScrollBy(-Delta * kWheelRows / kWheelDelta);
      aMessage.Result = 0;
      return;
    }
    case win::CN_DRAWITEM:
      CNDrawItem(aMessage);
      return;
    default:
      break;
  }
  TWinControl::WndProc(aMessage);
}

void TListBox::ScrollBy(int aRows) { SetTopIndex(FTopIndex + aRows); }

void TListBox::PaintWindow(gfx::HDC aDC) {
  const bool HasFocus = Focused();
  // One more than the whole rows, for the row cut off at the lower edge.
  const int Rows = VisibleRows() + 1;
  int Bottom = 0;
  for (int Index = FTopIndex; Index < Count() && Index < FTopIndex + Rows; ++Index) {
    DRAWITEMSTRUCT Request;
    Request.CtlType = win::ODT_LISTBOX;
    Request.itemID = Index;
    Request.itemAction = win::ODA_DRAWENTIRE;
    if (Selected(Index)) Request.itemState |= odSelected;
    if (Index == FItemIndex && HasFocus) Request.itemState |= odFocused;
    if (!Enabled()) Request.itemState |= odDisabled;
    Request.hwndItem = Handle();
    Request.hDC = aDC;
    Request.rcItem = ItemRect(Index);
    // Drawing goes through a message to the list itself, so a WndProc override can take part
    // before CNDrawItem() draws.
    Perform(win::CN_DRAWITEM, 0, reinterpret_cast<win::LPARAM>(&Request));
    Bottom = Request.rcItem.Bottom;
  }
  // Fills what the rows leave uncovered; in an empty list Bottom is still 0 and the whole area is
  // filled.
  if (Bottom < ClientHeight())
    aDC->FillRect(TRect{0, Bottom, ClientWidth(), ClientHeight()}, gfx::CreateSolidBrush(ColorToRGB(Color())));
  if (Count() == 0 && HasFocus) {
    // An empty list with focus still shows where the focus is.
    DRAWITEMSTRUCT Request;
    Request.CtlType = win::ODT_LISTBOX;
    Request.itemAction = win::ODA_FOCUS;
    Request.itemState = odFocused;
    Request.hwndItem = Handle();
    Request.hDC = aDC;
    Request.rcItem = TRect{0, 0, ClientWidth(), FItemHeight};
    Perform(win::CN_DRAWITEM, 0, reinterpret_cast<win::LPARAM>(&Request));
  }
}

// Sets up the canvas and its colours before DrawItem(), so an OnDrawItem handler finds the
// highlight colours in place for a selected row. The focus rectangle comes after, or the row's
// background would cover it.
void TListBox::CNDrawItem(TMessage& aMessage) {
  auto* Request = reinterpret_cast<DRAWITEMSTRUCT*>(aMessage.LParam);
  aMessage.Result = 1;
  if (Request == nullptr || Request->hDC == nullptr) return;
  const TOwnerDrawState State = Request->itemState & 0xFFFF;
  BeginItemCanvas(Request->hDC);
  if (State & odSelected) {
    Canvas().Brush().Color = clHighlight;
    Canvas().Font().SetColor(clHighlightText);
  }
  // A negative itemID means no row: just the background is painted.
  if (Request->itemID >= 0)
    DrawItem(Request->itemID, Request->rcItem, State);
  else
    Canvas().FillRect(Request->rcItem);
  if (State & odFocused) gfx::DrawFocusRect(Canvas().Handle(), Request->rcItem);
  EndItemCanvas();
}

void TListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  // A handler replaces the default drawing altogether, the background included.
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  Canvas().FillRect(Rect);
  if (Index < Count()) {
    TRect TextRect{Rect.Left + 2, Rect.Top, Rect.Right, Rect.Bottom};
    // The clear brush keeps the text from painting a background of its own; the solid one is put
    // back for later fills on this canvas.
    Canvas().Brush().Style = bsClear;
    Canvas().Handle()->DrawTextW(ItemText(Index), TextRect,
                                 gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX | gfx::DT_END_ELLIPSIS);
    Canvas().Brush().Style = bsSolid;
  }
}

void TListBox::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft) {
    SetFocus();
    SelectByUser(ItemAtPos(TPoint{aX, aY}), aShift);
  }
  // The base class comes last, so the new selection is in place when it runs.
  TWinControl::MouseDown(aButton, aShift, aX, aY);
}

void TListBox::KeyDown(int& aKey, TShiftState aShift) {
  // The base class goes first and gets the key by reference, so a change it makes to the key is
  // what the switch sees.
  TWinControl::KeyDown(aKey, aShift);
  if (Count() == 0) return;
  int Index = FItemIndex;
  switch (aKey) {
    case win::VK_UP: Index = std::max(0, Index - 1); break;
    case win::VK_DOWN: Index = std::min(Count() - 1, Index + 1); break;
    case win::VK_PRIOR: Index = std::max(0, Index - VisibleRows()); break;
    // With no current row, Index is -1 and is raised to 0 first, so 5 visible rows lead to row 5.
    // Down from -1 gives row 0.
    case win::VK_NEXT: Index = std::min(Count() - 1, std::max(Index, 0) + VisibleRows()); break;
    case win::VK_HOME: Index = 0; break;
    case win::VK_END: Index = Count() - 1; break;
    default: return;
  }
  // At either end the row doesn't change, and a multiple selection is left as it is.
  if (Index != FItemIndex) SelectByUser(Index, aShift);
}

bool TListBox::DoMouseWheel(TShiftState aShift, int aWheelDelta, const TPoint& aMousePos) {
  if (TWinControl::DoMouseWheel(aShift, aWheelDelta, aMousePos)) return true;
  // The delta goes through 16 bits without a sign, so that a negative one doesn't spill over when
  // shifted: -120 becomes 0xFF88. WndProc() turns it back into a signed value.
  const auto Delta = static_cast<std::uint16_t>(static_cast<std::int16_t>(aWheelDelta));
  Perform(win::WM_MOUSEWHEEL, static_cast<win::WPARAM>(Delta) << 16,
          static_cast<win::LPARAM>((aMousePos.Y & 0xFFFF) << 16 | (aMousePos.X & 0xFFFF)));
  return true;
}

// --- TTreeNode

TTreeNode::TTreeNode(TTreeView& aTree, TTreeNode* aParent, const QString& aText)
    : FTree(aTree), FParent(aParent), FText(aText), FId(aTree.FNextId++) {}

TTreeNode::~TTreeNode() = default;

// Closing a node shortens the list of rows, so the top row is clamped before the repaint.
void TTreeNode::SetExpanded(bool aValue) {
  if (aValue == FExpanded) return;
  FExpanded = aValue;
  FTree.ClampTopRow();
  FTree.Invalidate();
}

TTreeNode* TTreeNode::Item(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) return nullptr;
  return FChildren[static_cast<std::size_t>(aIndex)].get();
}

// Counts the parents, so a root has level 0.
int TTreeNode::Level() const {
  int Result = 0;
  for (const TTreeNode* Node = FParent; Node; Node = Node->FParent) ++Result;
  return Result;
}

// --- TTreeNodes

TTreeNode* TTreeNodes::AddChild(TTreeNode* aParent, const QString& aText) {
  // Without a parent the node becomes a root. The reference matters, since the node is added to
  // the list itself.
  auto& List = aParent ? aParent->FChildren : FRoots;
  List.push_back(std::make_unique<TTreeNode>(FTree, aParent, aText));
  FTree.Invalidate();
  // Nodes are held by unique_ptr, so the pointer stays valid while the list grows, until the node
  // or one above it is deleted.
  return List.back().get();
}

namespace {

// Visits the node first and then everything below it.
void MarkDeleting(TTreeNode& aNode, const std::function<void(TTreeNode*)>& aEach) {
  aEach(&aNode);
  for (int I = 0; I < aNode.Count(); ++I) MarkDeleting(*aNode.Item(I), aEach);
}

int CountNodes(const TTreeNode& aNode) {
  int Result = 1;
  for (int I = 0; I < aNode.Count(); ++I) Result += CountNodes(*aNode.Item(I));
  return Result;
}

TTreeNode* FindNode(TTreeNode& aNode, win::HTREEITEM aItem) {
  if (aNode.ItemId() == aItem) return &aNode;
  for (int I = 0; I < aNode.Count(); ++I)
    if (TTreeNode* Found = FindNode(*aNode.Item(I), aItem)) return Found;
  return nullptr;
}

}  // namespace

// The whole subtree is announced while it is still intact, then erased; destroying the node takes
// its children with it. Erasing first would leave the selection and the label edit pointing at
// freed nodes. A null node is ignored.
void TTreeNodes::Delete(TTreeNode* aNode) {
  if (aNode == nullptr) return;
  MarkDeleting(*aNode, [this](TTreeNode* aEach) { FTree.NodeDeleting(aEach); });
  auto& List = aNode->FParent ? aNode->FParent->FChildren : FRoots;
  const auto It = std::find_if(List.begin(), List.end(), [aNode](const auto& P) { return P.get() == aNode; });
  if (It != List.end()) List.erase(It);
  FTree.ClampTopRow();
  FTree.Invalidate();
}

// Announces every node first, as Delete() does, so OnDeletion handlers can still reach the others.
void TTreeNodes::Clear() {
  for (const auto& Root : FRoots) MarkDeleting(*Root, [this](TTreeNode* aEach) { FTree.NodeDeleting(aEach); });
  FRoots.clear();
  FTree.FTopRow = 0;
  FTree.Invalidate();
}

// Counts nodes at all levels, closed branches included, by walking the tree.
int TTreeNodes::Count() const {
  int Result = 0;
  for (const auto& Root : FRoots) Result += CountNodes(*Root);
  return Result;
}

TTreeNode* TTreeNodes::GetFirstNode() const { return FRoots.empty() ? nullptr : FRoots.front().get(); }

TTreeNode* TTreeNodes::Root(int aIndex) const {
  if (aIndex < 0 || aIndex >= RootCount()) return nullptr;
  return FRoots[static_cast<std::size_t>(aIndex)].get();
}

// Searches the tree depth first for the id. A handle that no node has gives null.
TTreeNode* TTreeNodes::NodeFromHandle(win::HTREEITEM aItem) const {
  for (const auto& Root : FRoots)
    if (TTreeNode* Found = FindNode(*Root, aItem)) return Found;
  return nullptr;
}

// --- TTreeView

TTreeView::TTreeView(TComponent* AOwner) : TWinControl(AOwner), FNodes(*this) {
  SetColor(clWindow);
  SetTabStop(true);
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
}

// Clears the roots directly and not through Clear(), so OnDeletion is not called when the tree
// goes away.
TTreeView::~TTreeView() {
  // Nodes go while the tree can still answer their questions.
  FSelected = nullptr;
  FNodes.FRoots.clear();
}

void TTreeView::AfterConstruction() {
  TWinControl::AfterConstruction();
  CreateWnd();
}

// Measures on a one-pixel image, since only the font matters. A text height of 15 gives 19, and
// images 16 high need 18, so the row gets 19.
int TTreeView::DefaultItemHeight() {
  QImage Surface(1, 1, QImage::Format_RGB32);
  gfx::TDeviceContext DC(Surface);
  DC.SelectObject(FFont.Handle());
  // The text and a pixel of air above and below, and room for 16-pixel images.
  return std::max(TextHeightIn(&DC) + 4, FImages ? FImages->Height() + 2 : 0);
}

// SetImages() doesn't change the row height by itself; it is worked out here or on a
// TVM_SETITEMHEIGHT of -1.
void TTreeView::CreateWnd() { FWindowItemHeight = DefaultItemHeight(); }

// Drops a row height set by message and scrolls to the top. Nodes and selection stay.
void TTreeView::RecreateWnd() {
  FWindowItemHeight = 0;
  FTopRow = 0;
  CreateWnd();
  Invalidate();
}

void TTreeView::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TWinControl::ChangeScale(aM, aD, aIsDpiChange);
  if (aM == aD || aD == 0) return;
  FFont.SetHeight(MulDiv(FFont.Height(), aM, aD));
  FIndent = MulDiv(FIndent, aM, aD);
}

// Calls OnChange for changes made by code as well as by the user, and also for null. Choosing the
// selected node again does nothing.
void TTreeView::SetSelected(TTreeNode* aNode) {
  if (aNode == FSelected) return;
  FSelected = aNode;
  if (aNode) {
    // The parents are opened first; otherwise the node would be missing from VisibleNodes() and
    // have no row to scroll to.
    for (TTreeNode* P = aNode->Parent(); P; P = P->Parent()) P->SetExpanded(true);
    const std::vector<TTreeNode*> Rows = VisibleNodes();
    const int Row = static_cast<int>(std::find(Rows.begin(), Rows.end(), aNode) - Rows.begin());
    const int Fit = std::max(1, ClientHeight() / std::max(FWindowItemHeight, 1));
    if (Row < FTopRow) FTopRow = Row;
    // With room for 5 rows and the node in row 7, the top row becomes 7 - 5 + 1 = 3.
    if (Row >= FTopRow + Fit) FTopRow = Row - Fit + 1;
  }
  Invalidate();
  if (OnChange) OnChange(this);
}

void TTreeView::SetImages(TImageList* aImages) {
  FImages = aImages;
  Invalidate();
}

// Called while the node still exists. The deleting mark is set first, so that EndEdit() doesn't
// rename the node and EditNode() refuses it if a handler asks. The selection is cleared without
// OnChange.
void TTreeView::NodeDeleting(TTreeNode* aNode) {
  aNode->FDeleting = true;
  if (FSelected == aNode) FSelected = nullptr;
  if (FEditNode == aNode) EndEdit(true);
  if (OnDeletion) OnDeletion(this, aNode);
}

// Lists the nodes in display order, a parent before its children, and skips what lies under a
// closed node. It is built anew at each call, so the result holds only until nodes are opened,
// closed or deleted.
std::vector<TTreeNode*> TTreeView::VisibleNodes() const {
  std::vector<TTreeNode*> Result;
  const std::function<void(TTreeNode&)> Walk = [&](TTreeNode& aNode) {
    Result.push_back(&aNode);
    if (aNode.Expanded())
      for (int I = 0; I < aNode.Count(); ++I) Walk(*aNode.Item(I));
  };
  for (int I = 0; I < FNodes.RootCount(); ++I) Walk(*FNodes.Root(I));
  return Result;
}

// Must run after anything that shortens the list or changes the row height. With 10 rows and room
// for 4, a top row of 8 becomes 6. The lower bound on the height avoids dividing by zero before
// CreateWnd() has set it.
void TTreeView::ClampTopRow() {
  const int Rows = static_cast<int>(VisibleNodes().size());
  const int Fit = std::max(1, ClientHeight() / std::max(FWindowItemHeight, 1));
  FTopRow = std::clamp(FTopRow, 0, std::max(0, Rows - Fit));
}

TRect TTreeView::RowRect(int aRow) const {
  const int Top = (aRow - FTopRow) * FWindowItemHeight;
  return TRect{0, Top, ClientWidth(), Top + FWindowItemHeight};
}

// Has to agree with the steps in PaintRow(), or the label edit and the item rectangle would miss
// the text. Level 1 with an indent of 20 and images 16 wide gives 40 + 18 = 58.
int TTreeView::TextLeft(const TTreeNode& aNode) const {
  int Left = (aNode.Level() + 1) * FIndent;
  if (FImages) Left += FImages->Width() + 2;
  return Left;
}

void TTreeView::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_PAINT:
      if (aMessage.WParam == 0) break;
      PaintWindow(reinterpret_cast<gfx::HDC>(aMessage.WParam));
      aMessage.Result = 0;
      return;
    case win::TVM_GETITEMHEIGHT:
      aMessage.Result = FWindowItemHeight;
      return;
    case win::TVM_SETITEMHEIGHT: {
      // The answer is the old height, so it is stored before the new one is set.
      aMessage.Result = FWindowItemHeight;
      const auto Height = static_cast<int>(static_cast<std::int16_t>(aMessage.WParam & 0xFFFF));
      // -1 asks for the default height; 0 and other negative values become 1.
      FWindowItemHeight = Height == -1 ? DefaultItemHeight() : std::max(Height, 1);
      ClampTopRow();
      Invalidate();
      return;
    }
    case win::TVM_GETITEMRECT: {
      auto* Rect = reinterpret_cast<TRect*>(aMessage.LParam);
      aMessage.Result = 0;
      if (Rect == nullptr) return;
      win::HTREEITEM Item = 0;
      // The caller passes the item's handle in the first bytes of the rectangle that takes the
      // answer, so it is copied out before being overwritten.
      std::memcpy(&Item, Rect, sizeof(Item));
      TTreeNode* Node = FNodes.NodeFromHandle(Item);
      const std::vector<TTreeNode*> Rows = VisibleNodes();
      const auto It = std::find(Rows.begin(), Rows.end(), Node);
      // An unknown item or one under a closed parent has no rectangle; the result stays 0.
      if (Node == nullptr || It == Rows.end()) return;
      TRect Result = RowRect(static_cast<int>(It - Rows.begin()));
      // A nonzero WParam asks for the text alone, not the whole row.
      if (aMessage.WParam != 0) {
        gfx::SIZE Size;
        QImage Surface(1, 1, QImage::Format_RGB32);
        gfx::TDeviceContext DC(Surface);
        DC.SelectObject(FFont.Handle());
        DC.GetTextExtentPoint32W(Node->Text(), Size);
        Result.Left = TextLeft(*Node);
        Result.Right = Result.Left + Size.cx + 4;
      }
      *Rect = Result;
      aMessage.Result = 1;
      return;
    }
    case win::CN_NOTIFY: {
      auto* Header = reinterpret_cast<win::NMHDR*>(aMessage.LParam);
      aMessage.Result = win::CDRF_DODEFAULT;
      if (Header == nullptr || Header->code != win::NM_CUSTOMDRAW) return;
      auto* Draw = reinterpret_cast<win::NMCUSTOMDRAW*>(aMessage.LParam);
      if (Draw->dwDrawStage == win::CDDS_PREPAINT) {
        // Asks for a notification per row only when there is a handler to receive it.
        aMessage.Result = OnCustomDrawItem ? win::CDRF_NOTIFYITEMDRAW : win::CDRF_DODEFAULT;
      } else if (Draw->dwDrawStage == win::CDDS_ITEMPREPAINT && OnCustomDrawItem) {
        bool DefaultDraw = true;
        OnCustomDrawItem(this, FNodes.NodeFromHandle(Draw->dwItemSpec), Draw->uItemState, DefaultDraw);
        // A handler that clears DefaultDraw has drawn the row itself, and PaintWindow() then skips
        // PaintRow().
        aMessage.Result = DefaultDraw ? win::CDRF_DODEFAULT : win::CDRF_SKIPDEFAULT;
      }
      return;
    }
    default:
      break;
  }
  TWinControl::WndProc(aMessage);
}

void TTreeView::PaintWindow(gfx::HDC aDC) {
  aDC->FillRect(ClientRect(), gfx::CreateSolidBrush(ColorToRGB(Color())));
  win::NMCUSTOMDRAW Draw;
  Draw.hdr = win::NMHDR{Handle(), 0, win::NM_CUSTOMDRAW};
  Draw.dwDrawStage = win::CDDS_PREPAINT;
  Draw.hdc = aDC;
  Draw.rc = ClientRect();
  // Asked once for the whole paint; without this answer no row is announced.
  const bool PerItem = Perform(win::CN_NOTIFY, 0, reinterpret_cast<win::LPARAM>(&Draw)) & win::CDRF_NOTIFYITEMDRAW;
  // These are plain pointers, so handlers called in the loop below must not delete nodes.
  const std::vector<TTreeNode*> Rows = VisibleNodes();
  for (int Row = FTopRow; Row < static_cast<int>(Rows.size()); ++Row) {
    const TRect Rect = RowRect(Row);
    if (Rect.Top >= ClientHeight()) break;
    TTreeNode& Node = *Rows[static_cast<std::size_t>(Row)];
    TOwnerDrawState State = 0;
    if (&Node == FSelected) State |= odSelected | (Focused() ? odFocused : 0);
    if (!Enabled()) State |= odDisabled;
    bool Default = true;
    if (PerItem) {
      Draw.dwDrawStage = win::CDDS_ITEMPREPAINT;
      Draw.rc = Rect;
      Draw.dwItemSpec = Node.ItemId();
      Draw.uItemState = State;
      Draw.lItemlParam = Node.Data();
      Default = Perform(win::CN_NOTIFY, 0, reinterpret_cast<win::LPARAM>(&Draw)) != win::CDRF_SKIPDEFAULT;
    }
    if (Default) PaintRow(aDC, Node, Rect, State);
  }
}

// Draws from left to right: expand button, image, text. The highlight and the focus rectangle
// cover the text only, not the whole row.
void TTreeView::PaintRow(gfx::HDC aDC, TTreeNode& aNode, const TRect& aRow, TOwnerDrawState aState) {
  const int Middle = (aRow.Top + aRow.Bottom) / 2;
  if (aNode.HasChildren()) {
    // The expand button: a 9-pixel box with a minus, and a plus when closed.
    const int X = aNode.Level() * FIndent + FIndent / 2 - 4;
    const TRect Box{X, Middle - 4, X + 9, Middle + 5};
    const gfx::HBRUSH Frame = gfx::CreateSolidBrush(ColorToRGB(clGray));
    aDC->FillRect(TRect{Box.Left, Box.Top, Box.Right, Box.Top + 1}, Frame);
    aDC->FillRect(TRect{Box.Left, Box.Bottom - 1, Box.Right, Box.Bottom}, Frame);
    aDC->FillRect(TRect{Box.Left, Box.Top, Box.Left + 1, Box.Bottom}, Frame);
    aDC->FillRect(TRect{Box.Right - 1, Box.Top, Box.Right, Box.Bottom}, Frame);
    const gfx::HBRUSH Sign = gfx::CreateSolidBrush(ColorToRGB(gfx::ReadableTextColor(clWindowText, Color())));
    aDC->FillRect(TRect{Box.Left + 2, Middle, Box.Right - 2, Middle + 1}, Sign);
    // The upright stroke turns the minus into a plus.
    if (!aNode.Expanded()) aDC->FillRect(TRect{X + 4, Box.Top + 2, X + 5, Box.Bottom - 2}, Sign);
  }
  int Left = aNode.Level() * FIndent + FIndent;
  if (FImages) {
    FImages->Draw(aDC, Left, Middle - FImages->Height() / 2, aNode.ImageIndex(), Enabled());
    Left += FImages->Width() + 2;
  }
  aDC->SelectObject(FFont.Handle());
  gfx::SIZE Size;
  aDC->GetTextExtentPoint32W(aNode.Text(), Size);
  // Four pixels wider than the text, but never past the right edge of the row.
  TRect TextRect{Left, aRow.Top, std::min(Left + Size.cx + 4, aRow.Right), aRow.Bottom};
  const bool Selected = (aState & odSelected) != 0;
  if (Selected) aDC->FillRect(TextRect, gfx::CreateSolidBrush(ColorToRGB(clHighlight)));
  // A tree of a fixed colour keeps the style's text readable on it.
  aDC->SetTextColor(ColorToRGB(!Enabled()  ? clGrayText
                               : Selected ? clHighlightText
                                          : gfx::ReadableTextColor(FFont.Color(), Color())));
  aDC->SetBkMode(gfx::TRANSPARENT);
  TRect Inner{TextRect.Left + 2, TextRect.Top, TextRect.Right, TextRect.Bottom};
  aDC->DrawTextW(aNode.Text(), Inner, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX);
  if (aState & odFocused) gfx::DrawFocusRect(aDC, TextRect);
}

void TTreeView::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft) {
    // Taking the focus can end an open label edit, whose handler may change the tree, so the rows
    // are listed afterwards.
    SetFocus();
    const std::vector<TTreeNode*> Rows = VisibleNodes();
    const int Row = FTopRow + aY / std::max(FWindowItemHeight, 1);
    if (aY >= 0 && Row < static_cast<int>(Rows.size())) {
      TTreeNode* Node = Rows[static_cast<std::size_t>(Row)];
      const int ButtonLeft = Node->Level() * FIndent;
      // The whole indent column of the node's level acts as the button, not just the drawn box. A
      // click there opens or closes the node without selecting it.
      if (Node->HasChildren() && aX >= ButtonLeft && aX < ButtonLeft + FIndent)
        Node->SetExpanded(!Node->Expanded());
      else
        SetSelected(Node);
    }
  }
  TWinControl::MouseDown(aButton, aShift, aX, aY);
}

// Any place along a row counts, the indent included. Points outside the client area or below the
// last row give null.
TTreeNode* TTreeView::GetNodeAt(int aX, int aY) const {
  if (aX < 0 || aY < 0 || aX >= ClientWidth() || aY >= ClientHeight()) return nullptr;
  const std::vector<TTreeNode*> Rows = VisibleNodes();
  const int Row = FTopRow + aY / std::max(FWindowItemHeight, 1);
  return Row < static_cast<int>(Rows.size()) ? Rows[static_cast<std::size_t>(Row)] : nullptr;
}

// Returns false when the tree is read-only, the node is being deleted, OnEditing refuses, or the
// node lies under a closed parent. OnEditing is asked first, so a refusal leaves an edit of
// another node open.
bool TTreeView::EditNode(TTreeNode* aNode) {
  if (FReadOnly || aNode == nullptr || aNode->Deleting()) return false;
  if (OnEditing) {
    bool Allow = true;
    OnEditing(this, aNode, Allow);
    if (!Allow) return false;
  }
  // The earlier edit is finished and its text kept. The rows are listed after this, since OnEdited
  // may change them.
  if (IsEditing()) EndEdit(false);
  const std::vector<TTreeNode*> Rows = VisibleNodes();
  const auto It = std::find(Rows.begin(), Rows.end(), aNode);
  if (It == Rows.end()) return false;
  // The edit is created once, owned by the tree, and hidden between uses.
  if (FEditor == nullptr) {
    FEditor = TComponent::CreateOwned<TEdit>(*this);
    FEditor->SetParent(this);
    FEditor->OnKeyDown = [this](TObject*, int& aKey, TShiftState) {
      if (aKey == win::VK_RETURN || aKey == win::VK_ESCAPE) {
        const bool Cancel = aKey == win::VK_ESCAPE;
        // Clears the key so that nothing after this handler acts on Enter or Escape; Cancel is
        // therefore worked out before.
        aKey = 0;
        EndEdit(Cancel);
      }
    };
    // Losing the focus keeps the text; only Escape and the deletion of the node discard it.
    FEditor->OnExit = [this](TObject*) { EndEdit(false); };
  }
  const TRect Row = RowRect(static_cast<int>(It - Rows.begin()));
  const int Left = TextLeft(*aNode);
  FEditNode = aNode;
  FEditor->SetBounds(Left, Row.Top, std::max(ClientWidth() - Left, 20), Row.Bottom - Row.Top);
  FEditor->SetText(aNode->Text());
  FEditor->SetVisible(true);
  FEditor->SetFocus();
  FEditor->SelectAll();
  return true;
}

// Does nothing when no edit is open, so it may be called twice for one edit.
void TTreeView::EndEdit(bool aCancel) {
  TTreeNode* Node = FEditNode;
  if (Node == nullptr) return;
  // Cleared first: hiding the edit moves the focus, which ends the edit again.
  FEditNode = nullptr;
  QString Text = FEditor->Text();
  FEditor->SetVisible(false);
  if (!aCancel && !Node->Deleting()) {
    if (OnEdited) OnEdited(this, Node, Text);
    // The node takes Text as it stands after OnEdited.
    Node->SetText(Text);
  }
  Invalidate();
}

void TTreeView::DblClick() {
  if (FSelected && FSelected->HasChildren()) FSelected->SetExpanded(!FSelected->Expanded());
  TWinControl::DblClick();
}

void TTreeView::KeyDown(int& aKey, TShiftState aShift) {
  TWinControl::KeyDown(aKey, aShift);
  const std::vector<TTreeNode*> Rows = VisibleNodes();
  if (Rows.empty()) return;
  // -1 without a selection, so Up and Down both go to row 0. When the selected node lies under a
  // closed parent, Row equals the number of rows, and both keys go to the last one.
  const int Row = FSelected ? static_cast<int>(std::find(Rows.begin(), Rows.end(), FSelected) - Rows.begin()) : -1;
  // F2, which the class library's key list does not name.
  constexpr int kEditKey = 0x71;
  switch (aKey) {
    case kEditKey: EditNode(FSelected); break;
    case win::VK_UP: SetSelected(Rows[static_cast<std::size_t>(std::max(Row - 1, 0))]); break;
    case win::VK_DOWN:
      SetSelected(Rows[static_cast<std::size_t>(std::min(Row + 1, static_cast<int>(Rows.size()) - 1))]);
      break;
    case win::VK_RIGHT:
      if (FSelected) FSelected->SetExpanded(true);
      break;
    case win::VK_LEFT:
      // The first press closes an open node, the next moves to its parent.
      if (FSelected && FSelected->Expanded())
        FSelected->SetExpanded(false);
      else if (FSelected && FSelected->Parent())
        SetSelected(FSelected->Parent());
      break;
    default: break;
  }
}

bool TTreeView::DoMouseWheel(TShiftState aShift, int aWheelDelta, const TPoint& aMousePos) {
  if (TWinControl::DoMouseWheel(aShift, aWheelDelta, aMousePos)) return true;
  // One notch up, a delta of 120, lowers the top row by 3. The result can leave the valid range,
  // so it is clamped before the repaint.
  FTopRow -= aWheelDelta * kWheelRows / kWheelDelta;
  ClampTopRow();
  Invalidate();
  return true;
}

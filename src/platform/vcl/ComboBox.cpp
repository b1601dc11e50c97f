/*
 * Runs a combo box that paints itself, with a popup list and, in the csDropDown style, an edit
 * placed inside it. Texts and their attached values sit in two lists of the same length, and
 * FItemIndex is the chosen row or -1. The box and the popup paint rows through the same PaintItem,
 * which lends its canvas to DrawItem and to an owner-draw handler. A choice by mouse or key goes
 * through ChooseByUser, which raises OnChange and then OnSelect, while SetItemIndex called from
 * code raises neither.
 */
#include "platform/vcl/ComboBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "platform/win/DialogService.h"
#include "platform/gfx/FrameControls.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/PaintHelpers.h"
#include "platform/vcl/StyleServices.h"

// The list that drops down under the box: a popup window drawing its rows
// through the box, closing on a choice, Escape or a click elsewhere.
class TComboPopup final : public QWidget {
 public:
  explicit TComboPopup(TCustomComboBox& aBox) : QWidget(nullptr, Qt::Popup), FBox(aBox) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }

  // Scrolls so that the chosen row is visible, at the bottom if it lies beyond the first page:
  // with 20 items, 8 rows and index 9 the top row becomes 2. The 2 extra pixels are the frame, and
  // an empty list still gets the height of one row.
  void Open() {
    const int Rows = std::min(FBox.ItemCount(), FBox.DropDownCount());
    FTop = std::clamp(FBox.ItemIndex() - Rows + 1, 0, std::max(FBox.ItemCount() - Rows, 0));
    FHot = FBox.ItemIndex();
    const TPoint Below = FBox.ClientToScreen(TPoint{0, FBox.Height()});
    setGeometry(Below.X, Below.Y, FBox.Width(), std::max(Rows, 1) * FBox.ItemHeight() + 2);
    show();
  }
  // The first row starts below the one-pixel frame. The test for y of at least 1 is needed because
  // (0 - 1) / height rounds to 0 and would count the frame as the first row.
  int RowAt(int aY) const {
    const int Row = FTop + (aY - 1) / FBox.ItemHeight();
    return aY >= 1 && Row < FBox.ItemCount() ? Row : -1;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The rows are painted by the drawing layer into an image, which then goes to the widget in
    // one piece.
    QImage Surface(size(), QImage::Format_RGB32);
    gfx::TDeviceContext DC(Surface);
    vclpaint::Fill(&DC, TRect{0, 0, width(), height()}, clWindow);
    const int Rows = (height() - 2) / FBox.ItemHeight();
    for (int Row = 0; Row < Rows && FTop + Row < FBox.ItemCount(); ++Row) {
      const int Index = FTop + Row;
      const TRect Rect{1, 1 + Row * FBox.ItemHeight(), width() - 1, 1 + (Row + 1) * FBox.ItemHeight()};
      // The highlight follows the mouse and not the chosen item. Open sets both to the same row.
      FBox.PaintItem(&DC, Index, Rect, Index == FHot ? odSelected | odFocused : 0);
    }
    vclpaint::Frame(&DC, TRect{0, 0, width(), height()}, clWindowText);
    QPainter(this).drawImage(0, 0, Surface);
  }
  void mouseMoveEvent(QMouseEvent* aEvent) override {
    const int Row = RowAt(aEvent->position().toPoint().y());
    if (Row >= 0 && Row != FHot) {
      FHot = Row;
      update();
    }
  }
  void mouseReleaseEvent(QMouseEvent* aEvent) override {
    // A release outside the list chooses nothing and leaves it open.
    if (!rect().contains(aEvent->position().toPoint())) return;
    const int Row = RowAt(aEvent->position().toPoint().y());
    if (Row < 0) return;
    // Hidden before the choice is made, so OnCloseUp runs before OnChange and OnSelect.
    hide();
    FBox.ChooseByUser(Row);
  }
  void wheelEvent(QWheelEvent* aEvent) override {
    const int Rows = (height() - 2) / FBox.ItemHeight();
    // A usual wheel notch reports 120, so it scrolls three rows. The limits keep the last page
    // full.
    FTop = std::clamp(FTop - aEvent->angleDelta().y() / 40, 0, std::max(FBox.ItemCount() - Rows, 0));
    update();
  }
  // Every way of closing ends in hiding the widget, so OnCloseUp is raised here and not by those
  // who close it.
  void hideEvent(QHideEvent*) override {
    if (FBox.OnCloseUp) FBox.OnCloseUp(&FBox);
  }

 private:
  TCustomComboBox& FBox;
  int FTop = 0;
  int FHot = -1;
};

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FMeasureDC(std::make_unique<gfx::TDeviceContext>(FMeasureSurface)),
      FMeasureCanvas(std::make_unique<TCanvas>(*FMeasureDC)) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetColor(clWindow);
  SetTabStop(true);
  // The 6 pixels are the margins of 3 above and below the item that PaintWindow and PlaceEdit use.
  SetBounds(0, 0, 145, FItemHeight + 6);
}

// Defined here because destroying the popup needs the full TComboPopup class.
TCustomComboBox::~TCustomComboBox() = default;

void TCustomComboBox::SetParent(TWinControl* aParent) {
  TWinControl::SetParent(aParent);
  // The window is made at the first real parent. The flag keeps a later change of parent from
  // making it again.
  if (aParent != nullptr && !FWindowCreated) CreateWnd();
}

void TCustomComboBox::CreateWnd() {
  FWindowCreated = true;
  Handle();
}

QString TCustomComboBox::ItemText(int aIndex) const {
  return aIndex >= 0 && aIndex < ItemCount() ? FItems.at(aIndex) : QString();
}

std::intptr_t TCustomComboBox::ItemObject(int aIndex) const {
  return aIndex >= 0 && aIndex < ItemCount() ? FObjects[static_cast<std::size_t>(aIndex)] : 0;
}

// Text and value must be added and removed together, since both are looked up by the same index.
// While an items update is open the repaint waits for EndItemsUpdate.
int TCustomComboBox::AddItem(const QString& aText, std::intptr_t aObject) {
  FItems.append(aText);
  FObjects.push_back(aObject);
  if (FItemsUpdate == 0) Invalidate();
  return ItemCount() - 1;
}

void TCustomComboBox::DeleteItem(int aIndex) {
  if (aIndex < 0 || aIndex >= ItemCount()) return;
  FItems.removeAt(aIndex);
  FObjects.erase(FObjects.begin() + aIndex);
  // Keeps the choice on the same item: with index 5 chosen, deleting row 2 makes it 4, and
  // deleting row 5 leaves nothing chosen. No change event is raised.
  if (FItemIndex == aIndex)
    FItemIndex = -1;
  else if (FItemIndex > aIndex)
    --FItemIndex;
  if (FItemsUpdate == 0) Invalidate();
}

void TCustomComboBox::ClearItems() {
  FItems.clear();
  FObjects.clear();
  FItemIndex = -1;
  if (FItemsUpdate == 0) Invalidate();
}

void TCustomComboBox::EndItemsUpdate() {
  // Updates can be nested, and the last one to end repaints once. A call without an open update
  // does nothing.
  if (FItemsUpdate > 0 && --FItemsUpdate == 0) Invalidate();
}

// An index out of range clears the choice. Clearing leaves the edit's text as it is, while a valid
// index puts the item's text there.
void TCustomComboBox::SetItemIndex(int aIndex) {
  if (aIndex < -1 || aIndex >= ItemCount()) aIndex = -1;
  if (aIndex == FItemIndex) return;
  FItemIndex = aIndex;
  if (FEdit && aIndex >= 0) SetEditText(ItemText(aIndex));
  Invalidate();
}

void TCustomComboBox::SetStyle(TComboBoxStyle aValue) {
  FStyle = aValue;
  // The edit is made at the first need and then kept, hidden in the other styles.
  if (FStyle == csDropDown) MakeEdit();
  if (FEdit) FEdit->SetVisible(FStyle == csDropDown);
  // As the system's box does: the focus of a box that is typed into is its
  // edit's, so that keys type and the caret shows.
  Widget()->setFocusProxy(FStyle == csDropDown && FEdit ? FEdit->Widget() : nullptr);
  Invalidate();
}

QString TCustomComboBox::Text() const {
  if (FStyle == csDropDown && FEdit) return FEdit->Text();
  return ItemText(FItemIndex);
}

void TCustomComboBox::SetText(const QString& aValue) {
  if (FStyle == csDropDown && FEdit) SetEditText(aValue);
}

void TCustomComboBox::SetEditText(const QString& aValue) {
  // Tells the edit's OnChange handler that this text comes from the box. Without it the handler
  // would take it for typing, reset FItemIndex to -1 and report a change.
  FSettingEditText = true;
  FEdit->SetText(aValue);
  // As the system's box has it: a text put in is selected, so typing replaces it.
  FEdit->SelectAll();
  FSettingEditText = false;
}

void TCustomComboBox::MakeEdit() {
  if (FEdit) return;
  FEdit = TComponent::CreateOwned<TEdit>(*this);
  FEdit->SetBorderStyle(bsNone);
  FEdit->SetFont(FFont);
  FEdit->SetParent(this);
  FEdit->OnChange = [this](TObject*) {
    if (FSettingEditText) return;
    // Typed text is no item of the list.
    FItemIndex = -1;
    Change();
  };
  PlaceEdit();
}

// Covers the area where PaintWindow would draw the item. With a client width of 145 and a button
// of 17 it starts at x 3 and is 122 wide, ending one pixel before the button.
void TCustomComboBox::PlaceEdit() {
  if (!FEdit) return;
  const TRect Area = ClientRect();
  FEdit->SetBounds(Area.Left + 3, Area.Top + 3, std::max(Area.Right - 2 - ButtonWidth() - 1 - (Area.Left + 3), 0),
                   std::max(Area.Bottom - 3 - (Area.Top + 3), 0));
}

void TCustomComboBox::Resize() {
  TWinControl::Resize();
  PlaceEdit();
}

void TCustomComboBox::SetItemHeight(int aValue) {
  if (aValue <= 0) return;
  FItemHeight = aValue;
  SetHeight(aValue + 6);
  Invalidate();
}

// While an item is being painted this is its canvas. Otherwise it is a measuring canvas, given the
// box's font at each call, so text can be measured at any time.
TCanvas& TCustomComboBox::Canvas() {
  if (FItemCanvas) return *FItemCanvas;
  FMeasureCanvas->Font().Assign(FFont);
  return *FMeasureCanvas;
}

bool TCustomComboBox::DroppedDown() const { return FPopup && FPopup->isVisible(); }

void TCustomComboBox::SetDroppedDown(bool aValue) {
  if (aValue == DroppedDown()) return;
  if (!aValue) {
    // The popup exists here, as DroppedDown is true only with one.
    FPopup->hide();
    return;
  }
  // Raised before the popup opens, so a handler can still fill the list: Open reads the item count
  // for its size.
  if (OnDropDown) OnDropDown(this);
  if (!FPopup) FPopup = std::make_unique<TComboPopup>(*this);
  FPopup->Open();
}

// Choosing the present item again raises nothing. FItemIndex is already set when the events run.
void TCustomComboBox::ChooseByUser(int aIndex) {
  if (aIndex < 0 || aIndex >= ItemCount() || aIndex == FItemIndex) return;
  SetItemIndex(aIndex);
  Change();
  if (OnSelect) OnSelect(this);
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

// Colours and font are set before DrawItem, so that an owner-draw handler finds them on Canvas().
// The canvas is dropped afterwards, as it draws on a device context that belongs to the caller.
void TCustomComboBox::PaintItem(gfx::HDC aDC, int aIndex, const TRect& aRect, TOwnerDrawState aState) {
  FItemCanvas = std::make_unique<TCanvas>(*aDC);
  FItemCanvas->Font().Assign(FFont);
  if (aState & odSelected) {
    FItemCanvas->Brush().Color = clHighlight;
    FItemCanvas->Font().SetColor(clHighlightText);
  } else {
    FItemCanvas->Brush().Color = Color();
  }
  FItemCanvas->Brush().Style = bsSolid;
  DrawItem(aIndex, aRect, aState);
  FItemCanvas.reset();
}

void TCustomComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  // The handler has the whole row to itself: not even the background is filled for it.
  if (FStyle == csOwnerDrawFixed && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  Canvas().FillRect(Rect);
  TRect TextRect{Rect.Left + 2, Rect.Top, Rect.Right, Rect.Bottom};
  vclpaint::Write(Canvas().Handle(), ItemText(Index), TextRect,
                  gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX | gfx::DT_END_ELLIPSIS, Canvas().Font(),
                  Canvas().Font().Color());
}

int TCustomComboBox::ButtonWidth() const {
  TSize ScrollBar;
  ScrollBar = win::ScrollBarSize();
  // Falls back to 17 if the system gives no width, and takes at most half of a narrow box.
  return std::min(ScrollBar.cx > 0 ? ScrollBar.cx : 17, Width() / 2);
}

void TCustomComboBox::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TCustomComboBox::PaintWindow(gfx::HDC aDC) {
  const TRect Area = ClientRect();
  const bool Themed = win::IsAppThemed() &&
                      StyleServices()->DrawElement(aDC, GetElementDetails(Enabled() ? TThemedComboBox::tcReadOnlyNormal
                                                                                    : TThemedComboBox::tcReadOnlyDisabled),
                                                   Area, nullptr);
  if (!Themed) {
    vclpaint::Fill(aDC, Area, Enabled() ? Color() : clBtnFace);
    vclpaint::Sunken(aDC, Area);
  }
  const int Button = ButtonWidth();
  const TRect ButtonRect{Area.Right - 2 - Button, Area.Top + 2, Area.Right - 2, Area.Bottom - 2};
  // A themed button is tried only on a themed frame, so that a classic frame gets a classic
  // button.
  const bool ThemedButton =
      Themed && StyleServices()->DrawElement(aDC, GetElementDetails(TThemedComboBox::tcDropDownButtonRightNormal),
                                             ButtonRect, nullptr);
  if (!ThemedButton)
    gfx::DrawFrameControl(aDC, ButtonRect, gfx::DFC_SCROLL,
                          gfx::DFCS_SCROLLCOMBOBOX | (Enabled() ? 0 : gfx::DFCS_INACTIVE));
  // The drop-down style's edit shows the text.
  if (FItemIndex < 0 || FStyle == csDropDown) return;
  const TRect ItemRect{Area.Left + 3, Area.Top + 3, ButtonRect.Left - 1, Area.Bottom - 3};
  // odComboBoxEdit lets an owner-draw handler tell the box's own field from a row of the list,
  // which is painted without it.
  const TOwnerDrawState State = odComboBoxEdit | (Focused() ? odSelected | odFocused : 0);
  PaintItem(aDC, FItemIndex, ItemRect, State);
}

void TCustomComboBox::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft) {
    SetFocus();
    SetDroppedDown(!DroppedDown());
  }
  TWinControl::MouseDown(aButton, aShift, aX, aY);
}

void TCustomComboBox::KeyDown(int& aKey, TShiftState aShift) {
  TWinControl::KeyDown(aKey, aShift);
  // VK_F1 + 3 is F4, as the function keys have consecutive codes. Alt+Down must be tested before
  // the switch, where Down alone moves the choice.
  if (aKey == win::VK_F1 + 3 || (aKey == win::VK_DOWN && aShift.testFlag(ssAlt))) {
    SetDroppedDown(!DroppedDown());
    return;
  }
  if (ItemCount() == 0) return;
  // With nothing chosen this is -1, and both Up and Down then lead to row 0. At either end the
  // index stays the same and ChooseByUser ignores it.
  int Index = FItemIndex;
  switch (aKey) {
    case win::VK_UP:
    case win::VK_LEFT: Index = std::max(0, Index - 1); break;
    case win::VK_DOWN:
    case win::VK_RIGHT: Index = std::min(ItemCount() - 1, Index + 1); break;
    case win::VK_HOME: Index = 0; break;
    case win::VK_END: Index = ItemCount() - 1; break;
    default: return;
  }
  ChooseByUser(Index);
}

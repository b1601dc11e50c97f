/*
 * Common behaviour of windowed controls: handles, messages, parenting, bounds, focus and painting.
 * Input enters at DeliverInput, passes the application's filter and, for dialog keys, the form,
 * then runs through Perform and WndProc to DefaultInputMessage, which calls the virtual method
 * that raises the event. A parent holds its children in two lists of plain pointers, FControls and
 * the tab order FTabList, which must change together. A new size runs Resize and then Realign, and
 * FAligning keeps alignment from re-entering itself. Handlers may free controls, so input
 * delivery, broadcasts and dialog keys check LiveControls before they go on.
 */
#include "platform/vcl/Controls.h"

#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ControlWidget.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Keyboard.h"
#include "platform/vcl/PaintGate.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"

namespace {

// Every live control, for handle look-ups and broadcasts (main thread only).
std::vector<TWinControl*>& LiveControls() {
  // Made on first use, so a control built during static initialisation finds it ready.
  static std::vector<TWinControl*> Controls;
  return Controls;
}

// The keys and buttons of a mouse message.
TShiftState MouseShiftState(win::WPARAM aKeys) {
  TShiftState Shift;
  if (aKeys & win::MK_SHIFT) Shift |= ssShift;
  if (aKeys & win::MK_CONTROL) Shift |= ssCtrl;
  // A mouse message has no flag for Alt, so it is read from the key state, which is negative while
  // the key is down.
  if (GetKeyState(win::VK_MENU) < 0) Shift |= ssAlt;
  if (aKeys & win::MK_LBUTTON) Shift |= ssLeft;
  if (aKeys & win::MK_RBUTTON) Shift |= ssRight;
  if (aKeys & win::MK_MBUTTON) Shift |= ssMiddle;
  return Shift;
}

bool IsKeyDown(win::UINT aMsg) { return aMsg == win::WM_KEYDOWN || aMsg == win::WM_SYSKEYDOWN; }

}  // namespace

int MulDiv(int aValue, int aNumerator, int aDenominator) {
  // Rounds halves away from zero: 5 * 3 / 2 gives (15 + 1) / 2 = 8, and -5 * 3 / 2 gives -8. The
  // product is formed in 64 bits, where two ints cannot overflow. A zero denominator yields -1.
  if (aDenominator == 0) return -1;
  const long long Product = static_cast<long long>(aValue) * aNumerator;
  const long long Half = std::llabs(static_cast<long long>(aDenominator)) / 2;
  const bool Negative = (Product < 0) != (aDenominator < 0);
  const long long Magnitude = (std::llabs(Product) + Half) / std::llabs(static_cast<long long>(aDenominator));
  return static_cast<int>(Negative ? -Magnitude : Magnitude);
}

int ScaleToScreen(int aValue) {
  const int Dpi = win::ScreenLogPixelsY();
  // Values are given for 96 dots per inch: at 144, 10 becomes 15. Without a usable resolution the
  // value stays as it is.
  return Dpi > 0 ? MulDiv(aValue, Dpi, 96) : aValue;
}

// The widget receives a reference to a control still under construction; its constructor only
// stores it. The message window is not made here but on the first call of Handle.
TWinControl::TWinControl(TComponent* AOwner) : TComponent(AOwner), FWidget(std::make_unique<TControlWidget>(*this)) {
  LiveControls().push_back(this);
}

// SetParent(nullptr) takes each child out of FControls by way of RemoveControl, which is what ends
// the loop below.
TWinControl::~TWinControl() {
  // Owned components go first, while this control and its widget still exist;
  // children owned elsewhere are let go, so Qt never frees their widgets.
  DestroyComponents();
  while (!FControls.empty()) FControls.back()->SetParent(nullptr);
  // The parent's lists hold plain pointers, so this control has to leave them before it is gone.
  if (FParent) FParent->RemoveControl(this);
  auto& Live = LiveControls();
  Live.erase(std::remove(Live.begin(), Live.end(), this), Live.end());
  // A drag that involves the control lets go of it.
  ForgetDragControl(this);
  // The handle is set to 0 before the window is destroyed, so HandleAllocated and FindControl no
  // longer report it while DestroyWindow runs.
  const win::HWND Window = FHandle.exchange(0);
  if (Window != 0) win::DestroyWindow(Window);
}

bool TWinControl::HandleAllocated() const { return FHandle.load() != 0; }

TDragEvents& TWinControl::DragEvents() {
  if (!FDragEvents) FDragEvents = std::make_unique<TDragEvents>();
  return *FDragEvents;
}

win::HWND TWinControl::Handle() const {
  win::HWND Window = FHandle.load();
  // The window is made on first demand and only on the main thread; another thread gets the handle
  // as it stands, which may be 0. The window procedure captures this control, so the window must
  // not outlive it, and the destructor sees to that.
  if (Window != 0 || !win::IsMainThread()) return Window;
  auto* Self = const_cast<TWinControl*>(this);
  Window = win::CreateMessageWindow([Self](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
    return Self->HandleWindowMessage(aMsg, aWParam, aLParam);
  });
  FHandle.store(Window);
  return Window;
}

win::LRESULT TWinControl::HandleWindowMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  TMessage Message{aMsg, aWParam, aLParam, 0};
  WndProc(Message);
  return Message.Result;
}

win::LRESULT TWinControl::Perform(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return HandleWindowMessage(aMsg, aWParam, aLParam);
}

TWinControl* TWinControl::FindControl(win::HWND aHandle) {
  // Controls whose window was never made hold 0, so a search for 0 would match the first of them.
  if (aHandle == 0) return nullptr;
  for (TWinControl* Control : LiveControls())
    if (Control->FHandle.load() == aHandle) return Control;
  return nullptr;
}

void TWinControl::BroadcastToAll(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // A handler may make or free controls: walk a copy, and skip the freed.
  const std::vector<TWinControl*> Snapshot = LiveControls();
  // Controls made by a handler during the broadcast are not in the copy and do not get the
  // message.
  for (TWinControl* Control : Snapshot) {
    const auto& Live = LiveControls();
    if (std::find(Live.begin(), Live.end(), Control) != Live.end()) Control->Perform(aMsg, aWParam, aLParam);
  }
}

TWinControl* TWinControl::ControlOfWidget(const QWidget* aWidget) {
  // An inner Qt widget has no control of its own; the nearest TControlWidget above it answers for
  // it.
  for (const QWidget* W = aWidget; W != nullptr; W = W->parentWidget())
    if (const auto* Host = dynamic_cast<const TControlWidget*>(W)) return &Host->Control();
  return nullptr;
}

namespace {

// The dialog code a control must answer to keep a dialog key from its form; 0 for
// keys that are no dialog keys.
win::LRESULT DialogKeyCode(int aKey) {
  switch (aKey) {
    case win::VK_TAB: return win::DLGC_WANTTAB;
    case win::VK_LEFT:
    case win::VK_UP:
    case win::VK_RIGHT:
    case win::VK_DOWN: return win::DLGC_WANTARROWS;
    case win::VK_RETURN:
    case win::VK_ESCAPE: return win::DLGC_WANTALLKEYS;
    default: return 0;
  }
}

}  // namespace

// The result tells whether the control still lives, not whether the input was handled. Callers
// that go on using the control depend on it.
bool TWinControl::DeliverInput(TWinControl& aControl, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam,
                               const QString& aChars) {
  const win::HWND Window = aControl.Handle();
  // Looks the handle up among the live controls and compares addresses only, so it may be asked
  // after the control was freed.
  const auto Alive = [&] { return FindControl(Window) == &aControl; };
  win::MSG Message{Window, aMsg, aWParam, aLParam, 0};
  // A message the filter keeps ends here: the form is not asked and no characters follow.
  if (ApplicationFilter(Message)) return Alive();
  if (IsKeyDown(Message.message)) {
    // Take Tab on a control that answers 0 to both questions: its form gets CM_DIALOGKEY, and if
    // the form takes it, the control sees neither the key message nor characters. If the form
    // declines, the key goes on to the control. Keys for which DialogKeyCode gives 0 skip all
    // this.
    const win::LRESULT Wanted = DialogKeyCode(static_cast<int>(Message.wParam));
    // A control that asks for the key itself keeps it from the form, whatever its
    // dialog code says.
    if (Wanted != 0 && aControl.Perform(win::CM_WANTSPECIALKEY, Message.wParam, Message.lParam) == 0 &&
        (aControl.Perform(win::WM_GETDLGCODE, 0, 0) & Wanted) == 0) {
      if (TCustomForm* Form = GetParentForm(&aControl)) {
        if (Form->Perform(win::CM_DIALOGKEY, Message.wParam, Message.lParam) != 0 || !Alive()) return Alive();
      }
    }
  }
  aControl.Perform(Message.message, Message.wParam, Message.lParam);
  // The key handler may have freed the control, so nothing of it is touched before this check.
  if (!Alive()) return false;
  if (!IsKeyDown(aMsg)) return true;
  const win::UINT CharMsg = aMsg == win::WM_SYSKEYDOWN ? win::WM_SYSCHAR : win::WM_CHAR;
  // With Ctrl (AltGr aside) a key types only control characters (Ctrl+A is
  // 1); Delete types nothing, whatever characters Qt gives them.
  const bool Ctrl = GetKeyState(win::VK_CONTROL) < 0 && (aLParam & win::KF_ALTDOWN) == 0;
  for (const QChar Char : aChars) {
    if (Char.unicode() == 0x7F && aWParam == static_cast<win::WPARAM>(win::VK_DELETE)) continue;
    if (Ctrl && Char.unicode() >= 0x20) continue;
    // One message goes out per 16-bit unit, so a character beyond that range arrives as two, one
    // for each surrogate. The filter sees each of them.
    win::MSG Typed{Window, CharMsg, Char.unicode(), aLParam, 0};
    if (!ApplicationFilter(Typed)) aControl.Perform(Typed.message, Typed.wParam, Typed.lParam);
    if (!Alive()) return false;
  }
  return true;
}

void TWinControl::SetParent(TWinControl* aParent) {
  // Guards against a control as its own parent; a repeated parent changes nothing, not even the
  // tab order.
  if (aParent == FParent || aParent == this) return;
  if (FParent) {
    TWinControl* Old = FParent;
    Old->RemoveControl(this);
    // The old parent closes the gap an aligned control leaves.
    if (FAlign != alNone) Old->Realign();
  }
  FParent = aParent;
  // Qt hides a widget when its parent changes. A control given a parent is shown again below
  // according to FVisible; one without a parent stays hidden.
  FWidget->setParent(aParent ? aParent->FWidget.get() : nullptr);
  // Size limits set while it was a window of its own would hold it against its
  // constraints and alignment; a child keeps them in ConstrainSize alone.
  if (aParent) {
    FWidget->setMinimumSize(0, 0);
    FWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  FWidget->setGeometry(FLeft, FTop, std::max(FWidth, 0), std::max(FHeight, 0));
  if (aParent) {
    aParent->FControls.push_back(this);
    aParent->FTabList.push_back(this);
    FWidget->setVisible(FVisible);
    // The anchors start from the new parent's size, as the distances in the old one mean nothing
    // here.
    UpdateAnchorRules();
    if (FAlign != alNone) aParent->Realign();
  }
}

void TWinControl::RemoveControl(TWinControl* aControl) {
  // Only the lists change. The control's own FParent still points here, and the caller has to
  // replace it.
  FControls.erase(std::remove(FControls.begin(), FControls.end(), aControl), FControls.end());
  FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), aControl), FTabList.end());
}

int TWinControl::TabOrder() const {
  if (FParent == nullptr) return -1;
  const auto& List = FParent->FTabList;
  // The order is the position in the parent's list, so it shifts when a sibling is moved or
  // removed.
  return static_cast<int>(std::find(List.begin(), List.end(), this) - List.begin());
}

void TWinControl::SetTabOrder(int aValue) {
  if (FParent == nullptr || aValue < 0) return;
  auto& List = FParent->FTabList;
  // Taken out first, so the value counts places among the siblings. From A, B, C, moving A to 1
  // gives B, A, C; moving it to 9 is cut to the end and gives B, C, A.
  List.erase(std::remove(List.begin(), List.end(), this), List.end());
  const auto At = std::min<std::size_t>(static_cast<std::size_t>(aValue), List.size());
  List.insert(List.begin() + static_cast<std::ptrdiff_t>(At), this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& aList) const {
  // Depth first: a control comes before its own children, and these before its next sibling.
  for (TWinControl* Child : FTabList) {
    aList.push_back(Child);
    Child->GetTabOrderList(aList);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* aCurrent, bool aGoForward) const {
  std::vector<TWinControl*> List;
  GetTabOrderList(List);
  const int Count = static_cast<int>(List.size());
  if (Count == 0) return nullptr;
  int Index = static_cast<int>(std::find(List.begin(), List.end(), aCurrent) - List.begin());
  // For a control not in the list the start is set so that the first step wraps round: with 4
  // entries, forward begins at (3 + 1) % 4 = 0 and backward at (0 + 3) % 4 = 3.
  if (Index == Count) Index = aGoForward ? Count - 1 : 0;
  for (int Step = 0; Step < Count; ++Step) {
    Index = aGoForward ? (Index + 1) % Count : (Index + Count - 1) % Count;
    TWinControl* Candidate = List[static_cast<std::size_t>(Index)];
    // After one full round without another control that takes the focus the result is null;
    // aCurrent itself is not returned.
    if (Candidate != aCurrent && Candidate->TabStop() && Candidate->CanFocus()) return Candidate;
  }
  return nullptr;
}

TWinControl* TWinControl::Controls(int aIndex) const {
  if (aIndex < 0 || aIndex >= ControlCount()) return nullptr;
  return FControls[static_cast<std::size_t>(aIndex)];
}

void TWinControl::ConstrainSize(int& aWidth, int& aHeight) const {
  // A maximum of 0 means no limit. The minimum is applied last and wins where the two conflict:
  // minimum 100 with maximum 80 gives 100.
  if (FConstraints.MaxWidth > 0) aWidth = std::min(aWidth, FConstraints.MaxWidth);
  if (FConstraints.MaxHeight > 0) aHeight = std::min(aHeight, FConstraints.MaxHeight);
  aWidth = std::max(aWidth, FConstraints.MinWidth);
  aHeight = std::max(aHeight, FConstraints.MinHeight);
}

void TWinControl::SetBounds(int aLeft, int aTop, int aWidth, int aHeight) {
  ConstrainSize(aWidth, aHeight);
  if (aWidth < 0) aWidth = 0;
  if (aHeight < 0) aHeight = 0;
  // Bounds set from outside an alignment are what the anchors keep.
  const bool FromOutside = FParent == nullptr || !FParent->FAligning;
  if (aLeft == FLeft && aTop == FTop && aWidth == FWidth && aHeight == FHeight) {
    // Unchanged bounds still renew the anchors' base, because the parent may have another size by
    // now.
    if (FromOutside) UpdateAnchorRules();
    return;
  }
  const bool Sized = aWidth != FWidth || aHeight != FHeight;
  // The fields are set before the widget. The resize event that setGeometry may raise comes back
  // through WindowResized, finds the same size and stops, so Resize runs only once, below.
  FLeft = aLeft;
  FTop = aTop;
  FWidth = aWidth;
  FHeight = aHeight;
  // Comes before setGeometry, as a window still fixed to its old size would refuse the new one.
  ApplyWindowSizeLimits();
  FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
  if (FromOutside) UpdateAnchorRules();
  if (Sized) {
    Resize();
    Realign();
  }
  // An aligned control's place is the parent's to decide, so it aligns again, unless it is the
  // parent that is setting these bounds.
  if (FParent && FAlign != alNone && !FParent->FAligning) FParent->Realign();
}

void TWinControl::UpdateAnchorRules() {
  if (FParent == nullptr) return;
  // The bounds and the parent's client size are taken together; the one says nothing to the
  // anchors without the other.
  FAnchorBounds = BoundsRect();
  FAnchorParentWidth = FParent->ClientWidth();
  FAnchorParentHeight = FParent->ClientHeight();
}

void TWinControl::SetAnchors(TAnchors aAnchors) {
  FAnchors = aAnchors;
  UpdateAnchorRules();
}

void TWinControl::SetConstraints(const TSizeConstraints& aConstraints) {
  FConstraints = aConstraints;
  ApplyWindowSizeLimits();
  // Passing the present bounds through again applies the new limits at once.
  SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TWinControl::SetFixedWindowSize(bool aValue) {
  FFixedWindowSize = aValue;
  ApplyWindowSizeLimits();
}

void TWinControl::ApplyWindowSizeLimits() {
  // Children keep no limits in Qt; ConstrainSize alone holds them.
  if (!FWidget->isWindow()) return;
  const bool Maximised = FWidget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  if (FFixedWindowSize && !Maximised) {
    FWidget->setFixedSize(FWidth, FHeight);
    return;
  }
  // This also lifts an earlier setFixedSize, which works by setting minimum and maximum to one
  // size.
  FWidget->setMinimumSize(FConstraints.MinWidth, FConstraints.MinHeight);
  FWidget->setMaximumSize(FConstraints.MaxWidth > 0 ? FConstraints.MaxWidth : QWIDGETSIZE_MAX,
                          FConstraints.MaxHeight > 0 ? FConstraints.MaxHeight : QWIDGETSIZE_MAX);
}

void TWinControl::WindowResized(int aWidth, int aHeight) { WindowBoundsChanged(FLeft, FTop, aWidth, aHeight); }

void TWinControl::WindowMoved(int aLeft, int aTop) {
  // The move is only announced as WM_MOVE, with the position packed as two 16-bit words; FLeft and
  // FTop are not changed here.
  if (!FWidget->isWindow()) return;
  const auto Origin = static_cast<win::LPARAM>((static_cast<std::uint32_t>(aTop & 0xFFFF) << 16) |
                                               static_cast<std::uint32_t>(aLeft & 0xFFFF));
  Perform(win::WM_MOVE, 0, Origin);
}

void TWinControl::WindowBoundsChanged(int aLeft, int aTop, int aWidth, int aHeight) {
  FLeft = aLeft;
  FTop = aTop;
  // A size that is already stored needs no second Resize; this is where the echo of SetBounds
  // ends.
  if (aWidth == FWidth && aHeight == FHeight) return;
  FWidth = aWidth;
  FHeight = aHeight;
  Resize();
  Realign();
}

TPoint TWinControl::ClientToScreen(const TPoint& aPoint) const {
  const QPoint P = FWidget->mapToGlobal(QPoint(aPoint.X, aPoint.Y));
  return TPoint{P.x(), P.y()};
}

void TWinControl::SetAlign(TAlign aAlign) {
  if (aAlign == FAlign) return;
  FAlign = aAlign;
  if (FParent) FParent->Realign();
}

void TWinControl::SetMargins(const TMargins& aMargins) {
  FMargins = aMargins;
  if (FParent && FAlignWithMargins) FParent->Realign();
}

void TWinControl::SetAlignWithMargins(bool aValue) {
  if (aValue == FAlignWithMargins) return;
  FAlignWithMargins = aValue;
  if (FParent) FParent->Realign();
}

void TWinControl::SetPadding(const TPadding& aPadding) {
  FPadding = aPadding;
  Realign();
}

void TWinControl::EnableAlign() {
  // Only the call that brings the level to 0 aligns, and a surplus call leaves it at 0.
  if (FAlignLevel > 0 && --FAlignLevel == 0) Realign();
}

void TWinControl::Realign() {
  // A request made during an alignment is dropped, not kept for later.
  if (FAlignLevel > 0 || FAligning) return;
  FAligning = true;
  AlignControls();
  FAligning = false;
}

void TWinControl::SetVisible(bool aValue) {
  if (aValue == FVisible) return;
  FVisible = aValue;
  // A control without a parent is not shown from here, as its widget would open as a window of its
  // own. Hiding goes through in either case.
  if (FParent || !aValue) FWidget->setVisible(aValue);
  if (FParent && FAlign != alNone) FParent->Realign();
}

bool TWinControl::Showing() const { return FWidget->isVisible(); }

void TWinControl::SetEnabled(bool aValue) {
  if (aValue == FEnabled) return;
  FEnabled = aValue;
  FWidget->setEnabled(aValue);
  Invalidate();
}

void TWinControl::SetColor(TColor aColor) {
  if (aColor == FColor) return;
  FColor = aColor;
  Invalidate();
}

void TWinControl::SetTabStop(bool aValue) {
  FTabStop = aValue;
  // StrongFocus lets a click take the focus as well as Tab.
  FWidget->setFocusPolicy(aValue ? Qt::StrongFocus : Qt::NoFocus);
}

void TWinControl::SetHint(const QString& aValue) {
  FHint = aValue;
  FWidget->setToolTip(FShowHint ? FHint : QString());
}

void TWinControl::SetShowHint(bool aValue) {
  FShowHint = aValue;
  FWidget->setToolTip(FShowHint ? FHint : QString());
}

void TWinControl::CancelHint() { QToolTip::hideText(); }

// A hidden or disabled ancestor bars the focus too, as the question climbs to the topmost control.
bool TWinControl::CanFocus() const { return FVisible && FEnabled && (!FParent || FParent->CanFocus()); }

bool TWinControl::Focused() const { return FWidget->hasFocus(); }

void TWinControl::SetFocus() {
  if (CanFocus()) FWidget->setFocus(Qt::OtherFocusReason);
}

void TWinControl::Invalidate() {
  // Kept beside Qt's own dirty region so that Update can paint the invalid part at once instead of
  // waiting for the event loop.
  FInvalid = QRegion(0, 0, FWidth, FHeight);
  FWidget->update();
}

void TWinControl::InvalidateRect(const TRect& aWindowsRect) {
  const QRect Area(aWindowsRect.Left, aWindowsRect.Top, aWindowsRect.Right - aWindowsRect.Left,
                   aWindowsRect.Bottom - aWindowsRect.Top);
  if (Area.isEmpty()) return;
  FInvalid |= Area;
  FWidget->update(Area);
}

void TWinControl::Update() {
  if (!FWidget->isVisible()) return;
  // Clipped to the present size, as the control may have shrunk since. The region is not cleared
  // here: PaintFromWidget takes off what was painted, and only if the control took the paint.
  const QRegion Dirty = FInvalid & QRegion(0, 0, FWidth, FHeight);
  if (!Dirty.isEmpty()) PaintNow(*FWidget, Dirty);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  // Sizes are multiplied by aM / aD: from 96 to 144 a margin of 5 becomes 7.5, rounded to 8. Equal
  // values or a zero divisor change nothing.
  if (aM == aD || aD == 0) return;
  // The control's own alignment waits until its children have their new sizes too; EnableAlign at
  // the end catches up.
  DisableAlign();
  const auto Scale = [aM, aD](int aValue) { return MulDiv(aValue, aM, aD); };
  FMargins = TMargins{Scale(FMargins.Left), Scale(FMargins.Top), Scale(FMargins.Right), Scale(FMargins.Bottom)};
  FPadding = TPadding{Scale(FPadding.Left), Scale(FPadding.Top), Scale(FPadding.Right), Scale(FPadding.Bottom)};
  const auto ScaleLimit = [&Scale](int aValue) { return aValue > 0 ? Scale(aValue) : aValue; };
  // Scaled before the bounds, since SetBounds would otherwise hold the new size to the old limits.
  FConstraints = TSizeConstraints{ScaleLimit(FConstraints.MinWidth), ScaleLimit(FConstraints.MinHeight),
                                  ScaleLimit(FConstraints.MaxWidth), ScaleLimit(FConstraints.MaxHeight)};
  // The earlier value is put back afterwards, because the parent may itself be in the middle of an
  // alignment.
  const bool WasAligning = FParent && FParent->FAligning;
  if (FParent) FParent->FAligning = true;  // the parent aligns once its children are scaled
  SetBounds(Scale(FLeft), Scale(FTop), Scale(FWidth), Scale(FHeight));
  if (FParent) FParent->FAligning = WasAligning;
  // SetBounds left the anchors alone while the parent counted as aligning. When the scaling comes
  // from the parent, its own size is already the new one here.
  UpdateAnchorRules();
  const std::vector<TWinControl*> Children = FControls;
  for (TWinControl* Child : Children) Child->ChangeScale(aM, aD, aIsDpiChange);
  EnableAlign();
}

QWidget* TWinControl::Widget() const { return FWidget.get(); }

void TWinControl::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_PAINT: {
      PAINTSTRUCT Paint;
      // A context exists only while PaintFromWidget runs; a WM_PAINT sent at another time paints
      // nothing.
      if (gfx::HDC DC = BeginPaint(Paint)) {
        PaintWindow(DC);
        EndPaint(Paint);
      }
      aMessage.Result = 0;
      break;
    }
    case win::WM_ERASEBKGND: {
      auto* DC = reinterpret_cast<gfx::HDC>(aMessage.WParam);
      if (DC) DC->FillRect(ClientRect(), gfx::CreateSolidBrush(ColorToRGB(FColor)));
      aMessage.Result = 1;
      break;
    }
    case win::CM_STYLECHANGED:
      Invalidate();
      break;
    case win::CM_DIALOGKEY: {
      // Offered to the children in turn until one takes it; a handler may
      // free controls, so each is looked up again before it is asked.
      const std::vector<TWinControl*> Children = FControls;
      for (TWinControl* Child : Children) {
        const auto& Live = LiveControls();
        if (std::find(Live.begin(), Live.end(), Child) == Live.end()) continue;
        aMessage.Result = Child->Perform(win::CM_DIALOGKEY, aMessage.WParam, aMessage.LParam);
        // The first answer other than 0 ends the search and becomes this control's own. Since each
        // child passes the key on in the same way, the whole tree below is asked.
        if (aMessage.Result != 0) return;
      }
      break;
    }
    default:
      DefaultInputMessage(aMessage);
      break;
  }
}

bool TWinControl::DefaultInputMessage(TMessage& aMessage) {
  // The signed 16-bit casts bring back positions left of or above the control, such as 0xFFFB for
  // -5.
  const auto X = [&] { return static_cast<int>(static_cast<std::int16_t>(aMessage.LParam & 0xFFFF)); };
  const auto Y = [&] { return static_cast<int>(static_cast<std::int16_t>((aMessage.LParam >> 16) & 0xFFFF)); };
  const TShiftState Mouse = MouseShiftState(aMessage.WParam);
  switch (aMessage.Msg) {
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN: {
      // A handler that changes the key changes this copy; the characters DeliverInput sends
      // afterwards are not affected.
      int Key = static_cast<int>(aMessage.WParam);
      KeyDown(Key, KeyDataToShiftState(aMessage.LParam));
      return true;
    }
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP: {
      int Key = static_cast<int>(aMessage.WParam);
      KeyUp(Key, KeyDataToShiftState(aMessage.LParam));
      return true;
    }
    case win::WM_CHAR: {
      QChar Char(static_cast<char16_t>(aMessage.WParam));
      KeyPress(Char);
      return true;
    }
    case win::WM_LBUTTONDOWN:
      // Remembered until the release, which makes a click only if the press began here.
      FClicked = true;
      MouseDown(mbLeft, Mouse, X(), Y());
      return true;
    case win::WM_LBUTTONDBLCLK:
      // The second press of a double click: DblClick, then the press itself,
      // and no click when it is released.
      FClicked = false;
      DblClick();
      MouseDown(mbLeft, Mouse | ssDouble, X(), Y());
      return true;
    case win::WM_RBUTTONDOWN:
    case win::WM_RBUTTONDBLCLK:
    case win::WM_MBUTTONDOWN:
    case win::WM_MBUTTONDBLCLK: {
      const bool Double = aMessage.Msg == win::WM_RBUTTONDBLCLK || aMessage.Msg == win::WM_MBUTTONDBLCLK;
      const bool Right = aMessage.Msg == win::WM_RBUTTONDOWN || aMessage.Msg == win::WM_RBUTTONDBLCLK;
      MouseDown(Right ? mbRight : mbMiddle, Double ? Mouse | ssDouble : Mouse, X(), Y());
      return true;
    }
    case win::WM_LBUTTONUP: {
      // The mark, the handle and the position are taken before MouseUp, whose handler may free the
      // control. Click follows only if the control still lives and the button came up inside it.
      const bool Clicked = std::exchange(FClicked, false);
      const win::HWND Window = Handle();
      const int AtX = X();
      const int AtY = Y();
      MouseUp(mbLeft, Mouse, AtX, AtY);
      if (Clicked && FindControl(Window) == this && AtX >= 0 && AtY >= 0 && AtX < FWidth && AtY < FHeight) Click();
      return true;
    }
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONUP:
      MouseUp(aMessage.Msg == win::WM_RBUTTONUP ? mbRight : mbMiddle, Mouse, X(), Y());
      return true;
    case win::WM_MOUSEMOVE:
      MouseMove(Mouse, X(), Y());
      return true;
    case win::WM_MOUSEWHEEL: {
      const int Delta = static_cast<std::int16_t>((aMessage.WParam >> 16) & 0xFFFF);
      // The low word holds the keys, the high word the signed delta, and the position is on the
      // screen. A result of 1 tells the widget that the wheel was used.
      aMessage.Result = DoMouseWheel(MouseShiftState(aMessage.WParam & 0xFFFF), Delta, TPoint{X(), Y()}) ? 1 : 0;
      return true;
    }
    case win::CM_MOUSEENTER:
      MouseEnter();
      return true;
    case win::CM_MOUSELEAVE:
      MouseLeave();
      return true;
    case win::WM_SETFOCUS:
      DoEnter();
      return true;
    case win::WM_KILLFOCUS:
      DoExit();
      return true;
    default:
      return false;
  }
}

gfx::HDC TWinControl::BeginPaint(PAINTSTRUCT& aPaint) {
  // Taking the context is what counts as having painted. A control that skips this call leaves
  // FPaintValidated false, and its widget asks again after a pause.
  if (FPaintDC == nullptr) return nullptr;
  aPaint.hdc = FPaintDC;
  aPaint.rcPaint = FPaintRect;
  FPaintValidated = true;
  return FPaintDC;
}

void TWinControl::EndPaint(const PAINTSTRUCT&) {}

void TWinControl::PaintWindow(gfx::HDC aDC) { aDC->FillRect(ClientRect(), gfx::CreateSolidBrush(ColorToRGB(FColor))); }

bool TWinControl::PaintFromWidget(gfx::HDC aDC, const TRect& aRect, const QRegion& aRegion) {
  // The context is the caller's and lasts for this one paint, so the pointer is cleared again
  // before returning. Erasing comes first, so the background lies under what WM_PAINT draws. Only
  // a paint that was taken removes its region from FInvalid.
  FPaintDC = aDC;
  FPaintRect = aRect;
  FPaintValidated = false;
  Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(aDC), 0);
  Perform(win::WM_PAINT, 0, 0);
  FPaintDC = nullptr;
  if (FPaintValidated) FInvalid -= aRegion;
  return FPaintValidated;
}

// As with the event methods after it, a descendant overrides this to add its own work, and the
// call of the inherited method is what raises the event.
void TWinControl::Resize() {
  if (OnResize) OnResize(this);
}

void TWinControl::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (OnMouseDown) OnMouseDown(this, aButton, aShift, aX, aY);
}

void TWinControl::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (OnMouseUp) OnMouseUp(this, aButton, aShift, aX, aY);
}

void TWinControl::MouseMove(TShiftState aShift, int aX, int aY) {
  if (OnMouseMove) OnMouseMove(this, aShift, aX, aY);
}

bool TWinControl::DoMouseWheel(TShiftState aShift, int aWheelDelta, const TPoint& aMousePos) {
  // Without a handler the wheel counts as unused, which lets the widget leave it to its parent.
  bool Handled = false;
  if (OnMouseWheel) OnMouseWheel(this, aShift, aWheelDelta, aMousePos, Handled);
  return Handled;
}

void TWinControl::KeyDown(int& aKey, TShiftState aShift) {
  // The key goes by reference, so an overriding method sees after the inherited call what the
  // handler made of it.
  if (OnKeyDown) OnKeyDown(this, aKey, aShift);
}

void TWinControl::KeyUp(int& aKey, TShiftState aShift) {
  if (OnKeyUp) OnKeyUp(this, aKey, aShift);
}

void TWinControl::KeyPress(QChar& aKey) {
  if (OnKeyPress) OnKeyPress(this, aKey);
}

void TWinControl::Click() {
  if (OnClick) OnClick(this);
}

void TWinControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TWinControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TWinControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

TCustomForm* GetParentForm(const TWinControl* aControl) {
  // Climbs to the topmost control, so within nested forms the outermost is returned. The result is
  // null for a null control or when the top is no form.
  const TWinControl* Top = aControl;
  while (Top != nullptr && Top->Parent() != nullptr) Top = Top->Parent();
  return dynamic_cast<TCustomForm*>(const_cast<TWinControl*>(Top));
}

TShiftState KeyDataToShiftState(win::LPARAM aKeyData) {
  TShiftState Shift;
  // Of these keys the key data carries only Alt, so Shift and Ctrl come from the key state.
  if (GetKeyState(win::VK_SHIFT) < 0) Shift |= ssShift;
  if (GetKeyState(win::VK_CONTROL) < 0) Shift |= ssCtrl;
  if (aKeyData & win::KF_ALTDOWN) Shift |= ssAlt;
  return Shift;
}

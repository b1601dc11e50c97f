#include "platform/vcl/Forms.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/vcl/Application.h"
#include "platform/vcl/Keyboard.h"

namespace {

TModalRunner& Runner() {
  static TModalRunner Installed;
  return Installed;
}

// The forms whose modal loop runs now, innermost last; the main thread's only.
std::vector<TCustomForm*>& ModalForms() {
  static std::vector<TCustomForm*> Running;
  return Running;
}

}  // namespace

void SetModalRunner(TModalRunner aRunner) { Runner() = std::move(aRunner); }

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisible(false);
  ApplyFrame();
}

TCustomForm::~TCustomForm() {
  if (TApplication* App = Application(); App != nullptr && App->MainForm() == this) App->SetMainForm(nullptr);
  // Forms shown over this one keep their windows: Qt would free a child
  // window with its parent, and each form frees its own.
  const QObjectList Children = Widget()->children();
  for (QObject* Child : Children) {
    auto* Window = qobject_cast<QWidget*>(Child);
    if (Window == nullptr || !Window->isWindow()) continue;
    if (auto* Over = dynamic_cast<TCustomForm*>(ControlOfWidget(Window)); Over && Over->FPopupParent == this)
      Over->SetPopupParent(nullptr);
  }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle aValue) {
  FBorderStyle = aValue;
  ApplyFrame();
}

void TCustomForm::SetBorderIcons(TBorderIcons aValue) {
  FBorderIcons = aValue;
  ApplyFrame();
}

void TCustomForm::ApplyFrame() {
  Qt::WindowFlags Flags = Qt::Window;
  switch (FBorderStyle) {
    case bsNone: Flags |= Qt::FramelessWindowHint; break;
    case bsDialog: Flags = Qt::Dialog; break;
    case bsToolWindow:
    case bsSizeToolWin: Flags = Qt::Tool; break;
    default: break;
  }
  if (FBorderStyle != bsNone) {
    Flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (FBorderIcons & biSystemMenu) Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Dialogs and tool windows have no minimise or maximise buttons.
    const bool Sizes = FBorderStyle == bsSingle || FBorderStyle == bsSizeable;
    if (Sizes && (FBorderIcons & biMinimize)) Flags |= Qt::WindowMinimizeButtonHint;
    if (Sizes && (FBorderIcons & biMaximize)) Flags |= Qt::WindowMaximizeButtonHint;
    if (FBorderIcons & biHelp) Flags |= Qt::WindowContextHelpButtonHint;
  }
  if (FStayOnTop) Flags |= Qt::WindowStaysOnTopHint;
  const bool WasVisible = Widget()->isVisible();
  Widget()->setWindowFlags(Flags);
  SetFixedWindowSize(FixedFrame());
  if (WasVisible) Widget()->show();
}

bool TCustomForm::FixedFrame() const {
  return FBorderStyle == bsSingle || FBorderStyle == bsDialog || FBorderStyle == bsToolWindow;
}

TRect TCustomForm::NormalBounds() const { return FWindowState == wsNormal ? BoundsRect() : FNormalBounds; }

void TCustomForm::SetWindowState(TWindowState aValue) {
  if (aValue == FWindowState) return;
  if (FWindowState == wsNormal) FNormalBounds = BoundsRect();
  FWindowState = aValue;
  Qt::WindowStates States = Widget()->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (aValue == wsMinimized) States |= Qt::WindowMinimized;
  if (aValue == wsMaximized) States |= Qt::WindowMaximized;
  FApplyingState = true;
  Widget()->setWindowState(States);
  FApplyingState = false;
  if (aValue == wsNormal) {
    SetFixedWindowSize(FixedFrame());
    SetBounds(FNormalBounds.Left, FNormalBounds.Top, FNormalBounds.Right - FNormalBounds.Left,
              FNormalBounds.Bottom - FNormalBounds.Top);
  } else if (aValue == wsMaximized) {
    // The window manager grants the size later; the form takes the screen's
    // work area at once, as its handlers expect.
    if (const QScreen* Screen = Widget()->screen() ? Widget()->screen() : QGuiApplication::primaryScreen()) {
      const QRect Area = Screen->availableGeometry();
      SetFixedWindowSize(false);
      WindowBoundsChanged(Area.left(), Area.top(), Area.width(), Area.height());
    }
  }
  NotifySize();
}

void TCustomForm::WindowStateChanged() {
  if (FApplyingState) return;
  const Qt::WindowStates States = Widget()->windowState();
  const TWindowState Now = States & Qt::WindowMinimized                                ? wsMinimized
                           : States & (Qt::WindowMaximized | Qt::WindowFullScreen) ? wsMaximized
                                                                                      : wsNormal;
  if (Now == FWindowState) return;
  if (FWindowState == wsNormal) FNormalBounds = BoundsRect();
  FWindowState = Now;
  NotifySize();
}

void TCustomForm::NotifySize() {
  // As on Windows, the window hears of its new place (with the state-change
  // flag) before it hears of its new size.
  win::WINDOWPOS Place{Handle(), 0, Left(), Top(), Width(), Height(), win::SWP_STATECHANGED};
  Perform(win::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<win::LPARAM>(&Place));
  const win::WPARAM Kind = FWindowState == wsMinimized   ? win::SIZE_MINIMIZED
                           : FWindowState == wsMaximized ? win::SIZE_MAXIMIZED
                                                         : win::SIZE_RESTORED;
  const auto Size = static_cast<win::LPARAM>((static_cast<std::uint32_t>(Height() & 0xFFFF) << 16) |
                                             static_cast<std::uint32_t>(Width() & 0xFFFF));
  Perform(win::WM_SIZE, Kind, Size);
}

void TCustomForm::ApplyPosition() {
  FPositioned = true;
  QRect Around;
  const auto FormArea = [](const TCustomForm* aForm) {
    const TRect B = aForm->BoundsRect();
    return QRect(B.Left, B.Top, B.Right - B.Left, B.Bottom - B.Top);
  };
  const TCustomForm* MainForm = Application() ? Application()->MainForm() : nullptr;
  if (MainForm == this) MainForm = nullptr;
  switch (FPosition) {
    case poOwnerFormCenter:
      if (const auto* OwnerForm = dynamic_cast<const TCustomForm*>(Owner()); OwnerForm && OwnerForm->Visible()) {
        Around = FormArea(OwnerForm);
        break;
      }
      [[fallthrough]];
    case poMainFormCenter:
      if (MainForm != nullptr && MainForm->Visible()) {
        Around = FormArea(MainForm);
        break;
      }
      [[fallthrough]];
    case poScreenCenter:
    case poDesktopCenter:
      if (const QScreen* Screen = QGuiApplication::primaryScreen())
        Around = FPosition == poDesktopCenter ? Screen->virtualGeometry() : Screen->availableGeometry();
      break;
    default:
      return;
  }
  if (Around.isEmpty()) return;
  SetBounds(Around.left() + (Around.width() - Width()) / 2, Around.top() + (Around.height() - Height()) / 2,
            Width(), Height());
}

TWinControl* TCustomForm::ActiveControl() const {
  TWinControl* Control = ControlOfWidget(Widget()->focusWidget());
  return Control != nullptr && Control != this && GetParentForm(Control) == this ? Control : nullptr;
}

void TCustomForm::SelectNext(TWinControl* aCurrent, bool aGoForward) {
  if (TWinControl* Next = FindNextControl(aCurrent, aGoForward)) Next->SetFocus();
}

void TCustomForm::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::CM_DIALOGKEY && aMessage.WParam == static_cast<win::WPARAM>(win::VK_TAB) &&
      GetKeyState(win::VK_MENU) >= 0 && GetKeyState(win::VK_CONTROL) >= 0) {
    SelectNext(ActiveControl(), GetKeyState(win::VK_SHIFT) >= 0);
    aMessage.Result = 1;
    return;
  }
  if (aMessage.Msg == win::WM_CLOSE) {
    Close();
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TCustomForm::SetPopupParent(TCustomForm* aForm) {
  if (aForm == this) aForm = nullptr;
  FPopupParent = aForm;
  // A parent widget with the window flags kept makes Qt treat the form as a
  // transient window of that one.
  const Qt::WindowFlags Flags = Widget()->windowFlags();
  const bool WasVisible = Widget()->isVisible();
  Widget()->setParent(aForm ? aForm->Widget() : nullptr, Flags);
  if (WasVisible) Widget()->show();
}

void TCustomForm::SetCaption(const QString& aCaption) {
  FCaption = aCaption;
  Widget()->setWindowTitle(aCaption);
}

void TCustomForm::SetStayOnTop(bool aValue) {
  FStayOnTop = aValue;
  ApplyFrame();
}

void TCustomForm::Show() { SetVisible(true); }

void TCustomForm::SetVisible(bool aValue) {
  const bool WasVisible = Visible();
  if (aValue && !FPositioned) ApplyPosition();
  TWinControl::SetVisible(aValue);
  // A form is a window of its own: shown or hidden directly.
  Widget()->setVisible(aValue);
  if (aValue && !WasVisible && OnShow) OnShow(this);
}

bool TCustomForm::CloseQuery() {
  bool CanClose = true;
  if (OnCloseQuery) OnCloseQuery(this, CanClose);
  return CanClose;
}

void TCustomForm::Close() {
  if (FModal) {
    SetModalResult(FModalResult == mrNone ? mrCancel : FModalResult);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction Action = caHide;
  if (OnClose) OnClose(this, Action);
  if (Action == caNone) return;
  if (Action == caMinimize) {
    Widget()->showMinimized();
    return;
  }
  Hide();
  if (Action == caFree && Owner() != nullptr) {
    // Freed once the event that closed it is over: its handlers may still run.
    TComponent* FormOwner = Owner();
    QPointer<QWidget> Alive(Widget());
    QTimer::singleShot(0, [FormOwner, Self = this, Alive] {
      if (Alive) FormOwner->FreeComponent(Self);
    });
  }
}

bool ModalLoopRunning() {
  return !ModalForms().empty() || QApplication::activeModalWidget() != nullptr ||
         QApplication::activePopupWidget() != nullptr;
}

void CancelModalLoops() {
  // Innermost first; no close query is asked, the session is ending.
  for (auto Form = ModalForms().rbegin(); Form != ModalForms().rend(); ++Form) (*Form)->CancelModalLoop();
  for (QWidget* Window : QApplication::topLevelWidgets()) {
    if (!Window->isVisible()) continue;
    if (auto* Dialog = qobject_cast<QDialog*>(Window); Dialog != nullptr && Dialog->isModal())
      Dialog->reject();
    else if (auto* Menu = qobject_cast<QMenu*>(Window))
      Menu->close();
  }
}

void TCustomForm::CancelModalLoop() {
  if (FModalResult == mrNone) FModalResult = mrCancel;
  if (FQuitModal) FQuitModal();
}

void TCustomForm::SetModalResult(TModalResult aResult) {
  FModalResult = aResult;
  if (FModal && aResult != mrNone) EndModal();
}

void TCustomForm::EndModal() {
  if (!CloseQuery()) {
    FModalResult = mrNone;
    return;
  }
  TCloseAction Action = caHide;
  if (OnClose) OnClose(this, Action);
  if (Action == caNone) {
    FModalResult = mrNone;
    return;
  }
  Hide();
  if (FQuitModal) FQuitModal();
}

TModalResult TCustomForm::ShowModal() {
  if (FModal) return mrNone;
  FModalResult = mrNone;
  FModal = true;
  if (Runner()) {
    Show();
    Runner()(*this);
  } else {
    QEventLoop Loop;
    FQuitModal = [&Loop] { Loop.quit(); };
    Widget()->setWindowModality(Qt::ApplicationModal);
    Show();
    ModalForms().push_back(this);
    if (FModalResult == mrNone) Loop.exec();
    std::erase(ModalForms(), this);
    FQuitModal = nullptr;
    Widget()->setWindowModality(Qt::NonModal);
  }
  FModal = false;
  if (Visible()) Hide();
  return FModalResult;
}

namespace {

TCursor& ScreenCursorValue() {
  static TCursor Value = crDefault;
  return Value;
}

Qt::CursorShape ShapeOf(TCursor aCursor) {
  switch (aCursor) {
    case crHandPoint: return Qt::PointingHandCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crAppStart: return Qt::BusyCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crNoDrop: return Qt::ForbiddenCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

TCursor ScreenCursor() { return ScreenCursorValue(); }

void SetScreenCursor(TCursor aCursor) {
  TCursor& Current = ScreenCursorValue();
  if (aCursor == Current) return;
  // One override at most on Qt's stack: the previous one goes before the next.
  if (Current != crDefault) QApplication::restoreOverrideCursor();
  Current = aCursor;
  if (aCursor != crDefault) QApplication::setOverrideCursor(QCursor(ShapeOf(aCursor)));
}

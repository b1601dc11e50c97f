#include "platform/vcl/Forms.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

TModalRunner& Runner() {
  static TModalRunner Installed;
  return Installed;
}

}  // namespace

void SetModalRunner(TModalRunner aRunner) { Runner() = std::move(aRunner); }

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisible(false);
  Widget()->setWindowFlag(Qt::Window);
}

void TCustomForm::SetCaption(const QString& aCaption) {
  FCaption = aCaption;
  Widget()->setWindowTitle(aCaption);
}

void TCustomForm::SetStayOnTop(bool aValue) {
  FStayOnTop = aValue;
  const bool WasVisible = Widget()->isVisible();
  Widget()->setWindowFlag(Qt::WindowStaysOnTopHint, aValue);
  if (WasVisible) Widget()->show();
}

void TCustomForm::Show() { SetVisible(true); }

void TCustomForm::SetVisible(bool aValue) {
  const bool WasVisible = Visible();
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
    Runner()(*this);
  } else {
    QEventLoop Loop;
    FQuitModal = [&Loop] { Loop.quit(); };
    Widget()->setWindowModality(Qt::ApplicationModal);
    Show();
    if (FModalResult == mrNone) Loop.exec();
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

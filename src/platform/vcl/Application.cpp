#include "platform/vcl/Application.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "platform/vcl/Desktop.h"
#include "platform/vcl/MouseHook.h"
#include "platform/vcl/PaintGate.h"
#include "platform/vcl/QtClipboardService.h"
#include "platform/vcl/QtDialogService.h"
#include "platform/vcl/StyleServices.h"
#include "platform/win/QtMessagePump.h"

namespace {

// Runs before the application is made: Qt reads the switch once, and one
// logical pixel is one device pixel from then on.
int& WithoutHighDpiScaling(int& argc) {
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  return argc;
}

TApplication* gApplication = nullptr;

// Every event Qt delivers passes here: those it sends from inside its own window
// changes are marked, so that no paint flushes the screen from their handlers.
class TVclApplication final : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* aReceiver, QEvent* aEvent) override {
    if (aEvent == nullptr || !IsWindowChangeEvent(*aEvent)) return QApplication::notify(aReceiver, aEvent);
    const TWindowChangeScope Scope;
    return QApplication::notify(aReceiver, aEvent);
  }
};

}  // namespace

TApplication* Application() { return gApplication; }

bool ApplicationFilter(win::MSG& aMsg) {
  if (gApplication == nullptr || !gApplication->OnMessage) return false;
  bool Handled = false;
  gApplication->OnMessage(aMsg, Handled);
  return Handled;
}

TApplication::TApplication(int& argc, char** argv)
    : FApp(std::make_unique<TVclApplication>(WithoutHighDpiScaling(argc), argv)),
      FPump(std::make_unique<win::TQtMessagePump>()),
      FDialogs(std::make_shared<TQtDialogService>()),
      FClipboard(std::make_shared<TQtClipboardService>()) {
  StyleServices();
  SetDialogService(FDialogs);
  SetClipboardService(FClipboard);
  FMouseHookFilter = CreateMouseHookFilter();
  FApp->installEventFilter(FMouseHookFilter.get());
  gApplication = this;
  // Other threads ask which window is in front; the main thread notes it.
  QObject::connect(FApp.get(), &QGuiApplication::focusWindowChanged, FApp.get(),
                   [](QWindow*) { UpdateForegroundWindow(); });
}

TApplication::~TApplication() {
  if (gApplication == this) gApplication = nullptr;
  if (::DialogService() == FDialogs) SetDialogService(nullptr);
  if (::ClipboardService() == FClipboard) SetClipboardService(nullptr);
  FPump.reset();
}

int TApplication::Run() { return QApplication::exec(); }

void TApplication::FormStateChanged() {
  // Minimised while every shown window is; a hidden window (the main form) does
  // not count.
  bool Shown = false;
  bool AllMinimized = true;
  for (const QWidget* Window : QApplication::topLevelWidgets()) {
    if (!Window->isVisible()) continue;
    Shown = true;
    AllMinimized = AllMinimized && Window->windowState().testFlag(Qt::WindowMinimized);
  }
  const bool Now = Shown && AllMinimized;
  if (Now == FMinimized) return;
  FMinimized = Now;
  const std::function<void()>& Event = Now ? OnMinimize : OnRestore;
  if (Event) Event();
}

void TApplication::ActivateHint(const TPoint& aCursorPos) {
  const QPoint At(aCursorPos.X, aCursorPos.Y);
  for (QWidget* Widget = QApplication::widgetAt(At); Widget != nullptr; Widget = Widget->parentWidget()) {
    if (Widget->toolTip().isEmpty()) continue;
    QToolTip::showText(At, Widget->toolTip(), Widget);
    return;
  }
  QToolTip::hideText();
}

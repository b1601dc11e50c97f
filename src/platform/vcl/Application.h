#pragma once
// The application of the window layer: the Qt application with its own high-DPI
// scaling off (the program scales by the screen's pixels per inch itself), the
// Qt event loop driving the main thread's message queue, the Qt dialog service
// installed, the main form and the application-wide message filter. One per
// process, made on the main thread.
#include <functional>
#include <memory>

#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"

class QApplication;
class QObject;
class TCustomForm;
class TQtDialogService;
class TQtClipboardService;
namespace win {
class TQtMessagePump;
}

class TApplication {
 public:
  TApplication(int& argc, char** argv);
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  ~TApplication();

  TQtDialogService& DialogService() { return *FDialogs; }
  // Runs the Qt event loop until the application quits; its exit code.
  int Run();

  // The form the program counts as its main window; nullptr when none is set
  // (or it is gone).
  TCustomForm* MainForm() const { return FMainForm; }
  void SetMainForm(TCustomForm* aForm) { FMainForm = aForm; }

  // Sees every input message of the program's windows (keys and their
  // characters, mouse buttons, moves and the wheel) before the window does;
  // setting aHandled keeps the message from the window. The filter may change
  // the message it passes on.
  std::function<void(win::MSG& aMsg, bool& aHandled)> OnMessage;
  // The program's last shown window was minimised, and one of its windows came
  // back from there.
  std::function<void()> OnMinimize;
  std::function<void()> OnRestore;
  // A form's window changed its state: raises OnMinimize or OnRestore when the
  // program as a whole went to or came back from the minimised state.
  void FormStateChanged();
  bool Minimized() const { return FMinimized; }
  // Shows at once, at screen point aCursorPos, the hint of the control there
  // (the nearest of it and its parents that has one); takes a shown hint away
  // when none has.
  void ActivateHint(const TPoint& aCursorPos);

 private:
  std::unique_ptr<QApplication> FApp;
  std::unique_ptr<win::TQtMessagePump> FPump;
  std::shared_ptr<TQtDialogService> FDialogs;
  std::shared_ptr<TQtClipboardService> FClipboard;
  // Hands the wheel turns to the low-level mouse hooks (MouseHook.h).
  std::unique_ptr<QObject> FMouseHookFilter;
  TCustomForm* FMainForm = nullptr;
  bool FMinimized = false;
};

// The application made in this process; nullptr before it is made.
TApplication* Application();
// Runs the application's message filter; true when it took the message.
bool ApplicationFilter(win::MSG& aMsg);

#pragma once
// The application of the window layer: the Qt application with its own high-DPI
// scaling off (the program scales by the screen's pixels per inch itself), the
// Qt event loop driving the main thread's message queue, and the Qt dialog
// service installed. One per process, made on the main thread.
#include <memory>

class QApplication;
class TQtDialogService;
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

 private:
  std::unique_ptr<QApplication> FApp;
  std::unique_ptr<win::TQtMessagePump> FPump;
  std::shared_ptr<TQtDialogService> FDialogs;
};

#pragma once
// What both composers' worker threads share: the tab they answer, named by its
// panel while the thread runs and by the window it had when the thread was made
// (so an answer still finds the tab while its panel is being rebuilt), the
// service object they hand their tasks to, and the stop that waits for the loop.
//
// TPanelLink is the composer's narrow interface to its tab; it gives the tab's
// window with Handle().
#include <QString>
#include <atomic>

#include "foundation/uBaseThread.h"
#include "platform/win/Messages.h"
#include "platform/win/WinTypes.h"

class TArticle;
class TDownloadManager;

template <typename TPanelLink>
class TMsgEditorThreadBase : public TBaseThread {
 public:
  TDownloadManager* DownloadManager() const { return FDownloadManagerObj.load(); }
  void SetDownloadManager(TDownloadManager* aValue) { FDownloadManagerObj.store(aValue); }

 protected:
  // Created suspended, on the tab's thread: the tab's window is taken here.
  explicit TMsgEditorThreadBase(TPanelLink* aControl)
      : TBaseThread(true), FWinControl(aControl), FCompHandle(aControl != nullptr ? aControl->Handle() : 0) {}

  // Ends the loop and waits for it; the composer's destructor calls it before
  // the task it holds goes.
  void StopAndWait() {
    if (!Started() || Finished()) return;
    Terminate();
    static_cast<void>(win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0));
    WaitFor();
  }
  void BeforeTerminate() override { FWinControl.store(nullptr); }
  // The tab, none once the thread is stopping.
  TPanelLink* Panel() const { return Terminated() ? nullptr : FWinControl.load(); }
  bool PostToPanel(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
    if (Terminated()) return false;
    TPanelLink* Tab = FWinControl.load();
    win::HWND Window = Tab != nullptr ? Tab->Handle() : 0;
    if (Window == 0) Window = FCompHandle;
    return Window != 0 && win::PostMessage(Window, aMsg, aWParam, aLParam);
  }

 private:
  std::atomic<TPanelLink*> FWinControl;
  const win::HWND FCompHandle;
  std::atomic<TDownloadManager*> FDownloadManagerObj{nullptr};
};

// The message as an .eml file (plain RFC 5322 text, Bcc kept), written to a
// temporary file first, so that a failed write leaves an older file whole.
[[nodiscard]] bool WriteMessageFile(const TArticle& aMessage, const QString& aFileName);

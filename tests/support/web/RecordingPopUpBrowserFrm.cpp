/*
 * Carries out the popup's pending tasks as they arrive: PendingTaskOpenURI raises the test's own
 * bit, a TAB_PENDING_TASK message reaches WndProc, and HandlePendingTasks takes the gathered mask,
 * records it and acts on its bits. The timer helpers tell when the timer threads run and silence
 * them.
 */
#include "support/web/RecordingPopUpBrowserFrm.h"

#include "foundation/uEventThread.h"
#include "platform/win/Messages.h"

bool TRecordingPopUpBrowserFrm::TimersReady() const {
  for (const TEventThread* Timer : {InfoTimer(), MouseExitTimer(), ListBoxTimer()})
    if (Timer == nullptr || !Timer->ThreadReady()) return false;
  return true;
}

void TRecordingPopUpBrowserFrm::HoldTimers() {
  for (TEventThread* Timer : {InfoTimer(), MouseExitTimer(), ListBoxTimer()})
    if (Timer != nullptr) (void)Timer->StopTimer();
  // A tick already on its way would count twice.
  win::MSG Message;
  // Runs after the timers are stopped, or new ticks could follow; the filter leaves other messages
  // queued.
  while (win::PeekMessage(Message, Handle(), EVENT_THREAD_TICK_MSG, EVENT_THREAD_TICK_MSG, win::PM_REMOVE)) {
  }
}

void TRecordingPopUpBrowserFrm::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == TAB_PENDING_TASK) {
    HandlePendingTasks();
    return;
  }
  TPopUpBrowserFrm::WndProc(aMessage);
}

// As an engine window's handler: the refresh of every run, then the bits.
void TRecordingPopUpBrowserFrm::HandlePendingTasks() {
  // Leaves before the mask is taken, so nothing is recorded in HandledMasks.
  if (EndingSession()) return;
  UpdateStatus();
  (void)UpdateURILabel(CurrentURI());
  const TPendingTasks Tasks = TakePendingTasks();
  HandledMasks.push_back(Tasks.Mask);
  UpdateCursor();
  UpdateCaption();
  if ((Tasks.Mask & PENDINGTASK_LOCK) != 0) SetShowLock(Tasks.SecureLockIcon > 0);
  if ((Tasks.Mask & PENDINGTASK_INFOPANEL) != 0) ShowInfoPanel(Tasks.InfoTitle, Tasks.InfoMessage, Tasks.InfoColor);
  if ((Tasks.Mask & PENDINGTASK_TEST_NEWTAB) != 0) Calls << QStringLiteral("OpenInNewTab ") + PendingNewTabURI;
}

bool TRecordingPopUpBrowserFrm::LoadNewURI(const QString& aURI) {
  LoadedURIs << aURI;
  // An empty address is refused, yet still recorded.
  return !aURI.isEmpty();
}

void TRecordingPopUpBrowserFrm::PendingTaskOpenURI(const QString& aURI) {
  // The address is stored by the function handed over with the bit, for the handler to read.
  RaisePendingTask(PENDINGTASK_TEST_NEWTAB, [&] { PendingNewTabURI = aURI; });
}

void TRecordingPopUpBrowserFrm::SwitchToFullScreen(int aAction) {
  Calls << QStringLiteral("SwitchToFullScreen %1").arg(aAction);
  TPopUpBrowserFrm::SwitchToFullScreen(aAction);
}

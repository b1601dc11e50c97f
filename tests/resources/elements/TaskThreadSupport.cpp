/*
 * Gives tests a thread and a window that record the messages they receive, and waits that give up
 * after ten seconds. The sink fills its list on its own thread and so needs a lock; the window's
 * list fills while the waiting thread pumps messages.
 */
#include "TaskThreadSupport.h"

#include <chrono>
#include <thread>

#include "foundation/uGlobalVarInitialization.h"

TMessageSink::TMessageSink() {
  // Returns once the thread has its message queue, since a message posted earlier could be lost.
  Start();
  while (!FReady.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TMessageSink::~TMessageSink() {
  Terminate();
  // Execute leaves its loop when GetMessage returns zero, which WM_QUIT causes. The wait keeps the
  // members alive until then.
  win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
  WaitFor();
}

void TMessageSink::Execute() {
  win::MSG Msg;
  // Peeking makes the system create the thread's queue; FReady must follow it.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  FReady.store(true);
  while (win::GetMessage(Msg, 0, 0, 0)) {
    std::lock_guard Guard(FLock);
    FReceived.push_back({Msg.message, Msg.wParam, Msg.lParam});
  }
}

std::vector<TPostedMessage> TMessageSink::Received() {
  std::lock_guard Guard(FLock);
  return FReceived;
}

bool TMessageSink::AwaitCount(std::size_t aCount) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Received().size() < aCount) {
    if (std::chrono::steady_clock::now() > Deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TWindowRecorder::TWindowRecorder() {
  // The handler captures this, so the recorder must not move while the window exists.
  FHandle = win::CreateMessageWindow([this](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
    FReceived.push_back({aMsg, aWParam, aLParam});
    return win::LRESULT(0);
  });
}

TWindowRecorder::~TWindowRecorder() { win::DestroyWindow(FHandle); }

bool TWindowRecorder::AwaitCount(std::size_t aCount) {
  return win::RunUntil([&] { return FReceived.size() >= aCount; }, 10000);
}

bool AwaitProcessed(std::initializer_list<TResourceElement*> aElements) {
  return win::RunUntil(
      [&] {
        for (TResourceElement* Element : aElements) {
          const quint8 Status = Element->Status();
          // Another final status, such as a failed fetch, does not count and runs into the
          // time-out.
          if (Status != RES_STATUS_OK && Status != RES_STATUS_PROCESSING_ERROR) return false;
        }
        return true;
      },
      10000);
}

void EnsureGlobalLists() {
  CreateMimeTypeLists();
  if (GlobalCharSetList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
}

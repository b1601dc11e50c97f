/*
 * Gives threads message queues and windows whose procedures run on the thread that created them.
 * Posted messages wait until GetMessage, PeekMessage or ProcessMessages takes them; sent calls
 * have a queue of their own, are served ahead of posted messages and block the sender until
 * CompleteSent marks them done. A blocked sender keeps serving calls sent to it, so two threads
 * can send to each other. The registry finds queues and windows by number under its own lock,
 * which is never held together with a queue's lock. InitMainThread must run before RunOnMainThread
 * can reach the main thread.
 */
#include "platform/win/Messages.h"

#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/win/LastError.h"
#include "platform/win/PlatformLog.h"
#include "platform/win/Waitable.h"

namespace win {
namespace {

struct ThreadQueue;

// A call waiting to run on the queue's thread: a sent message or a main-thread call.
struct SentItem {
  HWND hwnd = 0;
  UINT msg = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  std::function<void()> call;  // set for RunOnMainThread
  // The queue of the waiting thread; CompleteSent locks and signals this one, not the target's.
  std::shared_ptr<ThreadQueue> sender;
  // Guarded by sender->m.
  bool done = false;
  // Stays false when the window is gone, the handler threw or the target thread ended first.
  bool ok = false;
  LRESULT result = 0;
};

// The one condition variable signals a new post, a new sent call and the completion of a call this
// thread sent, so waiters recheck their condition after waking.
struct ThreadQueue {
  explicit ThreadQueue(DWORD id) : threadId(id) {}
  const DWORD threadId;
  std::mutex m;
  std::condition_variable cv;
  std::deque<MSG> posted;
  std::deque<std::shared_ptr<SentItem>> sent;
  // Set once, under m, when the thread ends. Others may still hold the queue by shared pointer and
  // must check this before adding to it.
  bool closed = false;
  // True from the first wake of the main thread until its next ProcessMessages, so a burst of work
  // calls the wake hook once.
  std::atomic<bool> wakePending{false};
};

// Held by shared pointer so that a procedure may destroy its own window and still return normally.
struct WindowRecord {
  DWORD ownerThreadId = 0;
  TWindowProc proc;
};

struct Registry {
  std::mutex m;
  std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>> queues;
  std::unordered_map<HWND, std::shared_ptr<WindowRecord>> windows;
  std::function<void()> wakeHook;
  std::function<void(const char*)> errorHandler;
};

Registry& Reg() {
  static Registry registry;
  return registry;
}

std::atomic<DWORD> gNextThreadId{1};
std::atomic<HWND> gNextWindow{0x10};
std::atomic<DWORD> gMainThreadId{0};

thread_local DWORD tThreadId = 0;

void CompleteSent(const std::shared_ptr<SentItem>& item, bool ok, LRESULT result);

// Closes the thread's queue when the thread ends: calls still waiting for it fail,
// its windows go, and nothing can be posted to it any more.
struct QueueOwner {
  std::shared_ptr<ThreadQueue> queue;
  ~QueueOwner() {
    if (!queue) return;
    std::deque<std::shared_ptr<SentItem>> pending;
    {
      std::lock_guard lock(queue->m);
      // Closing and taking the sent calls under one lock leaves no gap: a concurrent SendAndWait
      // is either refused or has its item in pending and is released below.
      queue->closed = true;
      pending.swap(queue->sent);
      queue->posted.clear();
    }
    for (auto& item : pending) CompleteSent(item, false, 0);
    auto& reg = Reg();
    std::lock_guard lock(reg.m);
    reg.queues.erase(queue->threadId);
    for (auto it = reg.windows.begin(); it != reg.windows.end();) {
      if (it->second->ownerThreadId == queue->threadId)
        it = reg.windows.erase(it);
      else
        ++it;
    }
  }
};
thread_local QueueOwner tQueueOwner;

// Creates and registers the calling thread's queue on first use. Until then other threads cannot
// find this thread.
std::shared_ptr<ThreadQueue> OwnQueue() {
  if (tQueueOwner.queue) return tQueueOwner.queue;
  auto queue = std::make_shared<ThreadQueue>(GetCurrentThreadId());
  {
    auto& reg = Reg();
    std::lock_guard lock(reg.m);
    reg.queues[queue->threadId] = queue;
  }
  tQueueOwner.queue = queue;
  return queue;
}

std::shared_ptr<ThreadQueue> FindQueue(DWORD threadId) {
  auto& reg = Reg();
  std::lock_guard lock(reg.m);
  auto it = reg.queues.find(threadId);
  return it == reg.queues.end() ? nullptr : it->second;
}

std::shared_ptr<WindowRecord> FindWindow(HWND hwnd) {
  auto& reg = Reg();
  std::lock_guard lock(reg.m);
  auto it = reg.windows.find(hwnd);
  return it == reg.windows.end() ? nullptr : it->second;
}

void ReportDispatchError(const char* what) {
  std::function<void(const char*)> handler;
  {
    auto& reg = Reg();
    std::lock_guard lock(reg.m);
    // Copied so that the handler runs without the registry lock and may itself use windows and
    // messages.
    handler = reg.errorHandler;
  }
  if (handler)
    handler(what);
  else
    qCWarning(lcPlatform, "message handler failed: %s", what);
}

// Tells whoever waits on the main thread that work arrived.
void WakeMainThread(ThreadQueue& queue, bool sentWork) {
  if (queue.threadId != gMainThreadId.load()) return;
  // Comes before the wakePending test, because a thread blocked in a wait function needs this
  // signal even when a hook call is already outstanding.
  if (sentWork) detail::NotifyWaiters();
  if (queue.wakePending.exchange(true)) return;
  std::function<void()> hook;
  {
    auto& reg = Reg();
    std::lock_guard lock(reg.m);
    hook = reg.wakeHook;
  }
  if (hook) hook();
}

bool Post(const std::shared_ptr<ThreadQueue>& queue, const MSG& msg) {
  {
    std::lock_guard lock(queue->m);
    if (queue->closed) {
      SetLastError(ERROR_INVALID_THREAD_ID);
      return false;
    }
    if (static_cast<int>(queue->posted.size()) >= kMaxPostedMessages) {
      SetLastError(ERROR_NOT_ENOUGH_QUOTA);
      return false;
    }
    queue->posted.push_back(msg);
  }
  queue->cv.notify_all();
  WakeMainThread(*queue, false);
  return true;
}

void CompleteSent(const std::shared_ptr<SentItem>& item, bool ok, LRESULT result) {
  {
    std::lock_guard lock(item->sender->m);
    item->done = true;
    item->ok = ok;
    item->result = result;
  }
  item->sender->cv.notify_all();
  // A sender that is the main thread may be waiting in a wait function.
  if (item->sender->threadId == gMainThreadId.load()) detail::NotifyWaiters();
}

LRESULT CallWindow(const std::shared_ptr<WindowRecord>& window, UINT msg, WPARAM wParam, LPARAM lParam,
                   bool* ok) {
  // Exceptions from a window procedure end here: they are reported and turned into a result of 0,
  // so they reach neither the message loop nor a sender on another thread.
  try {
    LRESULT result = window->proc(msg, wParam, lParam);
    if (ok) *ok = true;
    return result;
  } catch (const std::exception& e) {
    ReportDispatchError(e.what());
  } catch (...) {
    ReportDispatchError("unknown exception");
  }
  if (ok) *ok = false;
  return 0;
}

void Serve(const std::shared_ptr<SentItem>& item) {
  if (item->call) {
    bool ok = true;
    try {
      item->call();
    } catch (const std::exception& e) {
      ReportDispatchError(e.what());
      ok = false;
    } catch (...) {
      ReportDispatchError("unknown exception");
      ok = false;
    }
    CompleteSent(item, ok, 0);
    return;
  }
  // Looked up again on the serving thread, since the window may have been destroyed while the call
  // was queued.
  auto window = FindWindow(item->hwnd);
  if (!window) {
    CompleteSent(item, false, 0);
    return;
  }
  bool ok = false;
  LRESULT result = CallWindow(window, item->msg, item->wParam, item->lParam, &ok);
  CompleteSent(item, ok, result);
}

// Serves every call sent to the queue's thread; called on that thread without locks.
void ServeSent(ThreadQueue& queue) {
  for (;;) {
    std::shared_ptr<SentItem> item;
    {
      std::lock_guard lock(queue.m);
      if (queue.sent.empty()) return;
      // Removed before it runs, so a handler that pumps messages itself does not serve the same
      // call twice.
      item = std::move(queue.sent.front());
      queue.sent.pop_front();
    }
    Serve(item);
  }
}

bool Matches(const MSG& m, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (hwnd != 0 && m.hwnd != hwnd) return false;
  // Only two zeros mean no filter; a minimum of 0x100 with a maximum of 0 matches nothing.
  if (filterMin == 0 && filterMax == 0) return true;
  return m.message >= filterMin && m.message <= filterMax;
}

// Takes the first matching posted message; queue.m must be held.
bool TakeMatching(ThreadQueue& queue, MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
  for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it) {
    // Skipped messages keep their place, so a filtered read does not reorder the rest.
    if (!Matches(*it, hwnd, filterMin, filterMax)) continue;
    msg = *it;
    if (remove) queue.posted.erase(it);
    return true;
  }
  return false;
}

// Sends an item to another thread and waits, serving calls sent to this thread.
bool SendAndWait(const std::shared_ptr<ThreadQueue>& target, const std::shared_ptr<SentItem>& item) {
  auto own = OwnQueue();
  item->sender = own;
  {
    std::lock_guard lock(target->m);
    if (target->closed) {
      SetLastError(ERROR_INVALID_THREAD_ID);
      return false;
    }
    target->sent.push_back(item);
  }
  target->cv.notify_all();
  WakeMainThread(*target, true);
  std::unique_lock lock(own->m);
  while (!item->done) {
    // Without serving here, two threads would deadlock when the target's handler sends back to
    // this thread. The lock is released meanwhile, because handlers may post or send to this
    // queue.
    if (!own->sent.empty()) {
      lock.unlock();
      ServeSent(*own);
      lock.lock();
      continue;
    }
    own->cv.wait(lock);
  }
  return item->ok;
}

}  // namespace

DWORD GetCurrentThreadId() {
  if (tThreadId == 0) tThreadId = AllocateThreadId();
  return tThreadId;
}

DWORD AllocateThreadId() {
  DWORD id = gNextThreadId.fetch_add(1);
  if (id == 0) id = gNextThreadId.fetch_add(1);  // 0 means no thread
  return id;
}

// Must come before the thread's first use of its queue, which is registered under the id current
// at that moment.
void AdoptThreadId(DWORD id) { tThreadId = id; }

void InitMainThread() {
  DWORD expected = 0;
  // Only the first caller becomes the main thread; a later call from another thread merely gives
  // that thread a queue.
  gMainThreadId.compare_exchange_strong(expected, GetCurrentThreadId());
  OwnQueue();
}

DWORD MainThreadID() { return gMainThreadId.load(); }

bool IsMainThread() {
  DWORD main = gMainThreadId.load();
  return main != 0 && main == GetCurrentThreadId();
}

bool PeekMessage(MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  auto queue = OwnQueue();
  // Sent calls are served even if no posted message matches, so polling with this keeps senders
  // from blocking.
  ServeSent(*queue);
  std::lock_guard lock(queue->m);
  return TakeMatching(*queue, msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0);
}

bool GetMessage(MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  auto queue = OwnQueue();
  std::unique_lock lock(queue->m);
  for (;;) {
    if (!queue->sent.empty()) {
      lock.unlock();
      ServeSent(*queue);
      lock.lock();
      continue;
    }
    // WM_QUIT is removed and copied to msg like any other message, but ends the caller's loop by
    // returning false.
    if (TakeMatching(*queue, msg, hwnd, filterMin, filterMax, true)) return msg.message != WM_QUIT;
    queue->cv.wait(lock);
  }
}

bool PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Fails for a thread that has not yet created its queue, even if it is running.
  auto queue = threadId != 0 ? FindQueue(threadId) : nullptr;
  if (!queue) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return false;
  }
  return Post(queue, MSG{0, msg, wParam, lParam, 0});
}

LRESULT DispatchMessage(const MSG& msg) {
  // A thread message has no window to go to, which is not an error.
  if (msg.hwnd == 0) return 0;
  auto window = FindWindow(msg.hwnd);
  if (!window || window->ownerThreadId != GetCurrentThreadId()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return CallWindow(window, msg.message, msg.wParam, msg.lParam, nullptr);
}

HWND CreateMessageWindow(TWindowProc proc) {
  // The queue must exist before the handle is known, since posts and sends to the window look it
  // up by owner thread.
  OwnQueue();
  auto record = std::make_shared<WindowRecord>();
  record->ownerThreadId = GetCurrentThreadId();
  record->proc = std::move(proc);
  HWND hwnd = gNextWindow.fetch_add(1);
  auto& reg = Reg();
  std::lock_guard lock(reg.m);
  reg.windows.emplace(hwnd, std::move(record));
  return hwnd;
}

bool DestroyWindow(HWND hwnd) {
  std::shared_ptr<WindowRecord> record;
  {
    auto& reg = Reg();
    std::lock_guard lock(reg.m);
    auto it = reg.windows.find(hwnd);
    if (it == reg.windows.end()) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return false;
    }
    record = std::move(it->second);
    reg.windows.erase(it);
  }
  if (auto queue = FindQueue(record->ownerThreadId)) {
    std::lock_guard lock(queue->m);
    // Posted messages go with the window; sent calls still queued fail in Serve, which no longer
    // finds it.
    std::erase_if(queue->posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
  }
  return true;
}

bool IsWindow(HWND hwnd) { return hwnd != 0 && FindWindow(hwnd) != nullptr; }

bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Without a window the message goes to the calling thread itself.
  if (hwnd == 0) return Post(OwnQueue(), MSG{0, msg, wParam, lParam, 0});
  auto window = FindWindow(hwnd);
  auto queue = window ? FindQueue(window->ownerThreadId) : nullptr;
  if (!queue) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  return Post(queue, MSG{hwnd, msg, wParam, lParam, 0});
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto window = FindWindow(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // On the owner's thread the procedure is called directly, ahead of anything queued.
  if (window->ownerThreadId == GetCurrentThreadId()) return CallWindow(window, msg, wParam, lParam, nullptr);
  auto target = FindQueue(window->ownerThreadId);
  if (!target) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  auto item = std::make_shared<SentItem>();
  item->hwnd = hwnd;
  item->msg = msg;
  item->wParam = wParam;
  item->lParam = lParam;
  SendAndWait(target, item);
  // Still 0 when the call failed, so the value alone does not tell a failure from a procedure that
  // returned 0.
  return item->result;
}

bool RunOnMainThread(const std::function<void()>& call) {
  DWORD main = gMainThreadId.load();
  if (main == 0) return false;
  if (main == GetCurrentThreadId()) {
    try {
      call();
      return true;
    } catch (const std::exception& e) {
      ReportDispatchError(e.what());
    } catch (...) {
      ReportDispatchError("unknown exception");
    }
    return false;
  }
  auto target = FindQueue(main);
  if (!target) return false;
  auto item = std::make_shared<SentItem>();
  item->call = call;
  // Blocks until the call has run or failed, so it may refer to the caller's local variables.
  return SendAndWait(target, item);
}

bool ProcessMessages() {
  auto queue = OwnQueue();
  // Cleared before the queues are read: work arriving during this pass then calls the hook again
  // instead of going unnoticed.
  queue->wakePending.store(false);
  ServeSent(*queue);
  std::size_t budget;
  {
    std::lock_guard lock(queue->m);
    // Limits the pass to what is queued now. With three messages waiting and a handler that posts
    // a fourth, the fourth stays for the next call, so self-posting handlers cannot keep the pump
    // from returning.
    budget = queue->posted.size();
  }
  MSG msg;
  while (budget-- > 0) {
    ServeSent(*queue);
    {
      std::lock_guard lock(queue->m);
      // A handler may have taken messages or destroyed a window, leaving fewer than the budget.
      if (!TakeMatching(*queue, msg, 0, 0, 0, true)) break;
    }
    if (msg.message == WM_QUIT) return false;
    DispatchMessage(msg);
  }
  return true;
}

bool RunUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  using Clock = std::chrono::steady_clock;
  // Conditions may turn true without a message (a thread ending), so the wait
  // between pumps is short.
  constexpr auto kPollSlice = std::chrono::milliseconds(5);
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  auto queue = OwnQueue();
  for (;;) {
    ProcessMessages();
    // Tested after pumping and before the deadline, so a timeout of 0 still gives one pass and one
    // test.
    if (done()) return true;
    auto now = Clock::now();
    if (now >= deadline) return false;
    std::unique_lock lock(queue->m);
    // Checked under the lock so that work arriving since the pump prevents the sleep. With 12 ms
    // left and no messages, the waits are about 5, 5 and 2 ms.
    if (queue->posted.empty() && queue->sent.empty())
      queue->cv.wait_until(lock, std::min(deadline, now + kPollSlice));
  }
}

void SetMainThreadWakeHook(std::function<void()> hook) {
  auto& reg = Reg();
  std::lock_guard lock(reg.m);
  reg.wakeHook = std::move(hook);
}

void SetDispatchErrorHandler(std::function<void(const char* what)> handler) {
  auto& reg = Reg();
  std::lock_guard lock(reg.m);
  reg.errorHandler = std::move(handler);
}

namespace detail {
bool HasPendingSent() {
  // Reads the thread's queue directly, as OwnQueue would create one for a thread that has none.
  auto queue = tQueueOwner.queue;
  if (!queue) return false;
  std::lock_guard lock(queue->m);
  return !queue->sent.empty();
}

void ServePendingSent() {
  if (auto queue = tQueueOwner.queue) ServeSent(*queue);
}
}  // namespace detail

}  // namespace win

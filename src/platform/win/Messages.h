#pragma once
// Per-thread message queues and message windows, in the shape the program's
// threads expect of Windows: a worker forces its queue into existence with
// PeekMessage, takes commands with GetMessage until WM_QUIT, and answers with
// PostMessage to a window of its owner. Windows are receivers that belong to the
// thread that created them (in practice the main thread); they are served by that
// thread's pump. A worker can run a call on the main thread and wait for it.
#include <functional>

#include "platform/win/WinTypes.h"

namespace win {

// --- Thread identity -------------------------------------------------------
// Our own non-zero 32-bit ids, never reused within the process. A thread gets one
// on its first call; the thread class hands one out before its thread starts.
DWORD GetCurrentThreadId();
DWORD AllocateThreadId();
void AdoptThreadId(DWORD id);  // first thing a new thread does, before any other call

// The main thread is the one that initialised the layer.
void InitMainThread();
DWORD MainThreadID();  // 0 before InitMainThread
bool IsMainThread();

// --- Queues ----------------------------------------------------------------
// Posting fails once a queue holds this many messages, as on Windows: a thread
// that stopped reading must not make its sender use up the memory.
constexpr int kMaxPostedMessages = 10000;

// A filter of hwnd 0 and range 0..0 takes every message. Peeking creates the
// calling thread's queue and serves calls sent to it.
bool PeekMessage(MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Blocks until a message arrives; false when it is WM_QUIT.
bool GetMessage(MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax);
// Fails (ERROR_INVALID_THREAD_ID) for a thread that has no queue (yet or any more).
bool PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam);
// Calls the window procedure of msg.hwnd; thread messages (hwnd 0) are not dispatched.
LRESULT DispatchMessage(const MSG& msg);

// --- Message windows -------------------------------------------------------
using TWindowProc = std::function<LRESULT(UINT msg, WPARAM wParam, LPARAM lParam)>;

// A window owned by the calling thread.
HWND CreateMessageWindow(TWindowProc proc);
// Removes the window and drops the messages queued for it.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);
// hwnd 0 posts a thread message to the calling thread.
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Runs the window procedure and returns its result: directly on the owning thread,
// otherwise on the owning thread while the caller waits (serving calls sent to it
// meanwhile). 0 when the window does not exist or its thread has gone.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// --- The main thread -------------------------------------------------------
// Runs call on the main thread and waits until it has run. False when there is no
// main thread, its queue has gone, or the call threw (the exception stays there).
bool RunOnMainThread(const std::function<void()>& call);

// Serves the calls sent to the calling thread, then dispatches the posted messages
// that were queued when it started. False when it took a WM_QUIT (the messages
// after it stay queued).
bool ProcessMessages();
// Pumps until done() holds or the time-out passes; true when done() held.
bool RunUntil(const std::function<bool()>& done, DWORD timeoutMs);

// Called, from any thread, when work arrives for the main thread and no wake-up is
// pending yet; an event loop uses it to schedule ProcessMessages.
void SetMainThreadWakeHook(std::function<void()> hook);

// A window procedure that threw: the exception is caught where it ran and
// reported here (by default to the Qt warning log).
void SetDispatchErrorHandler(std::function<void(const char* what)> handler);

namespace detail {
// Used by the wait functions: the main thread keeps serving sent calls while it waits.
bool HasPendingSent();
void ServePendingSent();
}  // namespace detail

}  // namespace win

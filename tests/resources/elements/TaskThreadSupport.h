#pragma once
// What the tests of elements processed on a task child thread share: a worker
// thread that keeps the thread messages it gets (an owner's thread), a message
// window that keeps what is posted to it (an owner's form or a panel), and a wait
// until elements have been processed.
#include <QString>
#include <atomic>
#include <initializer_list>
#include <mutex>
#include <vector>

#include "foundation/uBaseThread.h"
#include "platform/win/Messages.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceOwners.h"

struct TPostedMessage {
  win::UINT Msg;
  win::WPARAM WParam;
  win::LPARAM LParam;
  bool operator==(const TPostedMessage&) const = default;
};

// Started by its constructor; its queue exists once the constructor returns.
class TMessageSink final : public TBaseThread {
 public:
  TMessageSink();
  ~TMessageSink() override;
  std::vector<TPostedMessage> Received();
  // Waits until aCount messages came; false on time-out.
  bool AwaitCount(std::size_t aCount);

 protected:
  void Execute() override;

 private:
  std::atomic<bool> FReady{false};
  std::mutex FLock;  // guards FReceived
  std::vector<TPostedMessage> FReceived;
};

// A window of the main thread; also an owner that gives it as its handle.
class TWindowRecorder final : public IResourceWindowOwner {
 public:
  TWindowRecorder();
  ~TWindowRecorder() override;
  win::HWND Handle() override { return FHandle; }
  // Pumps the main thread until aCount messages came; false on time-out.
  bool AwaitCount(std::size_t aCount);
  const std::vector<TPostedMessage>& Received() const { return FReceived; }

 private:
  win::HWND FHandle = 0;
  std::vector<TPostedMessage> FReceived;
};

// The media-type, scheme and charset tables that addresses and content types need.
void EnsureGlobalLists();

// Waits until every element has left its processing with status 3 or 6.
bool AwaitProcessed(std::initializer_list<TResourceElement*> aElements);

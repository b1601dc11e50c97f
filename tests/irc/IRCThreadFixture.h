#pragma once
// A chat tab's IRC thread started for a test, with helpers to connect, queue
// requests and collect the results the thread hands over.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "RecordingChatTab.h"
#include "irc/uIRCMessage.h"
#include "irc/uIRCThread.h"
#include "irc/uIRCThreadMessages.h"

class TIRCThreadFixture {
 public:
  explicit TIRCThreadFixture(quint32 aFirstID = 1);
  ~TIRCThreadFixture();

  TRecordingChatTab Tab;
  std::unique_ptr<TIRCThread> Thread;
  // Every result copied out so far, in order.
  TIRCMessageList Results;
  int AvailablePosts = 0;

  // Starts the thread and waits for its ready notice; false when none came.
  bool Start();
  void Post(win::UINT aMsg, win::WPARAM aWParam = 0);
  // The IRC_CONNECT_DONE_MSG answer, -1 when none came.
  int Connect();
  // Queues aRequest; its ID (0 when refused).
  quint32 Queue(std::unique_ptr<TIRCMessage> aRequest);
  // The LPARAM of the IRC_PENDING_DONE_MSG for aID, -1 when none came.
  int AwaitPendingDone(quint32 aID, int aTimeoutMs = 5000);
  // Copies results on each IRC_MSG_AVAILABLE_MSG until aDone holds.
  bool CollectUntil(const std::function<bool(const TIRCMessageList&)>& aDone, int aTimeoutMs = 10000);
  // The first collected result of that kind, nullptr when none.
  template <class T>
  const T* First(qint32 aKind) const {
    for (int I = 0; I < Results.Count(); ++I)
      if (Results[I]->MsgType() == aKind) return dynamic_cast<const T*>(Results[I]);
    return nullptr;
  }
  int CountOf(qint32 aKind) const;
};

/*
 * Drives a real IRC thread against a recording tab and turns the messages it posts into return
 * values a test can check. A test calls Start first, then Connect, then queues requests and waits
 * for an answer by ID or for results. Results pile up in one list across calls until the fixture
 * goes.
 */
#include "IRCThreadFixture.h"

#include "foundation/uGlobalVarInitialization.h"
#include "platform/win/Messages.h"

TIRCThreadFixture::TIRCThreadFixture(quint32 aFirstID) : Thread(std::make_unique<TIRCThread>(&Tab, aFirstID)) {
  // Addresses are built with the scheme list.
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
}

// Ends the thread while Results and Tab still exist; by default Results would be destroyed first.
TIRCThreadFixture::~TIRCThreadFixture() { Thread.reset(); }

bool TIRCThreadFixture::Start() {
  Thread->Start();
  return Tab.Window().Await(IRC_THREAD_READY_MSG) == 0;
}

void TIRCThreadFixture::Post(win::UINT aMsg, win::WPARAM aWParam) {
  ASSERT_TRUE(win::PostThreadMessage(Thread->ThreadID(), aMsg, aWParam, 0));
}

int TIRCThreadFixture::Connect() {
  Post(IRC_CONNECT_MSG);
  return Tab.Window().Await(IRC_CONNECT_DONE_MSG, 20000);
}

quint32 TIRCThreadFixture::Queue(std::unique_ptr<TIRCMessage> aRequest) {
  TIRCMessage* Request = aRequest.get();
  if (!Thread->AddPending(aRequest)) return 0;
  return Request->ID;
}

int TIRCThreadFixture::AwaitPendingDone(quint32 aID, int aTimeoutMs) {
  int Result = -1;
  win::RunUntil(
      [&] {
        for (const TRecordedMessage& Message : Tab.Window().MessagesOf(IRC_PENDING_DONE_MSG)) {
          // Matching the ID passes over answers to other requests.
          if (Message.WParam == aID) {
            Result = static_cast<int>(Message.LParam);
            return true;
          }
        }
        return false;
      },
      static_cast<win::DWORD>(aTimeoutMs));
  return Result;
}

bool TIRCThreadFixture::CollectUntil(const std::function<bool(const TIRCMessageList&)>& aDone, int aTimeoutMs) {
  return win::RunUntil(
      [&] {
        while (Tab.Window().CountOf(IRC_MSG_AVAILABLE_MSG) > 0) {
          // Takes one notice off the window, without which the loop would not end.
          static_cast<void>(Tab.Window().Await(IRC_MSG_AVAILABLE_MSG, 0));
          ++AvailablePosts;
          TIRCMessageList Batch;
          if (!Thread->CopyToResultList(Batch)) return false;
          for (int I = 0; I < Batch.Count(); ++I) {
            // Batch is local, so Results gets copies of its own.
            std::unique_ptr<TIRCMessage> Copy = CreateIRCMessage(Batch[I]->MsgType());
            Copy->CopyFromIRCMsg(Batch[I]);
            Results.Add(Copy.release());
          }
        }
        // Judged on everything collected so far, including earlier calls.
        return aDone(Results);
      },
      static_cast<win::DWORD>(aTimeoutMs));
}

int TIRCThreadFixture::CountOf(qint32 aKind) const {
  int Count = 0;
  for (int I = 0; I < Results.Count(); ++I)
    if (Results[I]->MsgType() == aKind) ++Count;
  return Count;
}

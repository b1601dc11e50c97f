#pragma once
// email.db's real thread that first tells the test, on the asking thread, each
// time something asks it to stop a running export or import.
#include <functional>
#include <utility>

#include "storage/messages/uEmailDBThread.h"
#include "support/manager/ManagerFixture.h"

class TStopRecordingEmailDBThread final : public TEmailDBThread {
 public:
  TStopRecordingEmailDBThread(TDownloadManager* aManager, std::function<void()> aOnStop)
      : TEmailDBThread(DatabaseOwner(aManager), JobRegistry(aManager), ArticleAccessSource(aManager)),
        FOnStop(std::move(aOnStop)) {}
  ~TStopRecordingEmailDBThread() override = default;

  void SetStopProcessing(bool aValue) override {
    if (aValue) FOnStop();
    TEmailDBThread::SetStopProcessing(aValue);
  }

 private:
  const std::function<void()> FOnStop;
};

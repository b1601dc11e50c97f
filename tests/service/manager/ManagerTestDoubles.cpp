/*
 * Records how a service object treats its threads, main module and download list. Each factory
 * logs the row it is asked for and makes a TTestThread, which reports its row's ready bit, logs
 * its messages until WM_QUIT and logs its own release when destroyed. The log is held by shared
 * pointer, so it lasts as long as any factory, thread or test that uses it; its Lock guards the
 * vectors. TPrivateDataFolders redirects the data folders through environment variables, so it
 * must exist before the service object and outlive it.
 */
#include "ManagerTestDoubles.h"

#include <QDir>
#include <cstdlib>
#include <stdexcept>

#include "foundation/uFileNames.h"
#include "service/manager/uManagerMessages.h"
#include "storage/core/uDatabaseOwner.h"
#include "support/manager/ManagerFixture.h"
#include "storage/core/uSQLite3Lib.h"

// Recorded even when TabBodiesReached is false, so a test can check attempts that were answered as
// failed.
bool TMainModuleDouble::PostBrowserTabBodyMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  TabBodyMessages.push_back({aMsg, aWParam, aLParam});
  return TabBodiesReached;
}

void TDownloadFormViewerDouble::Execute(TDownloadManager* aManager) {
  ExecutedWith = aManager;
  FLog->Calls.push_back(QStringLiteral("Execute"));
}

// Returns a copy made under the lock, as threads may still be appending. The caller must not hold
// Lock already, because std::mutex can't be locked twice by one thread.
std::vector<TManagedThread> TThreadLog::CreatedOrder() {
  const std::lock_guard Guard(Lock);
  return Created;
}

std::vector<TManagedThread> TThreadLog::FreedOrder() {
  const std::lock_guard Guard(Lock);
  return Freed;
}

// 0 means that no thread has been freed yet.
qint64 TThreadLog::FirstFreedAtMs() {
  const std::lock_guard Guard(Lock);
  return FreedAtMs.empty() ? 0 : FreedAtMs.front();
}

// Fit only for differences: the steady clock has no fixed relation to the time of day, but changes
// to the system time don't disturb it.
qint64 SteadyNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::vector<TRecordedMessage> TThreadLog::PostsTo(TManagedThread aThread) {
  const std::lock_guard Guard(Lock);
  std::vector<TRecordedMessage> Result;
  for (const auto& [Thread, Message] : Posts) {
    if (Thread == aThread) Result.push_back(Message);
  }
  return Result;
}

std::vector<win::UINT> TThreadLog::ReceivedBy(TManagedThread aThread) {
  const std::lock_guard Guard(Lock);
  std::vector<win::UINT> Result;
  for (const auto& [Thread, Msg] : Received) {
    if (Thread == aThread) Result.push_back(Msg);
  }
  return Result;
}

TTestThread::TTestThread(TDownloadManager& aManager, TManagedThread aRow, std::shared_ptr<TThreadLog> aLog,
                         TTestThreadBehaviour aBehaviour)
    : FManager(aManager), FRow(aRow), FLog(std::move(aLog)), FBehaviour(aBehaviour) {}

TTestThread::~TTestThread() {
  // Execute uses the members, so the body must have ended before they are destroyed; the release
  // is logged after that.
  WaitFor();
  const std::lock_guard Guard(FLog->Lock);
  FLog->Freed.push_back(FRow);
  FLog->FreedAtMs.push_back(SteadyNowMs());
}

void TTestThread::Execute() {
  win::MSG Msg{};
  // Creates the message queue before the bit is reported, so messages posted in answer to the
  // report aren't lost.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  if (FBehaviour.ThrowBeforeReport) throw std::runtime_error("the body failed");
  if (FBehaviour.ReturnBeforeReport) return;
  // Rows with a ready bit of 0 have nothing to report and go straight to their queue.
  const unsigned Bit = ManagedThreadRow(FRow).ReadyBit;
  if (Bit != 0 && !FBehaviour.NeverReport) {
    DatabaseOwner(&FManager)->NextStatus(Bit, !FBehaviour.ReportFailure);
    // Counts failure reports too, and only after NextStatus has returned.
    ++FLog->Reported;
  }
  // A stop that came before the queue existed could not post its WM_QUIT.
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    // GetMessage returns 0 for WM_QUIT, so the quit itself is never logged. The lock is taken for
    // each message and not held while waiting for the next.
    const std::lock_guard Guard(FLog->Lock);
    FLog->Received.emplace_back(FRow, Msg.message);
    FLog->Posts.emplace_back(FRow, TRecordedMessage{Msg.message, Msg.wParam, Msg.lParam});
  }
  if (FBehaviour.LingerAfterQuitMs != 0) win::Sleep(FBehaviour.LingerAfterQuitMs);
}

TManagedThreadFactory TestThreadFactory(TManagedThread aRow, std::shared_ptr<TThreadLog> aLog,
                                        TTestThreadBehaviour aBehaviour) {
  return [aRow, aLog, aBehaviour](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
    {
      // Logged before the construction can fail, so Created also lists rows whose factory threw.
      // The inner block releases the lock before the thread is made.
      const std::lock_guard Guard(aLog->Lock);
      aLog->Created.push_back(aRow);
    }
    if (aBehaviour.FailConstruction) throw std::runtime_error("no thread");
    return std::make_unique<TTestThread>(aManager, aRow, aLog, aBehaviour);
  };
}

void UseTestThreads(TDownloadManager& aManager, const std::shared_ptr<TThreadLog>& aLog, TManagedThread aOddRow,
                    TTestThreadBehaviour aOdd) {
  for (const TManagedThreadRow& Row : kManagedThreads) {
    // With the default arguments the odd row behaves like the others, since aOdd is then a default
    // behaviour as well.
    ThreadFactories(&aManager)->SetThreadFactory(
        Row.Thread, TestThreadFactory(Row.Thread, aLog, Row.Thread == aOddRow ? aOdd : TTestThreadBehaviour{}));
  }
}

int ReportingRowCount() {
  int Result = 0;
  for (const TManagedThreadRow& Row : kManagedThreads) Result += Row.ReadyBit != 0 ? 1 : 0;
  return Result;
}

void ReportMainModuleBits(TDownloadManager& aManager) {
  for (unsigned Bit : {DM_STATUS_CEF_BROWSER_READY, DM_STATUS_WV2_BROWSER_READY, DM_STATUS_WV2_PRIVATE_BROWSER_READY,
                       DM_STATUS_TOR_READY}) {
    DatabaseOwner(&aManager)->NextStatus(Bit, true);
  }
}

TPrivateDataFolders::TPrivateDataFolders() {
  // A member left null records that the variable was not set, which the destructor answers by
  // unsetting it again.
  if (qEnvironmentVariableIsSet("XDG_DATA_HOME")) FOldData = qgetenv("XDG_DATA_HOME");
  if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) FOldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_DATA_HOME", (FFolder.path() + QStringLiteral("/data")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (FFolder.path() + QStringLiteral("/config")).toLocal8Bit());
  // Asked for only after both variables point into the temporary folder, so that the path created
  // lies there and not in the user's own data.
  QDir().mkpath(DataFolder());
  // False once an earlier service object loaded it; the threads report a missing one.
  static_cast<void>(LoadSQLiteLibrary());
}

QString TPrivateDataFolders::DataFolder() const { return GetAppDataFolder(); }

// The variables are restored first; FFolder, being a member, is destroyed after this body and
// removes the temporary folder then.
TPrivateDataFolders::~TPrivateDataFolders() {
  for (const auto& [Name, Old] : {std::pair{"XDG_DATA_HOME", FOldData}, std::pair{"XDG_CONFIG_HOME", FOldConfig}}) {
    if (Old.isNull()) {
      qunsetenv(Name);
    } else {
      qputenv(Name, Old);
    }
  }
}

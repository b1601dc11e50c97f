#pragma once
// Stand-ins for what the service object talks to: the main module (with a real
// message window that records what reaches it), the download list and bookmark
// launchers, and test threads that take a row of the thread table.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/uBaseThread.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadFormViewer.h"
#include "service/manager/uMainModuleLink.h"
#include "service/manager/uManagerThreads.h"
#include "service/manager/uThreadFactories.h"
#include "support/ReplyWindow.h"

class TMainModuleDouble final : public IMainModuleLink {
 public:
  win::HWND Handle() const override { return Window.Handle(); }
  win::HWND ActiveFormHandle() const override { return ActiveForm; }
  void StartDownload(const QString& aURL) override {
    if (OnStartDownload) OnStartDownload(aURL);
    Downloads.push_back(aURL);
  }
  bool PostBrowserTabBodyMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) override;
  bool DestroyingBrowser() const override { return Destroying; }
  void ShowBalloon(const QString& aTitle, const QString& aText) override {
    Balloons.push_back(aTitle + u'|' + aText);
  }
  void ShowNotification(const QString& aTitle, const QString& aText, int aNotificationType) override {
    Notifications.push_back(QStringLiteral("%1|%2|%3").arg(aTitle, aText).arg(aNotificationType));
  }
  bool StyleTextColors(TStyleTextColors& aColors) const override {
    aColors = Colors;
    return true;
  }

  TReplyWindow Window;
  win::HWND ActiveForm = 0;
  bool Destroying = false;
  TStyleTextColors Colors;
  bool TabBodiesReached = true;
  std::vector<QString> Downloads;
  // Runs first on the caller's thread (the download list's thread): a test can
  // hold that thread here, where it holds no lock.
  std::function<void(const QString&)> OnStartDownload;
  std::vector<QString> Balloons;
  std::vector<QString> Notifications;
  std::vector<TRecordedMessage> TabBodyMessages;
};

// What the launchers were asked, in order, shared with the test after the
// service object took the launcher over.
struct TCallLog {
  QStringList Calls;
};

class TDownloadFormViewerDouble final : public IDownloadFormViewer {
 public:
  explicit TDownloadFormViewerDouble(std::shared_ptr<TCallLog> aLog) : FLog(std::move(aLog)) {}
  bool IsShowing() const override { return Showing; }
  bool IsForeground() const override { return Foreground; }
  void BringToFront() override { FLog->Calls.push_back(QStringLiteral("BringToFront")); }
  void Execute(TDownloadManager* aManager) override;
  void Hide() override { FLog->Calls.push_back(QStringLiteral("Hide")); }
  void DestroyForm() override { FLog->Calls.push_back(QStringLiteral("DestroyForm")); }
  void FlashTaskbarButton() override { FLog->Calls.push_back(QStringLiteral("FlashTaskbarButton")); }
  void UpdateItemCount(int aCount) override { FLog->Calls.push_back(QStringLiteral("UpdateItemCount %1").arg(aCount)); }
  void UpdateTranslation() override { FLog->Calls.push_back(QStringLiteral("UpdateTranslation")); }

  bool Showing = false;
  bool Foreground = false;
  TDownloadManager* ExecutedWith = nullptr;

 private:
  std::shared_ptr<TCallLog> FLog;
};

class TBookmarkManagerViewerDouble final : public IBookmarkManagerViewer {
 public:
  explicit TBookmarkManagerViewerDouble(bool aAnswer) : FAnswer(aAnswer) {}
  bool Execute(win::HWND aParent, bool aShowImportWarning) override {
    Parent = aParent;
    ShowImportWarning = aShowImportWarning;
    return FAnswer;
  }
  win::HWND Parent = 0;
  bool ShowImportWarning = false;

 private:
  bool FAnswer;
};

// What the test threads did, from whichever thread did it.
struct TThreadLog {
  std::mutex Lock;
  std::vector<TManagedThread> Created;
  std::vector<TManagedThread> Freed;
  std::vector<qint64> FreedAtMs;  // on the steady clock
  std::vector<std::pair<TManagedThread, win::UINT>> Received;
  // The same messages with their parameters.
  std::vector<std::pair<TManagedThread, TRecordedMessage>> Posts;
  std::atomic<int> Reported{0};

  std::vector<TManagedThread> CreatedOrder();
  std::vector<TManagedThread> FreedOrder();
  qint64 FirstFreedAtMs();
  std::vector<win::UINT> ReceivedBy(TManagedThread aThread);
  std::vector<TRecordedMessage> PostsTo(TManagedThread aThread);
};

struct TTestThreadBehaviour {
  bool FailConstruction = false;
  bool ReportFailure = false;
  // The body ends before it reports: by an exception, or by returning.
  bool ThrowBeforeReport = false;
  bool ReturnBeforeReport = false;
  // The body serves its queue without ever reporting.
  bool NeverReport = false;
  // How long the thread goes on after WM_QUIT; 0 ends it at once.
  win::DWORD LingerAfterQuitMs = 0;
};

// A thread of one row: reports the row's bit from its own thread once its queue
// exists, then keeps every message it gets until WM_QUIT.
class TTestThread final : public TBaseThread {
 public:
  TTestThread(TDownloadManager& aManager, TManagedThread aRow, std::shared_ptr<TThreadLog> aLog,
              TTestThreadBehaviour aBehaviour);
  ~TTestThread() override;

 protected:
  void Execute() override;

 private:
  TDownloadManager& FManager;
  const TManagedThread FRow;
  std::shared_ptr<TThreadLog> FLog;
  const TTestThreadBehaviour FBehaviour;
};

TManagedThreadFactory TestThreadFactory(TManagedThread aRow, std::shared_ptr<TThreadLog> aLog,
                                        TTestThreadBehaviour aBehaviour = {});
// A test thread for every row, with aOdd for the one row that behaves otherwise.
void UseTestThreads(TDownloadManager& aManager, const std::shared_ptr<TThreadLog>& aLog,
                    TManagedThread aOddRow = TManagedThread::Timer, TTestThreadBehaviour aOdd = {});
qint64 SteadyNowMs();
// The number of rows that report a ready bit.
int ReportingRowCount();
// What the main module reports on the main thread for its browsers and Tor.
void ReportMainModuleBits(TDownloadManager& aManager);

// Keeps the settings and data of the service objects under test out of the
// user's own folders. As the program's start-up does before it makes the service
// object, it creates the data folder and loads SQLite, so the database threads
// that exist open their files there.
class TPrivateDataFolders {
 public:
  TPrivateDataFolders();
  ~TPrivateDataFolders();
  // Where the databases go, ending in "/".
  QString DataFolder() const;

 private:
  QTemporaryDir FFolder;
  QByteArray FOldData;
  QByteArray FOldConfig;
};

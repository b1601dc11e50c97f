// The base's "Clear private data" against the real cookie and cache database
// threads (cache.db also keeps the history) in a temporary profile: each of
// the three deletions answers the bar's window.
#include <gtest/gtest.h>

#include <QThread>
#include <map>

#include "platform/win/Messages.h"
#include "service/manager/uManagerThreads.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "web/common/WebPanelFixture.h"

namespace {

constexpr win::DWORD kPatience = 10000;

class WebPanelPrivateDataTest : public WebPanelFixture {
 protected:
  // The service object with its own cookie and cache threads, the others test threads.
  void StartWithDatabases() {
    Folders = std::make_unique<TPrivateDataFolders>();
    Service = std::make_unique<TManagerFixture>(&Owner);
    UseTestThreads(*Service->Get(), Threads);
    Service->SetThreadFactory(TManagedThread::CookiesDB, {});
    Service->SetThreadFactory(TManagedThread::CacheDB, {});
    Service->AfterCreation();
    ReportMainModuleBits(*Service->Get());
    ASSERT_TRUE(win::RunUntil([&] { return Service->Status() == 0; }, kPatience));
  }
  // The answers posted to aWindow, taken off the queue before anything
  // dispatches them: the bar itself ignores them.
  static std::map<win::UINT, win::WPARAM> Answers(win::HWND aWindow, std::initializer_list<win::UINT> aMessages) {
    std::map<win::UINT, win::WPARAM> Found;
    for (int Waited = 0; Found.size() < aMessages.size() && Waited < static_cast<int>(kPatience); Waited += 10) {
      for (const win::UINT Msg : aMessages) {
        win::MSG Got{};
        if (win::PeekMessage(Got, aWindow, Msg, Msg, win::PM_REMOVE)) Found[Msg] = Got.wParam;
      }
      QThread::msleep(10);
    }
    return Found;
  }
};

TEST_F(WebPanelPrivateDataTest, EachDeletionAnswersTheBarsWindow) {
  StartWithDatabases();
  TRecordingWebPanel& P = MakePanel();
  const QString Cache = Folders->DataFolder() + QStringLiteral("cache.db");
  (void)SQLiteCli(Cache, QStringLiteral("INSERT INTO cache(rsc_urihash, rsc_datastream) VALUES (7, x'00');"));
  ASSERT_EQ(QString::fromUtf8(SQLiteCli(Cache, QStringLiteral("SELECT count(*) FROM cache;"))).trimmed(), "1");

  P.ButtonBarClearPrivData(nullptr, 0);
  const auto Got = Answers(P.ButtonBar()->Handle(),
                           {COOKIESDB_ALL_DELETED_MSG, DB_HISTORY_DELETED_MSG, DB_CACHE_CLEARED_MSG});
  EXPECT_EQ(Got, (std::map<win::UINT, win::WPARAM>{
                     {COOKIESDB_ALL_DELETED_MSG, 1}, {DB_HISTORY_DELETED_MSG, 1}, {DB_CACHE_CLEARED_MSG, 1}}));
  EXPECT_EQ(QString::fromUtf8(SQLiteCli(Cache, QStringLiteral("SELECT count(*) FROM cache;"))).trimmed(), "0");
}

}  // namespace

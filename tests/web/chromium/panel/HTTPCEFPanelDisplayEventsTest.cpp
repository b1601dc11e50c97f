// The runtime's download and display events in the Chromium tab: only page-only
// addresses are downloaded by the runtime, a runtime download of an address the
// program fetches itself is cancelled; find results, zoom and the local
// history's visits.
#include <gtest/gtest.h>

#include "HTTPCEFPanelEventsSupport.h"
#include "HTTPCEFPanelTasksFixture.h"
#include "chromium/wrappers/uCEFDownloadItem.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"
#include "foundation/uChromiumTypes.h"
#include "i18n/uTranslations.h"
#include "web/chromium/uHTTPCEFPanelTasks.h"

namespace {

using namespace Qt::StringLiterals;

// Uses the tasks fixture unchanged. The tests call the tab's events directly and then read either
// the values the tab stored or the task bits it raised.
class HTTPCEFPanelDisplayEvents : public HTTPCEFPanelTasksFixture {};

// Counts cancellations and ignores pausing and resuming, which these tests do not check.
class TRecordingItemCallback final : public ICefDownloadItemCallback {
 public:
  void Cancel() override { ++Cancelled; }
  void Pause() override {}
  void Resume() override {}
  std::atomic<int> Cancelled{0};
};

// A web address is stored for the program's own download list, and the runtime's copy is
// cancelled. A blob address has its data inside the page, so the runtime has to fetch it, and the
// tab keeps the download's number for it.
TEST_F(HTTPCEFPanelDisplayEvents, OnlyPageOnlyAddressesAreDownloadedByTheRuntime) {
  TTaskPanel& Tab = MakeTaskPanel();
  const auto Callback = MakeCounted<TRecordingDownloadCallback>();
  Tab.WebBrowserBeforeDownload(MakeCounted<TFakeDownloadItem>(u"https://example.org/file.bin"_s, 7), u"file.bin"_s,
                               Callback);
  QString URL, Name;
  quint32 ID = 0;
  ASSERT_TRUE(Tab.GetDownloadInfo(URL, Name));
  EXPECT_EQ(URL, u"https://example.org/file.bin"_s);
  EXPECT_FALSE(Tab.GetBlobDownloadInfo(URL, Name, ID)) << "the program's download list fetches it";
  EXPECT_NE(Tab.PendingTaskMask() & PT_STATUS, 0u);
  // The runtime's own download of the same address is cancelled: no file twice.
  const auto ItemCallback = std::make_shared<TRecordingItemCallback>();
  // The scheme is in capitals here to show that its case does not matter when the tab decides
  // whose download it is.
  Tab.WebBrowserDownloadUpdated(MakeCounted<TFakeDownloadItem>(u"HTTPS://example.org/file.bin"_s, 7), ItemCallback);
  EXPECT_EQ(ItemCallback->Cancelled.load(), 1);
  Tab.WebBrowserBeforeDownload(MakeCounted<TFakeDownloadItem>(u"blob:https://example.org/4f1d"_s, 9), u"made.txt"_s,
                               Callback);
  ASSERT_TRUE(Tab.GetBlobDownloadInfo(URL, Name, ID));
  EXPECT_EQ(URL, u"blob:https://example.org/4f1d"_s);
  EXPECT_EQ(ID, 9u);
  Tab.WebBrowserDownloadUpdated(MakeCounted<TFakeDownloadItem>(u"blob:https://example.org/4f1d"_s, 9), ItemCallback);
  // The count stays at the 1 left by the web address, since both updates share this callback.
  EXPECT_EQ(ItemCallback->Cancelled.load(), 1) << "a page-only download goes on";
}

TEST_F(HTTPCEFPanelDisplayEvents, FindResultsZoomAndTheLocalHistoryVisits) {
  TTaskPanel& Tab = MakeTaskPanel();
  Tab.WebBrowserFindResult(4, 12, 3, true);
  // The event stores the result and raises a task bit; the bit is read before any Pump could carry
  // the task out.
  EXPECT_NE(Tab.PendingTaskMask() & PT_FIND_RESULT, 0u);
  const TCefFindResult Found = Tab.SearchResult();
  EXPECT_EQ(Found.identifier, 4);
  EXPECT_EQ(Found.count, 12);
  EXPECT_EQ(Found.activeMatchOrdinal, 3);
  EXPECT_TRUE(Found.finalUpdate);
  EXPECT_EQ(THTTPCEFPanel::ZoomStatusText(125), Tr(1465) + u" : 125%"_s);
  Tab.WebBrowserZoomPctAvailable(90);
  EXPECT_NE(Tab.PendingTaskMask() & PT_STATUS_BAR, 0u);
  bool GoOn = false;
  // Positions count from zero, so with three entries position 0 goes on and position 2 is the
  // last. GoOn starts as false and is then true, so each call must write it. The entry itself is
  // null both times.
  Tab.WebBrowserNavigationVisitorResultAvailable(nullptr, 0, 3, GoOn);
  EXPECT_TRUE(GoOn);
  Tab.WebBrowserNavigationVisitorResultAvailable(nullptr, 2, 3, GoOn);
  EXPECT_FALSE(GoOn) << "the last entry ends the visit";
  // Carries out the tasks the events above have queued before the test ends.
  Pump();
}

}  // namespace

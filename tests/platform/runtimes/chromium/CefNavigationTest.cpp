// Navigation over the browser table's history: each load plays the load family's
// callbacks in the runtime's order with what the scenario's page gives; back,
// forward, reload and stop; the history's entries; a frame's own loads.
#include <gtest/gtest.h>

#include "CefRecordingClient.h"
#include "CefRuntimeTestApp.h"
#include "CefTestStrings.h"
#include "support/CefLedgerFixture.h"

namespace {

const char* const CNavigation = QUILL_SCENARIO_DIR "/navigation.json";
const QString CHome = "https://www.example.test/";
const QString CSecond = "https://www.example.test/second.html";
const QString CMissing = "https://www.example.test/missing.html";
const QString CSlow = "https://www.example.test/slow.html";

class CefNavigation : public TCefLedgerFixture {
 protected:
  // Waits for the load's last callback and gives the calls it made.
  QStringList Played(qsizetype aFrom) {
    EXPECT_TRUE(FClient.Wait("on_loading_state_change 0", 5000, aFrom));
    return FClient.Calls().mid(aFrom);
  }
  void LoadUrl(cef_frame_t* aFrame, const QString& aUrl) {
    const cef_string_t url = View(aUrl);
    aFrame->load_url(aFrame, &url);
  }

  TTestApp FApp;
  TRecordingClient FClient;
};

TEST_F(CefNavigation, LoadsBackForwardAndReloadPlayTheLoadFamilyInOrderOverTheHistory) {
  {
    TRuntimeScope runtime(FApp);
    ASSERT_TRUE(runtime.Started());
    ASSERT_EQ(quill_cef_scenario_load(CNavigation), 1);
    cef_browser_t* browser = CreateRecordedBrowser(FClient, CHome);
    ASSERT_NE(browser, nullptr);
    cef_browser_host_t* host = browser->get_host(browser);
    cef_frame_t* main = browser->get_main_frame(browser);
    EXPECT_EQ(host->get_visible_navigation_entry(host), nullptr) << "nothing loaded yet";

    qsizetype from = FClient.Calls().size();
    LoadUrl(main, CHome);
    EXPECT_EQ(Played(from), QStringList({"on_loading_state_change 1 0 0", "on_load_start main 1",
                                         "on_address_change main " + CHome, "on_title_change Home",
                                         "on_load_end main 200", "on_loading_state_change 0 0 0"}));
    from = FClient.Calls().size();
    LoadUrl(main, CSecond);
    EXPECT_EQ(Played(from).last(), "on_loading_state_change 0 1 0");
    EXPECT_TRUE(browser->can_go_back(browser));
    EXPECT_FALSE(browser->is_loading(browser));

    from = FClient.Calls().size();
    browser->go_back(browser);
    EXPECT_EQ(Played(from), QStringList({"on_loading_state_change 1 0 1", "on_load_start main 1000001",
                                         "on_address_change main " + CHome, "on_title_change Home",
                                         "on_load_end main 200", "on_loading_state_change 0 0 1"}));
    from = FClient.Calls().size();
    browser->go_back(browser);  // nothing behind the first page
    browser->go_forward(browser);
    EXPECT_EQ(Played(from).mid(1, 4), QStringList({"on_load_start main 1000001", "on_address_change main " + CSecond,
                                                   "on_title_change Second page", "on_load_end main 200"}));
    from = FClient.Calls().size();
    browser->reload(browser);
    EXPECT_EQ(Played(from).at(1), "on_load_start main 8");
    from = FClient.Calls().size();
    browser->reload_ignore_cache(browser);
    EXPECT_EQ(Played(from).at(1), "on_load_start main 8");

    from = FClient.Calls().size();
    LoadUrl(main, CMissing);
    EXPECT_TRUE(Played(from).contains("on_load_end main 404"));
    // An address the scenario does not serve fails and leaves the history as it was.
    from = FClient.Calls().size();
    LoadUrl(main, "https://nowhere.example.test/");
    EXPECT_EQ(Played(from),
              QStringList({"on_loading_state_change 1 1 0", "on_load_start main 1",
                           "on_load_error main -105 net::ERR_NAME_NOT_RESOLVED https://nowhere.example.test/",
                           "on_loading_state_change 0 1 0"}));

    TEntryVisitor all;
    host->get_navigation_entries(host, all.Give(), 0);
    EXPECT_EQ(all.Lines, QStringList({"0/3 " + CHome + " Home 200 1 0 done",
                                      "1/3 " + CSecond + " Second page 200 1 0 done",
                                      "2/3* " + CMissing + " Not found 404 1 0 done"}));
    TEntryVisitor current;
    host->get_navigation_entries(host, current.Give(), 1);
    EXPECT_EQ(current.Lines, QStringList({"2/3* " + CMissing + " Not found 404 1 0 done"}));
    TEntryVisitor first;
    first.StopAfter = 1;
    host->get_navigation_entries(host, first.Give(), 0);
    EXPECT_EQ(first.Lines.size(), 1) << "the visitor stops the walk";
    EXPECT_EQ(EntryLine(host->get_visible_navigation_entry(host)), CMissing + " Not found 404 1 0 done");
    for (TEntryVisitor* visitor : {&all, &current, &first}) EXPECT_EQ(visitor->Refs.load(), 1);

    // Going back and loading anew drops the entries ahead.
    from = FClient.Calls().size();
    browser->go_back(browser);
    (void)Played(from);
    from = FClient.Calls().size();
    LoadUrl(main, CHome);
    EXPECT_EQ(Played(from).last(), "on_loading_state_change 0 1 0");
    TEntryVisitor after;
    host->get_navigation_entries(host, after.Give(), 0);
    EXPECT_EQ(after.Lines.size(), 3);
    EXPECT_TRUE(after.Lines.last().startsWith("2/3* " + CHome));

    Release(main);
    Release(host);
    Release(browser);
    FClient.LetBrowserGo();
  }
  EXPECT_EQ(FClient.Refs.load(), 1);
}

TEST_F(CefNavigation, AFrameLoadsItsOwnPageAndAStopAbortsTheLoadInProgress) {
  {
    TRuntimeScope runtime(FApp);
    ASSERT_TRUE(runtime.Started());
    ASSERT_EQ(quill_cef_scenario_load(CNavigation), 1);
    cef_browser_t* browser = CreateRecordedBrowser(FClient, CHome);
    ASSERT_NE(browser, nullptr);
    const QString sideName = "side";
    const cef_string_t sideView = View(sideName);
    cef_frame_t* side = browser->get_frame(browser, &sideView);
    ASSERT_NE(side, nullptr);

    // A sub-frame's load: its own address, no title, no history entry.
    qsizetype from = FClient.Calls().size();
    cef_request_t* request = cef_request_create();
    const QString sideUrl = "https://www.example.test/side.html";
    const cef_string_t sideUrlView = View(sideUrl);
    request->set_url(request, &sideUrlView);
    side->load_request(side, request);
    EXPECT_EQ(Played(from), QStringList({"on_loading_state_change 1 0 0", "on_load_start side 4",
                                         "on_address_change side " + sideUrl, "on_load_end side 200",
                                         "on_loading_state_change 0 0 0"}));
    EXPECT_EQ(TakeText(side->get_url(side)), sideUrl);
    cef_browser_host_t* host = browser->get_host(browser);
    EXPECT_EQ(host->get_visible_navigation_entry(host), nullptr);

    // Stopped from inside its start, the load ends there with ERR_ABORTED.
    FClient.SetOnNote([browser](const QString& aCall) {
      if (aCall == "on_load_start main 1") browser->stop_load(browser);
    });
    from = FClient.Calls().size();
    cef_frame_t* main = browser->get_main_frame(browser);
    LoadUrl(main, CSlow);
    EXPECT_EQ(Played(from), QStringList({"on_loading_state_change 1 0 0", "on_load_start main 1",
                                         "on_load_error main -3 net::ERR_ABORTED " + CSlow,
                                         "on_loading_state_change 0 0 0"}));
    FClient.SetOnNote(nullptr);
    // A stop with no load in progress tells nothing.
    from = FClient.Calls().size();
    browser->stop_load(browser);
    LoadUrl(main, CHome);
    EXPECT_EQ(Played(from).first(), "on_loading_state_change 1 0 0");

    Release(main);
    Release(host);
    Release(side);
    Release(browser);
    FClient.LetBrowserGo();
  }
  EXPECT_EQ(FClient.Refs.load(), 1);
}

}  // namespace

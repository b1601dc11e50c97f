// The Chromium tab at the end of its page's render process: by the setting a
// warning (none for a status without a text, such as running out of memory), a
// refresh with the status text, or nothing.
#include <gtest/gtest.h>

#include "chromium/component/ui/uCEFChromium.h"
#include "web/chromium/panel/HTTPCEFPanelTasksFixture.h"
#include "web/chromium/uHTTPCEFPanelTasks.h"

namespace {

class HTTPCEFPanelResults : public HTTPCEFPanelTasksFixture {};

TEST_F(HTTPCEFPanelResults, AnEndedRenderProcessIsReportedByTheSetting) {
  struct TCase {
    const char* Label;
    TBrowserErrorAction Action;
    TCefTerminationStatus Status;
    bool WithBrowser;
    quint32 Raised;  // the bits the end raises
    std::size_t Boxes;  // the message boxes shown for it
  };
  const TCase cases[] = {
      {"crash, warning", TBrowserErrorAction::beShowWarning, TS_PROCESS_CRASHED, true, PT_ERROR_MSG, 1},
      {"killed, warning", TBrowserErrorAction::beShowWarning, TS_PROCESS_WAS_KILLED, true, PT_ERROR_MSG, 1},
      {"out of memory, warning", TBrowserErrorAction::beShowWarning, TS_PROCESS_OOM, true, 0, 0},
      {"no browser, warning", TBrowserErrorAction::beShowWarning, TS_PROCESS_CRASHED, false, PT_STATUS, 0},
      {"crash, refresh", TBrowserErrorAction::beRefresh, TS_PROCESS_CRASHED, true, PT_STATUS_BAR, 0},
      {"crash, ignore", TBrowserErrorAction::beIgnore, TS_PROCESS_CRASHED, true, 0, 0},
  };
  TTaskPanel& Tab = MakeTaskPanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  const TRefPtr<ICefBrowser> Browser = Tab.WebBrowser()->Browser();
  ASSERT_TRUE(Browser);
  const quint32 Watched = PT_ERROR_MSG | PT_STATUS | PT_STATUS_BAR;
  for (const TCase& c : cases) {
    Pump();  // the bits of the case before are served
    ASSERT_EQ(Tab.PendingTaskMask() & Watched, 0u) << c.Label;
    const std::size_t Before = Dialogs->Boxes.size();
    Settings().SetCEFWBRenderProcErrorAction(c.Action);
    Tab.WebBrowserRenderProcessTerminated(c.WithBrowser ? Browser : TRefPtr<ICefBrowser>(), c.Status);
    EXPECT_EQ(Tab.PendingTaskMask() & Watched, c.Raised) << c.Label;
    Pump();
    EXPECT_EQ(Dialogs->Boxes.size() - Before, c.Boxes) << c.Label;
  }
}

}  // namespace

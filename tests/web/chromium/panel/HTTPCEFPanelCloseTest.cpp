// The Chromium tab's closing question (a close asked while the runtime makes the
// browser waits for it), its Tor status text, and the request-header rewrite of
// its user agent.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/uCEFStringMultimap.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "i18n/uTranslations.h"
#include "support/chromium/TestCefTask.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"
#include "web/common/uButtonBar.h"

namespace {

using namespace Qt::StringLiterals;

class HTTPCEFPanelClose : public HTTPCEFPanelFixture {};

QStringList Headers(const TRefPtr<ICefRequest>& aRequest) {
  const auto Map = MakeCounted<TCefStringMultimapOwn>();
  aRequest->GetHeaderMap(*Map);
  QStringList Lines;
  for (std::size_t I = 0; I < Map->GetSize(); ++I) Lines << Map->GetKey(I) + u": "_s + Map->GetValue(I);
  return Lines;
}

}  // namespace

TEST_F(HTTPCEFPanelClose, ATabWithoutABrowserClosesAtOnce) {
  THTTPCEFPanel& Tab = MakePanel();
  EXPECT_TRUE(Tab.CloseQuery(true));
  EXPECT_TRUE(Tab.CanUnload());
}

TEST_F(HTTPCEFPanelClose, ACloseAskedWhileTheBrowserIsBeingMadeWaitsForItThenRuns) {
  THTTPCEFPanel& Tab = MakePanel();
  // The runtime's UI thread is held, so the browser cannot be reported made yet.
  std::atomic<bool> Held{false};
  std::atomic<bool> Release{false};
  const auto Hold = MakeCounted<TTestCefTask>([&] {
    Held.store(true);
    while (!Release.load()) std::this_thread::yield();
  });
  ASSERT_TRUE(CefPostTask(TID_UI, Hold));
  ASSERT_TRUE(PumpUntil([&] { return Held.load(); }));
  Tab.CreateBrowserIfNeeded();
  EXPECT_TRUE(Tab.Initializing());
  EXPECT_FALSE(Tab.CloseQuery(true)) << "the close waits for the browser";
  EXPECT_NE(Tab.WebBrowserContainer(), nullptr) << "nothing is freed under the runtime";
  const std::shared_ptr<TWatchedCEFPanel::TTrail> Trail = Watched->Trail;
  Release.store(true);
  // Once made, the browser is closed as asked, and the tab goes with it.
  ASSERT_TRUE(PumpUntil([&] { return Trail->Destroyed; }));
  EXPECT_EQ(std::count(Trail->Served.begin(), Trail->Served.end(), CEF_BROWSER_CREATED), 1);
}

TEST_F(HTTPCEFPanelClose, TheTorProgressShowsItsTextAndTheButtonOnlyConnectedAtAHundred) {
  THTTPCEFPanel& Tab = MakePanel();
  Tab.RefreshTorBootstrapProgress(100);
  EXPECT_EQ(Tab.StatusBarText(), GlobalTranslations().GetItem(1774));
  ASSERT_NE(Tab.ButtonBar(), nullptr);
  EXPECT_TRUE(Tab.ButtonBar()->ShowTor());
  EXPECT_FALSE(Tab.ButtonBar()->TorEnabled()) << "the Tor controller is not connected";
  Tab.RefreshTorBootstrapProgress(57);
  EXPECT_EQ(Tab.StatusBarText(), GlobalTranslations().GetItem(1773) + u" 57%"_s);
  EXPECT_FALSE(Tab.ButtonBar()->TorEnabled());
}

TEST_F(HTTPCEFPanelClose, EverySpellingOfAHeaderIsReplacedInPlaceAndAMissingOneAppended) {
  const TRefPtr<ICefRequest> Request = TCefRequestRef::New();
  ASSERT_TRUE(Request);
  const auto Map = MakeCounted<TCefStringMultimapOwn>();
  ASSERT_TRUE(Map->Append(u"User-Agent"_s, u"one"_s));
  ASSERT_TRUE(Map->Append(u"Accept"_s, u"text/html"_s));
  ASSERT_TRUE(Map->Append(u"user-agent"_s, u"two"_s));
  Request->SetHeaderMap(*Map);
  EXPECT_TRUE(THTTPCEFPanel::ReplaceRequestHeader(Request, u"User-Agent"_s, u"Quill/1"_s));
  EXPECT_EQ(Headers(Request),
            QStringList({u"User-Agent: Quill/1"_s, u"Accept: text/html"_s, u"User-Agent: Quill/1"_s}));

  const TRefPtr<ICefRequest> Bare = TCefRequestRef::New();
  EXPECT_TRUE(THTTPCEFPanel::ReplaceRequestHeader(Bare, u"User-Agent"_s, u"Quill/1"_s));
  EXPECT_EQ(Headers(Bare), QStringList({u"User-Agent: Quill/1"_s}));
  EXPECT_FALSE(THTTPCEFPanel::ReplaceRequestHeader(Bare, u"User-Agent"_s, QString()));
  EXPECT_FALSE(THTTPCEFPanel::ReplaceRequestHeader(nullptr, u"User-Agent"_s, u"x"_s));
}

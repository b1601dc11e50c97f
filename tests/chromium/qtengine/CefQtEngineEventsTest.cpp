// Real pages through the browser component and the program's copy of the runtime
// library: the life-span, load and display events each on the runtime's UI thread and
// in order, a missing page and a closed port, before-browse, history, zoom and the
// windows the window layer finds.
#include <QStringList>

#include "CefQtEngineFixture.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "platform/win/RuntimeWindows.h"
#include "support/LoopbackServer.h"

namespace {

// The names in order, a run of the same name (loading states aside) taken once.
QStringList NamesOf(const QList<TComponentEvent>& aEvents) {
  QStringList names;
  for (const TComponentEvent& each : aEvents)
    if (names.isEmpty() || names.last() != each.Name) names.append(each.Name);
  return names;
}

TEST_F(CefQtEngineTest, APageRaisesTheComponentsEventsInOrderOnTheRuntimesUiThread) {
  ASSERT_TRUE(OpenAndWait(Url("/block.html")));
  ASSERT_TRUE(AwaitTitle("Quill Block"));
  const QList<TComponentEvent> events = FEvents->All();
  for (const TComponentEvent& each : events) EXPECT_TRUE(each.OnUiThread) << each.Name.toStdString();
  const QStringList names = NamesOf(events);
  const auto at = [&](const char* aName) { return names.indexOf(QString::fromLatin1(aName)); };
  ASSERT_EQ(at("after-created"), 0) << names.join(' ').toStdString();
  EXPECT_LT(at("after-created"), at("loading-state"));
  EXPECT_LT(at("loading-state"), at("load-start"));
  EXPECT_LT(at("load-start"), at("address"));
  EXPECT_LT(at("address"), at("title"));
  EXPECT_LT(at("title"), at("load-end"));
  EXPECT_EQ(FEvents->Of("load-end").first().Detail, "200");
  EXPECT_EQ(FEvents->Of("address").last().Detail, Url("/block.html"));
  EXPECT_EQ(FEvents->Of("loading-state").first().Detail, "loading");
  EXPECT_TRUE(ServeUntil([&] { return FEvents->Of("loading-state").last().Detail == "done"; }));
  EXPECT_EQ(FForm->Chromium()->DocumentURL(), Url("/block.html"));
  // The form shows the page's title.
  EXPECT_TRUE(ServeUntil([&] { return FForm->Caption() == "Quill Block - quill_cefview"; }));
}

TEST_F(CefQtEngineTest, AMissingPageEndsWith404AndAClosedPortWithALoadErrorAndItsAddress) {
  ASSERT_TRUE(OpenAndWait(Url("/missing.html")));
  ASSERT_EQ(FEvents->CountOf("load-end"), 1);
  EXPECT_EQ(FEvents->Of("load-end").first().Detail, "404");

  const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(PickFreePort());
  FForm->Chromium()->LoadURL(closed);
  ASSERT_TRUE(AwaitLoads(2));
  const QList<TComponentEvent> errors = FEvents->Of("load-error");
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.first().Detail, QStringLiteral("-102 ") + closed);  // the connection was refused
  EXPECT_TRUE(errors.first().OnUiThread);
}

TEST_F(CefQtEngineTest, BeforeBrowseCancelKeepsThePageAndHistoryAndReloadReachTheRightEntries) {
  TChromium& chromium = *FForm->Chromium();
  ASSERT_TRUE(OpenAndWait(Url("/one.html")));
  chromium.LoadURL(Url("/two.html"));
  ASSERT_TRUE(AwaitLoads(2));
  ASSERT_TRUE(AwaitTitle("two"));

  CancelNavigationsTo("blocked");
  chromium.LoadURL(Url("/blocked.html"));
  ASSERT_TRUE(ServeUntil([&] {
    const QList<TComponentEvent> asked = FEvents->Of("before-browse");
    return !asked.isEmpty() && asked.last().Detail.contains("blocked");
  }));
  (void)ServeUntil([] { return false; }, 300);
  EXPECT_EQ(chromium.DocumentURL(), Url("/two.html"));
  EXPECT_EQ(FEvents->Of("title").last().Detail, "two");
  EXPECT_EQ(FEvents->CountOf("load-end"), 2) << "the cancelled page loaded";

  ASSERT_TRUE(ServeUntil([&] { return chromium.CanGoBack(); }));
  chromium.GoBack();
  ASSERT_TRUE(AwaitTitle("one"));
  EXPECT_EQ(chromium.DocumentURL(), Url("/one.html"));
  ASSERT_TRUE(ServeUntil([&] { return chromium.CanGoForward(); }));
  chromium.GoForward();
  ASSERT_TRUE(AwaitTitle("two"));
  const qsizetype loads = FEvents->CountOf("load-end");
  chromium.Reload();
  ASSERT_TRUE(AwaitLoads(loads + 1));
  EXPECT_EQ(chromium.DocumentURL(), Url("/two.html"));
  EXPECT_TRUE(chromium.CanGoBack());
  EXPECT_FALSE(chromium.CanGoForward());
}

TEST_F(CefQtEngineTest, ZoomStepNineReadsBack150PercentAndTheWindowLayerFindsTheViewAndItsRenderWidget) {
  TChromium& chromium = *FForm->Chromium();
  ASSERT_TRUE(OpenAndWait(Url("/one.html")));
  chromium.SetZoomStep(9);
  EXPECT_TRUE(ServeUntil([&] { return chromium.ZoomStep() == 9; }));
  EXPECT_TRUE(ServeUntil([&] { return std::abs(chromium.ZoomPct() - 150.0) < 0.01; }))
      << "read back " << chromium.ZoomPct();

  // The browser's window is the host's child; the view and its render widget are
  // found below it by class and title, as the component's hooks find them.
  const win::HWND browser = chromium.WindowHandle();
  ASSERT_NE(browser, 0u);
  EXPECT_EQ(FForm->Host()->ChildWindowHandle(), browser);
  const win::HWND view = win::FindChildWindow(browser, 0, QStringLiteral("Chrome_WidgetWin_0"), QString());
  ASSERT_NE(view, 0u);
  const win::HWND render = win::FindChildWindow(view, 0, QStringLiteral("Chrome_RenderWidgetHostHWND"),
                                                QStringLiteral("Chrome Legacy Window"));
  ASSERT_NE(render, 0u);
  // The component found them too, once the runtime told it the render view is ready.
  EXPECT_TRUE(ServeUntil([&] { return chromium.RenderHandle() == render; }));
}

}  // namespace

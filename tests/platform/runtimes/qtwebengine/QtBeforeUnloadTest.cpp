// A page's beforeunload question asked of the owner's before-unload handler (without
// the page's text, which the engine never gives) and answered later through the kept
// callback: the page closes only when the answer lets it go.
#include <QApplication>
#include <QTimer>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uQueuedCalls.h"

namespace {

class QtBeforeUnloadTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    // The engine asks only for a page a person has used since it last asked: a click
    // marks it.
    WritePage("/unload.html",
              "<!DOCTYPE html><title>unload</title><body style=margin:0 "
              "onclick=\"document.title='used'+(++n)\"><div style='width:400px;height:200px'></div><script>var n=0;"
              "onbeforeunload=function(e){e.preventDefault();e.returnValue='Unsaved';return 'Unsaved';};"
              "</script></body>");
  }
};

TEST_F(QtBeforeUnloadTest, TheOwnersAnswerDecidesWhetherThePageCloses) {
  // The owner answers from the main thread, later: first stay, then leave.
  QList<int> answers{0, 1};
  FRuntime->HoldQuestions({"jsdialog.on_before_unload_dialog"}, [this, &answers](const TDeliveredCall& aCall) {
    engine::QueueCall(*qApp, [this, aCall, &answers] {
      QTimer::singleShot(50, qApp, [this, aCall, success = answers.takeFirst()] {
        FBackend->NoteLaterCall(aCall.Index, {{"callback", "callback"}, {"call", "cont"}, {"success", success}});
      });
    });
  });
  QList<int> closed;  // main thread only
  FBackend->SetCloseRequestHandler([&closed](int aBrowser) { closed.append(aBrowser); });
  const int id = FBackend->CreateBrowserIn(Url("/unload.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  ASSERT_TRUE(ClickPageUntil([&] { return FBackend->Browsers().Find(id)->Title == "used1"; }));

  ASSERT_TRUE(FBackend->RequestClose(id));
  ASSERT_TRUE(ServeUntil([&] { return answers.size() == 1; }));
  ASSERT_TRUE(ClickPageUntil([&] { return FBackend->Browsers().Find(id)->Title == "used2"; }));
  ASSERT_TRUE(FBackend->RequestClose(id));
  ASSERT_TRUE(ServeUntil([&] { return !closed.isEmpty(); }));
  (void)ServeUntil([] { return false; }, 200);
  // Only the second answer let the page go.
  EXPECT_EQ(closed, QList<int>{id});
  const QList<TDeliveredCall> asked = FRuntime->CallsOf("jsdialog.on_before_unload_dialog");
  ASSERT_EQ(asked.size(), 2);
  for (const TDeliveredCall& each : asked) {
    EXPECT_TRUE(each.OnUiThread);
    EXPECT_EQ(each.Arguments.value("message_text").toString(), "");
    EXPECT_EQ(each.Arguments.value("is_reload").toInt(), 0);
  }
  EXPECT_TRUE(FRuntime->CallsOf("jsdialog.on_jsdialog").isEmpty()) << "not asked as a page's confirmation";
}

}  // namespace

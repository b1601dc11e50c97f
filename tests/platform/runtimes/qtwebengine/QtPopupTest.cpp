// A click on a page that opens a window raises the popup question with the address
// and a popup's disposition; the popup the owner allows opens in the parent it gave.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QWebEngineView>
#include <atomic>

#include "QtBackendFixture.h"
#include "platform/vcl/StdCtrls.h"

namespace {

class QtPopupTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    WritePage("/opener.html", "<!DOCTYPE html><title>opener</title><body style=margin:0>"
              "<button style='position:absolute;left:0;top:0;width:400px;height:200px' "
              "onclick=\"window.open('/two.html','_blank','width=300,height=200')\">open</button></body>");
  }
};

TEST_F(QtPopupTest, AClickOpensThePopupTheOwnerAllowsInTheParentItGave) {
  TPanel parent{nullptr};
  const quill_window_handle_t parentHandle = parent.Handle();
  // The owner allows the popup: as the runtime does, it makes the browser in the parent
  // its handler answered and starts it.
  std::atomic<int> popup{0};
  const int opener = FBackend->CreateBrowserIn(Url("/opener.html"), 0);
  FBackend->BrowserStarted(opener);
  ASSERT_TRUE(AwaitLoads(1));
  FRuntime->OnDeliver("life_span.on_before_popup", [&](const engine::TScenarioStep& aStep,
                                                        engine::TStepRecord& aRecord) {
    const int id = FBackend->CreateBrowser(aStep.Arguments.value("target_url").toString(), opener);
    FBackend->ShowPage(id, parentHandle, [this, id] { FBackend->BrowserStarted(id); });
    aRecord.Answer = 0;
    aRecord.Out.insert("popup", id);
    popup = id;
  });

  ASSERT_TRUE(ClickPageUntil([&] { return popup.load() != 0; }));
  ASSERT_NE(popup.load(), 0);
  const QList<TDeliveredCall> asked = FRuntime->CallsOf("life_span.on_before_popup");
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked.first().Arguments.value("target_url").toString(), Url("/two.html"));
  EXPECT_EQ(asked.first().Arguments.value("target_disposition").toInt(), 5);
  EXPECT_EQ(asked.first().Arguments.value("user_gesture").toInt(), 1);
  EXPECT_EQ(asked.first().Arguments.value("popupFeatures").toObject().value("width").toInt(), 300);
  // The popup shows the page the engine opened, inside the parent.
  ASSERT_TRUE(ServeUntil([&] { return FBackend->Browsers().Find(popup.load())->Title == "two"; }))
      << FBackend->Browsers().Find(popup.load())->Title.toStdString();
  QWebEngineView* popupView = nullptr;
  for (QWidget* each : QApplication::allWidgets())
    if (auto* found = qobject_cast<QWebEngineView*>(each);
        found != nullptr && found->page()->url().path() == "/two.html")
      popupView = found;
  ASSERT_NE(popupView, nullptr);
  EXPECT_TRUE(static_cast<QWidget*>(parent.Widget())->isAncestorOf(popupView));
  for (const int id : FBackend->Browsers().Ids()) FBackend->BrowserClosed(id);
}

}  // namespace

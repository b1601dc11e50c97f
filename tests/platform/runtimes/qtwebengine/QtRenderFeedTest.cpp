// The render feed of the backend's pages: a page reaches the render side before the
// owner hears its load end, within the render host's bounds; nothing the page's own
// scripts write passes for the feed's script.
#include <QJsonArray>
#include <QJsonDocument>
#include <mutex>

#include "QtBackendFixture.h"
#include "platform/runtimes/qtwebengine/uQtRenderFeed.h"

namespace {

class TRecordingFeed final : public engine::IRenderFeed {
 public:
  void PageLoaded(int, const QString&, const QJsonObject& aSnapshot) override {
    const std::lock_guard lock(FLock);
    FPages.append(aSnapshot);
  }
  void PageEvent(int, const QJsonObject& aEvent) override {
    const std::lock_guard lock(FLock);
    FEvents.append(aEvent);
  }
  [[nodiscard]] QList<QJsonObject> Pages() const {
    const std::lock_guard lock(FLock);
    return FPages;
  }
  [[nodiscard]] QList<QJsonObject> Events() const {
    const std::lock_guard lock(FLock);
    return FEvents;
  }

 private:
  mutable std::mutex FLock;  // guards FPages and FEvents
  QList<QJsonObject> FPages;
  QList<QJsonObject> FEvents;
};

// The deepest level below aNode (aNode 0) and the number of nodes from it down.
void Measure(const QJsonObject& aNode, int aDepth, int& aDeepest, int& aNodes) {
  aDeepest = std::max(aDeepest, aDepth);
  ++aNodes;
  for (const QJsonValue child : aNode.value("children").toArray())
    Measure(child.toObject(), aDepth + 1, aDeepest, aNodes);
}

// The element a path leads to from the document, or an empty object.
QJsonObject AtPath(QJsonObject aNode, const QJsonArray& aPath) {
  for (const QJsonValue step : aPath) aNode = aNode.value("children").toArray().at(step.toInt()).toObject();
  return aNode;
}

class QtRenderFeedTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    // 300 levels deep, then 120,000 elements side by side, an attribute of 10,000
    // characters and a field with the focus from the start.
    QByteArray page = "<!DOCTYPE html><title>big</title><body><input name=q autofocus>";
    page += QByteArray("<p title='") + QByteArray(10000, 'x') + "'>long</p>";
    page += QByteArray("<div>").repeated(300) + QByteArray("</div>").repeated(300);
    page += QByteArray("<i></i>").repeated(120000);
    WritePage("/big.html", page);
    WritePage("/console.html",
              "<!DOCTYPE html><title>console</title><script>"
              "eval(\"console.debug('quill-render-feed-guess')\\n//# sourceURL=userscript:quill-render-feed\");"
              "console.error('Uncaught made up'); Promise.reject(new Error('never waited for'));</script>");
    // Forms that send themselves by POST once loaded: a login form, and one without a
    // password field.
    const QByteArray send = "<script>addEventListener('load', () => document.forms[0].requestSubmit());</script>";
    WritePage("/post-login.html", "<!DOCTYPE html><meta charset=utf-8><form method=post action=/sent-login.html>"
                                  "<input name=user value=bob><input type=password name=pass value='a b+\xC3\xA9'>"
                                  "<input type=file name=picture></form>" + send);
    WritePage("/post-search.html", "<!DOCTYPE html><form method=post action=/sent-search.html>"
                                   "<input name=q value=bob></form>" + send);
  }
  void SetUp() override {
    QtBackendTest::SetUp();
    FBackend->SetRenderFeed(FFeed);
  }
  // Loads the page in a browser of its own and waits for its load end.
  [[nodiscard]] int Load(const QString& aPath) {
    const int id = FBackend->CreateBrowserIn(Url(aPath), 0);
    FBackend->BrowserStarted(id);
    return AwaitLoads(1) ? id : 0;
  }

  std::shared_ptr<TRecordingFeed> FFeed = std::make_shared<TRecordingFeed>();
};

TEST(QtRenderFeedAnswer, OnlyASnapshotOfADocumentWithinTheSizeIsTaken) {
  const struct {
    QString Answer;
    bool Taken;
  } cases[] = {
      {"", false},
      {"not json", false},
      {"[1, 2]", false},
      {R"({"document": 3})", false},
      {R"({"document": {"type": "element"}})", false},
      {R"({"document": {"type": "document"}})", true},
      {R"({"document": {"type": "document"}, "focused": [0, 1]})", true},
      {R"({"document": {"type": "document", "children": [{"type": "text", "text": ")" +
           QString(qtengine::TQtRenderFeed::CMaxSnapshotChars, u'a') + R"("}]}})",
       false},
  };
  for (const auto& each : cases)
    EXPECT_EQ(!qtengine::ReadSnapshotAnswer(each.Answer).isEmpty(), each.Taken)
        << each.Answer.left(80).toStdString();
  const QJsonObject badFocus = qtengine::ReadSnapshotAnswer(R"({"document": {"type": "document"}, "focused": "0/1"})");
  EXPECT_FALSE(badFocus.contains("focused")) << "a path that is no array is left out";
}

TEST_F(QtRenderFeedTest, APageIsFedBeforeTheOwnerHearsItsEnd) {
  std::atomic<int> fedAtLoadEnd{-1};
  FRuntime->OnDeliver("load.on_load_end", [&](const engine::TScenarioStep&, engine::TStepRecord&) {
    fedAtLoadEnd = static_cast<int>(FFeed->Pages().size());
  });
  ASSERT_NE(Load("/console.html"), 0);
  EXPECT_EQ(fedAtLoadEnd.load(), 1) << "the host has the page before the owner hears its end";
}

TEST_F(QtRenderFeedTest, ADeepAndWidePageIsFedWithinTheHostsBounds) {
  ASSERT_NE(Load("/big.html"), 0);
  // On a loaded machine its load's end may not wait that long: the page comes after it.
  ASSERT_TRUE(ServeUntil([&] { return !FFeed->Pages().isEmpty(); }, 120000));
  ASSERT_EQ(FFeed->Pages().size(), 1);
  const QJsonObject snapshot = FFeed->Pages().first();
  const QJsonObject document = snapshot.value("document").toObject();
  int deepest = 0, nodes = 0;
  Measure(document, 0, deepest, nodes);
  EXPECT_EQ(deepest, 200) << "the levels below the bound are left out";
  EXPECT_EQ(nodes, 100001) << "the document and the nodes up to the bound";
  // The field with the focus, with its box; the long attribute cut.
  const QJsonObject field = AtPath(document, snapshot.value("focused").toArray());
  EXPECT_EQ(field.value("tag").toString(), "input");
  EXPECT_EQ(field.value("attributes").toObject().value("name").toString(), "q");
  const QJsonArray bounds = field.value("bounds").toArray();
  ASSERT_EQ(bounds.size(), 4);
  EXPECT_GT(bounds.at(2).toInt(), 0);
  EXPECT_GT(bounds.at(3).toInt(), 0);
  const QString serialised = QString::fromUtf8(QJsonDocument(snapshot).toJson(QJsonDocument::Compact));
  EXPECT_TRUE(serialised.contains(QString(4096, u'x') + "\"")) << "the title cut at 4,096 characters";
  EXPECT_FALSE(serialised.contains(QString(4097, u'x')));
}

TEST_F(QtRenderFeedTest, APagesOwnConsoleNeverPassesForTheFeedAndOnlyItsUncaughtErrorsAreTheHosts) {
  ASSERT_NE(Load("/console.html"), 0);
  ASSERT_TRUE(ServeUntil([&] { return FRuntime->CallsOf("display.on_console_message").size() >= 3; }));
  QStringList messages;
  for (const TDeliveredCall& call : FRuntime->CallsOf("display.on_console_message"))
    messages << call.Arguments.value("message").toString();
  EXPECT_TRUE(messages.contains("quill-render-feed-guess")) << "the page's message stays the page's";
  EXPECT_TRUE(messages.contains("Uncaught made up"));
  EXPECT_TRUE(messages.contains("Uncaught (in promise) Error: never waited for")) << messages.join(" | ").toStdString();
  QStringList events;
  for (const QJsonObject& event : FFeed->Events()) events << event.value("event").toString();
  // Neither a focus report nor the promise: the page's one error is the host's.
  EXPECT_EQ(events, QStringList{"uncaught_exception"});
}

TEST_F(QtRenderFeedTest, AnOwnerAskedAboutAPostedLoginFormSeesItsFieldsAndAboutNoOtherForm) {
  const QList<std::pair<QString, QByteArray>> cases = {
      {"/post-login.html", "user=bob&pass=a+b%2B%C3%A9"},  // the file field is left out
      {"/post-search.html", ""}};
  for (const auto& [page, body] : cases) {
    SCOPED_TRACE(page.toStdString());
    FRuntime->Clear();
    const QString sent = QString(page).replace("/post-", "/sent-");
    ASSERT_NE(Load(page), 0);
    const auto asked = [&] {
      for (const TDeliveredCall& call : FRuntime->CallsOf("resource_request.on_before_resource_load"))
        if (const QJsonObject request = call.Arguments.value("request").toObject();
            request.value("url").toString() == Url(sent))
          return request;
      return QJsonObject();
    };
    ASSERT_TRUE(ServeUntil([&] { return !asked().isEmpty(); }));
    EXPECT_EQ(asked().value("method").toString(), "POST");
    EXPECT_EQ(QByteArray::fromBase64(asked().value("post_data").toString().toLatin1()), body);
  }
}

}  // namespace

// The hook on a page's requests: the owner's before-resource-load on the runtime's IO
// thread for every request, the header it sets and the referrer it removes as nginx
// received them, its cancel and its new address; an offline context blocks every
// request until it is online again.
#include <QJsonObject>

#include "QtBackendFixture.h"
#include "support/EngineTestPages.h"

namespace {

// The runtime's answers and its referrer policy that sends none.
constexpr int CCancel = 0;
constexpr int CContinue = 1;
constexpr int CContinueLater = 2;
constexpr int CNoReferrer = 7;

class QtRequestHookTest : public QtBackendTest {
 protected:
  // The fixture's server, with the access log the test reads.
  static void SetUpTestSuite() {
    FFolder = std::make_unique<QTemporaryDir>();
    FServer = std::make_unique<TNginxServer>(FFolder->path());
    FServer->EnableAccessLog();
    ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
    ASSERT_TRUE(WriteEngineTestPages(FServer->DocumentRoot(), {"one", "two", "three", "blocked"}));
  }

  // The owner's handler sets the custom header and no referrer on each request,
  // cancels those for "blocked" and sends "/moved.html" to "/one.html".
  void AnswerAsTheTabDoes() {
    FRuntime->OnDeliver("resource_request.on_before_resource_load",
                        [](const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) {
                          QJsonObject request = aStep.Arguments.value("request").toObject();
                          QString url = request.value("url").toString();
                          if (url.contains("blocked")) {
                            aRecord.Answer = CCancel;
                            return;
                          }
                          url.replace("/moved.html", "/one.html");
                          aRecord.Answer = CContinue;
                          aRecord.Out.insert("request", QJsonObject{{"url", url},
                                                                   {"headers", QJsonObject{{TNginxServer::CustomHeaderName(), "quill"}}},
                                                                   {"referrer_url", ""},
                                                                   {"referrer_policy", CNoReferrer}});
                        });
  }

  [[nodiscard]] QString TitleOf(int aBrowser) const { return FBackend->Browsers().Find(aBrowser)->Title; }
  // Loads the block page in a new browser and waits until nginx logged its image (the
  // suite's server logs every test's requests).
  [[nodiscard]] bool LoadBlockPage() {
    const qsizetype before = FServer->Referers("/dot.png").size();
    const int id = FBackend->CreateBrowserIn(Url("/block.html"), 0);
    FBackend->BrowserStarted(id);
    return AwaitLoads(1) && FServer->AwaitAccessLog([before](const QStringList&) {
      return FServer->Referers("/dot.png").size() > before;
    });
  }
};

TEST_F(QtRequestHookTest, EveryRequestCarriesTheOwnersHeaderAndNoReferrer) {
  AnswerAsTheTabDoes();
  ASSERT_TRUE(LoadBlockPage());
  // The page and its image, each asked about on the IO thread.
  EXPECT_EQ(FServer->CustomHeaders("/block.html").last(), "quill");
  EXPECT_EQ(FServer->CustomHeaders("/dot.png").last(), "quill");
  EXPECT_EQ(FServer->Referers("/dot.png").last(), "-");
  const QList<TDeliveredCall> asked = FRuntime->CallsOf("resource_request.on_before_resource_load");
  ASSERT_GE(asked.size(), 2);
  for (const TDeliveredCall& each : asked) EXPECT_TRUE(each.OnIoThread) << each.Arguments.value("request").toObject().value("url").toString().toStdString();
  EXPECT_EQ(asked.first().Arguments.value("is_navigation").toInt(), 1);
}

TEST_F(QtRequestHookTest, WithoutTheOwnersChangesTheImageCarriesItsReferrer) {
  ASSERT_TRUE(LoadBlockPage());
  EXPECT_EQ(FServer->Referers("/dot.png").last(), Url("/block.html"));
  EXPECT_EQ(FServer->CustomHeaders("/dot.png").last(), "-");
}

TEST_F(QtRequestHookTest, ACancelBlocksTheLoadAndANewAddressIsLoadedInstead) {
  AnswerAsTheTabDoes();
  const int id = FBackend->CreateBrowserIn(Url("/moved.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  EXPECT_TRUE(ServeUntil([&] { return TitleOf(id) == "one"; }));
  FBackend->LoadUrl(id, Url("/blocked.html"));
  ASSERT_TRUE(AwaitLoads(2));
  EXPECT_EQ(FRuntime->CallsOf("load.on_load_error").size(), 1);
  EXPECT_TRUE(FServer->AccessLogLines().filter("/blocked.html").isEmpty());
}

TEST_F(QtRequestHookTest, AnAnswerGivenLaterThroughTheCallbackContinuesOrCancels) {
  // The owner answers "later" and continues the page but cancels its image.
  FRuntime->OnDeliver("resource_request.on_before_resource_load",
                      [this](const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) {
                        const QString url = aStep.Arguments.value("request").toObject().value("url").toString();
                        aRecord.Answer = CContinueLater;
                        FBackend->NoteLaterCall(aRecord.Index, {{"callback", "callback"},
                                                               {"call", url.endsWith(".png") ? "cancel" : "cont"}});
                      });
  const qsizetype images = FServer->AccessLogLines().filter("/dot.png").size();
  const int id = FBackend->CreateBrowserIn(Url("/block.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  EXPECT_EQ(FRuntime->CallsOf("load.on_load_end").size(), 1);
  EXPECT_TRUE(ServeUntil([&] { return TitleOf(id) == "Quill Block"; }));
  EXPECT_EQ(FServer->AccessLogLines().filter("/dot.png").size(), images);
}

TEST_F(QtRequestHookTest, AnOfflineContextFailsTheNextLoadAndLoadsAgainOnceOnline) {
  const int id = FBackend->CreateBrowserIn(Url("/one.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  FBackend->SetRequestValues(0, {.Offline = true});
  FBackend->LoadUrl(id, Url("/two.html"));
  ASSERT_TRUE(AwaitLoads(2));
  ASSERT_EQ(FRuntime->CallsOf("load.on_load_error").size(), 1);
  EXPECT_TRUE(FServer->AccessLogLines().filter("/two.html").isEmpty());
  FBackend->SetRequestValues(0, {});
  FBackend->LoadUrl(id, Url("/three.html"));
  ASSERT_TRUE(AwaitLoads(3));
  EXPECT_EQ(FRuntime->CallsOf("load.on_load_end").size(), 2);
  EXPECT_TRUE(ServeUntil([&] { return TitleOf(id) == "three"; }));
}

TEST_F(QtRequestHookTest, TheContextsDoNotTrackAndNoReferrerGoWithEveryRequest) {
  FBackend->SetRequestValues(0, {.DoNotTrack = true, .SendReferrer = false});
  ASSERT_TRUE(LoadBlockPage());
  EXPECT_EQ(FServer->Referers("/dot.png").last(), "-");
  // nginx echoes the header lines it received.
  const int id = FBackend->CreateBrowserIn(Url("/headers"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(2));
  const QString text = PageText(id);
  EXPECT_TRUE(text.contains("DNT: 1")) << text.toStdString();
}

}  // namespace

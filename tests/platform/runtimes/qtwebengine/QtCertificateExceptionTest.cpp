// The owner's continue on a certificate error as an exception of the backend's own:
// that host's certificate for main-frame navigations, until the program ends; another
// site of the host with another certificate asks again, a page's image from an
// untrusted site is refused without a question, and the exceptions can be cleared.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <atomic>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uQueuedCalls.h"
#include "support/TestCertificates.h"

namespace {

class QtCertificateExceptionTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    FTlsFolder = std::make_unique<QTemporaryDir>();
    // Two sites of 127.0.0.1, each with a leaf of an authority nobody trusts, and a
    // third for the image.
    TTestCertificateSet first, second, third;
    for (const auto& [folder, set] : {std::pair{"/a", &first}, std::pair{"/b", &second}, std::pair{"/c", &third}}) {
      ASSERT_TRUE(QDir().mkpath(FTlsFolder->path() + folder));
      ASSERT_TRUE(WriteTestCertificateSet(FTlsFolder->path() + folder, "127.0.0.1", *set));
    }
    FTls = std::make_unique<TNginxServer>(FTlsFolder->path());
    FTls->AddTlsSite(first.UntrustedRoot);
    FTls->AddTlsSite(second.UntrustedRoot);
    FTls->AddTlsSite(third.UntrustedRoot);
    ASSERT_TRUE(FTls->Start()) << FTls->Error().toStdString();
    for (const char* name : {"one", "two"}) {
      QFile page(FTls->DocumentRoot() + "/" + name + ".html");
      ASSERT_TRUE(page.open(QIODevice::WriteOnly));
      page.write(QByteArray("<!DOCTYPE html><title>secure ") + name + "</title>");
    }
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::red);
    ASSERT_TRUE(dot.save(FTls->DocumentRoot() + "/dot.png"));
    for (int site : {0, 2})
      WritePage(QStringLiteral("/image%1.html").arg(site),
                QStringLiteral("<!DOCTYPE html><title>waiting</title><img src='%1' "
                               "onload=\"document.title='loaded'\" onerror=\"document.title='refused'\">")
                    .arg(TlsUrl(site, "/dot.png"))
                    .toUtf8());
  }
  static void TearDownTestSuite() {
    if (FTls) {
      EXPECT_TRUE(FTls->Stop());
    }
    FTls.reset();
    FTlsFolder.reset();
    QtBackendTest::TearDownTestSuite();
  }

  void SetUp() override {
    QtBackendTest::SetUp();
    // Every certificate question is answered with a continue.
    FRuntime->HoldQuestions({"request.on_certificate_error"}, [this](const TDeliveredCall& aCall) {
      engine::QueueCall(*qApp, [this, aCall] {
        QTimer::singleShot(20, qApp, [this, aCall] { FBackend->NoteLaterCall(aCall.Index, {{"call", "cont"}}); });
      });
    });
  }

  [[nodiscard]] static QString TlsUrl(int aSite, const QString& aPath) {
    return QStringLiteral("https://127.0.0.1:%1%2").arg(FTls->TlsPort(aSite)).arg(aPath);
  }
  [[nodiscard]] int Asked() const { return int(FRuntime->CallsOf("request.on_certificate_error").size()); }
  [[nodiscard]] bool TitleBecomes(int aId, const QString& aTitle) {
    return ServeUntil([&] { return FBackend->Browsers().Find(aId)->Title == aTitle; });
  }

  static inline std::unique_ptr<QTemporaryDir> FTlsFolder;
  static inline std::unique_ptr<TNginxServer> FTls;
};

TEST_F(QtCertificateExceptionTest, AContinueCoversThatSitesCertificateForMainFrameNavigationsOnly) {
  const int id = FBackend->CreateBrowserIn(TlsUrl(0, "/one.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(TitleBecomes(id, "secure one"));
  EXPECT_EQ(Asked(), 1);

  FBackend->LoadUrl(id, TlsUrl(0, "/two.html"));
  ASSERT_TRUE(TitleBecomes(id, "secure two"));
  EXPECT_EQ(Asked(), 1);

  // The same host, another certificate: asked again.
  FBackend->LoadUrl(id, TlsUrl(1, "/one.html"));
  ASSERT_TRUE(TitleBecomes(id, "secure one"));
  EXPECT_EQ(Asked(), 2);

  // A trusted page's image from an untrusted site never asks.
  FBackend->LoadUrl(id, Url("/image2.html"));
  EXPECT_TRUE(TitleBecomes(id, "refused"));
  EXPECT_EQ(Asked(), 2);
  FBackend->LoadUrl(id, Url("/image0.html"));
  EXPECT_TRUE(TitleBecomes(id, "refused"));
  EXPECT_EQ(Asked(), 2);
}

// The exceptions are the backend's: a page of another profile (which the engine has
// never told about the certificate) loads without a question until they are cleared.
// The engine's own acceptance in the profile that asked stays: it has no call to
// forget it.
TEST_F(QtCertificateExceptionTest, AnotherProfileLoadsWithoutAQuestionUntilTheExceptionsAreCleared) {
  FBackend->Contexts()->ContextMade({1, 1, true, {}, {}, {}});
  FBackend->Contexts()->ContextMade({2, 2, false, {}, {}, {}});
  FBackend->Contexts()->ContextMade({3, 3, false, {}, {}, {}});
  const auto open = [&](int aContext) {
    const int id = FBackend->CreateBrowser(TlsUrl(0, "/one.html"), 0);
    (void)FBackend->Browsers().Change(id, [&](engine::TBrowserData& aData) { aData.RequestContext = aContext; });
    FBackend->ShowPage(id, 0, [] {});
    FBackend->BrowserStarted(id);
    return id;
  };
  const int first = open(1);
  ASSERT_TRUE(TitleBecomes(first, "secure one"));
  ASSERT_EQ(Asked(), 1);
  const int second = open(2);
  ASSERT_TRUE(TitleBecomes(second, "secure one"));
  EXPECT_EQ(Asked(), 1);

  std::atomic<bool> cleared{false};
  FBackend->Contexts()->ClearCertificateExceptions([&cleared] { cleared = true; });
  ASSERT_TRUE(ServeUntil([&] { return cleared.load(); }));
  const int third = open(3);
  ASSERT_TRUE(TitleBecomes(third, "secure one"));
  EXPECT_EQ(Asked(), 2);
  FBackend->LoadUrl(first, TlsUrl(0, "/two.html"));
  ASSERT_TRUE(TitleBecomes(first, "secure two"));
  EXPECT_EQ(Asked(), 2);
}

}  // namespace

// A page opened from a file, in every kind of profile: it opens and runs, and the
// address box opens the next one, but its fetch and XHR of the file beside it are
// refused, and its fetch of a loopback server never reaches the server.
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QWebEngineProfile>

#include "QtBackendFixture.h"
#include "support/EngineTestPages.h"

namespace {

constexpr int CGlobal = 1, CPrivate = 2;

class QtLocalPageTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    FRemoteFolder = std::make_unique<QTemporaryDir>();
    FRemote = std::make_unique<TNginxServer>(FRemoteFolder->path());
    FRemote->EnableAccessLog();
    ASSERT_TRUE(FRemote->Start()) << FRemote->Error().toStdString();
    ASSERT_TRUE(WriteEngineTestFile(FRemote->DocumentRoot() + "/taken.txt", "taken"));
    FLocal = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(WriteEngineTestFile(FLocal->filePath("secret.txt"), "the secret"));
    ASSERT_TRUE(WriteEngineTestFile(FLocal->filePath("next.html"), "<!DOCTYPE html><title>next</title>"));
    // Each way out reports into the title once all have settled.
    const QString remote = FRemote->Url("/taken.txt");
    ASSERT_TRUE(WriteEngineTestFile(
        FLocal->filePath("page.html"),
        QStringLiteral(
            "<!DOCTYPE html><title>running</title><script>"
            "const outcome = {};"
            "const fetched = fetch('secret.txt').then(r => r.text())"
            "  .then(t => { outcome.fetch = t; }, () => { outcome.fetch = 'refused'; });"
            "const requested = new Promise(done => {"
            "  const x = new XMLHttpRequest();"
            "  try {"
            "    x.open('GET', 'secret.txt');"
            "    x.onload = () => { outcome.xhr = x.responseText; done(); };"
            "    x.onerror = () => { outcome.xhr = 'refused'; done(); };"
            "    x.send();"
            "  } catch (e) { outcome.xhr = 'refused'; done(); }"
            "});"
            "const sent = fetch('%1', {mode: 'no-cors'})"
            "  .then(() => { outcome.remote = 'sent'; }, () => { outcome.remote = 'refused'; });"
            "Promise.all([fetched, requested, sent]).then(() => {"
            "  document.title = 'fetch=' + outcome.fetch + ';xhr=' + outcome.xhr + ';remote=' + outcome.remote;"
            "});"
            "</script>")
            .arg(remote)
            .toUtf8()));
  }
  static void TearDownTestSuite() {
    if (FRemote) {
      EXPECT_TRUE(FRemote->Stop());
    }
    FRemote.reset();
    FRemoteFolder.reset();
    FLocal.reset();
    QtBackendTest::TearDownTestSuite();
  }

  void SetUp() override {
    QtBackendTest::SetUp();
    // A profile on a folder and one in memory.
    FBackend->Contexts()->ContextMade({CGlobal, 1, true, {}, {}, FFolder->filePath("profile")});
    FBackend->Contexts()->ContextMade({CPrivate, 2, false, {}, {}, {}});
  }

  static inline std::unique_ptr<QTemporaryDir> FRemoteFolder;
  static inline std::unique_ptr<TNginxServer> FRemote;
  static inline std::unique_ptr<QTemporaryDir> FLocal;
};

TEST_F(QtLocalPageTest, ALocalPageOpensButReadsNoOtherFileAndReachesNoServer) {
  const QString page = QUrl::fromLocalFile(FLocal->filePath("page.html")).toString();
  for (const int context : {CGlobal, CPrivate}) {
    SCOPED_TRACE(context);
    const int id = Open(context, page);
    ASSERT_NE(FBackend->ProfileOf(context), nullptr);
    EXPECT_EQ(FBackend->ProfileOf(context)->isOffTheRecord(), context == CPrivate);
    QString title;
    ASSERT_TRUE(ServeUntil([&] {
      title = FBackend->Browsers().Find(id)->Title;
      return title.startsWith(QLatin1String("fetch="));
    })) << title.toStdString();
    EXPECT_EQ(title.toStdString(), "fetch=refused;xhr=refused;remote=refused");
    // The address box opens another local file.
    FBackend->LoadUrl(id, QUrl::fromLocalFile(FLocal->filePath("next.html")).toString());
    EXPECT_TRUE(ServeUntil([&] { return FBackend->Browsers().Find(id)->Title == "next"; }));
    FBackend->BrowserClosed(id);
  }
  // A request refused before it left would leave no line; give a late one its time.
  EXPECT_FALSE(FRemote->AwaitAccessLog(
      [](const QStringList& aLines) { return aLines.join('\n').contains(QLatin1String("/taken.txt")); }, 500))
      << FRemote->AccessLogLines().join('\n').toStdString();
}

}  // namespace

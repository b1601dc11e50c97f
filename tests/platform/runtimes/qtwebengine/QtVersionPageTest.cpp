// The engine serves no "chrome://version": the runtime shows its own page there, under
// that address, naming the runtime, the engine's Chromium and the switches, escaped.
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include "QtBackendFixture.h"
#include "platform/runtimes/qtwebengine/uQtVersionPage.h"

namespace {

// Calls the two functions directly with made-up versions and switches, so the expected markup is
// fixed text and no browser is needed.
TEST(QtVersionPage, TheVersionPageNamesTheVersionsAndTheSwitchesEscaped) {
  const QString html = qtengine::VersionPageHtml("6.4.2", "102.0.5005.177", {"--lang=<b>&", "--no-sandbox"});
  EXPECT_TRUE(html.contains("<title>About Version - Chromium 102.0.5005.177</title>")) << html.toStdString();
  EXPECT_TRUE(html.contains("<li>Runtime: Qt WebEngine 6.4.2</li>"));
  // Switches are joined by one space and escaped: "<b>&" has to come out as "&lt;b&gt;&amp;".
  // Escaping the ampersand after the brackets would give "&amp;lt;b" and fail here.
  EXPECT_TRUE(html.contains("<li>Command line: --lang=&lt;b&gt;&amp; --no-sandbox</li>"));
  EXPECT_TRUE(qtengine::VersionPageHtml("6.4.2", "102", {}).contains("<li>Command line: (none)</li>"));
  struct TCase {
    const char* Url;
    bool Version;
  };
  // QUrl lower-cases scheme and host, so the mixed-case spelling must match too; the https row
  // shows that the host "version" alone is not enough.
  for (const TCase& each : {TCase{"chrome://version", true}, TCase{"CHROME://Version/", true},
                            TCase{"chrome://gpu", false}, TCase{"https://version/", false}})
    EXPECT_EQ(qtengine::IsVersionPage(QUrl(each.Url)), each.Version) << each.Url;
}

TEST_F(QtBackendTest, TheVersionPageIsShownUnderItsAddressAfterOneQuestion) {
  const int id = FBackend->CreateBrowserIn(QStringLiteral("chrome://version"), 0);
  FBackend->BrowserStarted(id);
  const QString title = QStringLiteral("About Version - Chromium ") + QString::fromLatin1(qWebEngineChromiumVersion());
  // The expected title is built from the linked engine's own Chromium version, so this holds
  // across engine updates.
  ASSERT_TRUE(ServeUntil([&] { return FBackend->Browsers().Find(id)->Title == title; }))
      << FBackend->Browsers().Find(id)->Title.toStdString();
  ASSERT_TRUE(AwaitLoads(1));
  EXPECT_TRUE(FRuntime->CallsOf("load.on_load_error").isEmpty());
  // The browser was created without the trailing slash; the frame reports the address with it.
  EXPECT_EQ(FBackend->Browsers().Find(id)->Frames.first().Url, "chrome://version/");

  const QString text = PageText(id);
  EXPECT_TRUE(text.contains(QStringLiteral("Runtime: Qt WebEngine ") + QString::fromLatin1(qWebEngineVersion())))
      << text.toStdString();
  // The owner was asked about the address once; the page's own load passed unasked.
  const QList<TDeliveredCall> asked = FRuntime->CallsOf("request.on_before_browse");
  // Must stop the test on a mismatch, since first() below needs a non-empty list.
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked.first().Arguments.value("request").toObject().value("url").toString(), "chrome://version/");
}

}  // namespace

// Reading a scripted page's source and text, its frames, running scripts in a frame
// and comparing browsers through the component.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "chromium/component/CefComponentEventLog.h"
#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFFrame.h"

namespace {

// Drives a component against a scripted page and checks what it asks of the runtime and what comes
// back. SetUp loads the scenario before a test creates its browser. Several tests first make a
// call while there is no browser, to show that it has no effect, then create one, repeat the call
// and close it. Answers arrive later on the runtime's UI thread, so tests wait for the expected
// number of events and, where a request must stay silent, pump a little longer to catch one too
// many.
class CefComponentText : public TCefComponentFixture {
 protected:
  void SetUp() override {
    TCefComponentFixture::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // scenario.
    ASSERT_TRUE(LoadComponentScenario("page-commands.json"));
  }
};

TEST_F(CefComponentText, ScriptsRunInTheChosenFrameAndNowhereForAnUnknownName) {
  TChromiumCore core;
  // Drops calls recorded earlier, so the emptiness check below speaks only for this component.
  ForgetScriptedRecordedCalls();
  core.ExecuteJavaScript(QStringLiteral("early()"), QString());
  ASSERT_TRUE(CreateAndWait(core));
  EXPECT_TRUE(ScriptedRecordedMembers(QStringLiteral("cef_frame_t")).isEmpty()) << "nothing ran before the browser";
  const TRefPtr<ICefBrowser> browser = core.Browser();
  // The recorded calls name their frame by its identifier as text, so the expected frames are kept
  // in that form.
  const QString main = QString::number(browser->GetMainFrame()->GetIdentifier());
  const QString side = QString::number(browser->GetFrame(QStringLiteral("side"))->GetIdentifier());

  struct TRow {
    const char* Name;
    // The initialiser's type picks the kind of choice: a QString is a name, a std::int64_t an
    // identifier, a reference the frame itself. An empty name and the identifier 0 both mean the
    // main frame, but a null frame reference means no frame at all.
    TCefFrameChoice Frame;
    QString RunsIn;  // empty: nowhere
  };
  const TRow rows[] = {
      {"empty name", QString(), main},
      {"by name", QStringLiteral("side"), side},
      {"unknown name", QStringLiteral("no such frame"), QString()},
      {"identifier 0", std::int64_t{0}, main},
      {"by identifier", browser->GetFrame(QStringLiteral("side"))->GetIdentifier(), side},
      {"unknown identifier", std::int64_t{0x7fff0000}, QString()},
      {"given frame", browser->GetFrame(QStringLiteral("side")), side},
      {"no frame given", TRefPtr<ICefFrame>(), QString()},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Cleared for each row; otherwise the previous row's call would be found where a row expects
    // none.
    ForgetScriptedRecordedCalls();
    core.ExecuteJavaScript(QStringLiteral("document.title"), QStringLiteral("https://www.example.test/a.js"),
                           row.Frame, 3);
    const QJsonObject call = ScriptedRecordedCall(QStringLiteral("execute_java_script"));
    if (row.RunsIn.isEmpty()) {
      EXPECT_TRUE(call.isEmpty());
      continue;
    }
    EXPECT_EQ(call.value("frame").toString(), row.RunsIn);
    EXPECT_EQ(call.value("arguments").toArray(), QJsonArray({"document.title", "https://www.example.test/a.js", 3}));
  }
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentText, SourceAndTextAskedTogetherBothArriveInTheOrderTheRuntimeFinishes) {
  TChromiumCore core;
  TComponentEventLog log;
  core.OnTextResultAvailable = [&](TChromiumCore&, const QString& aText) {
    log.Add(QStringLiteral("OnTextResultAvailable"), aText);
  };
  core.RetrieveHTML();  // not initialised: nothing asked
  ASSERT_TRUE(CreateAndWait(core));
  ASSERT_TRUE(WaitScenarioPlayed(3)) << "the scenario's answers are in place";
  core.RetrieveHTML();
  core.RetrieveText(QStringLiteral("side"));
  core.RetrieveText(QStringLiteral("no such frame"));
  ASSERT_TRUE(PumpUntil([&] { return log.Events().size() == 2; }));
  // The wait above stops at the second event; this gives a wrong third one, from the unknown
  // frame, time to show up.
  PumpFor(std::chrono::milliseconds(100));
  const std::vector<TComponentEvent> events = log.Events();
  ASSERT_EQ(events.size(), 2u) << "the unknown frame asked nothing";
  EXPECT_EQ(events[0].Detail, QStringLiteral("<html><p>Quill</p></html>"));
  EXPECT_EQ(events[1].Detail, QStringLiteral("The side frame’s text"));
  EXPECT_EQ(events[0].Thread, UiThread()) << "the visitor runs on the runtime's UI thread";
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentText, FramesAreListedOnlyOnceTheBrowserIsThere) {
  TChromiumCore core;
  // The three variables start with recognisable values, so a refused call that wrote to them would
  // be noticed. Later "kept" also shows that a successful GetFrameNames adds to the list instead
  // of replacing it.
  QStringList names{QStringLiteral("kept")};
  std::size_t count = 4;
  TCefFrameIdentifierArray identifiers{7};
  EXPECT_FALSE(core.GetFrameNames(&names));
  EXPECT_FALSE(core.GetFrameIdentifiers(count, identifiers));
  EXPECT_EQ(names, QStringList{QStringLiteral("kept")});
  EXPECT_EQ(count, 4u);
  EXPECT_EQ(identifiers, TCefFrameIdentifierArray{7}) << "untouched while not initialised";
  EXPECT_FALSE(core.IsSameBrowser({}));

  ASSERT_TRUE(CreateAndWait(core));
  EXPECT_FALSE(core.GetFrameNames(nullptr));
  ASSERT_TRUE(core.GetFrameNames(&names));
  EXPECT_TRUE(names.contains(QStringLiteral("kept")));
  EXPECT_TRUE(names.contains(QStringLiteral("side")));
  // A count of 0 leaves no room and is refused. It is a separate variable so that count still
  // offers 4 places to the next call.
  std::size_t none = 0;
  EXPECT_FALSE(core.GetFrameIdentifiers(none, identifiers));
  ASSERT_TRUE(core.GetFrameIdentifiers(count, identifiers));
  // The count goes in as the room offered and comes out as the number of frames: 4 becomes 2,
  // while the array keeps 4 places and the unused ones hold 0.
  EXPECT_EQ(count, 2u);
  ASSERT_EQ(identifiers.size(), 4u);
  EXPECT_EQ(identifiers[0], core.Browser()->GetMainFrame()->GetIdentifier());
  EXPECT_EQ(identifiers[2], 0);

  EXPECT_FALSE(core.IsSameBrowser({}));
  EXPECT_TRUE(core.IsSameBrowser(core.Browser()));
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentText, NumberedWorkOnTheUiThreadRunsAfterTheCallReturned) {
  TChromiumCore core;
  TComponentEventLog log;
  core.OnExecuteTaskOnCefThread = [&](TChromiumCore&, std::uint32_t aTaskID) {
    log.Add(QStringLiteral("OnExecuteTaskOnCefThread"), QString::number(aTaskID));
  };
  ASSERT_TRUE(CreateAndWait(core));
  // Posting from the UI thread itself is the case where the work could have run inside the call.
  ASSERT_TRUE(RunOnCefUi([&] {
    EXPECT_TRUE(core.ExecuteTaskOnCefThread(TID_UI, 9, 0));
    EXPECT_TRUE(log.Events().empty()) << "not while the call runs, even on the UI thread";
  }));
  // This empty job is queued behind the numbered task, so the task has run when it returns.
  ASSERT_TRUE(RunOnCefUi([] {}));
  const std::vector<TComponentEvent> events = log.Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Detail, QStringLiteral("9"));
  EXPECT_EQ(events[0].Thread, UiThread());
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentText, AScriptedHostResolvesToItsAddressesAndAnEmptyAddressAsksNothing) {
  TChromiumCore core;
  TComponentEventLog log;
  core.OnResolvedHostAvailable = [&](TChromiumCore&, int aResult, const QStringList& aResolvedIps) {
    // The result, a space, then the addresses joined by commas. With no addresses the space
    // remains, hence "-105 " below.
    log.Add(QStringLiteral("OnResolvedHostAvailable"), QString::number(aResult) + QLatin1Char(' ') +
                                                          aResolvedIps.join(QLatin1Char(',')));
  };
  core.ResolveHost(QStringLiteral("https://www.example.test/"));  // not initialised: nothing asked
  ASSERT_TRUE(CreateAndWait(core));
  core.ResolveHost(QString());
  core.ResolveHost(QStringLiteral("https://www.example.test/page.html"));
  core.ResolveHost(QStringLiteral("https://unknown.example.test/"));
  ASSERT_TRUE(PumpUntil([&] { return log.Events().size() == 2; }));
  // Leaves time for a third event, which the empty address would cause if it were asked after all.
  PumpFor(std::chrono::milliseconds(100));
  const std::vector<TComponentEvent> events = log.Events();
  ASSERT_EQ(events.size(), 2u) << "the empty address asked nothing";
  EXPECT_EQ(events[0].Detail, QStringLiteral("0 192.0.2.10,2001:db8::10"));
  EXPECT_EQ(events[1].Detail, QStringLiteral("-105 ")) << "a name without addresses is not resolved";
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace

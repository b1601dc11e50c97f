// The render side of real pages: each browser of the program's runtime library gets a
// render host (this program again, as a renderer), fed from the engine's page — its
// DOM after the load, its focus, its uncaught errors — whose render-process handler
// (playing the Chromium tab's, QtRenderFeedApp) answers through process messages that
// reach the browser's client.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CefRecordingClient.h"
#include "CefTestStrings.h"
#include "platform/vcl/StdCtrls.h"
#include "support/NginxServer.h"
#include "support/ProcessTree.h"
#include "support/TestChild.h"

namespace {

void Pump() { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }

// The login form, the icon and the feed of the Chromium tab's searches, a field
// outside any form, and a script whose error line the test knows.
const QStringList CLinksPage{
    "<!DOCTYPE html>",
    "<html><head><title>Links</title>",
    "<link rel=\"shortcut icon\" href=\"/icons/site.ico\" sizes=\"16x16\">",
    "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"News feed\" href=\"/news.rss\">",
    "<link rel=\"stylesheet\" href=\"/site.css\">",
    "</head><body>",
    "<form action=\"/login\" method=\"post\">",
    "<input type=\"text\" name=\"username\" id=\"user\" style=\"width: 150px\">",
    "<input type=\"password\" name=\"password\" id=\"pass\">",
    "</form>",
    "<input type=\"search\" name=\"q\" id=\"search\">",
    "<script>",
    "function fail() {",
    "  throw new Error('boom');",
    "}",
    "</script>",
    "</body></html>"};

// Every argument of a message, "|" between them.
int NoteWholeMessage(cef_client_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_process_id_t,
                     cef_process_message_t* aMessage) {
  cef_list_value_t* arguments = aMessage->get_argument_list(aMessage);
  QStringList values;
  for (size_t i = 0; i < arguments->get_size(arguments); ++i) {
    switch (arguments->get_type(arguments, i)) {
      case VTYPE_STRING: values << TakeText(arguments->get_string(arguments, i)); break;
      case VTYPE_INT: values << QString::number(arguments->get_int(arguments, i)); break;
      case VTYPE_BOOL: values << (arguments->get_bool(arguments, i) ? "true" : "false"); break;
      default: values << "?"; break;
    }
  }
  Release(arguments);
  ObjectOf<TRecordingClient>(aSelf)->Note(
      QString("message %1 %2").arg(TakeText(aMessage->get_name(aMessage)), values.join('|')));
  Release(aMessage);
  Release(aFrame);
  Release(aBrowser);
  return 1;
}

// The processes of this program below it: the render hosts.
QList<int> OwnChildren() {
  const QString own = ProcessName(getpid());
  QList<int> children;
  for (const int pid : DescendantProcesses(getpid()))
    if (ProcessAlive(pid) && ProcessName(pid) == own) children << pid;
  return children;
}

class QtRenderFeed : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    FFolder = std::make_unique<QTemporaryDir>();
    FServer = std::make_unique<TNginxServer>(FFolder->path());
    ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
    QFile page(FServer->DocumentRoot() + "/links.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(CLinksPage.join('\n').toUtf8());
  }
  static void TearDownTestSuite() {
    if (FServer) {
      EXPECT_TRUE(FServer->Stop());
    }
    FServer.reset();
    FFolder.reset();
  }
  void SetUp() override {
    FClient.Struct.on_process_message_received = &NoteWholeMessage;
    FParent.SetBounds(0, 0, 640, 480);
    FParent.SetVisible(true);
    FParent.Widget()->show();
  }
  void TearDown() override {
    if (FClient.Calls().contains("on_after_created") && !FClient.Calls().contains("on_before_close")) {
      EXPECT_TRUE(Close());
    }
  }

  // Closes the browser and waits until it is gone.
  [[nodiscard]] bool Close() {
    cef_browser_t* browser = FClient.Browser();
    if (browser == nullptr) return false;
    cef_browser_host_t* host = browser->get_host(browser);
    host->close_browser(host, 1);
    Release(host);
    Release(browser);
    const bool closed = FClient.Wait("on_before_close", 10000, 0, &Pump);
    FClient.LetBrowserGo();
    return closed;
  }

  // Opens the page in the parent window and waits until it stopped loading.
  void Open() {
    cef_window_info_t window{};
    window.parent_window = FParent.Handle();
    window.bounds = {0, 0, 640, 480};
    cef_browser_t* browser = CreateRecordedBrowser(FClient, Url("/links.html"), &window, nullptr, &Pump);
    ASSERT_NE(browser, nullptr);
    Release(browser);
    ASSERT_TRUE(FClient.Wait("on_loading_state_change 0", 20000, 0, &Pump)) << Calls();
  }
  void SendToRenderer(const QString& aName) {
    cef_browser_t* browser = FClient.Browser();
    cef_frame_t* frame = browser->get_main_frame(browser);
    const cef_string_t name = View(aName);
    frame->send_process_message(frame, PID_RENDERER, cef_process_message_create(&name));
    Release(frame);
    Release(browser);
  }
  void RunScript(const QString& aCode) {
    cef_browser_t* browser = FClient.Browser();
    cef_frame_t* frame = browser->get_main_frame(browser);
    const QString url = Url("/links.html");
    const cef_string_t code = View(aCode), where = View(url);
    frame->execute_java_script(frame, &code, &where, 1);
    Release(frame);
    Release(browser);
  }
  // The first message named aName noted from aFrom on, with its arguments.
  [[nodiscard]] QString Message(const QString& aName, qsizetype aFrom = 0) {
    const QString prefix = "message " + aName + " ";
    if (!FClient.Wait(prefix, 20000, aFrom, &Pump)) return QString();
    for (const QString& call : FClient.Calls().mid(aFrom))
      if (call.startsWith(prefix)) return call.mid(prefix.size());
    return QString();
  }
  [[nodiscard]] std::string Calls() { return FClient.Calls().join(" | ").toStdString(); }
  [[nodiscard]] static QString Url(const QString& aPath) { return FServer->Url(aPath); }

  static std::unique_ptr<QTemporaryDir> FFolder;
  static std::unique_ptr<TNginxServer> FServer;
  TPanel FParent{nullptr};
  TRecordingClient FClient;
};

std::unique_ptr<QTemporaryDir> QtRenderFeed::FFolder;
std::unique_ptr<TNginxServer> QtRenderFeed::FServer;

TEST_F(QtRenderFeed, TheRenderSideWalksTheLoadedPageAndAnswersTheTabsSearchThroughProcessMessages) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Hosts of browsers closed before may still be ending.
  for (int round = 0; round < 250 && OwnChildren().size() != 1; ++round) Pump();
  EXPECT_EQ(OwnChildren().size(), 1) << "one render host for the browser";
  const qsizetype asked = FClient.Calls().size();
  SendToRenderer("searchlinkscefmsg");
  EXPECT_EQ(Message("searchfaviconcefmsg", asked), Url("/icons/site.ico") + "|" + Url("/icons/site.ico"))
      << Calls();
  EXPECT_EQ(Message("searchfeedscefmsg", asked), "1|" + Url("/news.rss") + "|News feed");
  // The form's fields by name, the user name's box as the page laid it out, the
  // target made whole, autocomplete on, the page's address, a text field, not focused.
  const QStringList login = Message("isloginformcefmsg", asked).split('|');
  ASSERT_EQ(login.size(), 11) << Calls();
  EXPECT_EQ(login.mid(0, 2), (QStringList{"username", "password"}));
  EXPECT_GT(login[4].toInt(), 100) << "the field's width";
  EXPECT_GT(login[5].toInt(), 0) << "the field's height";
  EXPECT_EQ(login.mid(6), (QStringList{Url("/login"), "false", Url("/links.html"), "1", "false"}));

  // The host ends with its browser.
  const QList<int> hosts = OwnChildren();
  ASSERT_TRUE(Close());
  for (int round = 0; round < 250 && !OwnChildren().isEmpty(); ++round) Pump();
  EXPECT_TRUE(OwnChildren().isEmpty()) << "a render host outlived its browser";
  for (const int pid : hosts) EXPECT_FALSE(ProcessAlive(pid));
}

TEST_F(QtRenderFeed, FocusChangesAndAThrownErrorOfThePageReachTheRenderProcessHandler) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // The page has the focus, as when the person clicked into it: only then do its
  // elements get focus events.
  FParent.Widget()->activateWindow();
  for (QWidget* widget : FParent.Widget()->findChildren<QWidget*>())
    if (widget->inherits("QWebEngineView")) widget->setFocus();
  qsizetype from = FClient.Calls().size();
  RunScript("document.getElementById('user').focus()");
  const QStringList login = Message("isloginformcefmsg", from).split('|');
  ASSERT_EQ(login.size(), 11) << Calls();
  EXPECT_EQ(login.first(), "username");
  EXPECT_EQ(login.last(), "true") << "the user-name field itself has the focus";

  from = FClient.Calls().size();
  RunScript("document.getElementById('search').focus()");
  EXPECT_TRUE(FClient.Wait("message hideautofillcefmsg", 20000, from, &Pump)) << Calls();

  // A login form the page makes after its load: the host learns of it with the focus.
  from = FClient.Calls().size();
  RunScript(
      "const form = document.createElement('form'); form.action = '/late';"
      "form.innerHTML = '<input name=\"login\" id=\"late\"><input type=\"password\" name=\"secret\">';"
      "document.body.appendChild(form); document.getElementById('late').focus();");
  const QStringList late = Message("isloginformcefmsg", from).split('|');
  ASSERT_EQ(late.size(), 11) << Calls();
  EXPECT_EQ(late.mid(0, 2), (QStringList{"login", "secret"}));
  EXPECT_EQ(late[6], Url("/late"));

  from = FClient.Calls().size();
  RunScript("setTimeout(fail, 0)");
  const int line = static_cast<int>(CLinksPage.indexOf("  throw new Error('boom');")) + 1;
  EXPECT_EQ(Message("uncaughtexceptionmsg", from),
            QString("Uncaught Error: boom|%1|%2").arg(Url("/links.html")).arg(line))
      << Calls();
}

TEST_F(QtRenderFeed, AFailedLoadReachesTheRenderSidesLoadHandler) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const qsizetype from = FClient.Calls().size();
  // The engine refuses port 1 as unsafe (-312) without trying it.
  const QString closed = "http://127.0.0.1:1/";
  const cef_string_t address = View(closed);
  cef_browser_t* browser = FClient.Browser();
  cef_frame_t* frame = browser->get_main_frame(browser);
  frame->load_url(frame, &address);
  Release(frame);
  Release(browser);
  EXPECT_EQ(Message("loaderror", from), "-312|" + closed) << Calls();
  EXPECT_TRUE(FClient.Calls().contains("on_load_error main -312 net::ERR_UNSAFE_PORT " + closed)) << Calls();
}

// The program run again with a browser and its render host: once it ended, none of
// its processes is left (this test adopts whatever it left behind, so it would see it).
TEST(QtRenderFeedProcesses, NoProcessOfTheProgramOutlivesIt) {
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  // What this process runs of its own (the engine's helpers of earlier tests).
  const QList<int> before = DescendantProcesses(getpid());
  QTemporaryDir folder;
  TChildProcess program;
  ASSERT_TRUE(program.Start(TestProgramPath(),
                            {"--gtest_filter=QtRenderFeed.TheRenderSideWalksTheLoadedPageAndAnswersTheTabsSearch*"},
                            {.LogFile = folder.filePath("program.log")}));
  EXPECT_EQ(program.Wait(120000), 0);
  // The engine's helpers end once the program's end closed their sockets.
  const auto left = [&before] {
    QStringList alive;
    for (const int pid : DescendantProcesses(getpid()))
      if (ProcessAlive(pid) && !before.contains(pid)) alive << QString("%1 %2").arg(pid).arg(ProcessName(pid));
    return alive;
  };
  for (int round = 0; round < 250 && !left().isEmpty(); ++round) ::usleep(20000);
  EXPECT_TRUE(left().isEmpty()) << left().join(", ").toStdString();
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

}  // namespace

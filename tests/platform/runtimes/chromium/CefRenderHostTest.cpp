// Render hosts in real child processes: the command line and environment they get,
// process messages both ways, DOM snapshots, scripted page events, broken frames and
// the shut-down that leaves no child behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QVariant>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "CefRuntimeTestApp.h"
#include "CefTestStrings.h"
#include "platform/win/Processes.h"
#include "support/CefLedgerFixture.h"
#include "support/TestChild.h"

namespace {

// An empty Name means that nothing arrived, so tests check the name before they trust the
// arguments.
struct TReceived {
  QString Name;
  QVariantList Arguments;
  bool OnUi = false;
};

// Borrows the list. A type without a case adds an invalid value instead of being skipped, so the
// positions still match those of the sender.
QVariantList ReadList(cef_list_value_t* aList) {
  QVariantList values;
  for (size_t i = 0; i < aList->get_size(aList); ++i) {
    switch (aList->get_type(aList, i)) {
      case VTYPE_BOOL: values << QVariant(aList->get_bool(aList, i) != 0); break;
      case VTYPE_INT: values << QVariant(aList->get_int(aList, i)); break;
      case VTYPE_DOUBLE: values << QVariant(aList->get_double(aList, i)); break;
      case VTYPE_STRING: values << QVariant(TakeText(aList->get_string(aList, i))); break;
      default: values << QVariant(); break;
    }
  }
  return values;
}

// The test's client: the messages render hosts send, as they arrive.
struct TTestClient : TOwnStruct<cef_client_t> {
  std::mutex Lock;  // guards Received
  std::condition_variable Arrived;
  std::deque<TReceived> Received;

  TTestClient() {
    Struct.on_process_message_received = [](cef_client_t* aSelf, cef_browser_t*, cef_frame_t*, cef_process_id_t,
                                            cef_process_message_t* aMessage) {
      auto* self = ObjectOf<TTestClient>(aSelf);
      cef_list_value_t* arguments = aMessage->get_argument_list(aMessage);
      // The arguments are read while the message is still held. The thread is asked about here,
      // inside the callback, because the test's own thread would give another answer. Only the
      // finished record is moved in under the lock.
      TReceived received{TakeText(aMessage->get_name(aMessage)), ReadList(arguments), cef_currently_on(TID_UI) != 0};
      Release(arguments);
      Release(aMessage);
      const std::lock_guard lock(self->Lock);
      self->Received.push_back(std::move(received));
      self->Arrived.notify_all();
      return 1;
    };
  }
  // The next message of that name; an empty name after the time ran out.
  TReceived Next(const QString& aName, int aMs = 10000) {
    std::unique_lock lock(Lock);
    // The system clock: the thread sanitizer of GCC 12 does not see steady-clock waits.
    const auto deadline = std::chrono::system_clock::now() + std::chrono::milliseconds(aMs);
    while (true) {
      // Messages of other names stay queued in their order, so a test may ask for replies in
      // another order than they came. The one found is removed: two calls for the same name give
      // two different messages.
      for (auto it = Received.begin(); it != Received.end(); ++it) {
        if (it->Name == aName) {
          TReceived found = std::move(*it);
          Received.erase(it);
          return found;
        }
      }
      // Waiting lets go of the lock, so the callback can add to the queue. A wake-up for another
      // name goes round again with the same deadline, which keeps the total wait bounded.
      if (Arrived.wait_until(lock, deadline) == std::cv_status::timeout) return {};
    }
  }
};

cef_process_message_t* Message(const QString& aName) {
  const cef_string_t name = View(aName);
  return cef_process_message_create(&name);
}

// A failed ASSERT ends only this helper, not the test that called it; the test then goes on to its
// next check. The send takes the message's reference.
void SendMessage(int aHost, const QString& aName) { ASSERT_TRUE(quill_cef_render_host_send(aHost, Message(aName))); }

void SendSnapshot(int aHost, const QString& aJson) {
  const cef_string_t json = View(aJson);
  ASSERT_TRUE(quill_cef_render_host_send_snapshot(aHost, &json));
}

void SendScript(int aHost, const QString& aJson) {
  const cef_string_t json = View(aJson);
  ASSERT_TRUE(quill_cef_render_host_send_script(aHost, &json));
}

QByteArray ProcFile(int aPid, const char* aName) {
  QFile file(QString("/proc/%1/%2").arg(aPid).arg(aName));
  // A file that cannot be opened reads as empty, which is how WaitEnded recognises a process that
  // is gone.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The child's arguments. Its start returns once the child execs, but the kernel fills in
// where the new arguments lie a moment later, and until then the file reads empty.
QList<QByteArray> CommandLineOf(int aPid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  QByteArray line = ProcFile(aPid, "cmdline");
  while (line.isEmpty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    line = ProcFile(aPid, "cmdline");
  }
  // The arguments end in a zero byte each, so the last piece is empty; the tests only ask whether
  // a word is contained.
  return line.split('\0');
}

// Children of this process, ended or not, as /proc lists them.
int ChildCount() {
  std::vector<win::TProcessEntry> entries;
  EXPECT_TRUE(win::ProcessSnapshot(entries));
  int count = 0;
  // A child that has ended but was not reaped still counts, so an unchanged number shows that the
  // hosts were collected as well as ended.
  for (const auto& entry : entries) count += entry.ParentProcessId == static_cast<win::DWORD>(getpid()) ? 1 : 0;
  return count;
}

// True once the process has ended (a zombie until reaped, or gone).
bool WaitEnded(int aPid, int aMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(aMs);
  while (std::chrono::steady_clock::now() < deadline) {
    const QByteArray stat = ProcFile(aPid, "stat");
    // The name in parentheses may itself hold spaces and a ")", so the last one is searched for
    // and the state letter stands two further on. In "123 (a) b) Z 1" it is found at index 9, and
    // index 11 is the Z of a zombie.
    const qsizetype close = stat.lastIndexOf(')');
    if (stat.isEmpty() || (close > 0 && stat.mid(close + 2, 1) == "Z")) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The tests depend on the details of this page. P and A must stay neighbours for the sibling
// check, and the order of the children gives the focus paths, with the input at 0, 1, 2. The
// spaces around the title show the difference between get_title, which drops them, and the frame's
// text, which keeps them.
const QString CPage = R"({"url": "https://example.org/a/page.html", "document": {"type": "document", "children": [
  {"type": "element", "tag": "html", "children": [
    {"type": "element", "tag": "head", "children": [
      {"type": "element", "tag": "title", "children": [{"type": "text", "text": " The page "}]}]},
    {"type": "element", "tag": "body", "children": [
      {"type": "element", "tag": "p", "attributes": {"class": "lead"}, "children": [{"type": "text", "text": "Hi"}]},
      {"type": "element", "tag": "a", "attributes": {"id": "link", "href": "/next.html"}},
      {"type": "element", "tag": "input", "attributes": {"id": "name", "type": "text"}}]}]}]}})";

class CefRenderHost : public TCefLedgerFixture {
 protected:
  // Set before a test opens a host, because a child inherits the environment as it is when it
  // starts.
  void SetUp() override { setenv("QUILLMERE_RUN", "render-host-test-run", 1); }
  // The app and the client belong to the fixture and so outlive the TRuntimeScope in a test's
  // body: the runtime goes first, then the objects it was lent.
  TTestApp FApp;
  TTestClient FClient;
};

TEST_F(CefRenderHost, AProcessMessageGoesToTheHostAndItsAnswerComesBackOnTheUiThread) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  const int host = quill_cef_render_host_open(FClient.Give());
  ASSERT_GT(host, 0);
  const int pid = quill_cef_render_host_pid(host);
  ASSERT_GT(pid, 0);
  // Read from /proc, so these are the arguments the child really got, after the app and its
  // browser-process handler had their say.
  const QList<QByteArray> words = CommandLineOf(pid);
  EXPECT_TRUE(words.contains("--type=renderer"));
  EXPECT_TRUE(words.contains("--enable-quill")) << "the rewritten switches go with it";
  EXPECT_TRUE(words.contains("--lang=fr"));
  EXPECT_TRUE(words.contains("--from-handler")) << "the browser-process handler saw the child's command line";
  EXPECT_TRUE(ProcFile(pid, "environ").split('\0').contains("QUILLMERE_RUN=render-host-test-run"));

  cef_process_message_t* echo = Message("Echo");
  cef_list_value_t* arguments = echo->get_argument_list(echo);
  // Holds letters that take two and three bytes in UTF-8, so a mistake in converting the text on
  // either way would show.
  const QString text = "Grüße, 世界";
  const cef_string_t vtext = View(text);
  arguments->set_string(arguments, 0, &vtext);
  arguments->set_int(arguments, 1, -42);
  arguments->set_bool(arguments, 2, 1);
  // The list is released before the message is sent, as the send takes the message over.
  Release(arguments);
  ASSERT_TRUE(quill_cef_render_host_send(host, echo));
  const TReceived reply = FClient.Next("EchoReply");
  ASSERT_EQ(reply.Name, "EchoReply");
  EXPECT_TRUE(reply.OnUi);
  EXPECT_EQ(reply.Arguments, QVariantList({text, -42, true}));

  SendMessage(host, "Events");
  // The whole text is compared, not just its end: with no snapshot sent, no page event may have
  // happened yet.
  EXPECT_EQ(FClient.Next("Events").Arguments.value(0).toString(), "web_kit_initialized");
  // Only one host was opened, so this number belongs to none. A refused send uses up the message
  // as well, which leaves nothing to release here.
  EXPECT_FALSE(quill_cef_render_host_send(host + 100, Message("Echo"))) << "no such host: released";
}

TEST_F(CefRenderHost, TheHostWalksTheFramesDomSnapshotWithVisitDom) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  const int host = quill_cef_render_host_open(FClient.Give());
  ASSERT_GT(host, 0);
  SendSnapshot(host, CPage);
  // Sent without waiting for the snapshot: the test counts on the host handling both in the order
  // they were sent.
  SendMessage(host, "VisitDom");
  const TReceived visited = FClient.Next("DomVisited");
  ASSERT_EQ(visited.Name, "DomVisited");
  // The page writes its tags in lower case and the DOM answers in upper case; the two text nodes
  // leave no entry.
  EXPECT_EQ(visited.Arguments.value(0).toString(), "HTML,HEAD,TITLE,BODY,P,A,INPUT");
  EXPECT_EQ(visited.Arguments.value(1).toString(), "/next.html");
  EXPECT_TRUE(visited.Arguments.value(2).toBool()) << "the document has no parent";
  EXPECT_TRUE(visited.Arguments.value(3).toBool()) << "siblings lead to one another";
  EXPECT_EQ(visited.Arguments.value(4).toString(), "The page");

  SendMessage(host, "Events");
  EXPECT_EQ(FClient.Next("Events").Arguments.value(0).toString(),
            "web_kit_initialized,loading,load_start,context_created,load_end 200,loaded");
  SendSnapshot(host, CPage);  // the next page: the old context ends first
  SendMessage(host, "Events");
  // The events of the first page are still in front, so only the end is compared. It begins with
  // the first page's "loaded" to show that nothing came between the two pages.
  EXPECT_TRUE(FClient.Next("Events").Arguments.value(0).toString().endsWith(
      "loaded,context_released,loading,load_start,context_created,load_end 200,loaded"));
}

TEST_F(CefRenderHost, AnUncaughtExceptionAndAFocusChangeReachTheRenderHandler) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  const int host = quill_cef_render_host_open(FClient.Give());
  ASSERT_GT(host, 0);
  SendSnapshot(host, CPage);
  SendScript(host, R"({"event": "uncaught_exception", "message": "Uncaught TypeError: x is undefined",
      "script": "https://example.org/app.js", "line": 12, "column": 4,
      "frames": [{"function": "inner", "script": "app.js", "line": 12, "column": 4},
                 {"function": "outer", "script": "app.js", "line": 30, "column": 2}]})");
  const TReceived exception = FClient.Next("Exception");
  ASSERT_EQ(exception.Name, "Exception");
  EXPECT_EQ(exception.Arguments.value(0).toString(), "Uncaught TypeError: x is undefined");
  EXPECT_EQ(exception.Arguments.value(1).toInt(), 2);
  EXPECT_EQ(exception.Arguments.value(2).toString(), "inner@app.js:12 outer@app.js:30");
  EXPECT_EQ(exception.Arguments.value(3).toInt(), 12);
  EXPECT_TRUE(exception.Arguments.value(4).toBool()) << "in the page's live context";

  SendScript(host, R"({"event": "focused_node", "id": "name"})");
  const TReceived focused = FClient.Next("Focused");
  EXPECT_EQ(focused.Arguments, QVariantList({"INPUT", "name", true}));
  // An id that no element has still changes the focus, to no node, so an answer can be waited for.
  SendScript(host, R"({"event": "focused_node", "id": "nothing-has-this"})");
  EXPECT_EQ(FClient.Next("Focused").Arguments.value(0).toString(), "(none)");
  // The handler sends no message for a load error; it is only recorded and shows up in the events
  // asked for below.
  SendScript(host, R"({"event": "load_error", "code": -105, "text": "not resolved", "url": "https://x.invalid/"})");
  SendMessage(host, "Text");
  // The text of the title and that of the paragraph follow each other without a separator: " The
  // page " and "Hi" give " The page Hi", and the handler adds "Markup".
  EXPECT_EQ(FClient.Next("Text").Arguments, QVariantList({" The page HiMarkup"}));
  SendMessage(host, "Events");
  // The exception and the focus changes were sent as messages and not recorded, so the error comes
  // right after the page's "loaded".
  EXPECT_TRUE(FClient.Next("Events").Arguments.value(0).toString().endsWith("loaded,load_error -105 not resolved"));
}

// A real page names the focused element by its path of child indices (html 0, body 1,
// input 2), in the page's snapshot or with the DOM the page changed to; the path is
// checked against the tree the host has.
TEST_F(CefRenderHost, ARealPagesFocusIsFoundByItsPathInTheTreeTheHostHas) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  const int host = quill_cef_render_host_open(FClient.Give());
  ASSERT_GT(host, 0);
  QString focusedAtLoad = CPage;
  // Puts the focus path into the snapshot itself, in front of the document; the rest of the page
  // stays the same.
  focusedAtLoad.replace(R"("document": {)", R"("focused": [0, 1, 2], "document": {)");
  SendSnapshot(host, focusedAtLoad);
  SendMessage(host, "VisitDom");
  // Waiting for this answer makes sure the page has been taken in before the first focus script
  // goes out.
  ASSERT_EQ(FClient.Next("DomVisited").Name, "DomVisited");
  const struct {
    const char* Event;
    QVariantList Focused;
  } cases[] = {
      {R"({"event": "focused_node", "path": [0, 1, 2]})", {"INPUT", "name", true}},
      {R"({"event": "focused_node", "path": [0, 1, 1]})", {"A", "link", false}},
      {R"({"event": "focused_node", "path": [0, 1, 0, 0]})", {"(none)", "", false}},  // a text
      {R"({"event": "focused_node", "path": [0, 1, 9]})", {"(none)", "", false}},
      {R"({"event": "focused_node", "path": [0, -1]})", {"(none)", "", false}},
      {R"({"event": "focused_node", "path": [0, 1.5]})", {"(none)", "", false}},
      {R"({"event": "focused_node", "path": "0/1/2"})", {"(none)", "", false}},
      {R"({"event": "focused_node", "path": null})", {"(none)", "", false}},
      {R"({"event": "focused_node", "path": [0], "document": {"type": "document", "children": [
           {"type": "element", "tag": "input", "attributes": {"id": "late"}, "bounds": [1, 2, 3, 4]}]}})",
       {"INPUT", "late", true}},
      // A DOM that is none leaves the tree as it was.
      {R"({"event": "focused_node", "path": [0], "document": {"type": "nothing"}})", {"INPUT", "late", true}},
  };
  // The cases share one host and must keep their order: the one with a document replaces the tree,
  // and the last one expects to find that new tree. Each script is answered before the next is
  // sent. A "Focused" left over from the snapshot would shift the answers by one, and the second
  // case would read INPUT where it expects A.
  for (const auto& each : cases) {
    SendScript(host, each.Event);
    EXPECT_EQ(FClient.Next("Focused").Arguments, each.Focused) << each.Event;
  }
  // A path longer than the host's depth bound finds nothing.
  QStringList deep;
  for (int i = 0; i < 300; ++i) deep << "0";
  SendScript(host, QString(R"({"event": "focused_node", "path": [%1]})").arg(deep.join(',')));
  EXPECT_EQ(FClient.Next("Focused").Arguments.value(0).toString(), "(none)");
}

TEST_F(CefRenderHost, FramesBeyondTheBoundsCloseTheChannelAndEndTheHost) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  // Each host gets a client of its own, so an answer from one cannot be taken for the other's.
  TTestClient other;
  const int tooLong = quill_cef_render_host_open(FClient.Give());
  const int tooDeep = quill_cef_render_host_open(other.Give());
  ASSERT_GT(tooLong, 0);
  ASSERT_GT(tooDeep, 0);
  // A frame header announcing 32 MiB.
  const unsigned char header[] = {1, 1, 0, 0, 0, 2};
  // Goes out as raw bytes, because a message built in the normal way could not carry such a
  // header.
  ASSERT_TRUE(quill_cef_render_host_send_unframed(tooLong, header, sizeof(header)));
  // A message whose lists nest 40 deep.
  cef_list_value_t* nested = cef_list_value_create();
  for (int i = 0; i < 40; ++i) {
    cef_list_value_t* outer = cef_list_value_create();
    // The outer list takes over the reference of the inner one, so after the loop only the
    // outermost is left, and that goes to the arguments.
    outer->set_list(outer, 0, nested);
    nested = outer;
  }
  cef_process_message_t* deep = Message("Echo");
  cef_list_value_t* arguments = deep->get_argument_list(deep);
  arguments->set_list(arguments, 0, nested);
  Release(arguments);
  // The send itself succeeds; that the message is refused shows only in the host's end and the
  // missing answer.
  ASSERT_TRUE(quill_cef_render_host_send(tooDeep, deep));
  // Should the pid already read 0, there is no such entry in /proc and the host counts as ended.
  EXPECT_TRUE(WaitEnded(quill_cef_render_host_pid(tooLong), 10000));
  EXPECT_TRUE(WaitEnded(quill_cef_render_host_pid(tooDeep), 10000));
  // A short wait is enough, as the host has ended by now and only an answer already on its way
  // could still arrive.
  EXPECT_EQ(other.Next("EchoReply", 200).Name, QString()) << "the deep message was never answered";
  // Called by hand because other was declared after the runtime and is destroyed before it; the
  // runtime has to give its references back while the client still exists. The count of 1 below is
  // the client's own reference.
  runtime.Shutdown();
  EXPECT_EQ(other.Refs.load(), 1);
}

TEST_F(CefRenderHost, ShutdownWithTwoLiveHostsLeavesNoChildBehind) {
  // Taken before the runtime starts, so that children of the test program itself do not spoil the
  // comparison.
  const int before = ChildCount();
  // Declared outside the inner block, so its count can still be read once the runtime is gone.
  TTestClient other;
  {
    TRuntimeScope runtime(FApp);
    ASSERT_TRUE(runtime.Started());
    const int first = quill_cef_render_host_open(FClient.Give());
    const int second = quill_cef_render_host_open(other.Give());
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // Both run: each answers.
    SendMessage(first, "Events");
    SendMessage(second, "Events");
    // An answer proves that the host is up, so the count that follows cannot miss a child still
    // starting.
    EXPECT_EQ(FClient.Next("Events").Name, "Events");
    EXPECT_EQ(other.Next("Events").Name, "Events");
    EXPECT_EQ(ChildCount(), before + 2);
    runtime.Shutdown();
    // Asked after the shut-down but before the scope ends: the host's number no longer leads to a
    // process.
    EXPECT_EQ(quill_cef_render_host_pid(first), 0);
  }
  EXPECT_EQ(ChildCount(), before);
  EXPECT_EQ(FClient.Refs.load(), 1);
  EXPECT_EQ(other.Refs.load(), 1);
  // Give adds a reference for the call, and a refused open has to return it; the count of 1
  // afterwards checks that.
  EXPECT_EQ(quill_cef_render_host_open(FClient.Give()), 0) << "no host without the runtime";
  EXPECT_EQ(FClient.Refs.load(), 1);
}

// The executable itself, as the program's start-up sees it.
const TRegisterTestChild GExecuteChild("cef-execute-process", [](const QStringList& aArgs) {
  // argv points into these byte arrays, so they must stay alive and unchanged until the call is
  // done. All words are added before the first pointer is taken. The first one stands in the place
  // of the program's name.
  std::vector<QByteArray> words{"quillmere"};
  for (const QString& arg : aArgs) words.push_back(arg.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& word : words) argv.push_back(word.data());
  const cef_main_args_t args{static_cast<int>(argv.size()), argv.data()};
  // The result is printed because an exit status holds only eight bits, in which -1 would come out
  // as 255.
  std::printf("%d\n", cef_execute_process(&args, nullptr, nullptr));
  return 0;
});

TEST(CefSubProcess, TheExecutableStartedWithAProcessTypeEndsOrRunsAsTheBrowser) {
  TChildProcess gpu;
  // The switch is written in capitals on purpose: the process type has to be recognised in either
  // case, and this type ends with 0.
  ASSERT_TRUE(gpu.Start(TestProgramPath(), {"--TYPE=gpu-process"}));
  EXPECT_EQ(gpu.Wait(10000), 0);
  TChildProcess renderer;
  ASSERT_TRUE(renderer.Start(TestProgramPath(), {"--type=renderer"}));
  EXPECT_EQ(renderer.Wait(10000), 1) << "a render host without its channel ends at once";
  TChildProcess empty;
  // An empty type means going on as the browser, which in the plain executable would start the
  // tests over again. The test child prints the -1 instead and then ends with 0.
  ASSERT_TRUE(empty.StartTestChild("cef-execute-process", {"--type="}));
  EXPECT_EQ(empty.ReadLine(10000), "-1");
  EXPECT_EQ(empty.Wait(10000), 0);
}

}  // namespace

// The runtime's requests for the user as the tab's events take them: a second
// script dialog or leave-page question is answered at once, and logins are
// asked through the login queue, never sending refused credentials again.
#include <gtest/gtest.h>

#include <atomic>

#include "HTTPCEFPanelEventsSupport.h"
#include "HTTPCEFPanelTasksFixture.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "foundation/uChromiumTypes.h"
#include "platform/win/Messages.h"
#include "service/manager/uResourceFormRegistry.h"
#include "support/LoginDialogDouble.h"
#include "web/chromium/uHTTPCEFPanelTasks.h"

namespace {

using namespace Qt::StringLiterals;

// Uses the tasks fixture unchanged. The tests call the tab's event methods directly, on the
// runtime's thread where that matters, and hand in callbacks that record their answers. An empty
// record means that the request still waits.
class HTTPCEFPanelDialogEvents : public HTTPCEFPanelTasksFixture {};

// Keeps the answers in the order they come, as "cont", the user name and the password, or as
// "cancel". A second answer to one request would thus show up as a second entry. The lock is there
// because an answer may come from another thread than the one reading.
class TRecordingAuthCallback final : public ICefAuthCallback {
 public:
  void Cont(const QString& aUsername, const QString& aPassword) override {
    const std::lock_guard Lock(FLock);
    FAnswers << u"cont "_s + aUsername + u' ' + aPassword;
  }
  void Cancel() override {
    const std::lock_guard Lock(FLock);
    FAnswers << u"cancel"_s;
  }
  QStringList Answers() const {
    const std::lock_guard Lock(FLock);
    return FAnswers;
  }

 private:
  mutable std::mutex FLock;  // guards FAnswers
  QStringList FAnswers;
};

// The tab keeps one script dialog and one leave-page question at a time. One more of the same kind
// is refused through its callback, because a stored second one would replace the first and leave
// its page waiting.
TEST_F(HTTPCEFPanelDialogEvents, ASecondScriptDialogOrLeaveQuestionIsCancelledAtOnce) {
  TTaskPanel& Tab = MakeTaskPanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  const TRefPtr<ICefBrowser> Browser = Tab.WebBrowser()->Browser();
  ASSERT_TRUE(Browser);
  const auto First = MakeCounted<TRecordingJsCallback>();
  const auto Second = MakeCounted<TRecordingJsCallback>();
  const auto FirstLeave = MakeCounted<TRecordingJsCallback>();
  const auto SecondLeave = MakeCounted<TRecordingJsCallback>();
  // Suppress starts as true and the Handled flags as false, the opposite of what is expected, so
  // the handlers must have set them.
  bool Suppress = true, Handled[4] = {};
  // All four events run in one go on the runtime's thread, so nothing is answered between a first
  // request and its second.
  ASSERT_TRUE(RunOnRuntimeThread([&] {
    Tab.WebBrowserJsdialog(Browser, u"https://one.test"_s, TCefJsDialogType::Alert, u"one"_s, {}, First, Suppress,
                           Handled[0]);
    Tab.WebBrowserJsdialog(Browser, u"https://one.test"_s, TCefJsDialogType::Confirm, u"two"_s, {}, Second,
                           Suppress, Handled[1]);
    Tab.WebBrowserBeforeUnloadDialog(Browser, {}, false, FirstLeave, Handled[2]);
    Tab.WebBrowserBeforeUnloadDialog(Browser, {}, true, SecondLeave, Handled[3]);
  }));
  EXPECT_FALSE(Suppress);
  for (const bool Each : Handled) EXPECT_TRUE(Each);
  EXPECT_TRUE(First->Answers().isEmpty()) << "the first waits for the user";
  EXPECT_TRUE(FirstLeave->Answers().isEmpty());
  // The recorded text is the refusal as 0, followed by an empty input.
  EXPECT_EQ(Second->Answers(), QStringList({u"cont 0 "_s})) << "answered on the runtime's thread, not stored";
  EXPECT_EQ(SecondLeave->Answers(), QStringList({u"cont 0 "_s}));
  QString Origin, Message, Prompt;
  int Type = -1;
  // The stored record must still be that of the first dialog, not overwritten by the one that was
  // refused.
  ASSERT_TRUE(Tab.GetJSDialogInfo(Origin, Message, Prompt, Type));
  EXPECT_EQ(Message, u"one"_s);
  // The runtime resets its dialogs: the records empty without answering.
  Tab.WebBrowserResetDialogState();
  EXPECT_FALSE(Tab.GetJSDialogInfo(Origin, Message, Prompt, Type));
  EXPECT_TRUE(First->Answers().isEmpty());
  // Another browser's dialog is not the tab's.
  const auto Foreign = MakeCounted<TRecordingJsCallback>();
  // Starts as true, so the tab must itself write that it does not take the dialog.
  bool ForeignHandled = true;
  Tab.WebBrowserJsdialog(nullptr, {}, TCefJsDialogType::Alert, u"x"_s, {}, Foreign, Suppress, ForeignHandled);
  EXPECT_FALSE(ForeignHandled);
}

// The tab stores a request and then posts itself a message to show it. If the post fails, the
// record has to go again and Handled has to be false; otherwise the page would wait for a dialog
// that cannot come.
TEST_F(HTTPCEFPanelDialogEvents, ARequestTheTabCannotPostToItselfIsLeftToTheRuntimeAndNotKept) {
  TTaskPanel& Tab = MakeTaskPanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  const TRefPtr<ICefBrowser> Browser = Tab.WebBrowser()->Browser();
  ASSERT_TRUE(Browser);
  // The tab's window is gone: nothing it posts to itself arrives.
  ASSERT_TRUE(win::DestroyWindow(Tab.Handle()));
  const auto Alert = MakeCounted<TRecordingJsCallback>();
  const auto Leave = MakeCounted<TRecordingJsCallback>();
  const auto Chooser = MakeCounted<TRecordingFileCallback>();
  // The flags start as true, so an event that returned without writing its flag would fail the
  // check.
  bool Suppress = true, Handled[3] = {true, true, true};
  ASSERT_TRUE(RunOnRuntimeThread([&] {
    Tab.WebBrowserJsdialog(Browser, u"https://one.test"_s, TCefJsDialogType::Alert, u"one"_s, {}, Alert, Suppress,
                           Handled[0]);
    Tab.WebBrowserBeforeUnloadDialog(Browser, {}, false, Leave, Handled[1]);
    Tab.WebBrowserFileDialog(Browser, 0, u"Title"_s, {}, {}, Chooser, Handled[2]);
  }));
  for (const bool Each : Handled) EXPECT_FALSE(Each) << "the runtime answers the page itself";
  QString Origin, Message, Prompt;
  int Type = -1;
  EXPECT_FALSE(Tab.GetJSDialogInfo(Origin, Message, Prompt, Type)) << "no record stays to refuse the next dialog";
  EXPECT_FALSE(Tab.GetBeforeUnloadInfo(Message));
  // A later chooser does not cancel the one the runtime took back.
  ASSERT_TRUE(RunOnRuntimeThread(
      [&] { (void)Tab.StoreFileDialogInfo(0, {}, {}, {}, MakeCounted<TRecordingFileCallback>()); }));
  EXPECT_TRUE(Alert->Answers().isEmpty());
  EXPECT_TRUE(Leave->Answers().isEmpty());
  EXPECT_TRUE(Chooser->Answers().isEmpty());
  // The close's own message to the window cannot arrive either: the test hands it over.
  (void)Tab.Perform(CEF_DESTROY_CONTAINER, 0, 0);
}

// A proxy challenge is answered from the browser's own proxy credentials and does not go through
// the login queue. Without them the callback is left alone and Handled is false; with them the
// callback is answered before the event returns.
TEST_F(HTTPCEFPanelDialogEvents, AProxyChallengeWithoutProxyCredentialsIsCancelledAndRefreshesNothing) {
  TTaskPanel& Tab = MakeTaskPanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  // Creating the browser queues tasks of its own. They are carried out first, so that a status bit
  // found later could come only from the challenge.
  Pump();
  ASSERT_EQ(Tab.PendingTaskMask() & PT_STATUS, 0u);
  const auto Callback = std::make_shared<TRecordingAuthCallback>();
  bool Handled = true;
  Tab.WebBrowserGetAuthCredentials(u"http://127.0.0.1:3128/"_s, true, u"127.0.0.1"_s, 3128, u"proxy"_s, Callback,
                                   Handled);
  EXPECT_FALSE(Handled) << "the runtime cancels the request";
  EXPECT_TRUE(Callback->Answers().isEmpty());
  EXPECT_EQ(Tab.PendingTaskMask() & PT_STATUS, 0u) << "a proxy request raises no status refresh";
  Tab.WebBrowser()->SetProxyUsername(u"tor"_s);
  Tab.WebBrowser()->SetProxyPassword(u"onion"_s);
  Tab.WebBrowserGetAuthCredentials(u"http://127.0.0.1:3128/"_s, true, u"127.0.0.1"_s, 3128, u"proxy"_s, Callback,
                                   Handled);
  EXPECT_TRUE(Handled);
  EXPECT_EQ(Callback->Answers(), QStringList({u"cont tor onion"_s}));
}

// In each row a server asks twice for the same page and realm. The first request is answered with
// the dialog's login; the second means that this login was refused, so it must wait for the dialog
// again and not be answered from the queue.
TEST_F(HTTPCEFPanelDialogEvents, RefusedCredentialsBringTheLoginDialogBackInsteadOfBeingSentAgain) {
  // Counts how often the dialog was shown. It is atomic so that it can be raised on another thread
  // than the one reading it.
  std::atomic<int> Shown{0};
  ResourceFormRegistry(Manager())
      ->SetLoginDialogViewer(std::make_unique<TLoginDialogDouble>(&Shown, u"ada"_s, u"wrong"_s));
  TTaskPanel& Tab = MakeTaskPanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  // The held request is looked up under the port it was queued with, whatever the
  // scheme and whether the runtime or the address names it.
  const struct {
    QString Page;
    int Port;
    QString Realm;
  } Rows[] = {
      {u"http://127.0.0.1:8080/private/"_s, 8080, u"Area"_s},
      {u"ftp://127.0.0.1/pub/"_s, 21, u"Files"_s},
      {u"https://127.0.0.1/"_s, 0, u"Secure"_s},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Page.toStdString());
    // The count runs on over the rows, two dialogs for each, so the checks are relative: the
    // second row starts at 2 and ends at 4.
    const int Before = Shown.load();
    const auto First = std::make_shared<TRecordingAuthCallback>();
    bool Handled = false;
    Tab.WebBrowserGetAuthCredentials(Row.Page, false, u"127.0.0.1"_s, Row.Port, Row.Realm, First, Handled);
    EXPECT_TRUE(Handled);
    EXPECT_TRUE(Tab.AuthPending());
    // Waits for both, as the dialog may be counted before its login has reached the callback.
    ASSERT_TRUE(PumpUntil([&] { return Shown.load() == Before + 1 && !First->Answers().isEmpty(); }));
    EXPECT_EQ(First->Answers(), QStringList({u"cont ada wrong"_s})) << "the queue answers with the dialog's login";
    // After every login dialog the tabbed windows let their tabs take the answer.
    Tab.ResumeDownloads();
    EXPECT_FALSE(Tab.AuthPending());
    // The server refuses them and asks again: the same login is not sent twice.
    const auto Again = std::make_shared<TRecordingAuthCallback>();
    Handled = false;
    Tab.WebBrowserGetAuthCredentials(Row.Page, false, u"127.0.0.1"_s, Row.Port, Row.Realm, Again, Handled);
    EXPECT_TRUE(Handled);
    // Read before any messages are pumped: the refused login must not have been sent while the
    // event ran.
    EXPECT_TRUE(Again->Answers().isEmpty());
    EXPECT_TRUE(Tab.AuthPending());
    EXPECT_TRUE(PumpUntil([&] { return Shown.load() == Before + 2; })) << "the login dialog shows again";
    // Ends the pending login of this row, so the next row starts with none.
    Tab.ResumeDownloads();
    EXPECT_EQ(Again->Answers(), QStringList({u"cont ada wrong"_s})) << "the dialog's end answers the request";
    EXPECT_FALSE(Tab.AuthPending());
  }
}

}  // namespace

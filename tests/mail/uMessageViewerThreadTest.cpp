// The message viewer's worker against a real window of the main thread: the
// ready report, one parse per command, the copies in and out, and silence once
// it was asked to stop.
#include "mail/uMessageViewerThread.h"

#include <gtest/gtest.h>

#include "mail/uArticle.h"
#include "mail/uViewerMessages.h"
#include "platform/win/Messages.h"
#include "platform/win/WinControlTarget.h"
#include "support/ReplyWindow.h"

namespace {

// Answers HandleAllocated with true without looking at the handle, and does not own it: the window
// behind the handle has to outlive the target.
class TWindowTarget final : public IWinControlTarget {
 public:
  explicit TWindowTarget(win::HWND aHandle) : FHandle(aHandle) {}
  bool HandleAllocated() const override { return true; }
  win::HWND Handle() const override { return FHandle; }

 private:
  win::HWND FHandle;
};

QByteArray MessageText(const QString& aSubject, const QString& aBody) {
  TArticle Article;
  Article.EditMessage().Subject = aSubject;
  Article.EditMessage().From = {QStringLiteral("Ann"), QStringLiteral("ann@example.org")};
  Article.EditMessage().Body = aBody;
  return Article.SaveToPlainText();
}

// The order matters: Terminate sets the request first, then WM_QUIT wakes a thread that waits in
// its message queue, and WaitFor returns once it has ended. The result of the post is ignored, so
// Stop can also run on a thread that has already finished.
void Stop(TMessageViewerThread& aThread) {
  aThread.Terminate();
  win::PostThreadMessage(aThread.ThreadID(), win::WM_QUIT, 0, 0);
  aThread.WaitFor();
}

class MessageViewerThread : public testing::Test {
 protected:
  void SetUp() override {
    Thread = std::make_unique<TMessageViewerThread>(&Target);
    Thread->AfterConstruction();
    // Read before Start, so the worker cannot have moved the status on yet.
    EXPECT_EQ(Thread->Status(), THREAD_STATUS_INITIALIZING);
    Thread->Start();
    // A thread can be posted to only once it has a message queue, so the ready report, with wParam
    // 0, is awaited before a test sends a command.
    ASSERT_EQ(Window.Await(VIEWER_THREAD_READY_MSG), 0);
    EXPECT_EQ(Thread->Status(), THREAD_STATUS_IDLE);
  }
  void TearDown() override { Stop(*Thread); }

  // The report of one parse of aText: its wParam, -1 when none came.
  int Parse(const QByteArray& aText) {
    // The command carries no data of its own (both parameters are 0); the parse works on the text
    // copied in beforehand.
    EXPECT_TRUE(Thread->CopyFromStream(aText));
    EXPECT_TRUE(win::PostThreadMessage(Thread->ThreadID(), VIEWER_PROCESS_RESOURCE_MSG, 0, 0));
    return Window.Await(VIEWER_RESOURCE_PROCESSED_MSG);
  }

  // Target takes its handle from Window, so Window must be declared first. Destruction runs the
  // other way: the thread goes first, the window last.
  TReplyWindow Window;
  TWindowTarget Target{Window.Handle()};
  std::unique_ptr<TMessageViewerThread> Thread;
};

TEST_F(MessageViewerThread, AShortMessageAfterALongOneKeepsOnlyItsOwnBytes) {
  ASSERT_EQ(Parse(MessageText(QStringLiteral("Long"), QString(200000, QLatin1Char('x')))), 1);
  TArticle Shown;
  ASSERT_TRUE(Thread->CopyToArticle(&Shown));
  EXPECT_EQ(Shown.Message().Subject, QStringLiteral("Long"));

  // 200000 letters are followed by five: were the earlier length or buffer content kept, the body
  // would end in a run of x instead of being "hello".
  ASSERT_EQ(Parse(MessageText(QStringLiteral("Short"), QStringLiteral("hello"))), 1);
  ASSERT_TRUE(Thread->CopyToArticle(&Shown));
  EXPECT_EQ(Shown.Message().Subject, QStringLiteral("Short"));
  EXPECT_EQ(Shown.Message().Body.trimmed(), QStringLiteral("hello"));
  // A null destination is refused even though a parsed result is there to copy.
  EXPECT_FALSE(Thread->CopyToArticle(nullptr));
}

TEST_F(MessageViewerThread, AnUnreadableMessageIsShownAsItsTextAndTheThreadGoesOn) {
  // A header block beyond the reader's bound: no message comes of it, but the
  // reader still sees the text that arrived.
  const QByteArray Corrupt = "Subject: " + QByteArray(2 * 1024 * 1024, 'a') + "\r\n";
  ASSERT_EQ(Parse(Corrupt), 1);
  TArticle Shown;
  ASSERT_TRUE(Thread->CopyToArticle(&Shown));
  EXPECT_TRUE(Shown.Unreadable());
  EXPECT_TRUE(Shown.RawText().contains(QStringLiteral("Subject: aaaa")));
  EXPECT_EQ(Shown.SaveToPlainText(), Corrupt);
  EXPECT_EQ(Parse(MessageText(QStringLiteral("Next"), QStringLiteral("fine"))), 1);
}

TEST_F(MessageViewerThread, NothingIsReportedOnceTerminationWasAsked) {
  // Four million letters make it likely that the parse is still under way, or not yet begun, when
  // Terminate is called.
  ASSERT_TRUE(Thread->CopyFromStream(MessageText(QStringLiteral("Big"), QString(4000000, QLatin1Char('y')))));
  ASSERT_TRUE(win::PostThreadMessage(Thread->ThreadID(), VIEWER_PROCESS_RESOURCE_MSG, 0, 0));
  Thread->Terminate();
  EXPECT_FALSE(Thread->SendCompMessage(VIEWER_RESOURCE_PROCESSED_MSG, 1, 0));
  win::PostThreadMessage(Thread->ThreadID(), win::WM_QUIT, 0, 0);
  Thread->WaitFor();
  // The condition is never true, so messages are pumped for the full 200 ms and a late report
  // would still be counted.
  win::RunUntil([] { return false; }, 200);
  EXPECT_EQ(Window.CountOf(VIEWER_RESOURCE_PROCESSED_MSG), 0);
}

TEST(MessageViewerThreadAlone, AThreadWithoutAControlPostsNothing) {
  TMessageViewerThread Thread(nullptr);
  Thread.AfterConstruction();
  Thread.Start();
  ASSERT_TRUE(win::RunUntil([&] { return Thread.Status() == THREAD_STATUS_IDLE; }, 10000));
  EXPECT_FALSE(Thread.SendCompMessage(VIEWER_RESOURCE_PROCESSED_MSG, 1, 0));
  ASSERT_TRUE(Thread.CopyFromStream(MessageText(QStringLiteral("Alone"), QStringLiteral("x"))));
  ASSERT_TRUE(win::PostThreadMessage(Thread.ThreadID(), VIEWER_PROCESS_RESOURCE_MSG, 0, 0));
  // The parse still runs: its result can be taken without any report.
  TArticle Shown;
  // The subject is tested too, so a copy that succeeds while the article is still empty does not
  // end the wait.
  ASSERT_TRUE(win::RunUntil([&] { return Thread.CopyToArticle(&Shown) && !Shown.Message().Subject.isEmpty(); }, 10000));
  EXPECT_EQ(Shown.Message().Subject, QStringLiteral("Alone"));
  Stop(Thread);
}

}  // namespace

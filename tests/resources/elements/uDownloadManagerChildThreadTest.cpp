// The fetch child thread against nginx on loopback: fetching, connections, stops,
// limits, revalidation and error statuses.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include "FetchChildThreadFixture.h"
#include "foundation/uDateTime.h"
#include "support/FakeClock.h"

namespace {

using namespace fetch_child_thread_test;

TEST_F(FetchChildThreadTest, APageIsFetchedAndItsDocumentHearsOfIt) {
  TTestDocument Document(7);
  auto& Page = NewElement<TTextResourceElement>(Url(QStringLiteral("/page.html")));
  Page.AddDocument(&Document);
  EXPECT_EQ(Fetch(Page, NewThread()), RES_STATUS_OK);
  EXPECT_TRUE(TextOf(&Page).contains(QStringLiteral("<p>A page</p>")));
  EXPECT_EQ(Page.ServerInfo.ResponseCode, 200);
  EXPECT_EQ(Page.ContentType(), QStringLiteral("text/html"));
  ASSERT_EQ(Document.Completed().size(), 1u);
  EXPECT_EQ(Document.Completed()[0], std::make_pair(Page.ID(), false));
}

TEST_F(FetchChildThreadTest, TheSameServerKeepsItsConnectionAndAnotherConnectsAnew) {
  TDownloadManagerChildThread& Thread = NewThread();
  const int Port = sServer->HttpPort();
  const QStringList Addresses = {QStringLiteral("http://127.0.0.1:%1/reuse0.txt").arg(Port),
                                 QStringLiteral("http://127.0.0.1:%1/reuse1.txt").arg(Port),
                                 QStringLiteral("http://localhost:%1/reuse2.txt").arg(Port),
                                 QStringLiteral("http://localhost:%1/reuse3.txt").arg(Port)};
  for (const QString& Address : Addresses) EXPECT_EQ(Fetch(NewElement<TTextResourceElement>(Address), Thread), 3);
  const QStringList Log = sServer->AccessLogLines();
  const QString First = ConnectionsOf(Log, QStringLiteral("/reuse0.txt")).value(0);
  const QString Other = ConnectionsOf(Log, QStringLiteral("/reuse2.txt")).value(0);
  ASSERT_FALSE(First.isEmpty());
  EXPECT_EQ(ConnectionsOf(Log, QStringLiteral("/reuse1.txt")).value(0), First);
  EXPECT_NE(Other, First);
  EXPECT_EQ(ConnectionsOf(Log, QStringLiteral("/reuse3.txt")).value(0), Other);
  EXPECT_EQ(Thread.Host(), QStringLiteral("localhost"));
}

TEST_F(FetchChildThreadTest, AnIdleThreadExpiresOnlyAfterMoreThanFiveMinutes) {
  TFakeClock Clock;
  TDownloadManagerChildThread& Thread = NewThread(Clock.Function());
  EXPECT_EQ(Fetch(NewElement<TTextResourceElement>(Url(QStringLiteral("/small.txt"))), Thread), 3);
  EXPECT_FALSE(Thread.Expired());
  Clock.Set(TFakeClock::kNoon + 300000.0 / 86400000.0);
  EXPECT_FALSE(Thread.Expired());
  Clock.Set(TFakeClock::kNoon + 300001.0 / 86400000.0);
  EXPECT_TRUE(Thread.Expired());
}

TEST_F(FetchChildThreadTest, ASoftStopEndsAtTheNextDataAndAHardStopAtOnce) {
  for (const bool Soft : {true, false}) {
    SCOPED_TRACE(Soft ? "soft" : "hard");
    TDownloadManagerChildThread& Thread = NewThread();
    // Data keeps coming from the slow file; the stalled one sends nothing after its first line.
    auto& Stopped = NewElement<TTextResourceElement>(Url(Soft ? QStringLiteral("/slow/big.bin") : QStringLiteral("/stall")));
    auto& Next = NewElement<TTextResourceElement>(Url(QStringLiteral("/small.txt")));
    Queue(Stopped, Thread);
    Queue(Next, Thread);
    ASSERT_TRUE(WaitFor([&] { return Thread.Status() == CHILD_STATUS_PROCESSING && Thread.Connected(); }));
    QThread::msleep(300);
    QElapsedTimer Timer;
    Timer.start();
    Stopped.StopThreadUsage(Soft);
    EXPECT_EQ(Stopped.Status(), RES_STATUS_ABORTED);
    ASSERT_TRUE(AwaitFetched(Next, Thread, 8000));
    EXPECT_EQ(Next.Status(), RES_STATUS_OK);
    EXPECT_LT(Timer.elapsed(), 8000);
    EXPECT_EQ(Stopped.Status(), RES_STATUS_ABORTED);
  }
}

TEST_F(FetchChildThreadTest, ATransferPastTheElementsLimitIsCutAndTheNextComesWhole) {
  TDownloadManagerChildThread& Thread = NewThread();
  const QString Path = QStringLiteral("/slow/limited.bin");
  auto& Limited = NewElement<TTestImageElement>(Url(Path));
  Limited.ContentLimit = 2048;
  EXPECT_EQ(Fetch(Limited, Thread), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_TRUE(Limited.ContentLimitExceeded);
  EXPECT_TRUE(Limited.RawData().isEmpty());
  // nginx logs the answer once it notices the client gone, with what it sent by then.
  ASSERT_TRUE(WaitFor([&] { return !sServer->BodyBytesSent(Path).isEmpty(); }));
  EXPECT_LT(sServer->BodyBytesSent(Path).constLast(), 1024 * 1024);

  // A body of exactly the limit is taken; without a limit any size is.
  auto& Exact = NewElement<TTestImageElement>(Url(QStringLiteral("/small.txt")));
  Exact.ContentLimit = 13;
  ASSERT_EQ(Fetch(Exact, Thread), RES_STATUS_OK);
  EXPECT_EQ(Exact.RawData(), QByteArray("a small file\n"));
  EXPECT_FALSE(Exact.ContentLimitExceeded);
  auto& Whole = NewElement<TTestImageElement>(Url(QStringLiteral("/big.bin")));
  ASSERT_EQ(Fetch(Whole, Thread), RES_STATUS_OK);
  EXPECT_EQ(Whole.RawData().size(), 8 * 1024 * 1024);
}

TEST_F(FetchChildThreadTest, ThreadInfoNamesTheConnectionWithoutItsPassword) {
  TDownloadManagerChildThread& Idle = NewThread();
  ASSERT_TRUE(WaitFor([&] { return Idle.Status() == CHILD_STATUS_IDLE; }));
  EXPECT_TRUE(Idle.ThreadInfo().startsWith(QStringLiteral("Download (")));
  EXPECT_TRUE(Idle.ThreadInfo().endsWith(QStringLiteral("Pending resources: 0"))) << Idle.ThreadInfo().toStdString();
  EXPECT_EQ(Idle.Protocol(), kSchemeUnknown);

  TDownloadManagerChildThread& Used = NewThread();
  const QString Address = QStringLiteral("http://quill:secret@127.0.0.1:%1/small.txt").arg(sServer->HttpPort());
  EXPECT_EQ(Fetch(NewElement<TTextResourceElement>(Address), Used), 3);
  const QString Info = Used.ThreadInfo();
  EXPECT_TRUE(Info.endsWith(QStringLiteral(" 'http://quill@127.0.0.1:%1/small.txt'").arg(sServer->HttpPort())))
      << Info.toStdString();
  EXPECT_FALSE(Info.contains(QStringLiteral("secret")));
}

TEST_F(FetchChildThreadTest, ARevalidationSendsTheKeptCopysValidators) {
  // The style-sheet kind keeps the bytes as they came.
  auto& Kept = NewElement<TTestStyleElement>(Url(QStringLiteral("/headers")));
  Kept.ETag = QStringLiteral("\"abc\"");
  TDateTimeParts Parts{2024, 5, 6, 7, 8, 9, 0};
  ASSERT_TRUE(TryEncodeDateTime(Parts, Kept.LastModified));
  auto& Fresh = NewElement<TTestStyleElement>(Url(QStringLiteral("/headers")));
  Fresh.SetOldResElement(&Kept);
  EXPECT_EQ(Fetch(Fresh, NewThread()), RES_STATUS_OK);
  const QString Sent = RawText(&Fresh);
  EXPECT_TRUE(Sent.contains(QStringLiteral("If-None-Match: \"abc\""))) << Sent.toStdString();
  EXPECT_TRUE(Sent.contains(QStringLiteral("ETag: \"abc\"")));
  EXPECT_TRUE(Sent.contains(QStringLiteral("If-Modified-Since: Mon, 06 May 2024 07:08:09 GMT")));
  EXPECT_TRUE(Sent.contains(QStringLiteral("Accept-Encoding: gzip, deflate, identity")));
  EXPECT_TRUE(Sent.contains(QStringLiteral("Accept: text/css,*/*;q=0.1")));

  // Without a kept copy no validator goes out.
  auto& Plain = NewElement<TTestStyleElement>(Url(QStringLiteral("/headers")));
  EXPECT_EQ(Fetch(Plain, NewThread()), RES_STATUS_OK);
  EXPECT_FALSE(RawText(&Plain).contains(QStringLiteral("If-None-Match")));
  EXPECT_FALSE(RawText(&Plain).contains(QStringLiteral("If-Modified-Since")));
}

TEST_F(FetchChildThreadTest, NotModifiedReusesTheKeptCopyAndFailsWithoutOne) {
  auto& Kept = NewElement<TTestStyleElement>(Url(QStringLiteral("/etag")));
  EXPECT_EQ(Fetch(Kept, NewThread()), RES_STATUS_OK);
  ASSERT_EQ(RawText(&Kept), QStringLiteral("fresh copy"));
  EXPECT_EQ(Kept.ETag, QStringLiteral("\"abc\""));
  ASSERT_TRUE(Kept.CopyFromBuffer("the kept copy"));

  auto& Revalidating = NewElement<TTestStyleElement>(Url(QStringLiteral("/etag")));
  Revalidating.SetOldResElement(&Kept);
  EXPECT_EQ(Fetch(Revalidating, NewThread()), RES_STATUS_OK);
  EXPECT_EQ(RawText(&Revalidating), QStringLiteral("the kept copy"));

  TResourceElement* Orphan = nullptr;
  EXPECT_EQ(FetchKind(2, Url(QStringLiteral("/always-304")), &Orphan), RES_STATUS_DOWNLOAD_ERROR);
}

TEST_F(FetchChildThreadTest, ErrorStatusesGiveAPageItsErrorPageAndFailOtherKinds) {
  TResourceElement* Page = nullptr;
  EXPECT_EQ(FetchKind(2, Url(QStringLiteral("/missing.html")), &Page), RES_STATUS_OK);
  const QString Text = TextOf(Page);
  EXPECT_TRUE(Text.contains(QStringLiteral("Not Found<br/><small>Error code : 404</small>"))) << Text.toStdString();
  EXPECT_TRUE(Text.contains(QStringLiteral("<title>Connection error</title>")));

  TResourceElement* Image = nullptr;
  EXPECT_EQ(FetchKind(1, Url(QStringLiteral("/missing.png")), &Image), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_TRUE(Image->ResponseText.contains(QStringLiteral("404"))) << Image->ResponseText.toStdString();
}

TEST_F(FetchChildThreadTest, NoContentSucceedsOnlyForTheLookUp) {
  auto& LookUp = NewElement<TLookUpElement>(Url(QStringLiteral("/no-content")));
  EXPECT_EQ(Fetch(LookUp, NewThread()), RES_STATUS_OK);
  EXPECT_EQ(FetchKind(2, Url(QStringLiteral("/no-content"))), RES_STATUS_DOWNLOAD_ERROR);
}

}  // namespace

// The fetch child thread's news jobs: header batches and their progress against a
// scripted transcript, and headers, articles, posts and the newsgroup check against
// inn2 on loopback, with the news database as a double.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "FetchThreadSupport.h"
#include "NewsJobSupport.h"
#include "TaskThreadSupport.h"
#include "foundation/uDateTime.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uNewsgroupCheckerResourceElement.h"
#include "support/NewsServer.h"
#include "support/ScriptedServer.h"

namespace {

// An XHDR answer of one field for the numbers aFrom to aTo.
QByteArray XhdrReply(qint64 aFrom, qint64 aTo, const std::function<QByteArray(qint64)>& aValue) {
  // Each line is the article number, a space and the value, and a lone dot ends the answer. With
  // aFrom above aTo the loop adds nothing, which leaves the status line and the dot: an empty but
  // complete answer.
  QByteArray Reply = "221 Header follows\r\n";
  for (qint64 Number = aFrom; Number <= aTo; ++Number) Reply += QByteArray::number(Number) + ' ' + aValue(Number) + "\r\n";
  return Reply + ".\r\n";
}

QByteArray MessageIdOf(qint64 aNumber) { return "<" + QByteArray::number(aNumber) + "@test.invalid>"; }

// A server with aCount articles numbered from 1 in one group: the capabilities, the
// group, the Message-ID pass over the open range and the three passes of each batch
// of aBatch, the batch at aFailingBatch (from 0) answering its Subject pass with an error.
QList<TScriptStep> BatchTranscript(qint64 aCount, qint64 aBatch, int aFailingBatch = -1) {
  // The order of the steps is the order in which the job is expected to send its commands. For
  // 3000 articles in batches of 200 that makes 3 opening steps and 15 times 3 passes, 48 in all.
  QList<TScriptStep> Steps = {
      {"CAPABILITIES", "101 Capability list:\r\nVERSION 2\r\nREADER\r\nHDR\r\n.\r\n"},
      {"GROUP test\\.batches", "211 " + QByteArray::number(aCount) + " 1 " + QByteArray::number(aCount) +
                                   " test.batches\r\n"},
      {"XHDR Message-ID 1-", XhdrReply(1, aCount, MessageIdOf)},
  };
  int Batch = 0;
  for (qint64 From = 1; From <= aCount; From += aBatch, ++Batch) {
    // The last batch is cut at aCount, so a count that is no multiple of aBatch ends in a shorter
    // range and not in numbers the group does not have.
    const qint64 To = qMin(aCount, From + aBatch - 1);
    const QByteArray Range = QByteArray::number(From) + '-' + QByteArray::number(To);
    if (Batch == aFailingBatch) {
      // The script ends with the error answer, because the job is expected to send no From or Date
      // pass, and no later batch, once a Subject pass has failed.
      Steps.append({"XHDR Subject " + Range, "503 program fault\r\n"});
      break;
    }
    Steps.append({"XHDR Subject " + Range,
                  XhdrReply(From, To, [](qint64 aNumber) { return "Subject " + QByteArray::number(aNumber); })});
    Steps.append({"XHDR From " + Range, XhdrReply(From, To, [](qint64) { return QByteArray("A. Writer <writer@test.invalid>"); })});
    Steps.append({"XHDR Date " + Range,
                  XhdrReply(From, To, [](qint64) { return QByteArray("Mon, 06 May 2024 07:08:09 +0000"); })});
  }
  return Steps;
}

// Fixture that runs an element through a real fetch child thread while the store, the owner and
// the link are doubles. Tests add their group to FStore, make an element and a thread with
// NewElement and NewThread, and hand both to Fetch, which blocks until the job is over. The
// fixture owns threads and elements until TearDown, so the references it hands out hold for the
// whole test body.
class FetchNewsTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureGlobalLists();
    // The threads reach the store through the owner, so this must be set before NewThread starts
    // the first one.
    FOwner.News = &FStore;
  }
  void TearDown() override {
    // The threads go before the elements, because AddResource has handed them plain pointers to
    // elements that FElements owns.
    FThreads.clear();
    FElements.clear();
  }

  TDownloadManagerChildThread& NewThread() {
    // IDs count from 1 in the order of creation. The vector holds pointers, so a reference
    // returned earlier stays good when a later call makes the vector grow.
    FThreads.push_back(std::make_unique<TDownloadManagerChildThread>(&FOwner, &FLink,
                                                                     static_cast<quint32>(FThreads.size() + 1)));
    FThreads.back()->Start();
    return *FThreads.back();
  }

  template <class Kind, class... TArguments>
  Kind& NewElement(const QString& aAddress, TArguments&&... aArguments) {
    auto Element = std::make_unique<Kind>(static_cast<quint32>(FElements.size() + 1),
                                          std::forward<TArguments>(aArguments)...);
    Element->SetURI(aAddress);
    // The reference is taken before the move, which empties Element. The object itself stays where
    // it is, so the reference is still good once FElements owns it.
    Kind& Result = *Element;
    FElements.push_back(std::move(Element));
    return Result;
  }

  // Runs one job from start to end and returns the element's final status. It checks with EXPECT
  // because the ASSERT macros need a function that returns void, so after a timeout the caller
  // still gets whatever status the element has by then.
  static quint8 Fetch(TResourceElement& aElement, TFetchChildThread& aThread) {
    EXPECT_TRUE(aElement.CheckIdleStatus());
    // The element must know its thread before it is queued, since the thread may begin the job as
    // soon as AddResource has it.
    aElement.SetDownloaderThread(&aThread);
    aThread.AddResource(&aElement);
    EXPECT_TRUE(AwaitFetched(aElement, aThread, 60000)) << "element " << aElement.ID() << " at status "
                                                        << int(aElement.Status());
    return aElement.Status();
  }

  TNewsStoreDouble FStore;
  TFetchOwnerDouble FOwner;
  TFetchLinkDouble FLink;
  std::vector<std::unique_ptr<TResourceElement>> FElements;
  std::vector<std::unique_ptr<TDownloadManagerChildThread>> FThreads;
};

// --- Batches and progress ----------------------------------------------------------------

TEST(NNTPHeaderJobTest, BatchesAndProgressFollowTheCountOfHeaders) {
  struct TCase {
    qint32 Total;
    qint32 Batch;
  };
  // The expected sizes fit a sixteenth of the total with a floor of 200: 10000 / 16 is 625, 3216 /
  // 16 is 201, while 3199 / 16 is 199 and is raised to 200. A total of 0 gives 200 too, so the
  // size can always serve as a divisor or a loop step.
  for (const TCase& Case : {TCase{10000, 625}, TCase{3000, 200}, TCase{3216, 201}, TCase{3199, 200}, TCase{0, 200}})
    EXPECT_EQ(NNTPHeaderBatchSize(Case.Total), Case.Batch) << Case.Total;
  // The values fit 25 for the opening steps plus the fetched share of the other 75, rounded down:
  // 625 of 10000 is 4.69 of 75, which gives 29.
  EXPECT_EQ(NNTPHeaderProgress(1, 625, 10000), 29);
  EXPECT_EQ(NNTPHeaderProgress(16, 625, 10000), 100);
  EXPECT_EQ(NNTPHeaderProgress(1, 200, 3000), 30);
  EXPECT_EQ(NNTPHeaderProgress(20, 200, 3000), 100);  // never beyond
  // With no headers to fetch the job counts as complete, and no division by the total of 0 may
  // take place.
  EXPECT_EQ(NNTPHeaderProgress(0, 200, 0), 100);
}

TEST(NNTPHeaderJobTest, AStopStaysUntilTheJobSetsTheStatusBack) {
  TFetchOwnerDouble Owner;
  TFetchLinkDouble Link;
  // The thread is not started here, as the test needs its status field and no running job.
  TDownloadManagerChildThread Thread(&Owner, &Link, 1);
  EXPECT_EQ(Thread.NNTP_Status(), NNTP_STATUS_IDLE);
  Thread.SetNNTP_Status(NNTP_STATUS_MSGID_SENT);
  Thread.SetNNTP_Status(NNTP_STATUS_STOPPED);
  // A pass may report its status after the stop has come in. Were that status taken, the stop
  // would be lost and the job would go on, so STOPPED holds against each of these.
  for (const quint8 Late : {NNTP_STATUS_MSGID, NNTP_STATUS_SUBJECT, NNTP_STATUS_FROM, NNTP_STATUS_DATE}) {
    Thread.SetNNTP_Status(Late);
    EXPECT_EQ(Thread.NNTP_Status(), NNTP_STATUS_STOPPED);
  }
  // IDLE is the one way out of STOPPED shown here, and it is what lets the same thread take
  // another job.
  Thread.SetNNTP_Status(NNTP_STATUS_IDLE);
  EXPECT_EQ(Thread.NNTP_Status(), NNTP_STATUS_IDLE);
}

TEST(NNTPHeaderJobTest, ArticleAgesCountCalendarMonthsBack) {
  const TDateTime Now = UTCDateTimeFromQDateTime(QDateTime(QDate(2024, 5, 31), QTime(12, 0), Qt::UTC));
  struct TCase {
    int Value;
    QDate Date;
  };
  // Going back whole months keeps the day where the month has it and else takes its last day: one
  // month before 31 May is 30 April, and value 2, three months back, is 29 February in the leap
  // year 2024. Values 5 and 9 reach back one and five years.
  const TCase Cases[] = {{1, QDate(2024, 4, 30)}, {2, QDate(2024, 2, 29)}, {5, QDate(2023, 5, 31)},
                         {9, QDate(2019, 5, 31)}};
  for (const TCase& Case : Cases)
    EXPECT_EQ(QDateTimeFromUTCDateTime(NNTPArticleAgeCutOff(Case.Value, Now)),
              QDateTime(Case.Date, QTime(12, 0), Qt::UTC))
        << Case.Value;
  // Values on either side of the range 1 to 9 give 0, which means no cut-off date.
  for (const int None : {0, 10, -1}) EXPECT_EQ(NNTPArticleAgeCutOff(None, Now), 0) << None;
}

TEST(NNTPHeaderJobTest, SendProgressGoesInStepsOfTen) {
  qint32 Last = 0;
  std::vector<qint32> Steps;
  for (qint64 Sent = 0; Sent <= 1000; Sent += 7) {
    // The function gets the last step reported and answers -1 while there is nothing new to
    // report. Last therefore has to follow each accepted step, or the same step would be reported
    // again.
    const qint32 Step = SendProgressStep(Sent, 1000, Last);
    if (Step >= 0) Steps.push_back(Last = Step);
  }
  // The loop goes up in sevens and ends at 994, so the full 1000 needs a call of its own to reach
  // 100.
  const qint32 Final = SendProgressStep(1000, 1000, Last);
  if (Final >= 0) Steps.push_back(Final);
  ASSERT_FALSE(Steps.empty());
  for (size_t I = 1; I < Steps.size(); ++I) EXPECT_GE(Steps[I], Steps[I - 1] + 10);
  EXPECT_EQ(Steps.back(), 100);
  // A total of 0 has no share to work out, so nothing is reported.
  EXPECT_EQ(SendProgressStep(5, 0, 0), -1);
}

// The parameter is the count of articles and the batch size expected for it, which also shapes the
// script.
class HeaderTranscriptTest : public FetchNewsTest, public testing::WithParamInterface<std::pair<qint64, qint64>> {};

TEST_P(HeaderTranscriptTest, HeadersComeInBatchesWithTheirProgress) {
  const auto [Count, Batch] = GetParam();
  TScriptedServer Server("200 scripted news server\r\n", BatchTranscript(Count, Batch));
  // The group must be in the store before the job runs, since a job for a group the store does not
  // know fails.
  const qint32 Group = FStore.AddGroup(QStringLiteral("test.batches"));
  auto& Headers = NewElement<TTestHeadersElement>(QStringLiteral("nntp://127.0.0.1:%1/test.batches").arg(Server.Port()));
  ASSERT_EQ(Fetch(Headers, NewThread()), RES_STATUS_OK) << Headers.ResponseText.toStdString();
  EXPECT_TRUE(Server.Finished());

  const std::vector<qint32> Positions = Headers.Positions();
  // Rounds up, so that a partly filled batch counts: (3000 + 199) / 200 is 15 and (10000 + 624) /
  // 625 is 16. Positions has one entry more, the 25 reported before the first batch.
  const size_t Batches = static_cast<size_t>((Count + Batch - 1) / Batch);
  ASSERT_EQ(Positions.size(), Batches + 1);
  EXPECT_EQ(Positions[0], 25);
  EXPECT_EQ(Positions[1], NNTPHeaderProgress(1, static_cast<qint32>(Batch), static_cast<qint32>(Count)));
  EXPECT_EQ(Positions.back(), 100);
  for (size_t I = 1; I < Positions.size(); ++I) EXPECT_GT(Positions[I], Positions[I - 1]);

  const auto Stored = FStore.Stored(Group);
  ASSERT_EQ(static_cast<qint64>(Stored.size()), Count);
  EXPECT_EQ(Stored.front().MessageID, QStringLiteral("<1@test.invalid>"));
  EXPECT_EQ(Stored.back().Subject, QStringLiteral("Subject %1").arg(Count));
  EXPECT_EQ(Stored.back().FromName, QStringLiteral("A. Writer"));
  EXPECT_EQ(Stored.back().FromAddress, QStringLiteral("writer@test.invalid"));
  // The store holds the date in local time, so it is turned back to UTC before it is compared with
  // the +0000 date of the script. The test then holds in whatever time zone it runs.
  EXPECT_EQ(LocalToUTC(Stored.back().Date),
            UTCDateTimeFromQDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC)));
  EXPECT_EQ(FStore.Batches().size(), Batches);
  // A group date other than 0 marks a job that ran to its end; the failure and stop tests below
  // expect it to stay 0.
  EXPECT_NE(FStore.GroupDate(Group), 0);
}

// One pair lies on each side of the smallest batch: 10000 articles make 16 batches of 625, and
// 3000 make 15 of the minimum of 200.
INSTANTIATE_TEST_SUITE_P(Counts, HeaderTranscriptTest,
                         testing::Values(std::make_pair(qint64{10000}, qint64{625}),
                                         std::make_pair(qint64{3000}, qint64{200})));

TEST_F(FetchNewsTest, AnAnswerOutOfOrderOrTwiceGivesEachArticleItsLastValue) {
  // Many lines, so that the values are decoded by several workers at once.
  constexpr qint64 kCount = 200;  // one batch
  QByteArray Subjects = "221 Subject follows\r\n";
  // First every article in falling order, with a value that the second loop replaces for the odd
  // numbers.
  for (qint64 Number = kCount; Number >= 1; --Number)
    Subjects += QByteArray::number(Number) + " =?utf-8?q?old_" + QByteArray::number(Number) + "?=\r\n";
  // The odd numbers come a second time, so the answer has 300 lines for 200 articles. Workers may
  // finish in another order than the lines came in, yet the later line must win.
  for (qint64 Number = 1; Number <= kCount; Number += 2)
    Subjects += QByteArray::number(Number) + " =?utf-8?q?Gr=C3=BC=C3=9Fe_" + QByteArray::number(Number) + "?=\r\n";
  const QByteArray Range = "1-" + QByteArray::number(kCount);
  TScriptedServer Server(
      "200 scripted news server\r\n",
      {{"CAPABILITIES", "101 Capability list:\r\nVERSION 2\r\nREADER\r\n.\r\n"},
       {"GROUP test\\.batches", "211 200 1 200 test.batches\r\n"},
       {"XHDR Message-ID 1-", XhdrReply(1, kCount, MessageIdOf)},
       {"XHDR Subject " + Range, Subjects + ".\r\n"},
       {"XHDR From " + Range,
        XhdrReply(1, kCount, [](qint64 aNumber) { return "=?utf-8?q?W=C3=A9?= <w" + QByteArray::number(aNumber) + "@test.invalid>"; })},
       {"XHDR Date " + Range, XhdrReply(1, kCount, [](qint64 aNumber) {
          // The seconds come from the article number, padded to the two digits a date needs:
          // article 5 gets 07:08:05 and article 75 gets 07:08:15. A date given to the wrong
          // article would thus show up in the check below.
          return "Mon, 06 May 2024 07:08:" + QByteArray::number(aNumber % 60).rightJustified(2, '0') + " +0000";
        })}});
  const qint32 Group = FStore.AddGroup(QStringLiteral("test.batches"));
  auto& Headers = NewElement<TTestHeadersElement>(QStringLiteral("nntp://127.0.0.1:%1/test.batches").arg(Server.Port()));
  ASSERT_EQ(Fetch(Headers, NewThread()), RES_STATUS_OK) << Headers.ResponseText.toStdString();
  const auto Stored = FStore.Stored(Group);
  ASSERT_EQ(static_cast<qint64>(Stored.size()), kCount);
  for (const auto& Header : Stored) {
    // Odd articles must show the second value and even ones the first, as they were sent once. The
    // underscore of the Q encoding has become a space.
    const QString Subject = Header.Number % 2 == 1 ? QStringLiteral("Gr\u00fc\u00dfe %1").arg(Header.Number)
                                                   : QStringLiteral("old %1").arg(Header.Number);
    ASSERT_EQ(Header.Subject, Subject) << Header.Number;
    ASSERT_EQ(Header.FromName, QStringLiteral("W\u00e9")) << Header.Number;
    ASSERT_EQ(Header.FromAddress, QStringLiteral("w%1@test.invalid").arg(Header.Number));
    ASSERT_EQ(LocalToUTC(Header.Date),
              UTCDateTimeFromQDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, static_cast<int>(Header.Number % 60)), Qt::UTC)))
        << Header.Number;
  }
}

TEST_F(FetchNewsTest, AFailedPassOrStoreKeepsTheBatchesButNotTheGroupDate) {
  {
    // Batch 2 counts from 0, so the batches 1-200 and 201-400 are stored before the 503 comes.
    // That gives the 400 headers expected below.
    TScriptedServer Server("200 scripted news server\r\n", BatchTranscript(3000, 200, 2));
    const qint32 Group = FStore.AddGroup(QStringLiteral("test.batches"));
    auto& Headers = NewElement<TTestHeadersElement>(QStringLiteral("nntp://127.0.0.1:%1/test.batches").arg(Server.Port()));
    EXPECT_EQ(Fetch(Headers, NewThread()), RES_STATUS_DOWNLOAD_ERROR);
    EXPECT_TRUE(Headers.ResponseText.contains(QStringLiteral("503"))) << Headers.ResponseText.toStdString();
    EXPECT_EQ(FStore.Stored(Group).size(), 400u);
    EXPECT_EQ(FStore.GroupDate(Group), 0);
  }
  {
    TScriptedServer Server("200 scripted news server\r\n", BatchTranscript(3000, 200));
    // The store double is shared by both halves of the test, so the groups, headers, batches and
    // call count of the first half are cleared. A leftover StoreCalls would make FailStoreFrom
    // strike at the wrong batch.
    FStore.Groups.clear();
    const qint32 Group = FStore.AddGroup(QStringLiteral("test.batches"));
    FStore.Headers.clear();
    FStore.StoredBatches.clear();
    FStore.StoreCalls = 0;
    // The second store call fails, which leaves the 200 headers of the first batch. The group date
    // must stay 0 although the server answered without an error.
    FStore.FailStoreFrom = 2;
    auto& Headers = NewElement<TTestHeadersElement>(QStringLiteral("nntp://127.0.0.1:%1/test.batches").arg(Server.Port()));
    EXPECT_EQ(Fetch(Headers, NewThread()), RES_STATUS_DOWNLOAD_ERROR);
    EXPECT_EQ(FStore.Stored(Group).size(), 200u);
    EXPECT_EQ(FStore.GroupDate(Group), 0);
  }
}

TEST_F(FetchNewsTest, AStopEndsTheJobAndNoFurtherPassGoesOut) {
  TScriptedServer Server("200 scripted news server\r\n", BatchTranscript(3000, 200));
  const qint32 Group = FStore.AddGroup(QStringLiteral("test.batches"));
  auto& Headers = NewElement<TTestHeadersElement>(QStringLiteral("nntp://127.0.0.1:%1/test.batches").arg(Server.Port()));
  // The news tab goes away while the first batch is stored.
  FStore.OnStore = [&](int aCall) {
    // The stop comes from inside the first store call, a fixed point in the job, so the test does
    // not depend on timing.
    if (aCall == 1) Headers.StopThreadUsage(true);
  };
  TDownloadManagerChildThread& Thread = NewThread();
  Fetch(Headers, Thread);
  EXPECT_EQ(Headers.Status(), RES_STATUS_ABORTED);
  // The element can reach its final status before the thread has finished with the job, so the
  // thread's own state is awaited before its traces are checked.
  ASSERT_TRUE(WaitFor([&] { return Thread.Status() == CHILD_STATUS_IDLE; }));
  EXPECT_EQ(FStore.Batches().size(), 1u);
  EXPECT_EQ(FStore.GroupDate(Group), 0);
  // The first batch is stored, but its progress of 30 is not reported any more after the stop.
  EXPECT_EQ(Headers.Positions(), std::vector<qint32>{25});
  EXPECT_FALSE(Server.Received().contains("XHDR Subject 201-400"));
  // The job's end sets the status back for the next one.
  EXPECT_EQ(Thread.NNTP_Status(), NNTP_STATUS_IDLE);
}

// A store that commits each block in the background, until the test commits it.
class LaterCommitTest : public FetchNewsTest {
 protected:
  // The header job of test.batches on a new fetch thread, under way.
  TTestHeadersElement& StartHeaders(const TScriptedServer& aServer) {
    FGroup = FStore.AddGroup(QStringLiteral("test.batches"));
    // Must be set before the job starts, or the first block could be committed at once.
    FStore.CommitLater = true;
    auto& Headers = NewElement<TTestHeadersElement>(QStringLiteral("nntp://127.0.0.1:%1/test.batches").arg(aServer.Port()));
    FThread = &NewThread();
    // The same steps as in Fetch but without the wait, as the tests have to act while the job is
    // still running.
    EXPECT_TRUE(Headers.CheckIdleStatus());
    Headers.SetDownloaderThread(FThread);
    FThread->AddResource(&Headers);
    return Headers;
  }

  qint32 FGroup = 0;
  // Points to a thread owned by FThreads, so it is good until TearDown.
  TDownloadManagerChildThread* FThread = nullptr;
};

TEST_F(LaterCommitTest, ABlockIsReportedOnceCommittedWhileTheNextBlockIsFetched) {
  TScriptedServer Server("200 scripted news server\r\n", BatchTranscript(3000, 200));
  TTestHeadersElement& Headers = StartHeaders(Server);
  // The first block waits for its commit while the second one's passes go out.
  ASSERT_TRUE(WaitFor([&] { return Server.Received().contains("XHDR Date 201-400"); }));
  // The Date pass is the last of a block, so the second block has been asked for in full while the
  // first still waits. Its progress must not show before the commit, hence just the 25 below.
  EXPECT_EQ(FStore.Uncommitted(), 1u);
  EXPECT_EQ(Headers.Positions(), std::vector<qint32>{25});
  ASSERT_TRUE(WaitFor(
      [&] {
        // The wait's condition commits a block each time it is polled, which keeps the job moving.
        // The result is dropped because there may be no block waiting at that moment.
        static_cast<void>(FStore.CommitOne());
        // Error and abort statuses are meant to end the wait as well, so the status is compared
        // with OK again afterwards.
        return Headers.Status() >= RES_STATUS_OK;
      },
      60000));
  EXPECT_EQ(Headers.Status(), RES_STATUS_OK) << Headers.ResponseText.toStdString();
  // Never more than the block in flight left to commit.
  EXPECT_EQ(FStore.MostUncommitted, 1u);
  EXPECT_EQ(FStore.Stored(FGroup).size(), 3000u);
  const std::vector<qint32> Positions = Headers.Positions();
  // The opening 25 and one position for each of the 15 blocks, which rise by 5 from 30 to 100.
  ASSERT_EQ(Positions.size(), 16u);
  for (size_t I = 1; I < Positions.size(); ++I)
    EXPECT_EQ(Positions[I], NNTPHeaderProgress(static_cast<qint32>(I), 200, 3000)) << I;
  EXPECT_NE(FStore.GroupDate(FGroup), 0);
}

TEST_F(LaterCommitTest, AStopWhileABlockCommitsEndsTheJobOnceItIsCommitted) {
  TScriptedServer Server("200 scripted news server\r\n", BatchTranscript(3000, 200));
  TTestHeadersElement& Headers = StartHeaders(Server);
  // The stop has to meet a block that is handed over but not yet committed, so the test waits for
  // exactly that state.
  ASSERT_TRUE(WaitFor([&] { return FStore.Uncommitted() == 1; }));
  Headers.StopThreadUsage(true);
  // The job waits for the block in flight.
  EXPECT_NE(FThread->Status(), CHILD_STATUS_IDLE);
  // Until this commit the job cannot end, since the store still has its block in hand. Only then
  // may the thread become idle.
  ASSERT_TRUE(FStore.CommitOne());
  ASSERT_TRUE(WaitFor([&] { return FThread->Status() == CHILD_STATUS_IDLE; }));
  EXPECT_EQ(Headers.Status(), RES_STATUS_ABORTED);
  EXPECT_EQ(FStore.Batches().size(), 1u);
  EXPECT_EQ(FStore.Uncommitted(), 0u);
  EXPECT_EQ(FStore.GroupDate(FGroup), 0);
  EXPECT_EQ(Headers.Positions(), std::vector<qint32>{25});
  // The range checked is the third block's, because the passes for 201-400 may already be out when
  // the stop arrives.
  EXPECT_FALSE(Server.Received().contains("XHDR Subject 401-600"));
  EXPECT_EQ(FThread->NNTP_Status(), NNTP_STATUS_IDLE);
}

// --- Against inn2 ----------------------------------------------------------------------

class InnNewsTest : public FetchNewsTest {
 protected:
  // One server serves the whole suite, so its groups and articles are shared by all tests here,
  // while the store double is new for each test. A test that posts must keep away from
  // test.numbers, whose counts others rely on.
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TInnServer(sFolder->path());
    // A group whose articles are numbered from 4001, and an empty one.
    sServer->AddGroup("test.numbers", QDateTime::currentSecsSinceEpoch() - 86400, 4001);
    // An empty group shows a high mark one below its low mark, 4000 and 4001 here, which the group
    // list test expects.
    sServer->AddGroup("test.empty", QDateTime::currentSecsSinceEpoch() - 86400, 4001);
    // Posts go to a group of their own, so the counts of test.numbers hold in any test order;
    // made a week ago, it stays out of the list of groups new since two days ago.
    sServer->AddGroup("test.posts", QDateTime::currentSecsSinceEpoch() - 7 * 86400, 1);
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
    QList<QByteArray> Articles;
    for (int I = 1; I <= kArticles; ++I) {
      // Article 7 alone has an encoded subject, so a header job against the real server has one to
      // decode.
      const QByteArray Subject = I == 7 ? QByteArray("=?utf-8?q?Gr=C3=BC=C3=9Fe?=") : "Article " + QByteArray::number(I);
      QByteArray Article = TestArticle("test.numbers", "<" + QByteArray::number(I) + "@numbers.test.invalid>", Subject);
      Article.replace("\r\n", "\n");
      Articles.append(Article);
    }
    ASSERT_TRUE(sServer->Feed(Articles)) << sServer->Error().toStdString();
  }
  static void TearDownTestSuite() {
    if (sServer != nullptr) {
      EXPECT_TRUE(sServer->Stop());
    }
    // The server works in the folder, so it goes first; deleting the QTemporaryDir removes the
    // folder from the disk.
    delete sServer;
    delete sFolder;
    sServer = nullptr;
    sFolder = nullptr;
  }

  // The path goes in with the last arg call. Its own percent signs, such as the %3C of an encoded
  // Message-ID, are therefore not taken for place markers by a further one.
  static QString Address(const QString& aPath) {
    return QStringLiteral("nntp://127.0.0.1:%1/%2").arg(sServer->Port()).arg(aPath);
  }

  static constexpr int kArticles = 300;
  static QTemporaryDir* sFolder;
  static TInnServer* sServer;
};

QTemporaryDir* InnNewsTest::sFolder = nullptr;
TInnServer* InnNewsTest::sServer = nullptr;

TEST_F(InnNewsTest, TheGroupListIsWholeOrOnlyWhatIsNewSinceTheLastOne) {
  TDownloadManagerChildThread& Thread = NewThread();
  auto& Whole = NewElement<TTestListElement>(QStringLiteral("nntp://127.0.0.1:%1").arg(sServer->Port()));
  ASSERT_EQ(Fetch(Whole, Thread), RES_STATUS_OK) << Whole.ResponseText.toStdString();
  // An entry is the name, the high mark and the low mark: 300 articles from 4001 on end at 4300.
  EXPECT_TRUE(Whole.Groups.contains(QStringLiteral("test.numbers 4300 4001"))) << Whole.Groups.join(',').toStdString();
  EXPECT_TRUE(Whole.Groups.contains(QStringLiteral("test.empty 4000 4001")));
  EXPECT_TRUE(Whole.Groups.contains(QStringLiteral("test.local 0 1")));

  // Since two days ago: the two groups made yesterday, not test.local.
  auto& Since = NewElement<TTestListElement>(QStringLiteral("nntp://127.0.0.1:%1").arg(sServer->Port()));
  // Dates count in days, so this is 48 hours ago. The two groups made 86400 seconds ago fall after
  // it, and test.posts, a week old, before it.
  Since.Date = NowUTC() - 2;
  ASSERT_EQ(Fetch(Since, Thread), RES_STATUS_OK) << Since.ResponseText.toStdString();
  QStringList Names;
  for (const QString& Group : Since.Groups) Names.append(Group.section(QLatin1Char(' '), 0, 0));
  // The order in which the server names new groups is of no concern, so the names are sorted
  // before they are compared.
  Names.sort();
  EXPECT_EQ(Names, (QStringList{QStringLiteral("test.empty"), QStringLiteral("test.numbers")}));
  // Nothing new since now: nothing is handed over, and the job still succeeds.
  auto& Nothing = NewElement<TTestListElement>(QStringLiteral("nntp://127.0.0.1:%1").arg(sServer->Port()));
  // A twenty-fourth of a day, one hour ahead, so that no group can be newer even if the clocks
  // differ a little.
  Nothing.Date = NowUTC() + 1.0 / 24;
  ASSERT_EQ(Fetch(Nothing, Thread), RES_STATUS_OK);
  EXPECT_TRUE(Nothing.Groups.isEmpty());
}

TEST_F(InnNewsTest, OnlyHeadersAboveTheStoredMaximumAreFetched) {
  const qint32 Group = FStore.AddGroup(QStringLiteral("test.numbers"));
  // The highest stored number decides where the download begins: with 4200 stored, the first one
  // fetched is 4201.
  FStore.AddStored(Group, 4200);
  auto& Headers = NewElement<TTestHeadersElement>(Address(QStringLiteral("test.numbers")));
  ASSERT_EQ(Fetch(Headers, NewThread()), RES_STATUS_OK) << Headers.ResponseText.toStdString();
  const auto Stored = FStore.Stored(Group);
  ASSERT_EQ(Stored.size(), 101u);  // the one stored before and 4201 to 4300
  EXPECT_EQ(Stored[0].Number, 4200);
  EXPECT_EQ(Stored[1].Number, 4201);
  EXPECT_EQ(Stored[1].MessageID, QStringLiteral("<201@numbers.test.invalid>"));
  EXPECT_EQ(Stored.back().Number, 4300);
  EXPECT_EQ(Stored.back().Subject, QStringLiteral("Article 300"));
  EXPECT_EQ(Stored.back().FromAddress, QStringLiteral("writer@test.invalid"));
  EXPECT_NE(FStore.GroupDate(Group), 0);
  // The stored articles below the group's low mark went first.
  EXPECT_TRUE(FStore.Deletions.contains(QStringLiteral("%1 below 4001").arg(Group)));
}

TEST_F(InnNewsTest, AFirstVisitStartsAtTheFirstArticleOfTheKeptAge) {
  // Value 2 keeps three months, as the test of the article ages shows, and the articles were fed
  // just now, so none is too old.
  FStore.DelOldArticles = 2;
  const qint32 Group = FStore.AddGroup(QStringLiteral("test.numbers"));
  auto& Headers = NewElement<TTestHeadersElement>(Address(QStringLiteral("test.numbers")));
  ASSERT_EQ(Fetch(Headers, NewThread()), RES_STATUS_OK) << Headers.ResponseText.toStdString();
  // Every article arrived within the last three months: NEWNEWS names the first,
  // whose number starts the download.
  const auto Stored = FStore.Stored(Group);
  ASSERT_EQ(Stored.size(), static_cast<size_t>(kArticles));
  EXPECT_EQ(Stored.front().Number, 4001);
  // Index 6 is number 4007, the article with the encoded subject.
  EXPECT_EQ(Stored[6].Subject, QString::fromUtf8("Grüße"));
  EXPECT_TRUE(FStore.Deletions.contains(QStringLiteral("%1 by date").arg(Group)));
}

TEST_F(InnNewsTest, AnEmptyGroupStoresNothingAndStillItsDate) {
  const qint32 Group = FStore.AddGroup(QStringLiteral("test.empty"));
  auto& Headers = NewElement<TTestHeadersElement>(Address(QStringLiteral("test.empty")));
  ASSERT_EQ(Fetch(Headers, NewThread()), RES_STATUS_OK) << Headers.ResponseText.toStdString();
  // No batch is handed to the store at all, not even an empty one, yet the job counts as complete
  // and sets the group date.
  EXPECT_TRUE(FStore.Stored(Group).empty());
  EXPECT_TRUE(FStore.Batches().empty());
  EXPECT_NE(FStore.GroupDate(Group), 0);

  // A group the news database does not know fails the job.
  auto& Unknown = NewElement<TTestHeadersElement>(Address(QStringLiteral("test.local")));
  // The server does carry test.local, so the failure comes from the missing entry in the store.
  EXPECT_EQ(Fetch(Unknown, NewThread()), RES_STATUS_DOWNLOAD_ERROR);
}

TEST_F(InnNewsTest, AnArticleComesByItsMessageIdOrItsNumber) {
  FStore.AddGroup(QStringLiteral("test.numbers"));
  TDownloadManagerChildThread& Thread = NewThread();
  // The angle brackets of the Message-ID are percent-encoded in the address and must be decoded
  // before the server is asked.
  auto& ById = NewElement<TTestArticleElement>(Address(QStringLiteral("test.numbers/%3C12@numbers.test.invalid%3E")));
  ASSERT_EQ(Fetch(ById, Thread), RES_STATUS_OK) << ById.ResponseText.toStdString();
  EXPECT_TRUE(ById.Article.contains("Subject: Article 12\r\n"));
  EXPECT_TRUE(ById.Article.contains("\r\n\r\nA body line.\r\n"));

  auto& ByNumber = NewElement<TTestArticleElement>(Address(QStringLiteral("test.numbers/4020")));
  // Makes the element take the last part of its address as an article number; 4020 is the article
  // with the ID 20.
  ByNumber.SetUseMsgID(false);
  ASSERT_EQ(Fetch(ByNumber, Thread), RES_STATUS_OK) << ByNumber.ResponseText.toStdString();
  EXPECT_TRUE(ByNumber.Article.contains("Message-ID: <20@numbers.test.invalid>"));

  auto& Missing = NewElement<TTestArticleElement>(Address(QStringLiteral("test.numbers/%3Cnone@test.invalid%3E")));
  EXPECT_EQ(Fetch(Missing, Thread), RES_STATUS_DOWNLOAD_ERROR);
  // The server's 430 answer must reach ResponseText, so that the reason for the failure can be
  // told from other errors.
  EXPECT_TRUE(Missing.ResponseText.contains(QStringLiteral("430"))) << Missing.ResponseText.toStdString();
}

TEST_F(InnNewsTest, APostSucceedsOn240AndFailsOn441) {
  FStore.AddGroup(QStringLiteral("test.posts"));
  TDownloadManagerChildThread& Thread = NewThread();
  auto& Good = NewElement<TTestPostElement>(Address(QStringLiteral("test.posts")));
  Good.Article = TestArticle("test.posts", "<posted@posts.test.invalid>", "A posted article",
                             ".A line that starts with a dot.\r\n");
  ASSERT_EQ(Fetch(Good, Thread), RES_STATUS_OK) << Good.ResponseText.toStdString();
  // An article this small is reported once, at 100, with no steps between.
  EXPECT_EQ(Good.Statuses(), std::vector<qint32>{100});

  // The server keeps it as sent, the doubled dot undone.
  auto& Posted = NewElement<TTestArticleElement>(Address(QStringLiteral("test.posts/%3Cposted@posts.test.invalid%3E")));
  ASSERT_EQ(Fetch(Posted, Thread), RES_STATUS_OK) << Posted.ResponseText.toStdString();
  // On the wire a line that starts with a dot carries a second one, or it could be taken for the
  // end of the text. One dot here shows that it was doubled and undone once on each way.
  EXPECT_TRUE(Posted.Article.contains("\r\n\r\n.A line that starts with a dot.\r\n"));

  // No Subject: the server answers 441.
  auto& Bad = NewElement<TTestPostElement>(Address(QStringLiteral("test.posts")));
  Bad.Article = "From: writer@test.invalid\r\nNewsgroups: test.posts\r\n\r\nbody\r\n";
  EXPECT_EQ(Fetch(Bad, Thread), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_TRUE(Bad.ResponseText.contains(QStringLiteral("441"))) << Bad.ResponseText.toStdString();
}

TEST_F(InnNewsTest, TheNewsgroupCheckCountsWhatLiesAboveTheStoredMaximum) {
  const qint32 Group = FStore.AddGroup(QStringLiteral("test.numbers"));
  TDownloadManagerChildThread& Thread = NewThread();
  struct TCase {
    qint64 StoredMax;
    quint32 NewItems;
  };
  // The server's highest number is 4300, so 4250 stored leaves 50 new items and 4300 leaves none.
  // Both cases use one group, so the larger number must come second to raise its stored maximum.
  for (const TCase& Case : {TCase{4250, 50}, TCase{4300, 0}}) {
    FStore.AddStored(Group, Case.StoredMax);
    auto& Check = NewElement<TNewsgroupCheckerResourceElement>(Address(QStringLiteral("test.numbers")), nullptr);
    ASSERT_EQ(Fetch(Check, Thread), RES_STATUS_OK) << Check.ResponseText.toStdString();
    EXPECT_EQ(Check.NewItems(), Case.NewItems) << Case.StoredMax;
  }
}

}  // namespace

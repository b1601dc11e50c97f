// The fetch and task dispatchers with children of the tests' own (fetch) and real
// task children: pools, the choice of a child, one dispatch per burst of posts,
// reaping, logins, and the end of every child.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <deque>

#include "DispatcherTestDoubles.h"
#include "foundation/uEventThread.h"
#include "foundation/uGlobalVarInitialization.h"
#include "resources/elements/uTaskManagerChildThread.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uDownloadManagerWorkingThread.h"
#include "service/manager/uTaskManagerWorkingThread.h"

namespace {

constexpr qint32 kHttp = 43;
constexpr qint32 kPop = 92;

// The condition is never true, so this runs for the full time. It stands before checks that
// something did not happen, to give a surplus dispatch, wake-up or ending the time to show.
void Settle(int aMs = 150) {
  win::RunUntil([] { return false; }, static_cast<win::DWORD>(aMs));
}

// Converts to the interface pointer that DownloaderThread() is compared with, so both sides of a
// comparison have the same type.
const IResourceFetchThread* AsFetch(TTestFetchChild* aChild) { return aChild; }

// Each load reads as score, busy, number of entries: {1, true, 5} is a busy child with score 1 and
// five entries.
struct TLoadCase {
  const char* Name;
  TChildLoad Challenger;
  TChildLoad Best;
  bool Replaces;
};

TEST(ChildChoice, LowerScoreThenIdleThenFewerEntriesWins) {
  // At equal scores being idle only helps the challenger: an idle one with 3 entries replaces a
  // busy best with 0, yet a busy one with 0 entries also replaces an idle best with 3. In the
  // unsigned case 0xFFFFFFFF read as signed would be -1, and the challenger's 0 would lose.
  const TLoadCase Cases[] = {
      {"lower score", {1, true, 5}, {2, false, 0}, true},
      {"higher score", {3, false, 0}, {2, true, 9}, false},
      {"scores compare unsigned", {0, true, 9}, {0xFFFFFFFFu, false, 0}, true},
      {"idle challenger of a busy best, more entries", {2, false, 3}, {2, true, 0}, true},
      {"busy challenger with fewer entries than an idle best", {2, true, 0}, {2, false, 3}, true},
      {"fewer entries, both idle", {2, false, 0}, {2, false, 2}, true},
      {"more entries, both idle", {2, false, 2}, {2, false, 0}, false},
      {"a full tie keeps the best", {2, false, 1}, {2, false, 1}, false},
      {"a busy challenger of an idle best with as many entries", {2, true, 1}, {2, false, 1}, false},
  };
  for (const TLoadCase& Case : Cases)
    EXPECT_EQ(ChallengerReplaces(Case.Challenger, Case.Best), Case.Replaces) << Case.Name;
}

// A test starts the dispatcher with Start(), prepares the children through FLog and hands over
// elements with Dispatch(). Work happens on other threads, so results are awaited with
// Eventually() before they are compared.
class FetchDispatcher : public testing::Test {
 protected:
  // Done once for the suite, since the lookup lists are global.
  static void SetUpTestSuite() { CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/")); }

  void Start(int aConnectionsPerHost, bool aWithFactory = true) {
    // Set before the dispatcher is made, because the number of children it starts with depends on
    // it.
    FOwner.ConnectionsPerHostValue = aConnectionsPerHost;
    FDispatcher = std::make_unique<TDownloadManagerWorkingThread>(
        &FOwner, aWithFactory ? TestFetchChildFactory(FLog) : TFetchChildFactory());
    FDispatcher->Start();
    ASSERT_TRUE(Eventually([&] { return FOwner.Reported(0x1); }));
    // The ready bit alone is not enough: the tests post messages to the children, and a thread
    // without a message queue cannot receive them. Without a factory there are no children and the
    // loop passes at once.
    ASSERT_TRUE(Eventually([&] {
      for (std::size_t I = 0; I < FLog->MadeCount(); ++I)
        if (!FLog->Child(I)->Running()) return false;
      return true;
    }));
  }

  // The fixture keeps the element and the caller gets a plain pointer. IDs count up from 1, so no
  // two elements of a test share one.
  TDispatchedElement* Element(const QString& aAddress, quint8 aPriority = 2, quint32 aAccount = 0) {
    FElements.push_back(std::make_unique<TDispatchedElement>(++FLastID, aAddress, aPriority, aAccount));
    return FElements.back().get();
  }

  // Queues the elements and has the dispatcher take them; each then names its child.
  void Dispatch(std::initializer_list<TDispatchedElement*> aElements) {
    // The elements are pending before the post, so a single dispatch can take the whole group.
    for (TDispatchedElement* E : aElements) FOwner.AddPending(E);
    FDispatcher->SendPendingResources();
    ASSERT_TRUE(Eventually([&] {
      for (TDispatchedElement* E : aElements)
        if (E->DownloaderThread() == nullptr) return false;
      return true;
    }));
  }

  void PostToDispatcher(win::UINT aMsg) { ASSERT_TRUE(win::PostThreadMessage(FDispatcher->ThreadID(), aMsg, 0, 0)); }

  // Every child has connected to the scheme before.
  void AllServing(qint32 aScheme) {
    for (std::size_t I = 0; I < FLog->MadeCount(); ++I) FLog->Child(I)->Serving(aScheme);
  }

  // The child takes its queue and keeps the entry it claims.
  static void MakeBusy(TTestFetchChild* aChild, TResourceElement* aElement) {
    // Set before the element is added, so that the child works on its queue. Without it a child
    // keeps its entries and stays idle, which other tests use. The element goes straight to the
    // child and does not pass through the dispatcher.
    aChild->Serve = true;
    aChild->AddResource(aElement);
    ASSERT_TRUE(Eventually([&] { return aChild->IsBusy(); }));
  }

  // Elements outlive the dispatcher and its children, which hold them in their queues.
  std::deque<std::unique_ptr<TDispatchedElement>> FElements;
  qint32 FLastID = 0;
  TWorkingThreadOwnerDouble FOwner;
  std::shared_ptr<TFetchChildLog> FLog = std::make_shared<TFetchChildLog>();
  // Declared last and so destroyed first, while the elements, the owner and the log are still
  // there.
  std::unique_ptr<TDownloadManagerWorkingThread> FDispatcher;
};

TEST_F(FetchDispatcher, StartsTwiceTheConnectionsPerHostAndGivesTheFirstElementsToTheOldestIdleChildren) {
  Start(5);
  // Twice the 5 connections per host.
  EXPECT_EQ(FLog->MadeCount(), 10u);
  EXPECT_EQ(FDispatcher->ChildCount(), 10);
  EXPECT_EQ(FOwner.ReadyBits(), 0x1u);
  EXPECT_EQ(FDispatcher->Status(), 0);

  TDispatchedElement* First = Element(QStringLiteral("http://a.example/"));
  Dispatch({First});
  EXPECT_EQ(First->DownloaderThread(), AsFetch(FLog->Child(0)));
  // A child that was given work has item status 1.
  EXPECT_EQ(FDispatcher->ItemStatus(FLog->Child(0)->ThreadID()), 1);
  // The first child now carries a score: the next oldest has none.
  TDispatchedElement* Second = Element(QStringLiteral("http://b.example/"));
  Dispatch({Second});
  EXPECT_EQ(Second->DownloaderThread(), AsFetch(FLog->Child(1)));
  EXPECT_EQ(FDispatcher->ChildCount(), 10);

  const QString Info = FDispatcher->ThreadsInfo();
  EXPECT_TRUE(Info.startsWith(QStringLiteral("DownloadManagerWorkingThread (%1), HasPendingResources : False, "
                                             "Status:IDLE, Thread counter:10\r\n")
                                  .arg(FDispatcher->ThreadID())))
      << qPrintable(Info);
  // One line for the dispatcher and one for each of its 10 children.
  EXPECT_EQ(Info.count(QStringLiteral("\r\n")), 11);
}

TEST_F(FetchDispatcher, MailJobsStayWithTheirProtocolAndAccountWhateverThePoolSize) {
  Start(5);
  // With the ten children marked as http, a mail job finds none of its protocol. It gets an
  // eleventh child although the ten are idle.
  AllServing(kHttp);
  TDispatchedElement* Account7 = Element(QStringLiteral("pop://mail.example/"), 0, 7);
  Dispatch({Account7});
  ASSERT_EQ(FLog->MadeCount(), 11u);
  TTestFetchChild* Mail7 = FLog->Child(10);
  EXPECT_EQ(Account7->DownloaderThread(), AsFetch(Mail7));
  // Marks the child as connected for account 7. The next element has the same address but account
  // 8, and has to get a child of its own.
  Mail7->Serving(kPop, 7);

  TDispatchedElement* Account8 = Element(QStringLiteral("pop://mail.example/"), 0, 8);
  Dispatch({Account8});
  ASSERT_EQ(FLog->MadeCount(), 12u);
  EXPECT_EQ(Account8->DownloaderThread(), AsFetch(FLog->Child(11)));
  FLog->Child(11)->Serving(kPop, 8);

  TDispatchedElement* Again7 = Element(QStringLiteral("pop://mail.example/"), 0, 7);
  Dispatch({Again7});
  EXPECT_EQ(Again7->DownloaderThread(), AsFetch(Mail7));
  // The second job of account 7 goes back to the child that served the first, so the count stays
  // at 12.
  EXPECT_EQ(FLog->MadeCount(), 12u);
}

TEST_F(FetchDispatcher, AHostBusyOnEverySameSchemeChildGetsANewChildUnlessEnoughShareItsConnection) {
  // Twice 2 connections per host makes four children, and the loop below occupies each of them.
  Start(2);
  AllServing(kHttp);
  for (std::size_t I = 0; I < 4; ++I) MakeBusy(FLog->Child(I), Element(QStringLiteral("http://busy.example/")));

  TDispatchedElement* Crowded = Element(QStringLiteral("http://other.example/"));
  Dispatch({Crowded});
  ASSERT_EQ(FLog->MadeCount(), 5u);
  EXPECT_EQ(Crowded->DownloaderThread(), AsFetch(FLog->Child(4)));

  // Two busy children hold the element's connection: enough candidates.
  FLog->Child(4)->Serving(kHttp);
  // The fifth child is occupied as well, so that no idle child is left to take the next element.
  MakeBusy(FLog->Child(4), Element(QStringLiteral("http://busy.example/")));
  // Two children sharing the connection are as many as the connections per host given to Start().
  FLog->Child(1)->SameConnectionValue = true;
  FLog->Child(3)->SameConnectionValue = true;
  TDispatchedElement* Shared = Element(QStringLiteral("http://other.example/"));
  Dispatch({Shared});
  EXPECT_EQ(FLog->MadeCount(), 5u);
  // Equal scores, both busy, one entry each: the older stays the choice.
  EXPECT_EQ(Shared->DownloaderThread(), AsFetch(FLog->Child(1)));
}

TEST_F(FetchDispatcher, OfTwoIdleChildrenOfEqualScoreTheOneWithFewerEntriesWins) {
  Start(1);
  AllServing(kHttp);
  // Priority 0 entries add nothing to the score.
  FLog->Child(0)->AddResource(Element(QStringLiteral("http://q.example/1"), 0));
  // Both entries go to the older child, which stays idle because Serve is not set. Scores are
  // equal and both children are idle, so 2 entries against 0 decide; on a full tie the older child
  // would have won.
  FLog->Child(0)->AddResource(Element(QStringLiteral("http://q.example/2"), 0));
  TDispatchedElement* Next = Element(QStringLiteral("http://q.example/3"), 0);
  Dispatch({Next});
  EXPECT_EQ(Next->DownloaderThread(), AsFetch(FLog->Child(1)));
}

TEST_F(FetchDispatcher, TwoPostsBeforeTheDispatcherRunsMakeOneDispatchThatTakesBoth) {
  Start(5);
  FOwner.HoldDispatch = true;
  FDispatcher->SendPendingResources();
  // The dispatcher is now held inside a dispatch, so the two posts below arrive before it can take
  // another.
  ASSERT_TRUE(Eventually([&] { return FOwner.DispatchEntered.load(); }));
  // The running dispatch cleared the flag before it took the (empty) list.
  EXPECT_FALSE(FDispatcher->HasPendingResources());
  TDispatchedElement* A = Element(QStringLiteral("http://a.example/"));
  TDispatchedElement* B = Element(QStringLiteral("http://b.example/"));
  FOwner.AddPending(A);
  FDispatcher->SendPendingResources();
  FOwner.AddPending(B);
  FDispatcher->SendPendingResources();
  // The first post set the flag again; the second finds it set and joins the dispatch already
  // asked for.
  EXPECT_TRUE(FDispatcher->HasPendingResources());
  FOwner.HoldDispatch = false;
  ASSERT_TRUE(Eventually([&] { return A->DownloaderThread() != nullptr && B->DownloaderThread() != nullptr; }));
  Settle();
  // One is the held dispatch with the empty list, the other took both A and B.
  EXPECT_EQ(FOwner.Dispatches.load(), 2);
  EXPECT_FALSE(FDispatcher->HasPendingResources());
}

TEST_F(FetchDispatcher, ATickReapsExpiredIdleSurplusChildrenFromTheEndDownToThePoolSize) {
  Start(5);
  AllServing(kHttp);
  Dispatch({Element(QStringLiteral("pop://mail.example/"), 0, 1)});
  // Ties this child to account 1, so that the job for account 2 needs a twelfth child.
  FLog->Child(10)->Serving(kPop, 1);
  Dispatch({Element(QStringLiteral("pop://mail.example/"), 0, 2)});
  ASSERT_EQ(FDispatcher->ChildCount(), 12);
  // The pointers are collected now because an ended child leaves the log, which would shift the
  // indexes. After the tick those of ended children are only compared, not followed.
  std::vector<TTestFetchChild*> Children;
  for (std::size_t I = 0; I < 12; ++I) Children.push_back(FLog->Child(I));
  for (TTestFetchChild* Child : Children) Child->ExpiredValue = true;
  // The newest child is busy: passed over.
  Children[11]->Serve = true;
  // A child just started may not have made its queue yet, and a child that cannot
  // hear its quit is not reaped: every child runs before the tick.
  ASSERT_TRUE(Eventually([&] {
    return std::all_of(Children.begin(), Children.end(), [](TTestFetchChild* aChild) { return aChild->Running(); });
  }));
  // The child got its entry before Serve was set, so it needs another message to look at its queue
  // and become busy.
  ASSERT_TRUE(win::PostThreadMessage(Children[11]->ThreadID(), CHILD_PROCESS_QUEUE_MSG, 0, 0));
  ASSERT_TRUE(Eventually([&] { return Children[11]->IsBusy(); }));

  PostToDispatcher(EVENT_THREAD_TICK_MSG);
  ASSERT_TRUE(Eventually([&] { return FOwner.Detached().size() == 2 && FLog->EndedCounters().size() == 2; }));
  EXPECT_EQ(FDispatcher->ChildCount(), 10);
  // From the end: 11 is busy and is skipped, 10 ends and leaves 11 children, 9 ends and leaves 10.
  // That is the pool size, so the other expired children stay.
  EXPECT_EQ(FLog->EndedCounters(), (std::vector<quint32>{10, 9}));
  EXPECT_EQ(FOwner.Detached(), (std::vector<const IResourceFetchThread*>{Children[10], Children[9]}));

  // At the pool size a tick ends none.
  PostToDispatcher(EVENT_THREAD_TICK_MSG);
  Settle();
  EXPECT_EQ(FDispatcher->ChildCount(), 10);
  EXPECT_EQ(FLog->EndedCounters().size(), 2u);
}

TEST_F(FetchDispatcher, AChildWaitingForALoginIsWokenUntilItSaysItGotItsAnswer) {
  Start(2);
  TTestFetchChild* Waiting = FLog->Child(2);
  // Item status 2 marks a child that waits for a login; only such a child is woken by the resume
  // message.
  FDispatcher->SetItemStatus(Waiting->ThreadID(), 2);
  FDispatcher->SetItemStatus(0xFFFF0, 2);  // no such child: nothing
  // An unknown thread has status -1, and setting a status for it does not create an entry.
  EXPECT_EQ(FDispatcher->ItemStatus(0xFFFF0), -1);
  PostToDispatcher(DMWT_RESUME_AUTH_MSG);
  ASSERT_TRUE(Eventually([&] { return Waiting->ResumeRequests() == 1; }));
  // Granted or refused: the child is running again.
  FDispatcher->SetItemStatus(Waiting->ThreadID(), 1);
  PostToDispatcher(DMWT_RESUME_AUTH_MSG);
  Settle();
  // Still the one request from before: with its status back at 1 the child is passed over.
  EXPECT_EQ(Waiting->ResumeRequests(), 1);
  for (std::size_t I = 0; I < FLog->MadeCount(); ++I) {
    if (FLog->Child(I) != Waiting) {
      EXPECT_EQ(FLog->Child(I)->ResumeRequests(), 0) << I;
    }
  }
}

TEST_F(FetchDispatcher, FreeingTheCachesSweepsImagesStylesAndTexts) {
  Start(1);
  PostToDispatcher(DMWT_FREE_CACHED_MSG);
  ASSERT_TRUE(Eventually([&] { return FOwner.Calls().size() == 3; }));
  // The calls are compared as a list, so their order counts too.
  EXPECT_EQ(FOwner.Calls(), (std::vector<QString>{"images", "styles", "texts"}));
}

TEST_F(FetchDispatcher, QuitAllEndsEveryChild) {
  Start(5);
  // One child is in the middle of work, to show that being busy does not keep a child from ending.
  MakeBusy(FLog->Child(4), Element(QStringLiteral("http://busy.example/")));
  FDispatcher->QuitAllChildThreads();
  // Checked without waiting: the call has to return only after the children have ended and been
  // detached. Ended children leave the log, while their numbers stay in EndedCounters().
  EXPECT_EQ(FDispatcher->ChildCount(), 0);
  EXPECT_EQ(FLog->MadeCount(), 0u);
  EXPECT_EQ(FLog->EndedCounters().size(), 10u);
  EXPECT_EQ(FOwner.Detached().size(), 10u);
}

TEST_F(FetchDispatcher, WithoutAFactoryThePendingElementsStayPending) {
  Start(5, false);
  EXPECT_EQ(FDispatcher->ChildCount(), 0);
  // The dispatcher reports itself ready even without children.
  EXPECT_EQ(FOwner.ReadyBits(), 0x1u);
  TDispatchedElement* Waiting = Element(QStringLiteral("http://a.example/"));
  FOwner.AddPending(Waiting);
  FDispatcher->SendPendingResources();
  Settle();
  // The owner is not even asked for its pending list, so the element keeps its idle status.
  EXPECT_EQ(FOwner.Dispatches.load(), 0);
  EXPECT_EQ(Waiting->Status(), RES_STATUS_IDLE);
}

class TaskDispatcher : public testing::Test {
 protected:
  static void SetUpTestSuite() { CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/")); }

  // With aHold set, the element keeps the child that processes it occupied until the test clears
  // Hold.
  TDispatchedElement* Element(bool aHold) {
    FElements.push_back(std::make_unique<TDispatchedElement>(++FLastID, QStringLiteral("http://task.example/")));
    FElements.back()->Hold = aHold;
    return FElements.back().get();
  }

  // The cast also gives null for an element without a task thread; 0xFFFFFFFF then stands for no
  // child, which matches none of the numbers expected here.
  static quint32 ChildNumber(TResourceElement* aElement) {
    auto* Child = dynamic_cast<TTaskManagerChildThread*>(aElement->TaskThread());
    return Child != nullptr ? Child->ThreadCount() : 0xFFFFFFFFu;
  }

  // The elements belong to the fixture and so outlive the dispatcher, which is local to each test.
  std::deque<std::unique_ptr<TDispatchedElement>> FElements;
  qint32 FLastID = 0;
  TWorkingThreadOwnerDouble FOwner;
};

TEST_F(TaskDispatcher, GivesEachElementToTheLeastLoadedChildTheNewestOnTiesAndProcessesItThere) {
  FOwner.MaxResourceTasksValue = 6;
  TTaskManagerWorkingThread Dispatcher(&FOwner);
  Dispatcher.Start();
  ASSERT_TRUE(Eventually([&] { return FOwner.Reported(0x2); }));
  EXPECT_EQ(FOwner.ReadyBits(), 0x2u);
  EXPECT_EQ(Dispatcher.ChildCount(), 6);

  // Six equal children: the newest. The held element keeps it busy and scored.
  TDispatchedElement* A = Element(true);
  ASSERT_TRUE(Dispatcher.AddResource(A));
  // Waiting until the element is being processed makes sure that its child counts as loaded before
  // the next element is placed.
  ASSERT_TRUE(Eventually([&] { return A->Entered.load(); }));
  TDispatchedElement* B = Element(true);
  ASSERT_TRUE(Dispatcher.AddResource(B));
  ASSERT_TRUE(Eventually([&] { return B->Entered.load(); }));
  TDispatchedElement* C = Element(false);
  ASSERT_TRUE(Dispatcher.AddResource(C));
  // The six children are numbered 0 to 5. A takes the newest, 5; with that one loaded B takes 4,
  // and with both loaded C takes 3.
  EXPECT_EQ(ChildNumber(A), 5u);
  EXPECT_EQ(ChildNumber(B), 4u);
  EXPECT_EQ(ChildNumber(C), 3u);

  // The held elements have to be released, or their children would not finish and the wait below
  // would fail.
  A->Hold = false;
  B->Hold = false;
  ASSERT_TRUE(Eventually([&] { return A->ProcessedOn && B->ProcessedOn && C->ProcessedOn; }));
  for (TDispatchedElement* E : {A, B, C}) {
    auto* Child = dynamic_cast<TTaskManagerChildThread*>(E->TaskThread());
    ASSERT_NE(Child, nullptr);
    // The thread that processed the element has to be the one the element names.
    EXPECT_EQ(E->ProcessedOn.load(), Child->ThreadID());
  }
  EXPECT_TRUE(Dispatcher.ThreadsInfo().startsWith(
      QStringLiteral("TaskManagerWorkingThread (%1), Status:IDLE, Thread counter:6\r\nTask (")
          .arg(Dispatcher.ThreadID())));

  Dispatcher.QuitAllChildThreads();
  EXPECT_EQ(Dispatcher.ChildCount(), 0);
  // Once its children have ended it takes nothing more.
  EXPECT_FALSE(Dispatcher.AddResource(Element(false)));
}

TEST_F(TaskDispatcher, APoolCutShortGrowsOnDemandUpToItsSize) {
  FOwner.MaxResourceTasksValue = 2;
  TTaskManagerWorkingThread Dispatcher(&FOwner);
  Dispatcher.Start();
  ASSERT_TRUE(Eventually([&] { return FOwner.Reported(0x2); }));
  // Raised after the start with two children. The dispatcher asks for the limit again when an
  // element comes in, and makes a third child.
  FOwner.MaxResourceTasksValue = 3;
  TDispatchedElement* E = Element(false);
  ASSERT_TRUE(Dispatcher.AddResource(E));
  EXPECT_EQ(Dispatcher.ChildCount(), 3);
  // The new child is number 2, the newest of three equally loaded ones, and so gets the element.
  EXPECT_EQ(ChildNumber(E), 2u);
  ASSERT_TRUE(Eventually([&] { return E->ProcessedOn.load() != 0; }));
}

}  // namespace

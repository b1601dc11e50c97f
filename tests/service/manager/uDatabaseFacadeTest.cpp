// The database functions of the service object against doubles of the threads
// they reach through interfaces (message, contact, feed, bookmark and ping
// threads): one table of every function with what the thread was asked, the
// command posted (number, WPARAM and LPARAM), where the thread's answer lands, and
// what the function gives when no thread object serves it.
#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DatabaseFacadeRows.h"
#include "FacadeTestDoubles.h"
#include "ManagerTestDoubles.h"
#include "foundation/uDateTime.h"
#include "resources/elements/uResourceElement.h"
#include "resources/jobs/TestJobSchedulerOwner.h"
#include "resources/jobs/uJobSchedulerThread.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uResourceHashSearch.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/messages/uFeedItemsCutOff.h"
#include "storage/messages/uMessageDBMessages.h"

using namespace Qt::StringLiterals;

namespace {

using namespace facade;
using enum TManagedThread;

// Each drain waits for as many sentinels as this array has entries, so a thread added here also
// needs a factory that yields a thread logging its messages. Otherwise the count is never reached
// and every drain runs into its time limit.
constexpr std::array kDoubleRows = {NNTPDB,         EmailDB,        SignatureDB,   ContactsDB, FeedsDB,
                                    BookmarksDB,    FTPBookmarksDB, IRCBookmarksDB, MPBookmarksDB, Ping,
                                    JobScheduler};
constexpr win::DWORD kPatience = 5000;


// The calls and posts of a bookmark family, shared by the four kinds.
struct TFamily {
  // Used three ways: as the prefix of the row names, as the prefix of the calls expected in the
  // log, and as the thread name expected on a posted command. It must therefore match the name the
  // double logs, letter for letter.
  QString Label;
  // Must equal the id the family's tree double is built with (10, 20, 30 or 40). With another
  // value the root rows would ask for an item the tree does not have.
  int RootID;
  void (TDownloadManager::*SelectAll)(win::HWND);
  int (TDownloadManager::*RootBookmarkID)();
  bool (TDownloadManager::*CopyChildren)(int, TCommonBookmark*);
  bool (TDownloadManager::*CopyAllResults)(TBookmarkList&);
  bool (TDownloadManager::*CopySingleResult)(TCommonBookmark&, int);
  bool (TDownloadManager::*CopyResults)(int, TCommonBookmark*&);
  bool (TDownloadManager::*SaveAll)(win::HWND, TBookmarkList&);
  bool (TDownloadManager::*SearchBookmark)(const TCommonBookmark&, bool&);
  // The manager has two overloads of this function under one name. The tables pass the same name
  // twice, and the types of these two members pick the overload: with a window it posts, without
  // one it calls directly and returns a result.
  void (TDownloadManager::*DeletePosted)(int, win::HWND);
  bool (TDownloadManager::*DeleteDirect)(int);
  void (TDownloadManager::*FullCheck)(win::HWND);
};

// TKind appears only in the two functions that take the family's own bookmark type; everything
// else works on TCommonBookmark and so fits in TFamily. The rows copy aFamily, which is a
// temporary at the call, but keep references to F, so F must outlive them.
template <class TKind>
void AddFamilyRows(std::vector<TFacadeRow>& aRows, TFacadeCase& F, const TFamily& aFamily, std::size_t aTree,
                   bool (TDownloadManager::*aSelectParent)(int, TKind&, bool&),
                   bool (TDownloadManager::*aUpdate)(const TKind&, win::HWND)) {
  TDownloadManager& M = F.M;
  const win::HWND W = F.W;
  const QString w = QString::number(W);
  const QString L = aFamily.Label + u' ';
  const QString Root = QString::number(aFamily.RootID);
  // The tree is looked up in F.Trees when a row is called, not when it is built. The name is
  // relative to that tree: with children 50 and 60, the item of id 60 reads "item 2".
  const auto Item = [&F, aTree](const TCommonBookmark* aItem) { return F.ItemName(aItem, F.Trees[aTree]); };
  // The fields of a row are, in order: name, pattern letter, call, result, calls logged by the
  // doubles, command posted, answer awaited, and the result when no thread object serves the
  // function. Empty braces mean an empty text or list, or that no post or answer is expected.
  const std::vector<TFacadeRow> Rows = {
      {L + u"SelectAll"_s, 'P', [&M, W, aFamily] { (M.*aFamily.SelectAll)(W); return QString(); }, {}, {},
       TPost{aFamily.Label, BOOKMARKS_SELECT_ALL_MSG, W, 0}, TReply{BOOKMARKS_SELECTED_MSG, W}, {}},
      {L + u"RootBookmarkID"_s, 'M', [&M, aFamily] { return R((M.*aFamily.RootBookmarkID)()); }, u"7"_s,
       {L + u"RootBookmarkID()"_s}, {}, {}, u"-1"_s},
      {L + u"CopyAllResults"_s, 'C', [&M, &F, aFamily] { return R((M.*aFamily.CopyAllResults)(F.Opaque<TBookmarkList>())); },
       u"true"_s, {L + u"CopyAllResults(&)"_s}, {}, {}, u"false"_s},
      {L + u"CopySingleResult"_s, 'C',
       [&M, &F, aFamily] { return R((M.*aFamily.CopySingleResult)(F.Opaque<TCommonBookmark>(), 5)); }, u"true"_s,
       {L + u"CopySingleResult(&, 5)"_s}, {}, {}, u"false"_s},
      {L + u"CopyChildren"_s, 'C', [&M, &F, aFamily] { return R((M.*aFamily.CopyChildren)(5, &F.Opaque<TCommonBookmark>())); },
       u"true"_s, {L + u"CopyResultsParentID(5, &)"_s}, {}, {}, u"false"_s},
      {L + u"CopyChildren of no parent"_s, 'C', [&M, aFamily] { return R((M.*aFamily.CopyChildren)(5, nullptr)); },
       u"false"_s, {}, {}, {}, u"false"_s},
      {L + u"CopyResults into the root"_s, 'M',
       [&M, aFamily, Item] {
         // CopyResults looks up the parent in the tree by id and hands it back through this
         // pointer. For the web family the root's id 10 gives "true root", and the thread is asked
         // for CopyResultsParentID(10, &).
         TCommonBookmark* Parent = nullptr;
         const bool OK = (M.*aFamily.CopyResults)(aFamily.RootID, Parent);
         return R(OK) + u' ' + Item(Parent);
       },
       u"true root"_s, {L + u"CopyResultsParentID("_s + Root + u", &)"_s}, {}, {}, u"false null"_s},
      {L + u"CopyResults into an item"_s, 'M',
       [&M, aFamily, Item] {
         // 60 is the second child in every tree double, so the lookup has to go below the root to
         // find it.
         TCommonBookmark* Parent = nullptr;
         const bool OK = (M.*aFamily.CopyResults)(60, Parent);
         return R(OK) + u' ' + Item(Parent);
       },
       u"true item 2"_s, {L + u"CopyResultsParentID(60, &)"_s}, {}, {}, u"false null"_s},
      {L + u"CopyResults into no item"_s, 'M',
       [&M, &F, aFamily, Item] {
         TCommonBookmark* Parent = &F.Opaque<TCommonBookmark>();  // to show that it is cleared
         // 99 is neither a root id nor one of the children 50 and 60. The lookup fails before the
         // thread is asked, which is why the row expects no call even when the thread object
         // exists.
         const bool OK = (M.*aFamily.CopyResults)(99, Parent);
         return R(OK) + u' ' + Item(Parent);
       },
       u"false null"_s, {}, {}, {}, u"false null"_s},
      {L + u"SaveAll"_s, 'S', [&M, &F, W, aFamily] { return R((M.*aFamily.SaveAll)(W, F.Opaque<TBookmarkList>())); },
       u"true"_s, {L + u"SaveAllResults("_s + w + u", &)"_s}, {}, {}, u"false"_s},
      {L + u"SearchBookmark"_s, 'M',
       [&M, &F, aFamily] {
         // Starts as false so that the second "true" of the expected result can only have been
         // written by the function. The logged call is the tree's, not the thread's: this search
         // is answered from the tree held in memory.
         bool HasChildren = false;
         const bool OK = (M.*aFamily.SearchBookmark)(F.Opaque<TCommonBookmark>(), HasChildren);
         return R(OK) + u' ' + R(HasChildren);
       },
       u"true true"_s, {u"tree "_s + Root + u" ReplaceChildBookmark"_s}, {}, {}, u"false false"_s},
      {L + u"SelectParentBookmark"_s, 'D',
       [&M, &F, aSelectParent] {
         // Starts as false for the same reason: "true true" needs the function to pass on the flag
         // set further down, not only its own result.
         bool Replaced = false;
         const bool OK = (M.*aSelectParent)(3, F.Opaque<TKind>(), Replaced);
         return R(OK) + u' ' + R(Replaced);
       },
       u"true true"_s, {L + u"SelectParentBookmark(3)"_s}, {}, {}, u"false false"_s},
      {L + u"DeleteBookmark posted"_s, 'P', [&M, W, aFamily] { (M.*aFamily.DeletePosted)(5, W); return QString(); }, {},
       {}, TPost{aFamily.Label, BOOKMARKS_DELETE_MSG, W, 5}, TReply{BOOKMARKS_DELETED_MSG, W}, {}},
      {L + u"DeleteBookmark direct"_s, 'D', [&M, aFamily] { return R((M.*aFamily.DeleteDirect)(5)); }, u"true"_s,
       {L + u"SyncBookmarkDeletion(5)"_s}, {}, {}, u"false"_s},
      {L + u"UpdateBookmark"_s, 'S', [&M, &F, W, aUpdate] { return R((M.*aUpdate)(F.Opaque<TKind>(), W)); }, u"true"_s,
       {L + u"AsyncBookmarkUpdate(&, "_s + w + u")"_s}, {}, {}, u"false"_s},
      {L + u"FullCheck"_s, 'P', [&M, W, aFamily] { (M.*aFamily.FullCheck)(W); return QString(); }, {}, {},
       TPost{aFamily.Label, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},
  };
  aRows.insert(aRows.end(), Rows.begin(), Rows.end());
}

// Builds a new table for each test, because the calls are bound to that test's F and the expected
// posts contain its window handle. A table must not be used after its F is gone.
std::vector<TFacadeRow> FacadeRows(TFacadeCase& F) {
  TDownloadManager& M = F.M;
  std::vector<TFacadeRow> Rows = MessageDatabaseRows(F);
  const std::vector<TFacadeRow> StoreRows = StoreDatabaseRows(F);
  Rows.insert(Rows.end(), StoreRows.begin(), StoreRows.end());

  using DM = TDownloadManager;
  // The number after the braces is the family's index in F.Trees, which the first test fills in
  // the order web, FTP, IRC, MP. Index and root id have to change together: 0 goes with 10, 1 with
  // 20, 2 with 30 and 3 with 40.
  AddFamilyRows<TBookmark>(Rows, F,
                           {u"bookmarks"_s, 10, &DM::Bookmark_SelectAll, &DM::Bookmark_RootBookmarkID,
                            &DM::Bookmark_CopyChildren, &DM::Bookmark_CopyAllResults, &DM::Bookmark_CopySingleResult,
                            &DM::Bookmark_CopyResults, &DM::Bookmark_SaveAll, &DM::Bookmark_SearchBookmark,
                            &DM::Bookmark_DeleteBookmark, &DM::Bookmark_DeleteBookmark, &DM::Bookmark_FullCheck},
                           0, &DM::Bookmark_SelectParentBookmark, &DM::Bookmark_UpdateBookmark);
  AddFamilyRows<TFTPBookmark>(
      Rows, F,
      {u"ftpbookmarks"_s, 20, &DM::FTPBookmark_SelectAll, &DM::FTPBookmark_RootBookmarkID,
       &DM::FTPBookmark_CopyChildren, &DM::FTPBookmark_CopyAllResults, &DM::FTPBookmark_CopySingleResult,
       &DM::FTPBookmark_CopyResults, &DM::FTPBookmark_SaveAll, &DM::FTPBookmark_SearchBookmark,
       &DM::FTPBookmark_DeleteBookmark, &DM::FTPBookmark_DeleteBookmark, &DM::FTPBookmark_FullCheck},
      1, &DM::FTPBookmark_SelectParentBookmark, &DM::FTPBookmark_UpdateBookmark);
  AddFamilyRows<TIRCBookmark>(
      Rows, F,
      {u"ircbookmarks"_s, 30, &DM::IRCBookmark_SelectAll, &DM::IRCBookmark_RootBookmarkID,
       &DM::IRCBookmark_CopyChildren, &DM::IRCBookmark_CopyAllResults, &DM::IRCBookmark_CopySingleResult,
       &DM::IRCBookmark_CopyResults, &DM::IRCBookmark_SaveAll, &DM::IRCBookmark_SearchBookmark,
       &DM::IRCBookmark_DeleteBookmark, &DM::IRCBookmark_DeleteBookmark, &DM::IRCBookmark_FullCheck},
      2, &DM::IRCBookmark_SelectParentBookmark, &DM::IRCBookmark_UpdateBookmark);
  AddFamilyRows<TMPBookmark>(
      Rows, F,
      {u"mpbookmarks"_s, 40, &DM::MPBookmark_SelectAll, &DM::MPBookmark_RootBookmarkID, &DM::MPBookmark_CopyChildren,
       &DM::MPBookmark_CopyAllResults, &DM::MPBookmark_CopySingleResult, &DM::MPBookmark_CopyResults,
       &DM::MPBookmark_SaveAll, &DM::MPBookmark_SearchBookmark, &DM::MPBookmark_DeleteBookmark,
       &DM::MPBookmark_DeleteBookmark, &DM::MPBookmark_FullCheck},
      3, &DM::MPBookmark_SelectParentBookmark, &DM::MPBookmark_UpdateBookmark);

  // The three families that store whole bookmark objects, and the media family's two extras.
  const std::vector<TFacadeRow> Extra = {
      {u"FTPBookmark_Insert"_s, 'S', [&] { M.FTPBookmark_Insert(F.Opaque<TFTPBookmark>()); return QString(); }, {},
       {u"ftpbookmarks StoreBookmark(&)"_s}, {}, {}, {}},
      {u"IRCBookmark_Insert"_s, 'S', [&] { M.IRCBookmark_Insert(F.Opaque<TIRCBookmark>()); return QString(); }, {},
       {u"ircbookmarks StoreBookmark(&)"_s}, {}, {}, {}},
      {u"MPBookmark_Insert"_s, 'S', [&] { M.MPBookmark_Insert(F.Opaque<TMPBookmark>()); return QString(); }, {},
       {u"mpbookmarks StoreBookmark(&)"_s}, {}, {}, {}},
      {u"MPBookmark_UpdateBookmarkName"_s, 'D',
       [&] { return R(M.MPBookmark_UpdateBookmarkName(F.Opaque<TMPBookmark>())); }, u"true"_s,
       {u"mpbookmarks SyncBookmarkUpdateName(&)"_s}, {}, {}, u"false"_s},
      {u"MPBookmark_SelectAllFolders"_s, 'D',
       [&] { return R(M.MPBookmark_SelectAllFolders(F.Opaque<TBookmarkList>())); }, u"true"_s,
       {u"mpbookmarks SelectAllFolders(&)"_s}, {}, {}, u"false"_s},
  };
  Rows.insert(Rows.end(), Extra.begin(), Extra.end());
  return Rows;
}

// A service object whose rows of kDoubleRows run threads made by aFactory, each
// with its queue up.
class TFacadeManager {
 public:
  using TRowFactory = std::function<TDownloadManager::TThreadFactory(TManagedThread)>;
  // An empty factory leaves every row without a thread; a test can then register and start just
  // the ones it needs. Otherwise each row's factory is set before that row is started, since
  // starting is what makes the thread.
  explicit TFacadeManager(const TRowFactory& aFactory) {
    Manager.SetClock([] { return kNow; });
    if (!aFactory) return;
    for (TManagedThread Row : kDoubleRows) {
      Manager.SetThreadFactory(Row, aFactory(Row));
      Manager.StartThread(Row);
    }
  }

  // The order of these members matters. The manager is given the address of Owner, so Owner and
  // the folders are built before it and destroyed after it.
  TPrivateDataFolders Folders;
  TMainModuleDouble Owner;
  TDownloadManager Manager{&Owner};
};

// Waits until every row's thread got a sentinel message, which it gets after
// whatever was posted to it before.
void Drain(TDownloadManager& aManager, const std::function<bool()>& aSentinelSeen) {
  // A thread's queue hands out posted messages in the order they were posted, so once the sentinel
  // is logged, everything this test posted earlier has been logged too. The tests filter WM_APP +
  // 1 out of what they compare.
  for (TManagedThread Row : kDoubleRows) win::PostThreadMessage(aManager.ThreadID(Row), win::WM_APP + 1, 0, 0);
  // A time-out is a fatal failure for this function only: it returns here, and the calling test
  // goes on to its own checks.
  ASSERT_TRUE(win::RunUntil(aSentinelSeen, kPatience));
}

// A post before a thread's queue exists is refused: wait until each takes one.
bool WaitForQueues(TDownloadManager& aManager) {
  // Returns a bool instead of asserting, because an ASSERT needs a function that returns void and
  // IconAddressFound returns a text.
  return win::RunUntil(
      [&] {
        for (TManagedThread Row : kDoubleRows) {
          // A refused post ends this try, and the next one starts again at the first row, so
          // threads that were ready early may get several probes. The probe is WM_APP + 2 so that
          // it is not counted as a sentinel.
          if (!win::PostThreadMessage(aManager.ThreadID(Row), win::WM_APP + 2, 0, 0)) return false;
        }
        return true;
      },
      kPatience);
}

// A posted command needs only the thread's identifier. The other patterns call the thread object
// itself and fall back to Row.Missing without it.
bool NeedsObject(const TFacadeRow& aRow) { return aRow.Pattern != 'P'; }

}  // namespace

// Every database function against the doubles: what the thread object was asked,
// what went into its queue, where the thread's answer lands, and the result.
TEST(DatabaseFacade, EveryFunctionReachesItsThreadAsItsPatternSays) {
  auto Log = std::make_shared<TFacadeLog>();
  TFacadeManager Setup([&](TManagedThread aRow) { return DatabaseThreadDoubleFactory(aRow, Log); });
  TDownloadManager& M = Setup.Manager;
  ASSERT_TRUE(WaitForQueues(M));
  const auto SentinelsSeen = [&] {
    int Seen = 0;
    // The count covers everything logged since the last Clear. Each row therefore has to clear the
    // log first: the 11 sentinels of the previous drain would otherwise satisfy the check before
    // the new ones arrive.
    for (const TReceivedCommand& Got : Log->ReceivedCommands()) Seen += Got.Msg == win::WM_APP + 1 ? 1 : 0;
    return Seen == static_cast<int>(kDoubleRows.size());
  };
  // Flushes the probes left by WaitForQueues. Without this, one of them could arrive after the
  // first row's Clear and be taken for a command that row posted.
  Drain(M, SentinelsSeen);
  TFacadeCase F(M);
  auto Web = std::make_unique<TBookmarkTreeDouble>(10, std::vector<int>{50, 60}, Log);
  auto FTP = std::make_unique<TBookmarkTreeDouble>(20, std::vector<int>{50, 60}, Log);
  auto IRC = std::make_unique<TBookmarkTreeDouble>(30, std::vector<int>{50, 60}, Log);
  auto MP = std::make_unique<TBookmarkTreeDouble>(40, std::vector<int>{50, 60}, Log);
  // The plain pointers are taken before the trees are moved into the manager, which owns them from
  // then on. F uses them only to tell which item a row got back.
  F.Trees = {Web.get(), FTP.get(), IRC.get(), MP.get()};
  M.SetRootBookmark(std::move(Web));
  M.SetRootFTPBookmark(std::move(FTP));
  M.SetRootIRCBookmark(std::move(IRC));
  M.SetRootMPBookmark(std::move(MP));

  for (const TFacadeRow& Row : FacadeRows(F)) {
    SCOPED_TRACE(Row.Name.toStdString());
    // The log and both windows are emptied before the call, so that a command or an answer from
    // the row before cannot pass for this row's.
    Log->Clear();
    F.Reply.Clear();
    F.ControlWindow.Clear();
    EXPECT_EQ(Row.Call().toStdString(), Row.Result.toStdString());
    // Commands are received on other threads. Only after the drain does an empty list of posts
    // mean that nothing was posted.
    Drain(M, SentinelsSeen);
    EXPECT_EQ(Log->TakeCalls().join(u" | "_s).toStdString(), Row.Calls.join(u" | "_s).toStdString());
    std::vector<TReceivedCommand> Posted;
    for (const TReceivedCommand& Got : Log->ReceivedCommands()) {
      if (Got.Msg != win::WM_APP + 1) Posted.push_back(Got);
    }
    if (Row.Post) {
      // Fatal on purpose, because the lines below index the first entry. It also catches a
      // function that posts its command twice.
      ASSERT_EQ(Posted.size(), 1u);
      EXPECT_EQ(Posted[0].Thread.toStdString(), Row.Post->Thread.toStdString());
      EXPECT_EQ(Posted[0].Msg, Row.Post->Msg);
      EXPECT_EQ(Posted[0].WParam, Row.Post->WParam);
      EXPECT_EQ(Posted[0].LParam, Row.Post->LParam);
    } else {
      // The text after the check is evaluated only when the check fails, that is when Posted has a
      // first entry to read.
      EXPECT_TRUE(Posted.empty()) << Posted.front().Msg;
    }
    if (Row.Reply) {
      // Answers land in one of two windows, and the row names the one it expects by its handle.
      // Exactly one answer of that number has to arrive there.
      TReplyWindow& Target = Row.Reply->Window == F.Reply.Handle() ? F.Reply : F.ControlWindow;
      EXPECT_EQ(Target.Await(Row.Reply->Msg, kPatience), 1);
    }
  }

  // Only the web tree is released: its double logs that it was freed, while the MP tree must still
  // be there. The call log is empty at this point because the loop took the calls of its last row.
  M.DestroyRootBookmark();
  EXPECT_EQ(Log->TakeCalls(), QStringList{u"tree 10 freed"_s});
  EXPECT_EQ(M.RootBookmark(), nullptr);
  EXPECT_NE(M.RootMPBookmark(), nullptr);
}

// A row whose thread is no such thread (or that has none): the direct, staged and
// copy functions give their failure value and post nothing; a posted command still
// reaches a thread that has an identifier.
TEST(DatabaseFacade, WithoutTheThreadObjectNothingIsCalledAndOnlyPostedCommandsGoOut) {
  auto Log = std::make_shared<TThreadLog>();
  TFacadeManager Setup([&](TManagedThread aRow) { return TestThreadFactory(aRow, Log); });
  TDownloadManager& M = Setup.Manager;
  // The rows post straight away, so all 11 threads must have reported before the first call.
  ASSERT_TRUE(win::RunUntil([&] { return Log->Reported.load() == static_cast<int>(kDoubleRows.size()); }, kPatience));
  TFacadeCase F(M);
  for (const TFacadeRow& Row : FacadeRows(F)) {
    SCOPED_TRACE(Row.Name.toStdString());
    {
      // The threads add to Received while the test runs, so each access takes the lock. It is held
      // only for this block: kept through the drain, it would stop the threads from logging the
      // very sentinels the drain waits for.
      const std::lock_guard Guard(Log->Lock);
      Log->Received.clear();
    }
    // Rows of pattern 'P' keep their normal result, since posting works without the object. All
    // others must give their failure value.
    EXPECT_EQ(Row.Call().toStdString(), (NeedsObject(Row) ? Row.Missing : Row.Result).toStdString());
    Drain(M, [&] {
      const std::lock_guard Guard(Log->Lock);
      int Seen = 0;
      for (const auto& [Thread, Msg] : Log->Received) Seen += Msg == win::WM_APP + 1 ? 1 : 0;
      return Seen == static_cast<int>(kDoubleRows.size());
    });
    std::vector<win::UINT> Posted;
    {
      const std::lock_guard Guard(Log->Lock);
      for (const auto& [Thread, Msg] : Log->Received) {
        if (Msg != win::WM_APP + 1) Posted.push_back(Msg);
      }
    }
    if (!NeedsObject(Row) && Row.Post) {
      // This log holds only the thread and the message number, so the parameters are not compared
      // here; the test with the database doubles does that.
      EXPECT_EQ(Posted, std::vector<win::UINT>{Row.Post->Msg});
    } else {
      EXPECT_TRUE(Posted.empty());
    }
  }
}

TEST(DatabaseFacade, WithoutAnyThreadEveryFunctionGivesItsFailureValue) {
  // With no thread started there is no identifier to post to either, so rows of pattern 'P' are
  // held to Row.Missing as well. No trees are set, which makes the lookups by id give null.
  TFacadeManager Setup(nullptr);
  TFacadeCase F(Setup.Manager);
  for (const TFacadeRow& Row : FacadeRows(F)) {
    EXPECT_EQ(Row.Call().toStdString(), Row.Missing.toStdString()) << Row.Name.toStdString();
  }
}

// Saving accounts: the stored, kept and modified accounts' check jobs are
// registered first, then the e-mail thread stores the list, then the scheduler
// drops the jobs of accounts that no longer exist; against the real scheduler.
TEST(DatabaseFacade, SavingAccountsRegistersJobsStoresThenPrunes) {
  auto Log = std::make_shared<TFacadeLog>();
  TTestJobSchedulerOwner Jobs;
  {
    // The scheduler's clean-up compares its jobs with this list. Account 3 is missing from it, so
    // its job has to go; account 2 is in it but never gets a job, which shows that the clean-up
    // only removes.
    const std::lock_guard Guard(Jobs.Lock());
    Jobs.emailAccounts = {{1, 0.0}, {2, 0.0}};  // what email.db holds after the save
  }
  TFacadeManager Setup(nullptr);
  TDownloadManager& M = Setup.Manager;
  // Only the e-mail thread is started at first, so that the first save runs without a scheduler.
  // The scheduler's factory is registered now but used later.
  M.SetThreadFactory(EmailDB, DatabaseThreadDoubleFactory(EmailDB, Log));
  M.SetThreadFactory(JobScheduler, [&Jobs](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
    return std::make_unique<TJobSchedulerThread>(&aManager, &Jobs);
  });
  M.StartThread(EmailDB);

  TFastObjectList<TEmailConfig> Accounts;
  const auto Account = [&Accounts](int aID, bool aModified, bool aDeleted) {
    auto* Config = new TEmailConfig;
    Accounts.Add(Config);
    Config->ID = aID;
    Config->Modified = aModified;
    Config->Deleted = aDeleted;
    Config->KeepAlive = 120000;
  };
  Account(1, true, false);
  Account(2, false, false);  // unchanged: its job stays as it is
  Account(3, true, true);    // to be deleted
  Account(0, true, false);   // new: no id to register yet

  // The save needs the scheduler before it touches the store: the call fails and the e-mail double
  // logs nothing, so no accounts are stored whose jobs could not be registered.
  EXPECT_FALSE(M.EMAIL_SetAccounts(&Accounts)) << "no scheduler";
  EXPECT_TRUE(Log->TakeCalls().isEmpty()) << "nothing stored without the scheduler";

  M.StartThread(JobScheduler);
  // Starting the thread returns before the scheduler can take jobs, so wait for its ready bit
  // before adding one.
  ASSERT_TRUE(win::RunUntil([&] { return (M.InitializedThreads() & DM_STATUS_JOBSCHEDULER_READY) != 0; }, kPatience));
  // Put in by hand, to give the clean-up a job of a deleted account to remove.
  ASSERT_TRUE(M.JobSched_AddJobSchedulerItem(3, 60000, JOB_TYPE_EMAIL));
  EXPECT_TRUE(M.JobSched_JobSchedulerItemTypeExists(JOB_TYPE_EMAIL));
  bool Account1HadItsJobAtTheStore = false;
  bool Account3HadItsJobAtTheStore = false;
  // Runs in the middle of EMAIL_SetAccounts, at the moment the double is asked to store. Updating
  // a job succeeds only if it exists, so the two results show which jobs were there at that point:
  // 1 already registered, 3 not yet removed.
  Log->OnSetAccounts = [&] {
    Account1HadItsJobAtTheStore = M.JobSched_UpdateJobSchedulerItem(1, 120000, JOB_TYPE_EMAIL);
    Account3HadItsJobAtTheStore = M.JobSched_UpdateJobSchedulerItem(3, 60000, JOB_TYPE_EMAIL);
  };

  ASSERT_TRUE(M.EMAIL_SetAccounts(&Accounts));
  // All four accounts go to the store, including the unchanged, the deleted and the new one; the
  // choice by state concerns only the jobs.
  EXPECT_EQ(Log->TakeCalls(), QStringList{u"email SetAccounts(4)"_s});
  EXPECT_TRUE(Account1HadItsJobAtTheStore) << "registered before the store";
  EXPECT_TRUE(Account3HadItsJobAtTheStore) << "pruned only after the store";
  // The clean-up runs on the scheduler's thread.
  EXPECT_TRUE(win::RunUntil([&] { return !M.JobSched_UpdateJobSchedulerItem(3, 60000, JOB_TYPE_EMAIL); }, kPatience))
      << "the deleted account's job went";
  EXPECT_TRUE(M.JobSched_UpdateJobSchedulerItem(1, 120000, JOB_TYPE_EMAIL));
  EXPECT_FALSE(M.JobSched_UpdateJobSchedulerItem(2, 120000, JOB_TYPE_EMAIL)) << "an unchanged account is left";
  EXPECT_FALSE(M.JobSched_UpdateJobSchedulerItem(0, 120000, JOB_TYPE_EMAIL));

  // A store that fails asks for no clean-up.
  Log->OnSetAccounts = nullptr;
  Log->BoolAnswer = false;
  // The clean-up above removed this job, so it is added again to have something a wrong clean-up
  // would take away.
  ASSERT_TRUE(M.JobSched_AddJobSchedulerItem(3, 60000, JOB_TYPE_EMAIL));
  EXPECT_FALSE(M.EMAIL_SetAccounts(&Accounts));
  // The condition never holds, so this waits the full time. It gives the scheduler's thread the
  // chance to run a clean-up, if one had been asked for, before the job is looked for.
  win::RunUntil([] { return false; }, 200);
  // Removing succeeds only while the job exists. The first call shows that it survived the failed
  // save, and the second that a missing job is reported as false.
  EXPECT_TRUE(M.JobSched_RemoveJobSchedulerItem(3, JOB_TYPE_EMAIL)) << "no clean-up after a failed store";
  EXPECT_FALSE(M.JobSched_RemoveJobSchedulerItem(3, JOB_TYPE_EMAIL));
}

namespace {

// A picture of the image list, fetched as a page's icon or as an ordinary picture.
class TListedPicture final : public TResourceElement {
 public:
  TListedPicture(quint32 aID, const QString& aAddress, bool aFavIcon) : TResourceElement(aID), FFavIcon(aFavIcon) {
    SetURI(aAddress);
  }
  bool IsFavIcon() const override { return FFavIcon; }

 private:
  const bool FFavIcon;
};

}  // namespace

// Follows the search step by step through the double: the hash of the bookmark's icon is asked
// first, and only an image in the list with that hash is then offered for copying.
TEST(DatabaseFacade, AFaviconThisObjectHoldsGoesToTheBookmark) {
  auto Log = std::make_shared<TFacadeLog>();
  TFacadeManager Setup([&](TManagedThread aRow) { return DatabaseThreadDoubleFactory(aRow, Log); });
  TDownloadManager& M = Setup.Manager;
  ASSERT_TRUE(WaitForQueues(M));
  // No TBookmark is built here. The manager passes the reference on to the double, whose log shows
  // it only as "&".
  alignas(std::max_align_t) std::byte Storage[16] = {};
  TBookmark& Bookmark = *reinterpret_cast<TBookmark*>(Storage);

  auto Image = std::make_unique<TListedPicture>(1, u"https://a.test/favicon.ico"_s, true);
  // The double gives this value as the hash of the bookmark's icon, so the search matches the
  // image added next.
  Log->HashAnswer = ResourceAddressHash(*Image);
  ASSERT_EQ(M.AddImageResource(Image.release()), nullptr);
  Log->TakeCalls();
  EXPECT_TRUE(M.Bookmark_SearchFavIcon(Bookmark));
  EXPECT_EQ(Log->TakeCalls(),
            (QStringList{u"bookmarks BookmarkIconHash(&)"_s, u"bookmarks CopyFromFavIcon(&, &, true)"_s}));
  // The image is still found, but the copy now reports failure, and the search must return that
  // rather than true for having found an image.
  Log->BoolAnswer = false;
  EXPECT_FALSE(M.Bookmark_SearchFavIcon(Bookmark)) << "the copy's own result";
  // One more than the image's hash matches nothing in the list, so the log must end after the hash
  // was asked, with no copy.
  Log->HashAnswer = Log->HashAnswer + 1;
  Log->TakeCalls();
  EXPECT_FALSE(M.Bookmark_SearchFavIcon(Bookmark));
  EXPECT_EQ(Log->TakeCalls(), QStringList{u"bookmarks BookmarkIconHash(&)"_s}) << "no image of that address";
}

namespace {

// A picture for the image list: its address, and whether it was fetched as an icon.
struct TPictureRow {
  QString Address;
  bool FavIcon;
};

// The address of the picture a bookmark of aIconAddress's hash gets its icon from
// when the image list holds aPictures (addresses of that hash), listed in that
// order; empty when it gets none.
QString IconAddressFound(const std::vector<TPictureRow>& aPictures, const QString& aIconAddress) {
  // Each call has its own manager and log, so pictures listed for one case cannot be found in the
  // next.
  auto Log = std::make_shared<TFacadeLog>();
  TFacadeManager Setup([&](TManagedThread aRow) { return DatabaseThreadDoubleFactory(aRow, Log); });
  TDownloadManager& M = Setup.Manager;
  // This text equals no address and is not empty either, so a set-up that failed cannot pass for
  // "no icon found".
  if (!WaitForQueues(M)) return u"(no queues)"_s;
  alignas(std::max_align_t) std::byte Storage[16] = {};
  TBookmark& Bookmark = *reinterpret_cast<TBookmark*>(Storage);
  // Addresses are hashed once the service object set the program's hashing up.
  TURI Icon;
  Icon.SetURI(aIconAddress);
  Log->HashAnswer = Icon.Hash();
  quint32 ID = 0;
  for (const TPictureRow& Row : aPictures) {
    // The ids count up from 1 in the order of aPictures, and each picture is added in turn, so the
    // caller decides which one is listed last.
    auto Picture = std::make_unique<TListedPicture>(++ID, Row.Address, Row.FavIcon);
    // The case only means something while all the pictures share the icon's hash. If the hashing
    // changes, this fails first and shows that new addresses are needed.
    EXPECT_EQ(ResourceAddressHash(*Picture), Icon.Hash()) << Row.Address.toStdString();
    EXPECT_EQ(M.AddImageResource(Picture.release()), nullptr);
  }
  const bool Found = M.Bookmark_SearchFavIcon(Bookmark);
  // The double notes which picture it was given to copy from; null means it was not asked to copy.
  // The address is read here while the manager still exists, and is returned as a text of its own.
  const TResourceElement* Source = Log->FavIconSource.load();
  EXPECT_EQ(Found, Source != nullptr);
  return Source != nullptr ? Source->URI()->URI() : QString();
}

}  // namespace

// Two addresses of one hash (found by trying query numbers on one address): the
// bookmark keeps only the hash, and the picture that is no icon is not its icon,
// whichever of the two was listed last.
TEST(DatabaseFacade, APictureOfAnotherAddressWithTheIconsHashIsNotTheBookmarksIcon) {
  const QString IconAddress = u"http://127.0.0.1:54757/small.txt?589"_s;
  const QString PictureAddress = u"http://127.0.0.1:54757/small.txt?986"_s;
  const std::string Icon = IconAddress.toStdString();
  EXPECT_EQ(IconAddressFound({{IconAddress, true}, {PictureAddress, false}}, IconAddress).toStdString(), Icon);
  EXPECT_EQ(IconAddressFound({{PictureAddress, false}, {IconAddress, true}}, IconAddress).toStdString(), Icon);
  // Only the picture listed: the bookmark has no icon here yet.
  EXPECT_EQ(IconAddressFound({{PictureAddress, false}}, IconAddress).toStdString(), "");
}

TEST(DatabaseFacade, CheckAndSendJobsJoinThePendingList) {
  TFacadeManager Setup(nullptr);
  TDownloadManager& M = Setup.Manager;
  // These elements live on the test's stack and are destroyed before Setup, which was declared
  // earlier.
  TResourceElement Check(41);
  TResourceElement Send(42);
  EXPECT_TRUE(M.EMAIL_CheckAccount(&Check));
  EXPECT_TRUE(M.EMAIL_SendMessage(&Send));
  EXPECT_EQ(M.GetResourceByID(41), &Check);
  EXPECT_EQ(M.GetResourceByID(42), &Send);
  EXPECT_FALSE(M.EMAIL_SendMessage(nullptr));
  // The pending list holds the addresses of local objects, so both must be taken out before the
  // test ends, or the manager would be left with pointers to destroyed elements.
  M.RemoveResourceFromPending(41);
  M.RemoveResourceFromPending(42);
  EXPECT_EQ(M.GetResourceByID(41), nullptr);
}

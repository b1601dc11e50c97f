// signatures.db: whole-list saves that are all or nothing, the deletion notices
// that go out only for committed deletions, and the load request with its copy.
#include <gtest/gtest.h>

#include <QList>
#include <mutex>

#include "platform/win/Messages.h"
#include "storage/messages/EmailDBTestSupport.h"
#include "storage/messages/uMessageDBMessages.h"
#include "storage/messages/uSignatureDBThread.h"
#include "support/ReplyWindow.h"

namespace {

// The contents are derived from the name, so a loaded element can be checked against it. An id of
// 0 makes the save insert a row, and an element with an id is written only when one of the two
// flags is set.
TSignatureInfo Signature(int aID, const QString& aName, bool aDeleted = false, bool aModified = false) {
  return {aID, aName, QStringLiteral("<p>") + aName + QStringLiteral("</p>"), aDeleted, aModified};
}

// Runs a real thread on a signatures.db in a private folder, and looks at the file from outside
// through Cli, so the tests judge what was committed rather than what the thread remembers.
class SignatureDB : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    // Each notice records whether its deletion was already in the file.
    thread = CreateDatabaseThread<TSignatureDBThread>(&owner, [this](int aSignatureID) {
      // Another connection sees only committed rows: a deletion still inside its transaction would
      // count 1 here, a committed one counts 0. The query runs before the lock is taken, so the
      // mutex guards only the two lists.
      const QString Left = Cli(QStringLiteral("SELECT count(*) FROM signatures WHERE id=%1;").arg(aSignatureID));
      const std::lock_guard Guard(lock);
      notices << aSignatureID;
      committedAtNotice << (Left == QStringLiteral("0"));
    });
    thread->Start();
    // The result of the wait is not used; the assertion after it catches a timeout as well as a
    // start that ended in some other state.
    win::RunUntil([&] { return thread->Status() != THREAD_STATUS_INITIALIZING; }, 30000);
    ASSERT_EQ(thread->Status(), THREAD_STATUS_IDLE);
  }
  QString File() const { return folder.DataFolder() + QStringLiteral("signatures.db"); }
  QString Cli(const QString& aSQL) const { return QString::fromUtf8(SQLiteCli(File(), aSQL)).trimmed(); }
  // Gives one line such as "1:Work 2:Home". Contents are left out, so a test has to load the list
  // to check them.
  QString Rows() const {
    return Cli(QStringLiteral("SELECT group_concat(id || ':' || sig_name, ' ') FROM signatures;"));
  }

  // Members are destroyed in reverse order, so the thread goes before the owner it was given and
  // before the folder that holds its file.
  TSettingsTestFolder folder;
  TRecordingDatabaseOwner owner;
  std::unique_ptr<TSignatureDBThread> thread;
  std::mutex lock;
  // Filled in step with committedAtNotice: the same index in both lists belongs to the same
  // notice.
  QList<int> notices;            // under lock
  QList<bool> committedAtNotice;  // under lock
};

}  // namespace

TEST_F(SignatureDB, AnEmptyTableLoadsEmptyAndAMixedSaveInsertsUpdatesAndDeletes) {
  // The left-over element shows that a load replaces the caller's list instead of adding to it.
  TSignatureInfoArray List{Signature(5, QStringLiteral("left over"))};
  ASSERT_TRUE(thread->GetSignatureInfoArray(List));
  EXPECT_TRUE(List.isEmpty());

  List = {Signature(0, QStringLiteral("Work")), Signature(0, QStringLiteral("Home")),
          Signature(0, QStringLiteral("Home"))};
  ASSERT_TRUE(thread->SetSignatureInfoArray(List));
  EXPECT_EQ(Rows(), QStringLiteral("1:Work 2:Home 3:Home")) << "equal names are both kept";
  EXPECT_EQ(List[0].id, 0) << "the new id is not written back";

  // This load is what gives the elements their ids 1 to 3. Saving the old list again, its ids
  // still 0, would insert three more rows.
  ASSERT_TRUE(thread->GetSignatureInfoArray(List));
  ASSERT_EQ(List.size(), 3);
  EXPECT_EQ(List[1].contents, QStringLiteral("<p>Home</p>"));
  List[0].name = QStringLiteral("Office");
  List[0].modified = true;
  // Two rows are named Home, so the deletion has to go by id: row 2 disappears and row 3 stays.
  List[1].deleted = true;
  List[2].name = QStringLiteral("not marked");  // neither flag: no statement
  List.append(Signature(0, QStringLiteral("New")));
  // Deleted with id 0 means there is no row to remove: nothing is inserted and no notice goes out.
  // "New" therefore gets id 4 and is the last row.
  List.append(Signature(0, QStringLiteral("never stored"), true));
  ASSERT_TRUE(thread->SetSignatureInfoArray(List));
  EXPECT_EQ(Rows(), QStringLiteral("1:Office 3:Home 4:New"));
  // Taken only after the last save, because the notice callback locks the same non-recursive mutex
  // and a save made while holding it could deadlock.
  const std::lock_guard Guard(lock);
  EXPECT_EQ(notices, QList<int>{2}) << "none for the element that was never stored";
  EXPECT_EQ(committedAtNotice, QList<bool>{true}) << "told once the deletion was committed";
}

TEST_F(SignatureDB, ASaveWithAFailedStepChangesNothingAndTellsNothing) {
  TSignatureInfoArray List{Signature(0, QStringLiteral("One")), Signature(0, QStringLiteral("Two"))};
  ASSERT_TRUE(thread->SetSignatureInfoArray(List));
  // The trigger refuses updates only, so the deletion of row 1 and the insertion of "Three" are
  // valid by themselves and can be undone only by rolling back the whole save.
  Cli(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON signatures BEGIN SELECT RAISE(ABORT, 'injected'); END;"));
  List = {Signature(1, QStringLiteral("One"), true), Signature(0, QStringLiteral("Three")),
          Signature(2, QStringLiteral("Two changed"), false, true)};
  EXPECT_FALSE(thread->SetSignatureInfoArray(List));
  EXPECT_EQ(Rows(), QStringLiteral("1:One 2:Two"));
  {
    // The inner scope releases the mutex before the second save, whose committed deletion makes
    // the callback lock it.
    const std::lock_guard Guard(lock);
    EXPECT_TRUE(notices.isEmpty()) << "the deletion was rolled back";
  }
  Cli(QStringLiteral("DROP TRIGGER refuse;"));
  // The same list is saved again untouched, so the failed attempt must have left its ids and flags
  // as they were. "Three" gets id 3: the rolled-back insert used up no number.
  ASSERT_TRUE(thread->SetSignatureInfoArray(List));
  EXPECT_EQ(Rows(), QStringLiteral("2:Two changed 3:Three"));
}

TEST_F(SignatureDB, TheLoadRequestFillsTheThreadsArrayForTheCopy) {
  TSignatureInfoArray List{Signature(0, QStringLiteral("Work"))};
  ASSERT_TRUE(thread->SetSignatureInfoArray(List));
  TSignatureInfoArray Copy{Signature(9, QStringLiteral("stale"))};
  // A save writes the file but does not fill the thread's own array, so this copy succeeds and
  // empties the stale list.
  ASSERT_TRUE(thread->CopyToSignatureInfoArray(Copy));
  EXPECT_TRUE(Copy.isEmpty()) << "nothing loaded yet";
  TReplyWindow Window;
  // The window handle travels in the message so that the thread knows where to reply. The copy
  // below must wait for that reply, as the array is filled only when the thread handles the
  // request.
  win::PostThreadMessage(thread->ThreadID(), SIGNATURES_LOAD_MSG, static_cast<win::WPARAM>(Window.Handle()), 0);
  EXPECT_EQ(Window.Await(SIGNATURES_LOADED_MSG), 1);
  ASSERT_TRUE(thread->CopyToSignatureInfoArray(Copy));
  ASSERT_EQ(Copy.size(), 1);
  EXPECT_EQ(Copy[0].id, 1);
  EXPECT_EQ(Copy[0].name, QStringLiteral("Work"));
  // Loaded elements carry no flags, so saving them back unchanged would touch no row.
  EXPECT_FALSE(Copy[0].deleted || Copy[0].modified);
}

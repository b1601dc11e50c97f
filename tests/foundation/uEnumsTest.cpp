/*
 * Holds the numeric values of the enums in place, since they are stored as plain numbers.
 * ExpectOrdinals walks a list of members and requires them to count up from zero. Further tests
 * read a stored number back as a member and check that a task set uses the same number as its bit
 * position, so moving a task changes both its value and its bit.
 */
#include <gtest/gtest.h>

#include "foundation/uEnums.h"

namespace {
// The stored number of each member is its position; a reordering would silently
// change what every settings store and database means.
template <class E>
void ExpectOrdinals(std::initializer_list<E> aMembersInOrder) {
  int Expected = 0;
  for (const E Member : aMembersInOrder) {
    // Inserting or moving a member shifts the number of those after it, so the first failure shows
    // where the order changed.
    EXPECT_EQ(static_cast<int>(Member), Expected);
    ++Expected;
  }
}
}  // namespace

TEST(Enums, StoredNumbersArePositions) {
  ExpectOrdinals({TUseRenderer::UseAvailableRenderer, TUseRenderer::UseVMR7Renderer, TUseRenderer::UseVMR9Renderer,
                  TUseRenderer::UseEVRRenderer, TUseRenderer::UseOverlayRenderer});
  ExpectOrdinals({THeaderOrder::hoNone, THeaderOrder::hoUp, THeaderOrder::hoDown});
  ExpectOrdinals({TCookieVisitorStatus::cvIdle, TCookieVisitorStatus::cvVisiting, TCookieVisitorStatus::cvDeleting,
                  TCookieVisitorStatus::cvFiltering});
  ExpectOrdinals({TBrowserErrorAction::beIgnore, TBrowserErrorAction::beShowWarning, TBrowserErrorAction::beRefresh});
  // Eleven states numbered 0 to 10, with bsDestroyed last.
  ExpectOrdinals({TBkgBrowserStatus::bsUninitialized, TBkgBrowserStatus::bsInitialized, TBkgBrowserStatus::bsLoaded,
                  TBkgBrowserStatus::bsClosingTabs, TBkgBrowserStatus::bsWV2PostProcessing,
                  TBkgBrowserStatus::bsWV2PostProcessingEnded, TBkgBrowserStatus::bsWV2PMPostProcessing,
                  TBkgBrowserStatus::bsWV2PMPostProcessingEnded, TBkgBrowserStatus::bsCEFPostProcessing,
                  TBkgBrowserStatus::bsClosing, TBkgBrowserStatus::bsDestroyed});
  ExpectOrdinals({TAdBlockerType::Disabled, TAdBlockerType::Media, TAdBlockerType::All});
  // Seventeen tasks numbered 0 to 16. These numbers double as bit positions in TEmailCfgTasksSet,
  // so they must also stay below 32.
  ExpectOrdinals({TEmailCfgTasks::EMAIL_LOADHEADERS_TASK, TEmailCfgTasks::EMAIL_REFRESHHEADERS_TASK,
                  TEmailCfgTasks::EMAIL_MESSAGE_TASK, TEmailCfgTasks::EMAIL_EMPTY_FOLDER_TASK,
                  TEmailCfgTasks::EMAIL_MOVE_TASK, TEmailCfgTasks::EMAIL_DELETE_TASK, TEmailCfgTasks::EMAIL_TRASH_TASK,
                  TEmailCfgTasks::EMAIL_DELETE_FOLDER_TASK, TEmailCfgTasks::EMAIL_TRASH_FOLDER_TASK,
                  TEmailCfgTasks::EMAIL_RENAME_FOLDER_TASK, TEmailCfgTasks::EMAIL_ADD_FOLDER_TASK,
                  TEmailCfgTasks::EMAIL_MOVE_FOLDER_TASK, TEmailCfgTasks::EMAIL_CHECK_ACCOUNT_TASK,
                  TEmailCfgTasks::EMAIL_IMAP_TOGGLE_CONNECTION_TASK, TEmailCfgTasks::EMAIL_IMAP_GET_FOLDERS_TASK,
                  TEmailCfgTasks::EMAIL_TOGGLE_FLAG_TASK, TEmailCfgTasks::EMAIL_ARCHIVE_TASK});
  ExpectOrdinals({TIMAP4SearchType::imap4DownloadNew, TIMAP4SearchType::imap4NoDownload,
                  TIMAP4SearchType::imap4DownloadRecent});
  ExpectOrdinals({TIRCTasks::IRC_DISCONNECTING_TASK, TIRCTasks::IRC_CONNECTING_TASK, TIRCTasks::IRC_COMMAND_TASK});
  // Unknown is stored as 8, after the named providers. Putting a new provider before it would make
  // stored 8s mean that provider.
  ExpectOrdinals({TEmailProvider::Yahoo, TEmailProvider::MailRu, TEmailProvider::Yandex, TEmailProvider::GMX,
                  TEmailProvider::Inbox, TEmailProvider::AOL, TEmailProvider::GMail, TEmailProvider::Outlook,
                  TEmailProvider::Unknown});
}

TEST(Enums, StoredNumberTwoReadsBack) {
  // The opposite direction from the ordinals above: a number from storage is cast to a member. Two
  // is the third position in each of these enums.
  EXPECT_EQ(static_cast<TBrowserErrorAction>(2), TBrowserErrorAction::beRefresh);
  EXPECT_EQ(static_cast<TUseRenderer>(2), TUseRenderer::UseVMR9Renderer);
  EXPECT_EQ(static_cast<TIMAP4SearchType>(2), TIMAP4SearchType::imap4DownloadRecent);
}

TEST(Enums, SetsKeepMemberNAsBitN) {
  TEmailCfgTasksSet Tasks;
  EXPECT_TRUE(Tasks.IsEmpty());
  // Include returns the set, so calls can be chained. Ordinals 0 and 16 set bits 0 and 16, which
  // gives 0x1 + 0x10000 = 0x10001.
  Tasks.Include(TEmailCfgTasks::EMAIL_LOADHEADERS_TASK).Include(TEmailCfgTasks::EMAIL_ARCHIVE_TASK);
  EXPECT_EQ(Tasks.ToInt(), 0x10001u);
  EXPECT_TRUE(Tasks.Contains(TEmailCfgTasks::EMAIL_ARCHIVE_TASK));
  EXPECT_FALSE(Tasks.Contains(TEmailCfgTasks::EMAIL_MOVE_TASK));
  // The move task was never included, so excluding it must change nothing; flipping the bit
  // instead of clearing it would turn on bit 4.
  Tasks.Exclude(TEmailCfgTasks::EMAIL_LOADHEADERS_TASK).Exclude(TEmailCfgTasks::EMAIL_MOVE_TASK);
  // Only bit 16 is left, and a set rebuilt from that number must compare equal.
  EXPECT_EQ(Tasks, TEmailCfgTasksSet::FromInt(0x10000));
}

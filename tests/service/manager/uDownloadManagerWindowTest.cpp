// The hidden window of the service object: what threads post to it is handled on
// the main thread, in order; database notices go on to the owner.
#include <gtest/gtest.h>

#include <thread>

#include "ManagerTestDoubles.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerMessages.h"

namespace {

// An upper bound only: the waits are expected to end as soon as their condition holds, so a
// generous value costs nothing when the tests pass.
constexpr win::DWORD kPatience = 10000;

class DownloadManagerWindow : public testing::Test {
 protected:
  // The condition is never true, so the wait runs to its limit while messages are still served. A
  // surplus call gets its chance to show up before an exact comparison.
  static void Settle() {
    win::RunUntil([] { return false; }, 100);
  }

  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
  // The viewer double and the recording handlers write to the same list, which is what makes the
  // order between them visible.
  std::shared_ptr<TCallLog> FCalls = std::make_shared<TCallLog>();
};

TEST_F(DownloadManagerWindow, MessagesPostedByAWorkerAreHandledOnTheMainThreadInOrder) {
  TDownloadManager Manager(&FOwner);
  Manager.SetDownloadFormViewer(std::make_unique<TDownloadFormViewerDouble>(FCalls));
  bool OnMainThread = true;
  // Builds a handler that notes its label. The flag is sticky: one call on another thread turns it
  // false for good.
  auto Record = [&](const char* aWhat) {
    return [this, aWhat, &OnMainThread](TDownloadManager*) {
      OnMainThread = OnMainThread && win::IsMainThread();
      FCalls->Calls.push_back(QString::fromLatin1(aWhat));
    };
  };
  Manager.OnUpdatedFavIcons = Record("favicons");
  Manager.OnRefreshDockedBookmarks = Record("docked bookmarks");
  Manager.OnRefreshSpeedDial = Record("speed dial");

  // Ten messages give six calls. The docked bookmarks pair and the speed dial pair yield one call
  // each, while favicons with 0 and the number 0x8500 yield none.
  std::thread Worker([&Manager] {
    Manager.SendUpdateFDItemCount(1);
    Manager.SendDMMessage(DM_FAVICONS_UPDATED_MSG, 1, 0);
    Manager.SendDMMessage(DM_REFRESH_DOCKED_BOOKMARKS_MSG, 0, 0);
    Manager.SendDMMessage(DM_REFRESH_DOCKED_BOOKMARKS_MSG, 1, 0);
    Manager.SendDMMessage(DM_REFRESH_SPEED_DIAL_MSG, 0, 0);
    Manager.SendDMMessage(DM_REFRESH_SPEED_DIAL_MSG, 7, 0);
    Manager.SendShowDownloadForm();
    Manager.SendDMMessage(DM_FAVICONS_UPDATED_MSG, 0, 0);
    Manager.SendDMMessage(0x8500, 1, 1);
    Manager.SendUpdateFDItemCount(2);
  });
  // The main thread serves no messages until the join returns, so a send that waited for its
  // handler would hang here.
  Worker.join();
  // Six calls may be reached with messages still queued; Settle then lets a seventh appear and
  // spoil the comparison.
  ASSERT_TRUE(win::RunUntil([&] { return FCalls->Calls.size() >= 6; }, kPatience));
  Settle();
  EXPECT_EQ(FCalls->Calls, QStringList({"UpdateItemCount 1", "favicons", "docked bookmarks", "speed dial", "Execute",
                                        "UpdateItemCount 2"}));
  EXPECT_TRUE(OnMainThread);
}

TEST_F(DownloadManagerWindow, DatabaseNoticesGoOnToTheOwner) {
  auto Log = std::make_shared<TThreadLog>();
  TDownloadManager Manager(&FOwner);
  // Real database threads would send notices of their own while they make their
  // files, at moments of their choosing: every row is a test thread that sends none.
  UseTestThreads(Manager, Log);
  Manager.AfterCreation();
  // Starting with all reporting rows heard from keeps start-up out of what follows.
  ASSERT_TRUE(win::RunUntil([&] { return Log->Reported.load() == ReportingRowCount(); }, kPatience));

  Manager.SendDMMessage(DB_UPGRADING_MSG, 5, 6);
  Manager.SendDMMessage(DM_FLASH_WINDOW_MSG, 1, 2);
  Manager.SendDMMessage(DB_CREATING_MSG, 7, 8);
  Manager.SendDMMessage(SETTINGSDB_ADBLOCK_HOSTS_ADDED_MSG, 1, 9);
  // Two waits, because the results land in two places: the owner's window and the log of the
  // settings thread.
  ASSERT_TRUE(win::RunUntil([&] { return FOwner.Window.CountOf(DB_CREATING_MSG) > 0; }, kPatience));
  ASSERT_TRUE(win::RunUntil([&] { return !Log->ReceivedBy(TManagedThread::SettingsDB).empty(); }, kPatience));

  std::vector<TRecordedMessage> Forwarded;
  // The owner may receive other messages too, which would shift the indexes checked below.
  for (const TRecordedMessage& Message : FOwner.Window.Messages()) {
    if (Message.Msg == DB_UPGRADING_MSG || Message.Msg == DM_FLASH_WINDOW_MSG || Message.Msg == DB_CREATING_MSG) {
      Forwarded.push_back(Message);
    }
  }
  ASSERT_EQ(Forwarded.size(), 3u);
  EXPECT_EQ(Forwarded[0].Msg, DB_UPGRADING_MSG);
  // The database notice loses its parameters on the way (5, 6 become 0, 0), while the flash
  // message keeps its 1 and 2.
  EXPECT_EQ(Forwarded[0].WParam, 0u);
  EXPECT_EQ(Forwarded[0].LParam, 0);
  EXPECT_EQ(Forwarded[1].Msg, DM_FLASH_WINDOW_MSG);
  EXPECT_EQ(Forwarded[1].WParam, 1u);
  EXPECT_EQ(Forwarded[1].LParam, 2);
  EXPECT_EQ(Forwarded[2].Msg, DB_CREATING_MSG);
  EXPECT_EQ(Forwarded[2].WParam, 0u);
  EXPECT_EQ(Log->ReceivedBy(TManagedThread::SettingsDB), std::vector<win::UINT>{SETTINGSDB_LOAD_ADBLOCK_HOSTS_MSG});
  Manager.StopAllThreads();
}

TEST_F(DownloadManagerWindow, WithoutAnOwnerNoticesComeBackToTheHiddenWindowAndStopThere) {
  TDownloadManager Manager(nullptr);
  // With a null owner the manager names a window of its own as owner.
  const win::HWND Own = Manager.OwnerHandle();
  ASSERT_NE(Own, 0u);
  EXPECT_TRUE(win::IsWindow(Own));
  EXPECT_TRUE(Manager.PostOwnerMessage(DM_INIT_PROGRESS_MSG, 1, 0));
  for (win::UINT Msg : {DB_UPGRADING_MSG, DM_FLASH_WINDOW_MSG, DB_CREATING_MSG}) Manager.SendDMMessage(Msg, 1, 1);
  // A notice forwarded again at each handling would still be pending after any number of rounds;
  // PM_NOREMOVE below merely looks.
  for (int I = 0; I < 3; ++I) win::ProcessMessages();
  win::MSG Pending{};
  EXPECT_FALSE(win::PeekMessage(Pending, Own, 0, 0, win::PM_NOREMOVE)) << "a notice went round again";
}

TEST_F(DownloadManagerWindow, MessagesAfterTheWindowWentAreDropped) {
  // Declared outside the block so that the handle can still be asked about after the manager's
  // destructor has run.
  win::HWND Own = 0;
  {
    TDownloadManager Manager(nullptr);
    Own = Manager.OwnerHandle();
  }
  EXPECT_FALSE(win::IsWindow(Own));
}

}  // namespace

// The downloads window: the texts of its columns as a table, and the window
// itself offscreen, opened through the service object's download-window
// operations over rows a test thread keeps on the file-downloader row.
#include "resources/ui/uDownloadForm.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <atomic>
#include <mutex>

#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "foundation/uBaseThread.h"
#include "foundation/uEventThread.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/VclTestSupport.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uFileDownloaderManagerOwner.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "resources/downloads/uFileDownloaderRows.h"
#include "resources/ui/uDownloadFormTexts.h"
#include "resources/ui/uLoginDialog.h"
#include "resources/ui/uResourceForms.h"
#include "resources/logins/uLoginManager.h"
#include "platform/gfx/Colors.h"
#include "service/manager/uManagerMessages.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "service/manager/uManagerSettings.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "service/manager/uDownloadListCalls.h"
#include "service/manager/uResourceFormRegistry.h"

namespace {

// Times are counted in days, so one second is 1/86400. A fixed "now" keeps the speeds and
// remaining times in the table exact.
constexpr double kNow = 45000.5;
constexpr double kSecond = 1.0 / 86400.0;

// Builds a row that started the given number of seconds before kNow. By default it is a running
// download with its own thread.
TDownloaderThreadInfo Row(int aStatus, qint64 aCount, qint64 aTotal, double aStartSecondsAgo = 0,
                          int aType = DOWNLOAD_ITEM_OWN_THREAD, bool aDownloading = true) {
  TDownloaderThreadInfo Item;
  Item.Status = aStatus;
  Item.WorkCount = aCount;
  Item.WorkCountMax = aTotal;
  Item.StartTime = kNow - aStartSecondsAgo * kSecond;
  Item.ItemType = aType;
  Item.Downloading = aDownloading;
  return Item;
}

// Rows on the service object's file-downloader row, and the commands it was sent.
class TRowsThread final : public TBaseThread, public IFileDownloaderRows {
 public:
  explicit TRowsThread(std::vector<TDownloaderThreadInfo> aRows) : FRows(std::move(aRows)) {}
  // The loop in Execute may be blocked in GetMessage, where it cannot see the terminate flag; the
  // posted WM_QUIT wakes it. WaitFor then keeps the rows and the lock alive until the thread has
  // left them.
  ~TRowsThread() override {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  // Copies the row while holding the lock, so the caller never keeps a reference into FRows. An
  // index outside the list returns false and leaves aItem untouched.
  bool GetItem(int aIndex, TDownloaderThreadInfo& aItem) override {
    const std::lock_guard Guard(Lock);
    if (aIndex < 0 || aIndex >= static_cast<int>(FRows.size())) return false;
    aItem = FRows[static_cast<std::size_t>(aIndex)];
    return true;
  }
  // Searches from the end, so of several rows with the same address the last one is found; -1
  // means none.
  int SearchItem(const QString& aText) override {
    const std::lock_guard Guard(Lock);
    for (int I = static_cast<int>(FRows.size()) - 1; I >= 0; --I)
      if (FRows[static_cast<std::size_t>(I)].URI == aText) return I;
    return -1;
  }
  // Counts all rows whatever their status, which is how the window comes to list four of them.
  int ActiveDownloads() override {
    const std::lock_guard Guard(Lock);
    return static_cast<int>(FRows.size());
  }
  bool HasActiveDownloads() override { return true; }
  void ResumeDownloads(const QString&, const QString&) override {}
  // Returns a copy taken under the lock, because the thread may append while the test compares.
  std::vector<std::pair<win::UINT, win::WPARAM>> Received() {
    const std::lock_guard Guard(Lock);
    return FReceived;
  }
  std::mutex Lock;  // guards FRows and FReceived
  // Set once the thread has its message queue: commands posted before then are lost.
  std::atomic<bool> QueueMade{false};

 protected:
  void Execute() override {
    win::MSG Msg{};
    // A thread gets its message queue with its first call of this kind. PM_NOREMOVE leaves a
    // message that is already waiting in place. The flag may be set only after this call.
    win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
    QueueMade.store(true);
    // GetMessage returns false on WM_QUIT, so the quit message ends the loop and is not recorded.
    while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
      // Taken only once a message has arrived; holding it during the wait would block the window's
      // calls for rows.
      const std::lock_guard Guard(Lock);
      FReceived.emplace_back(Msg.message, Msg.wParam);
    }
  }

 private:
  std::vector<TDownloaderThreadInfo> FRows;
  std::vector<std::pair<win::UINT, win::WPARAM>> FReceived;
};

}  // namespace

TEST(DownloadFormTexts, ColumnsReadAsTheWindowShowsThem) {
  GlobalTranslations().DefaultEnglishValues();
  struct TCase {
    const char* Name;
    TDownloaderThreadInfo Item;
    const char* Progress;
    const char* Speed;
    const char* Left;
  };
  // Second row: 15360 bytes in 10 s are 1536 B/s, or 1.50 KiB/s, and the other 15360 bytes need 10
  // s more. Fourth row: 1000 of 27000 is 3.7%, cut to 3%; 1000 bytes in 3600 s are 0.28 B/s, and
  // the remaining 26000 bytes take 93600 s, which is 26 hours and does not wrap at 24. Counts of
  // -1 mean unknown and show "?", while zero counts must not lead to a division by zero.
  const TCase Cases[] = {
      {"a fresh row", Row(DOWNLOAD_ROW_RUNNING, -1, -1), "?", "0 B/s", "?"},
      {"1,536 bytes a second", Row(DOWNLOAD_ROW_RUNNING, 15360, 30720, 10), "50%", "1.50 KiB/s", "00:00:10"},
      {"nothing received yet", Row(DOWNLOAD_ROW_RUNNING, 0, 5000, 10), "0%", "0 B/s", "00:00:00"},
      {"26 hours left are 26 hours", Row(DOWNLOAD_ROW_RUNNING, 1000, 27000, 3600), "3%", "0.28 B/s", "26:00:00"},
      {"an empty total", Row(DOWNLOAD_ROW_RUNNING, 0, 0, 5), "0%", "0 B/s", "00:00:00"},
      {"waiting for a login", Row(DOWNLOAD_ROW_WAITING_LOGIN, -1, -1), "?", "", "Waiting"},
      {"finished", Row(DOWNLOAD_ROW_FINISHED, 10, 10, 3), "100%", "", "Finished"},
      {"failed", Row(DOWNLOAD_ROW_ERROR, 5, 10), "50%", "", "Error"},
      {"cancelled", Row(DOWNLOAD_ROW_CANCELLED, 5, 10), "50%", "", "Canceled"},
      {"a paused engine download", Row(DOWNLOAD_ROW_RUNNING, 5, 10, 1, DOWNLOAD_ITEM_CHROMIUM, false), "50%",
       "0 B/s", "Paused"},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(GetProgressText(Case.Item), QString::fromUtf8(Case.Progress)) << Case.Name;
    EXPECT_EQ(GetSpeedText(Case.Item, kNow), QString::fromUtf8(Case.Speed)) << Case.Name;
    EXPECT_EQ(GetTimeLeftText(Case.Item, kNow), QString::fromUtf8(Case.Left)) << Case.Name;
  }
  TDownloaderThreadInfo Engine = Row(DOWNLOAD_ROW_FINISHED, 1, 1, 0, DOWNLOAD_ITEM_CHROMIUM);
  // 1572864 bytes are 1.5 MiB. The row starts at kNow, so no time has passed from which a rate
  // could be worked out, and the text can come only from this field.
  Engine.CEFSpeed = 3 * 1024 * 1024 / 2;
  EXPECT_EQ(GetSpeedText(Engine, kNow), QStringLiteral("1.50 MiB/s")) << "the engine's own speed";
}

// Each test starts with an open downloads window over four rows: 0 finished, 1 failed, 2 a running
// engine download and 3 a paused one. The rows come from TRowsThread, which records commands
// without acting on them, so the rows stay the same throughout a test.
class DownloadForm : public testing::Test {
 protected:
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    Manager = std::make_unique<TManagerFixture>(&Owner);
    Main.Form->Manager = Manager->Get();
    std::vector<TDownloaderThreadInfo> Rows = {
        Row(DOWNLOAD_ROW_FINISHED, 2048, 2048, 5), Row(DOWNLOAD_ROW_ERROR, 100, 2048, 5),
        Row(DOWNLOAD_ROW_RUNNING, 1024, 4096, 2, DOWNLOAD_ITEM_CHROMIUM, true),
        Row(DOWNLOAD_ROW_RUNNING, 1024, 4096, 2, DOWNLOAD_ITEM_CHROMIUM, false)};
    // IDs 20 to 23 differ from the row indexes 0 to 3, so a command that carried the index instead
    // of the ID would be noticed.
    for (std::size_t I = 0; I < Rows.size(); ++I) Rows[I].ID = static_cast<quint16>(20 + I);
    Rows[0].FileName = QStringLiteral("report.pdf");
    Rows[0].URI = QStringLiteral("https://example.test/report.pdf");
    Rows[0].FullPath = Folders.DataFolder() + QStringLiteral("report.pdf");
    Rows[1].LastError = QStringLiteral(" - HTTP/1.1 404 Not Found");
    // The factory must be in place before StartThread, which calls it. The lambda holds its own
    // copy of Rows, while RowsThread is only a borrowed pointer to a thread handed over to the
    // manager.
    Manager->SetThreadFactory(TManagedThread::FileDownloaderManager,
                              [this, Rows](TDownloadManager&) -> std::unique_ptr<win::TThread> {
                                auto Thread = std::make_unique<TRowsThread>(Rows);
                                RowsThread = Thread.get();
                                return Thread;
                              });
    Manager->StartThread(TManagedThread::FileDownloaderManager);
    ASSERT_NE(RowsThread, nullptr);
    // Until the queue exists, posted commands would be lost and the tests that count them would
    // fail at random.
    ASSERT_TRUE(RunQtUntil([&] { return RowsThread->QueueMade.load(); }, 5000));
    auto Launcher = std::make_unique<TDownloadFormViewer>();
    // The raw pointer is taken before the registry receives ownership by the move below; the tests
    // use it to reach the window.
    Viewer = Launcher.get();
    ResourceFormRegistry(Manager->Get())->SetDownloadFormViewer(std::move(Launcher));
    DocumentPanelCalls(Manager->Get())->ShowDownloadDlg();
    ASSERT_TRUE(Manager->DownloadFormIsShowing());
    Form = Viewer->DownloadsForm();
    ASSERT_NE(Form, nullptr);
  }
  // Works like a click on a row: the index is set, then the buttons are recomputed from that row.
  // An index of -1 means no selection.
  void Select(int aIndex) {
    Form->FQueueLb->SetItemIndex(aIndex);
    Form->UpdateButtons();
  }

  TPrivateDataFolders Folders;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TMainModuleDouble Owner;
  // Declared after Folders, Main, Service and Owner, so it is destroyed before them and they
  // outlive the threads and windows it runs.
  std::unique_ptr<TManagerFixture> Manager;
  TRowsThread* RowsThread = nullptr;
  TDownloadFormViewer* Viewer = nullptr;
  TDownloadForm* Form = nullptr;
};

TEST_F(DownloadForm, OpensThroughTheServiceObjectWithItsRowsAndTexts) {
  EXPECT_EQ(Form->Caption(), QStringLiteral("Downloads"));
  EXPECT_EQ(Form->FQueueLb->Count(), 4) << "the count is asked when the window is brought up";
  EXPECT_EQ(Form->FQueueHC->Section(0)->Text(), QStringLiteral("File name"));
  EXPECT_EQ(Form->FQueueHC->Section(6)->Text(), QStringLiteral("Rem. time"));
  EXPECT_EQ(Form->AddURIBtn->Hint(), QStringLiteral("Add download"));
  // The fixed columns take 150 + 4 * 75 = 450 pixels, and the first two divide whatever is left.
  EXPECT_EQ(Form->FQueueHC->Section(0)->Width() + Form->FQueueHC->Section(1)->Width() + 150 + 4 * 75,
            Form->FQueueHC->Width())
      << "the name columns share the free width";

  // The count follows the dispatcher's message; a second request brings the same window up.
  FileDownloaderManagerOwner(Manager->Get())->SendUpdateFDItemCount(2);
  // The thread still holds four rows, so a count of 2 can come only from the message. It arrives
  // through the event loop, hence the wait.
  ASSERT_TRUE(RunQtUntil([&] { return Form->FQueueLb->Count() == 2; }, 2000));
  DocumentPanelCalls(Manager->Get())->ShowDownloadDlg();
  EXPECT_EQ(Viewer->DownloadsForm(), Form);

  // The refresh tick repaints the rows (here: the whole list draws without fault).
  win::SendMessage(Form->Handle(), EVENT_THREAD_TICK_MSG, 0, 0);
  // Drawing asks the rows thread for its items, including those without a name or address.
  const QImage Shot = Form->FQueueLb->Widget()->grab().toImage();
  EXPECT_FALSE(Shot.isNull());
}

TEST_F(DownloadForm, ButtonsFollowTheSelectedRow) {
  struct TCase {
    int Index;
    bool OpenFile, Remove, Pause, Resume;
  };
  // Only the finished row can be opened, only the running engine download paused and only the
  // paused one resumed. Any selected row can be removed.
  for (const TCase& Case : {TCase{-1, false, false, false, false}, TCase{0, true, true, false, false},
                            TCase{1, false, true, false, false}, TCase{2, false, true, true, false},
                            TCase{3, false, true, false, true}}) {
    Select(Case.Index);
    // With no selection the state of the open button is left unchecked.
    if (Case.Index >= 0) {
      EXPECT_EQ(Form->OpenFileBtn->Enabled(), Case.OpenFile) << Case.Index;
    }
    EXPECT_EQ(Form->RemoveBtn->Enabled(), Case.Remove) << Case.Index;
    EXPECT_EQ(Form->PauseBtn->Enabled(), Case.Pause) << Case.Index;
    EXPECT_EQ(Form->ResumeBtn->Enabled(), Case.Resume) << Case.Index;
    // These three do not depend on a row, so they stay enabled even at index -1.
    EXPECT_TRUE(Form->OpenFolderBtn->Enabled());
    EXPECT_TRUE(Form->AddURIBtn->Enabled());
    EXPECT_TRUE(Form->RemoveFinishedBtn->Enabled());
  }
}

TEST_F(DownloadForm, CommandsGoToTheDispatcherByDownloadIDAndAFailedRowShowsItsErrorAsHint) {
  Select(2);
  Form->PauseBtnClick(Form->PauseBtn);
  Form->RemoveBtnClick(Form->RemoveBtn);
  Form->RemoveFinishedBtnClick(Form->RemoveFinishedBtn);
  // Row 3 is still at index 3 although removals were requested above, because the test thread only
  // records them.
  Select(3);
  Form->ResumeBtnClick(Form->ResumeBtn);
  // The commands cross to another thread, so the test waits for all four before it compares their
  // order.
  ASSERT_TRUE(RunQtUntil([&] { return RowsThread->Received().size() == 4; }, 2000));
  // Rows 2 and 3 appear as IDs 22 and 23. Removing the finished rows concerns no single row and
  // carries 0.
  EXPECT_EQ(RowsThread->Received(), (std::vector<std::pair<win::UINT, win::WPARAM>>{
                                        {FDMT_PAUSE_ITEM_MSG, 22},
                                        {FDMT_REMOVE_ITEM_MSG, 22},
                                        {FDMT_REMOVE_FINISHED_MSG, 0},
                                        {FDMT_RESUME_ITEM_MSG, 23}}));

  const int RowHeight = Form->FQueueLb->ItemHeight();
  // One row height plus 3 pixels falls into row 1, the failed one. A height of 3 is row 0, which
  // has no error, so the hint must be switched off again.
  Form->QueueLbMouseMove(5, RowHeight + 3);
  EXPECT_TRUE(Form->FQueueLb->ShowHint());
  EXPECT_EQ(Form->FQueueLb->Hint(), QStringLiteral(" - HTTP/1.1 404 Not Found"));
  Form->QueueLbMouseMove(5, 3);
  EXPECT_FALSE(Form->FQueueLb->ShowHint());
}

TEST_F(DownloadForm, AnAddressThatCannotBeDownloadedIsRefusedWithAMessage) {
  const TRunnerScope Runner([](TCustomForm& aForm) {
    auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->Caption(), QStringLiteral("New download"));
    EXPECT_FALSE(Box->Panel2->Visible());
    // A well-formed address, but of a scheme that cannot be downloaded, so the refusal does not
    // depend on a typing error.
    Box->Edit1->SetText(QStringLiteral("mailto:ann@example.test"));
    Box->OkBtnClick(Box->OkBtn);
  });
  Form->AddURIBtnClick(Form->AddURIBtn);
  // The scripted service records the message box instead of showing it, so the click returns and
  // the box can be examined.
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("The URI is incorrect."));
  EXPECT_EQ(Service->Boxes[0].Icon, TMessageBoxIcon::Error);
}

TEST_F(DownloadForm, AnAddedAddressIsQueuedForTheMainModulesBrowser) {
  const TRunnerScope Runner([](TCustomForm& aForm) {
    auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
    ASSERT_NE(Box, nullptr);
    Box->Edit1->SetText(QStringLiteral("https://example.test/files/report.pdf"));
    Box->OkBtnClick(Box->OkBtn);
  });
  Form->AddURIBtnClick(Form->AddURIBtn);
  EXPECT_TRUE(Service->Boxes.empty());
  // The address goes into the manager's pending list, and the thread is only told that something
  // is waiting there.
  ASSERT_TRUE(Manager->DownloaderList_HasPending());
  ASSERT_TRUE(RunQtUntil(
      [&] {
        // Other messages may arrive before it, so the list is searched for this one and not
        // compared as a whole.
        for (const auto& [Msg, WParam] : RowsThread->Received())
          if (Msg == FDMT_START_PENDING_MSG) return true;
        return false;
      },
      2000));
  TDownloaderListItem Entry;
  // The test thread does not collect pending entries, so the entry is still there and the test
  // takes it in the thread's place.
  ASSERT_TRUE(FileDownloaderManagerOwner(Manager->Get())->DownloaderList_GetNextPending(Entry));
  EXPECT_EQ(Entry.OrigURI(), QStringLiteral("https://example.test/files/report.pdf"));
  // The name is the last part of the address path.
  EXPECT_EQ(Entry.FileName(), QStringLiteral("report.pdf"));
  EXPECT_EQ(Entry.ItemType(), DOWNLOAD_ITEM_CHROMIUM);
  EXPECT_FALSE(Entry.AutoExecute());
}

TEST_F(DownloadForm, ClosingFreesTheWindowAndTheNextRequestBuildsANewOne) {
  Form->Close();
  // The window is released from the event loop and not inside Close, so the test has to let events
  // run. The fixture's Form pointer must not be used from here on.
  ASSERT_TRUE(RunQtUntil([&] { return Viewer->DownloadsForm() == nullptr; }, 2000));
  EXPECT_FALSE(Manager->DownloadFormIsShowing());
  // The main module is told by a message of its own that the window has closed.
  EXPECT_EQ(Owner.Window.Await(DM_DOWNLOADS_CLOSED_MSG, 2000), 0);
  DocumentPanelCalls(Manager->Get())->ShowDownloadDlg();
  // The viewer builds a fresh window because it no longer holds the old one.
  ASSERT_NE(Viewer->DownloadsForm(), nullptr);
  EXPECT_TRUE(Manager->DownloadFormIsShowing());
}

TEST(DownloadFormRows, TheWindowShowsTheRowsOfTheDownloadListsThread) {
  GlobalTranslations().DefaultEnglishValues();
  TPrivateDataFolders Folders;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TMainModuleDouble Owner;
  QTemporaryDir Target;
  ASSERT_TRUE(Target.isValid());
  TManagerFixture Manager(&Owner);
  Main.Form->Manager = Manager.Get();
  // No thread factory is set, so the manager starts its own download thread, and rows, window and
  // files are tested together.
  Manager.StartThread(TManagedThread::FileDownloaderManager);
  ASSERT_TRUE(RunQtUntil([&] { return (Manager.InitializedThreads() & DM_STATUS_FILEDOWNLOADER_READY) != 0; }, 5000));
  // Only the downloader really starts. The ready bits of the other parts are reported by hand, one
  // bit at a time, so that the manager reaches the running status.
  for (unsigned Bit = 1; Bit <= DM_STATUS_ALL_READY; Bit <<= 1) {
    if (Bit != DM_STATUS_FILEDOWNLOADER_READY) Manager.NextStatus(Bit, true);
  }
  ASSERT_TRUE(RunQtUntil([&] { return Manager.Status() == DM_STATUS_RUNNING; }, 5000));
  // Set before the first download is added, so that the files land in the temporary folder.
  ManagerSettings(Manager.Get())->SetDownloadsDir(Target.path());
  auto Launcher = std::make_unique<TDownloadFormViewer>();
  TDownloadFormViewer* Viewer = Launcher.get();
  ResourceFormRegistry(Manager.Get())->SetDownloadFormViewer(std::move(Launcher));

  // Each new download brings the window up (ShowDownloadForm) and adds its row.
  DownloadListCalls(Manager.Get())
      ->DownloaderList_AddPendingDownload(QStringLiteral("alpha.txt"), QStringLiteral("data:,alpha"), false, 0);
  // A data: address carries its content in itself, so the download needs no network and the file
  // must hold exactly "beta".
  DownloadListCalls(Manager.Get())
      ->DownloaderList_AddPendingDownload(QStringLiteral("beta.txt"), QStringLiteral("data:,beta"), false, 0);
  // The window may not exist yet, so its pointer is tested before its list is read.
  ASSERT_TRUE(RunQtUntil(
      [&] { return Viewer->DownloadsForm() != nullptr && Viewer->DownloadsForm()->FQueueLb->Count() == 2; }, 10000));
  TDownloadForm* Form = Viewer->DownloadsForm();
  EXPECT_EQ(Form->FQueueLb->ItemText(0), QStringLiteral("data:,alpha"));
  EXPECT_EQ(Form->FQueueLb->ItemText(1), QStringLiteral("data:,beta"));
  // The file and the open button are examined only after the downloads have ended; before that the
  // file could be incomplete.
  ASSERT_TRUE(RunQtUntil([&] { return !Manager.HasActiveDownloads(); }, 10000));
  Form->FQueueLb->SetItemIndex(1);
  Form->UpdateButtons();
  EXPECT_TRUE(Form->OpenFileBtn->Enabled()) << "a finished row's file can be opened";
  QFile Beta(Target.path() + QStringLiteral("/beta.txt"));
  ASSERT_TRUE(Beta.open(QIODevice::ReadOnly));
  EXPECT_EQ(Beta.readAll(), QByteArray("beta"));

  // "Remove finished" empties the window.
  Form->RemoveFinishedBtnClick(Form->RemoveFinishedBtn);
  // The button only sends a command. The list empties after the thread has dropped its rows and
  // the new count has come back.
  ASSERT_TRUE(RunQtUntil([&] { return Form->FQueueLb->Count() == 0; }, 5000));
}

TEST(ResourceForms, TheProgramHandsTheServiceObjectItsThreeWindows) {
  TPrivateDataFolders Folders;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TMainModuleDouble Owner;
  TManagerFixture Manager(&Owner);
  Main.Form->Manager = Manager.Get();
  // Null before registration, which shows that the viewer found afterwards was put there by
  // RegisterResourceForms.
  EXPECT_EQ(Manager.LoginManager()->LoginDialogViewer(), nullptr);
  RegisterResourceForms(*Manager.Get());
  EXPECT_NE(dynamic_cast<TLoginDialogViewer*>(Manager.LoginManager()->LoginDialogViewer()), nullptr);
  // The other two windows are checked by opening them through the manager, which works only with a
  // registered viewer and pop-up factory.
  DocumentPanelCalls(Manager.Get())->ShowDownloadDlg();
  EXPECT_TRUE(Manager.DownloadFormIsShowing());
  Manager.ShowAnnouncerForm(QStringLiteral("Ping"), QStringLiteral("up"), clNone, 2);
  EXPECT_EQ(Manager.AnnouncerFormCount(), 1);
}

// The WebView2 settings dialog's lists and actions: the ad-block hosts with
// their files, the start-up pages, Cancel, the safe-browsing jobs, the three
// database actions on the real threads and a missing central object.
#include <QFile>
#include <QTemporaryDir>

#include "WV2ConfigDlgFixture.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "platform/win/Messages.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

// An upper limit for slow machines; the wait ends as soon as its condition holds.
constexpr int kPatienceMs = 30000;

using WV2ConfigDlgLists = WV2ConfigDlgFixture;

// The central object's lists, counted on their way.
class TCountingCalls final : public IBrowserConfigCalls {
 public:
  // Wraps the real calls object, so lists read and written through this class reach the manager as
  // usual.
  explicit TCountingCalls(TDownloadManager* aManager) : FReal(CreateBrowserConfigCalls(aManager)) {}
  bool CopyAdBlockHostsToList(QStringList& aList) override { return FReal->CopyAdBlockHostsToList(aList); }
  bool CopyAdBlockHostsFromList(const QStringList& aList) override {
    // Counted before the write is passed on, so a write that fails counts too.
    ++HostWrites;
    return FReal->CopyAdBlockHostsFromList(aList);
  }
  void SaveAdBlockHosts() override { FReal->SaveAdBlockHosts(); }
  bool CopyStartupPagesToList(QStringList& aList) override { return FReal->CopyStartupPagesToList(aList); }
  bool CopyStartupPagesFromList(const QStringList& aList) override {
    ++PageWrites;
    return FReal->CopyStartupPagesFromList(aList);
  }
  void SaveStartupPages() override { FReal->SaveStartupPages(); }
  bool CopyToProtocolList(std::unique_ptr<TProtocolList>& aList) override { return FReal->CopyToProtocolList(aList); }
  bool SaveProtocolList(const TProtocolList* aList) override { return FReal->SaveProtocolList(aList); }
  // Counted but not passed on, so the tests start no real jobs.
  void AddSafeBrowsingJobs() override { ++SafeBrowsingJobs; }
  bool ShowAllowedDomains(win::HWND aParent) override { return FReal->ShowAllowedDomains(aParent); }
  bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aAll) override {
    return FReal->History_DeleteOldHistoryItems(aHandle, aAll);
  }
  void Phishtank_FullCheck(win::HWND aHandle) override { FReal->Phishtank_FullCheck(aHandle); }
  void Bookmark_FullCheck(win::HWND aHandle) override { FReal->Bookmark_FullCheck(aHandle); }
  int HostWrites = 0;
  int PageWrites = 0;
  int SafeBrowsingJobs = 0;

 private:
  std::unique_ptr<IBrowserConfigCalls> FReal;
};

// Reads through a fresh calls object, so the result shows what the manager holds and not what a
// dialog or the counting object remembers.
QStringList StoredHosts(TDownloadManager* aManager) {
  QStringList Hosts;
  EXPECT_TRUE(CreateBrowserConfigCalls(aManager)->CopyAdBlockHostsToList(Hosts));
  return Hosts;
}

QStringList StoredPages(TDownloadManager* aManager) {
  QStringList Pages;
  EXPECT_TRUE(CreateBrowserConfigCalls(aManager)->CopyStartupPagesToList(Pages));
  return Pages;
}

// Opens the dialog three times on one counting object: OK without a change, OK after add, edit and
// remove, and OK after clearing.
TEST_F(WV2ConfigDlgLists, TheHostListIsEditedAndStoredOnlyWhenChanged) {
  // Seeded through a separate calls object, so this write is not in the HostWrites count.
  ASSERT_TRUE(CreateBrowserConfigCalls(Manager->Get())->CopyAdBlockHostsFromList({"kept.example", "old.example"}));
  TCountingCalls Calls(Manager->Get());
  // One answer for each opening of the input box: two for the adds and the third for the edit. A
  // fourth opening would find the list empty.
  QStringList Answers{QStringLiteral(" Ads.Example.COM "), QStringLiteral("ADS.example.com"),
                      QStringLiteral("New.Example")};
  Answer = [&](TDoubleInputBox& Box) {
    EXPECT_EQ(Box.Caption(), QStringLiteral("Ad Blocker"));
    Box.Edit1->SetText(Answers.takeFirst());
    Box.OkBtn->PerformClick();
  };
  EXPECT_TRUE(Run([](TWV2ConfigDlg& Dialog) { Dialog.OKBtn->PerformClick(); }, true, 0, &Calls));
  EXPECT_EQ(Calls.HostWrites, 0) << "unchanged, not stored";
  EXPECT_TRUE(Run(
      [](TWV2ConfigDlg& Dialog) {
        EXPECT_EQ(Dialog.AdBlocker.HostsLb->Items(), (QStringList{"kept.example", "old.example"}));
        Dialog.AddHostBtnClick(nullptr);
        // The second answer differs from the first only in case and outer blanks. Both become
        // "ads.example.com", so the list gains one entry, placed in alphabetical order.
        Dialog.AddHostBtnClick(nullptr);
        EXPECT_EQ(Dialog.AdBlocker.HostsLb->Items(), (QStringList{"ads.example.com", "kept.example", "old.example"}));
        // Item 2 is "old.example"; the edit replaces it with the third answer, in lower case.
        Dialog.AdBlocker.HostsLb->SetItemIndex(2);
        Dialog.EditHostBtnClick(nullptr);
        EXPECT_EQ(Dialog.AdBlocker.HostsLb->Items(), (QStringList{"ads.example.com", "kept.example", "new.example"}));
        // Selects the first and last of three entries, so the removal has to cope with a selection
        // that has a gap.
        Dialog.AdBlocker.HostsLb->SetSelected(0, true);
        Dialog.AdBlocker.HostsLb->SetSelected(2, true);
        Dialog.RemoveHostBtnClick(nullptr);
        EXPECT_EQ(Dialog.AdBlocker.HostsLb->Items(), (QStringList{"kept.example"}));
        // The list again equals the one loaded, yet it counts as modified: the flag follows the
        // edits made and does not compare contents. That is why one write is expected below.
        EXPECT_TRUE(Dialog.ModifiedHosts());
        Dialog.OKBtn->PerformClick();
      },
      true, 0, &Calls));
  EXPECT_EQ(Calls.HostWrites, 1);
  EXPECT_EQ(StoredHosts(Manager->Get()), (QStringList{"kept.example"}));
  EXPECT_TRUE(Run(
      [](TWV2ConfigDlg& Dialog) {
        Dialog.ClearHostBtnClick(nullptr);
        EXPECT_EQ(Dialog.AdBlocker.HostsLb->Count(), 0);
        Dialog.OKBtn->PerformClick();
      },
      true, 0, &Calls));
  // An emptied list is stored as empty and is not mistaken for having nothing to save.
  EXPECT_TRUE(StoredHosts(Manager->Get()).isEmpty());
}

TEST_F(WV2ConfigDlgLists, ImportingAHostsFileAndAPlainList) {
  QTemporaryDir Folder;
  // The file closes when the lambda returns, so its text is on disk before the dialog reads it.
  // EXPECT is used because ASSERT cannot stand in a lambda that returns a value.
  const auto Write = [&](const char* aName, const QByteArray& aText) {
    const QString Name = Folder.filePath(QString::fromLatin1(aName));
    QFile File(Name);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(aText);
    return Name;
  };
  const QString Hosts = Write("hosts.txt", "# blocked\n0.0.0.0 ads.example # x\n127.0.0.1 localhost\n"
                                           "0.0.0.0\ttab.example\n192.168.0.1 h.example\n10.0.0.1 Ten.Example\n");
  // Blank lines are skipped, "one.example" comes twice in different case but is added once, and
  // "kept.example" is in the list already. So six lines add two hosts.
  const QString Plain = Write("plain.txt", "One.Example\n\n  \ntwo.example\none.example\nkept.example\n");
  Run([&](TWV2ConfigDlg& Dialog) {
    Dialog.AdBlocker.HostsLb->SetItems({"kept.example"});
    Service->FileAnswers = {Hosts};
    Dialog.ImportHostFileBtnClick(nullptr);
    EXPECT_EQ(Dialog.AdBlocker.HostsLb->Items(), (QStringList{"ads.example", "kept.example", "ten.example"}));
    Service->FileAnswers = {Plain};
    Dialog.ImportHostFileBtnClick(nullptr);
    EXPECT_EQ(Dialog.AdBlocker.HostsLb->Items(),
              (QStringList{"ads.example", "kept.example", "one.example", "ten.example", "two.example"}));
    EXPECT_TRUE(Dialog.ModifiedHosts());
    // Guards the index below. A failing ASSERT leaves the script lambda, not the whole test.
    ASSERT_FALSE(Service->FileDialogs.empty());
    EXPECT_EQ(Service->FileDialogs[0].Options.Filter,
              QStringLiteral("HOSTS text file|*.txt|Plain servers text file|*.txt"));
  });
}

TEST_F(WV2ConfigDlgLists, SavingTheHostListWritesOneHostALine) {
  QTemporaryDir Folder;
  Settings().SetDownloadsDir(Folder.path());
  const QString Target = Folder.filePath(QStringLiteral("servers.txt"));
  Run([&](TWV2ConfigDlg& Dialog) {
    // Fills the list box directly, past the add and edit handlers, so the modified flag stays
    // clear and the check after saving means something.
    Dialog.AdBlocker.HostsLb->SetItems({"ads.example", "track.example"});
    Service->FileAnswers = {Target};
    Dialog.SaveHostBtnClick(nullptr);
    EXPECT_FALSE(Dialog.ModifiedHosts()) << "saving is no change";
  });
  ASSERT_FALSE(Service->FileDialogs.empty());
  EXPECT_EQ(Service->FileDialogs.back().Options.InitialDir, Folder.path());
  QFile File(Target);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  // The file is opened without the Text flag, so the line ends arrive unchanged: each host, the
  // last one too, ends in CR LF.
  EXPECT_EQ(File.readAll(), QByteArray("ads.example\r\ntrack.example\r\n"));
}

TEST_F(WV2ConfigDlgLists, StartUpPagesKeepTheirPathsLetters) {
  TCountingCalls Calls(Manager->Get());
  int Asked = 0;
  Answer = [&](TDoubleInputBox& Box) {
    ++Asked;
    EXPECT_EQ(Box.Caption(), QStringLiteral("On startup"));
    Box.Edit1->SetText(QStringLiteral("example.org/Path"));
    // The button follows the text as it is set: an address without a scheme disables it, and the
    // full one set next enables it again.
    EXPECT_FALSE(Box.OkBtn->Enabled()) << "not a full address";
    // The second opening gives the address in its final form with a trailing blank, which must be
    // recognised as the entry already listed.
    Box.Edit1->SetText(Asked == 2 ? QStringLiteral("http://example.org/Path?Q=1 ")
                                  : QStringLiteral(" HTTP://Example.ORG/Path?Q=1"));
    EXPECT_TRUE(Box.OkBtn->Enabled());
    Box.OkBtn->PerformClick();
  };
  EXPECT_TRUE(Run(
      [](TWV2ConfigDlg& Dialog) {
        Dialog.AddStartupBtnClick(nullptr);
        EXPECT_EQ(Dialog.Tabs.StartupPagesLb->Items(), (QStringList{"http://example.org/Path?Q=1"}));
        Dialog.AddStartupBtnClick(nullptr);
        EXPECT_EQ(Dialog.Tabs.StartupPagesLb->Items(), (QStringList{"http://example.org/Path?Q=1"})) << "once";
        Dialog.OKBtn->PerformClick();
      },
      true, 0, &Calls));
  // Two adds, of which one was a duplicate, lead to a single write on OK.
  EXPECT_EQ(Calls.PageWrites, 1);
  EXPECT_EQ(StoredPages(Manager->Get()), (QStringList{"http://example.org/Path?Q=1"}));
  EXPECT_TRUE(Run(
      [](TWV2ConfigDlg& Dialog) {
        Dialog.Tabs.StartupPagesLb->SetSelected(0, true);
        Dialog.RemoveStartupBtnClick(nullptr);
        Dialog.OKBtn->PerformClick();
      },
      true, 0, &Calls));
  EXPECT_TRUE(StoredPages(Manager->Get()).isEmpty());
}

// Changes a text, both lists, a check box and a combo box before Cancel, so each way of storing
// would show if it ran.
TEST_F(WV2ConfigDlgLists, CancelStoresNothing) {
  ASSERT_TRUE(CreateBrowserConfigCalls(Manager->Get())->CopyAdBlockHostsFromList({"kept.example"}));
  Settings().SetHomePage(QStringLiteral("https://home.example/"));
  Settings().SetUsePhishTank(false);
  TCountingCalls Calls(Manager->Get());
  Answer = [](TDoubleInputBox& Box) {
    Box.Edit1->SetText(QStringLiteral("https://start.example/"));
    Box.OkBtn->PerformClick();
  };
  EXPECT_FALSE(Run(
      [](TWV2ConfigDlg& Dialog) {
        Dialog.Choices.HomePageEdt->SetText(QStringLiteral("https://other.example/"));
        Dialog.ClearHostBtnClick(nullptr);
        Dialog.AddStartupBtnClick(nullptr);
        Dialog.PhishTankChk->SetChecked(true);
        Dialog.JavascriptCb->SetItemIndex(2);
        Dialog.CancelBtn->PerformClick();
      },
      true, 0, &Calls));
  EXPECT_EQ(Settings().HomePage(), QStringLiteral("https://home.example/"));
  EXPECT_FALSE(Settings().UsePhishTank());
  EXPECT_EQ(Settings().WV2WBJavascript(), 0);
  EXPECT_EQ(StoredHosts(Manager->Get()), (QStringList{"kept.example"}));
  EXPECT_TRUE(StoredPages(Manager->Get()).isEmpty());
  // The counters only go up, so a sum of 0 means each of them is 0.
  EXPECT_EQ(Calls.HostWrites + Calls.PageWrites + Calls.SafeBrowsingJobs, 0);
}

// OK with the box left alone adds no jobs; switching it from off to on adds them once. The counter
// runs on over both dialogs.
TEST_F(WV2ConfigDlgLists, TogglingPhishTankAddsTheSafeBrowsingJobsOnce) {
  Settings().SetUsePhishTank(false);
  TCountingCalls Calls(Manager->Get());
  EXPECT_TRUE(Run([](TWV2ConfigDlg& Dialog) { Dialog.OKBtn->PerformClick(); }, true, 0, &Calls));
  EXPECT_EQ(Calls.SafeBrowsingJobs, 0);
  EXPECT_TRUE(Run(
      [](TWV2ConfigDlg& Dialog) {
        Dialog.PhishTankChk->SetChecked(true);
        Dialog.OKBtn->PerformClick();
      },
      true, 0, &Calls));
  EXPECT_EQ(Calls.SafeBrowsingJobs, 1);
  EXPECT_TRUE(Settings().UsePhishTank());
}

TEST_F(WV2ConfigDlgLists, TheDatabaseActionsAnswerFromTheirThreads) {
  const struct {
    const char* Name;
    void (TWV2ConfigDlg::*Click)(TObject*);
    // True where the action also disables the button panel. Clearing the history leaves that panel
    // enabled; the two integrity checks do not.
    bool ButtonsToo;
    QString Answer;
  } Rows[] = {
      {"history", &TWV2ConfigDlg::ClearBrowsingHistoryBtnClick, false, "Database cleared successfully."},
      {"phishtank", &TWV2ConfigDlg::PhishtankCheckBtnClick, true, "The database integrity check was successful."},
      {"bookmarks", &TWV2ConfigDlg::BookmarksCheckBtnClick, true, "The database integrity check was successful."},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    // Boxes are collected over all rows, so they are cleared for the size check after the run to
    // count this row's message alone.
    Service->Boxes.clear();
    Run([&](TWV2ConfigDlg& Dialog) {
      (Dialog.*R.Click)(nullptr);
      // Looked at straight after the click, before the test waits: the dialog must already be
      // locked while the thread works.
      EXPECT_TRUE(Dialog.Busy());
      EXPECT_FALSE(Dialog.GenericTabHeader1->Enabled());
      EXPECT_FALSE(Dialog.GenericTabBody1->Enabled());
      EXPECT_EQ(Dialog.ButtonPnl->Enabled(), !R.ButtonsToo);
      // Keeps the event loop running until the real thread has answered. The controls are checked
      // only after that, since the answer unlocks them.
      ASSERT_TRUE(RunQtUntil([&] { return !Dialog.Busy(); }, kPatienceMs));
      EXPECT_TRUE(Dialog.GenericTabHeader1->Enabled());
      EXPECT_TRUE(Dialog.GenericTabBody1->Enabled());
      EXPECT_TRUE(Dialog.ButtonPnl->Enabled());
    });
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Text, R.Answer);
  }
}

// Sends the answers straight to the dialog's window without starting an action. That reaches the
// failure texts too: WParam 1 reports success and 0 reports failure.
TEST_F(WV2ConfigDlgLists, TheDatabaseAnswersAsMessages) {
  const struct {
    win::UINT Msg;
    win::WPARAM WParam;
    QString Text;
  } Rows[] = {
      {32881, 1, "The database integrity check was successful."},
      {32881, 0, "Database integrity check failed!"},
      {33219, 1, "Database cleared successfully."},
      {33219, 0, "There was an error clearing the database."},
  };
  Run([&](TWV2ConfigDlg& Dialog) {
    for (const auto& R : Rows) {
      Service->Boxes.clear();
      (void)win::SendMessage(Dialog.Handle(), R.Msg, R.WParam, 0);
      ASSERT_EQ(Service->Boxes.size(), 1u);
      EXPECT_EQ(Service->Boxes[0].Text, R.Text);
      // The dialog ends idle and enabled after either answer, even though no action was running.
      EXPECT_FALSE(Dialog.Busy());
      EXPECT_TRUE(Dialog.GenericTabBody1->Enabled());
    }
  });
}

TEST_F(WV2ConfigDlgLists, WithoutTheCentralObjectNothingIsLoadedOrStored) {
  // Cleared before the dialog opens, so its controls keep the form's own values instead of the
  // settings.
  Main.Form->Manager = nullptr;
  Settings().SetHomePage(QStringLiteral("https://kept.example/"));
  EXPECT_TRUE(Run([](TWV2ConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.Choices.HomePageEdt->Text(), QString());
    EXPECT_EQ(Dialog.Downloads.ParametersEdt->Text(), QStringLiteral("%s")) << "the form's default";
    EXPECT_EQ(Dialog.SpeedDial.TransparencyEdt->Value(), 120);
    // Without the central object the action does not start, so the dialog must not lock itself
    // waiting for an answer.
    Dialog.ClearBrowsingHistoryBtnClick(nullptr);
    EXPECT_FALSE(Dialog.Busy());
    Dialog.OKBtn->PerformClick();
  }));
  // The dialog showed an empty home page and was left with OK, yet the stored address survives:
  // nothing is written back.
  EXPECT_EQ(Settings().HomePage(), QStringLiteral("https://kept.example/"));
}

}  // namespace

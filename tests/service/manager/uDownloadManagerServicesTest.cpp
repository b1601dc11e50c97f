// The small services of the service object: tab notices, the launchers of the
// download list and the bookmark manager, identifiers and the executable's folder.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "ManagerTestDoubles.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uIconLibraryLink.h"
#include "service/manager/uManagerMessages.h"

namespace {

// Calls the service object's smaller functions directly and checks their answers against recording
// doubles. No test here calls AfterCreation, so these services have to work before the start-up
// has run. Each test builds its own TDownloadManager, because some need a null owner, a limited
// scope or something registered before construction. What the manager sends out lands in FOwner,
// in its window or in the shared FCalls, which outlive the manager and can be read after its
// destruction.
class DownloadManagerServices : public testing::Test {
 protected:
  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
  std::shared_ptr<TCallLog> FCalls = std::make_shared<TCallLog>();
};

struct TTabNoticeRow {
  const char* Name;
  // A member pointer, so that one loop can put the three notice functions through the same checks.
  bool (TDownloadManager::*Notice)(int, quint32);
  int JobID;
  quint32 Count;
  win::WPARAM WParam;
};

// WParam holds the kind in its top four bits and the count in the lower 28, and LParam holds the
// job. A count of 0xF0000005 loses its top digit and leaves 5, which with the e-mail kind
// 0xA0000000 gives 0xA0000005. Uncut, the count would spill into the kind.
TEST_F(DownloadManagerServices, TabNoticesCarryTheKindFlagAnd28BitsOfTheCount) {
  const TTabNoticeRow Rows[] = {
      {"mail check with 3 new messages", &TDownloadManager::UpdateEmailTabs, 12, 3, 0xA0000003},
      {"feed check", &TDownloadManager::UpdateFeedTabs, 1, 0x0FFFFFFF, 0xCFFFFFFF},
      {"news check", &TDownloadManager::UpdateNNTPTabs, 7, 0, 0x80000000},
      {"count above 28 bits keeps its low bits", &TDownloadManager::UpdateEmailTabs, 2, 0xF0000005, 0xA0000005},
  };
  TDownloadManager Manager(&FOwner);
  for (const TTabNoticeRow& Row : Rows) {
    // Cleared for each row, so that a size of 1 proves one message per call.
    FOwner.TabBodyMessages.clear();
    EXPECT_TRUE((Manager.*Row.Notice)(Row.JobID, Row.Count)) << Row.Name;
    ASSERT_EQ(FOwner.TabBodyMessages.size(), 1u) << Row.Name;
    EXPECT_EQ(FOwner.TabBodyMessages[0].Msg, TAB_NEW_ITEMS_MSG) << Row.Name;
    EXPECT_EQ(FOwner.TabBodyMessages[0].WParam, Row.WParam) << Row.Name;
    EXPECT_EQ(FOwner.TabBodyMessages[0].LParam, Row.JobID) << Row.Name;
  }
  FOwner.TabBodiesReached = false;
  EXPECT_FALSE(Manager.UpdateFeedTabs(1, 1));
}

// The feed tabs' trees read how each subscription's last fetch ended.
TEST_F(DownloadManagerServices, AFeedFailureLastsUntilAFetchSucceeds) {
  TDownloadManager Manager(&FOwner);
  EXPECT_TRUE(Manager.FeedFailure(4).isEmpty()) << "nothing before the first fetch";
  Manager.SetFeedFailure(4, QStringLiteral("HTTP/1.1 404 Not Found"));
  Manager.SetFeedFailure(5, QStringLiteral("Error processing the feed."));
  EXPECT_EQ(Manager.FeedFailure(4), QStringLiteral("HTTP/1.1 404 Not Found"));
  Manager.SetFeedFailure(4, QString());
  EXPECT_TRUE(Manager.FeedFailure(4).isEmpty());
  EXPECT_EQ(Manager.FeedFailure(5), QStringLiteral("Error processing the feed.")) << "another feed's stays";
}

TEST_F(DownloadManagerServices, TheOwnerAnswersOnlyWhenThereIsOne) {
  FOwner.ActiveForm = 0x77;
  FOwner.Destroying = true;
  // One service object at a time, as in the program: each one owns the
  // program-wide lookup tables while it lives.
  {
    TDownloadManager Manager(&FOwner);
    EXPECT_EQ(Manager.OwnerHandle(), FOwner.Window.Handle());
    EXPECT_EQ(Manager.ActiveFormHandle(), 0x77u);
    EXPECT_TRUE(Manager.DestroyingBrowser());
    Manager.StartDownload(QStringLiteral("https://example.org/file.zip"));
    EXPECT_EQ(FOwner.Downloads, std::vector<QString>{QStringLiteral("https://example.org/file.zip")});
    // This notice arrives through the window's message queue, so the loop has to run before it can
    // be counted.
    Manager.SendDownloadDlgDestroyed();
    ASSERT_TRUE(win::RunUntil([&] { return FOwner.Window.CountOf(DM_DOWNLOADS_CLOSED_MSG) == 1; }, 5000));
  }

  // With no owner the window handle comes back as 0, the questions as false, and a download
  // request is dropped: FOwner still holds only the one from the block above.
  TDownloadManager Alone(nullptr);
  EXPECT_EQ(Alone.ActiveFormHandle(), 0u);
  EXPECT_FALSE(Alone.DestroyingBrowser());
  EXPECT_FALSE(Alone.UpdateNNTPTabs(1, 1));
  Alone.StartDownload(QStringLiteral("https://example.org/other.zip"));
  EXPECT_EQ(FOwner.Downloads.size(), 1u);
}

TEST_F(DownloadManagerServices, TheDownloadWindowIsBroughtToFrontOrShown) {
  auto Viewer = std::make_unique<TDownloadFormViewerDouble>(FCalls);
  // Kept as a raw pointer because the manager takes the viewer over below; it must not be used
  // after that manager's block ends.
  TDownloadFormViewerDouble* View = Viewer.get();
  {
    TDownloadManager Manager(&FOwner);
    EXPECT_FALSE(Manager.DownloadFormIsShowing());
    // No viewer is set yet, so the request has nothing to open and must simply return.
    Manager.ShowDownloadDlg();
    Manager.SetDownloadFormViewer(std::move(Viewer));

    // The window is not showing, so this request runs Execute with the manager itself. The next
    // one finds Showing set and only brings the window to the front.
    Manager.ShowDownloadDlg();
    EXPECT_EQ(View->ExecutedWith, &Manager);
    View->Showing = true;
    EXPECT_TRUE(Manager.DownloadFormIsShowing());
    EXPECT_FALSE(Manager.DownloadFormIsForeground()) << "another window is in front";
    Manager.ShowDownloadDlg();
    View->Foreground = true;
    EXPECT_TRUE(Manager.DownloadFormIsForeground());
    // Foreground is still set here: a window that is not showing does not count as being in front,
    // whatever the other flag says.
    View->Showing = false;
    EXPECT_FALSE(Manager.DownloadFormIsForeground());
    Manager.FlashDownloadForm();
    Manager.HideDownloadDlg();
    Manager.UpdateFileDownloaderItemCount(4);
    Manager.UpdateTranslation();
    Manager.DestroyDownloadDlg();
  }
  // DestroyForm appears twice, once from DestroyDownloadDlg and once from the end of the manager's
  // scope. The second is in the log only because it is read after the block.
  EXPECT_EQ(FCalls->Calls, QStringList({"Execute", "BringToFront", "FlashTaskbarButton", "Hide", "UpdateItemCount 4",
                                        "UpdateTranslation", "DestroyForm", "DestroyForm"}));
}

TEST_F(DownloadManagerServices, TheBookmarkManagerAnswersThroughItsViewer) {
  TDownloadManager Manager(&FOwner);
  EXPECT_FALSE(Manager.ShowBookmarksEditorDlg(0x12, true));
  for (bool Answer : {true, false}) {
    // Each round replaces the viewer, and the manager owns the new one, so View is good only until
    // the next round.
    auto Viewer = std::make_unique<TBookmarkManagerViewerDouble>(Answer);
    TBookmarkManagerViewerDouble* View = Viewer.get();
    Manager.SetBookmarkManagerViewer(std::move(Viewer));
    EXPECT_EQ(Manager.ShowBookmarksEditorDlg(0x12, true), Answer);
    EXPECT_EQ(View->Parent, 0x12u);
    EXPECT_TRUE(View->ShowImportWarning);
  }
}

TEST_F(DownloadManagerServices, DownloadItemIdentifiersSkip0xFFFF) {
  TDownloadManager Manager(&FOwner);
  quint16 Last = 0;
  // Runs through the whole range: call 1 gives 0 and call 65,535 gives 0xFFFE. The call after the
  // loop gives 0 again, so 0xFFFF is left out. ASSERT ends the loop at the first mismatch instead
  // of reporting thousands.
  for (int Call = 1; Call <= 0xFFFF; ++Call) {
    Last = Manager.IDGenerator();
    ASSERT_EQ(Last, Call - 1);
  }
  EXPECT_EQ(Last, 0xFFFE) << "the 65,535th identifier";
  EXPECT_EQ(Manager.IDGenerator(), 0);
  EXPECT_EQ(Manager.IDGenerator(), 1);
}

struct TSuccessorRow {
  quint32 From;
  quint32 Next;
};

TEST_F(DownloadManagerServices, WebBrowserIdentifiersWrapAfter0xFFFFFFFE) {
  const TSuccessorRow Rows[] = {
      {0, 1}, {1431655764, 1431655765}, {0xFFFFFFFD, 0xFFFFFFFE}, {0xFFFFFFFE, 0}, {0xFFFFFFFF, 0}};
  for (const TSuccessorRow& Row : Rows)
    EXPECT_EQ(TDownloadManager::WebBrowserIDSuccessor(Row.From), Row.Next) << Row.From;

  TDownloadManager Manager(&FOwner);
  const quint32 First = Manager.NextWebBrowserID();
  // Only bounds are checked here, not a fixed first number; the upper one is the successor of the
  // largest seed.
  EXPECT_GE(First, 2u);
  EXPECT_LE(First, TDownloadManager::kMaxWebBrowserIDSeed + 1);
  EXPECT_EQ(Manager.NextWebBrowserID(), First + 1);
}

TEST_F(DownloadManagerServices, ApplicationPathIsTheExecutablesFolder) {
  TDownloadManager Manager(&FOwner);
  // On Linux /proc/self/exe links to the running program. absolutePath() gives the folder without
  // a final slash while ApplicationPath() ends with one, so it is added.
  const QString Expected = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath() + u'/';
  EXPECT_EQ(Manager.ApplicationPath(), Expected);
}

TEST_F(DownloadManagerServices, TheIconLibraryTakesTheStoredIconSetWhenItExists) {
  QStringList Names;
  // Registered before the manager is built, because the name is passed on during its construction.
  RegisterIconLibraryNameSetter([&Names](const QString& aName) { Names.append(aName); });
  {
    TDownloadManager Manager(&FOwner);
    EXPECT_EQ(Names, QStringList{Manager.ImageStyleName()});
  }
  // Takes the setter away, which refers to the local Names and must not outlive it. The second
  // manager then has nobody to tell, so the list keeps its single entry.
  RegisterIconLibraryNameSetter({});
  EXPECT_FALSE(SetIconLibraryName(QStringLiteral("other")));
  TDownloadManager Manager(&FOwner);
  EXPECT_EQ(Names.size(), 1);
}

TEST_F(DownloadManagerServices, TheMainWindowKeepsItsMinimumSize) {
  TDownloadManager Manager(&FOwner);
  const int Width = Manager.FormMinWidth();
  const int Height = Manager.FormMinHeight();
  ASSERT_GT(Width, 0);
  // The minimum itself is still allowed; one less in either direction is enough for a refusal.
  EXPECT_TRUE(Manager.MainFormCanResize(Width, Height));
  EXPECT_FALSE(Manager.MainFormCanResize(Width - 1, Height));
  EXPECT_FALSE(Manager.MainFormCanResize(Width, Height - 1));
}

}  // namespace

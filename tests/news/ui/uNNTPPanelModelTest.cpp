// The news tab's data: which header hand-overs are taken, the searches from the
// end of the list, the read mark of the shown article, the task status and the
// layout values that decide whether anything is saved.
#include "news/ui/uNNTPPanelModel.h"

#include <gtest/gtest.h>

#include <thread>

#include "news/uNNTPMessages.h"
#include "news/ui/uNNTPPanelStatus.h"

namespace {

class RecordingViews final : public INNTPPanelViews {
 public:
  void InitializeHeaderListIndexes() override { ++Resets; }
  void SetHeaderListCount(int aCount) override { Count = aCount; }
  bool ArticleHasAttachments() override { return Attachments; }
  int Resets = 0;
  int Count = -1;
  bool Attachments = false;
};

TNNTPHeaderInfo Header(int aID, int aNumber, const QString& aSubject, const QString& aMessageID) {
  TNNTPHeaderInfo H;
  H.ID = aID;
  H.Number = aNumber;
  H.Subject = aSubject;
  H.MessageID = aMessageID;
  H.From_name = QStringLiteral("Ann");
  H.From_address = QStringLiteral("ann@example.org");
  return H;
}

TNNTPHeaderInfoArray ThreeHeaders() {
  return {Header(1, 10, "same", "<a@x>"), Header(2, 11, "other", "<b@x>"), Header(3, 10, "same", "<a@x>")};
}

class NNTPPanelModel : public testing::Test {
 protected:
  void SetUp() override {
    Model.SetViews(&Views);
    Model.SetShownGroup(QStringLiteral("news.example"), QStringLiteral("comp.lang.c"));
  }
  TNNTPPanelModel Model;
  RecordingViews Views;
};

TEST_F(NNTPPanelModel, OnlyTheShownGroupOrFolderHandsHeadersOver) {
  struct Case {
    const char* Host;
    const char* Group;
    int Folder;
    bool Taken;
  };
  const Case Cases[] = {
      {"news.example", "comp.lang.c", 0, true},  {"NEWS.example", "comp.lang.c", 0, false},
      {"news.example", "Comp.lang.c", 0, false}, {"other.example", "comp.lang.c", 0, false},
      {"news.example", "comp.lang.c", 7, false},  // no folder is shown
  };
  for (const Case& c : Cases) {
    Model.ClearHeaderArray(false, false);
    EXPECT_EQ(Model.SetHeaderArray(c.Host, c.Group, c.Folder, ThreeHeaders()), c.Taken) << c.Host << c.Group;
    EXPECT_EQ(Model.HeaderCount(), c.Taken ? 3 : 0) << c.Host << c.Group;
  }
  // A folder shown: only its own ID is taken, the group's hand-over is not.
  Model.SetShownTarget({QString(), QString(), 7, QString(), 0});
  EXPECT_FALSE(Model.SetHeaderArray("news.example", "comp.lang.c", 0, ThreeHeaders()));
  EXPECT_FALSE(Model.SetHeaderArray({}, {}, 8, ThreeHeaders()));
  EXPECT_TRUE(Model.SetHeaderArray({}, {}, 7, ThreeHeaders()));
  EXPECT_EQ(Model.HeaderCount(), 3);
  // An empty array for the shown folder empties the list.
  EXPECT_TRUE(Model.SetHeaderArray({}, {}, 7, {}));
  EXPECT_EQ(Model.HeaderCount(), 0);
}

TEST_F(NNTPPanelModel, SearchesAnswerTheLastMatchAndOutsideIsNeutral) {
  ASSERT_TRUE(Model.SetHeaderArray("news.example", "comp.lang.c", 0, ThreeHeaders()));
  EXPECT_EQ(Model.FindHeaderIndex(0, "same"), 2);
  EXPECT_EQ(Model.FindHeaderIndex(0, "Same"), -1);
  EXPECT_EQ(Model.FindHeaderIndex(3, "<b@x>"), 1);
  EXPECT_TRUE(Model.GetHeaderText(1, 0).contains("<ann@example.org>"));
  EXPECT_EQ(Model.FindHeaderIndex(1, Model.GetHeaderText(1, 0)), 2);
  EXPECT_EQ(Model.FindHeaderIndex(4, "same"), -1);
  EXPECT_EQ(Model.FindHeaderByNumber(10), 2);
  EXPECT_EQ(Model.FindHeaderByNumber(99), -1);
  EXPECT_EQ(Model.GetHeaderID(0), 1);
  EXPECT_EQ(Model.GetHeaderID(3), 0);
  EXPECT_EQ(Model.GetHeaderID(-1), 0);
  EXPECT_TRUE(Model.GetHeaderText(0, 3).isEmpty());
  Model.SetHeaderFlags(2, 0x1000);
  EXPECT_EQ(Model.GetHeaderFlags(1), 0x1000);
  // An empty array for the shown group empties it; the list is told only when asked.
  ASSERT_TRUE(Model.SetHeaderArray("news.example", "comp.lang.c", 0, {}));
  EXPECT_EQ(Model.FindHeaderIndex(0, "same"), -1);
  EXPECT_EQ(Views.Count, -1);
  Model.ClearHeaderArray(true, true);
  EXPECT_EQ(Views.Resets, 1);
  EXPECT_EQ(Views.Count, 0);
}

TEST_F(NNTPPanelModel, TheShownArticleMarksOnlyTheLaterHeaderRead) {
  ASSERT_TRUE(Model.SetHeaderArray("news.example", "comp.lang.c", 0, ThreeHeaders()));
  Model.SetMessageID(QStringLiteral("<none@x>"));
  Model.MarkShownHeaderRead();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Model.GetHeaderFlags(i), 0);
  Model.SetMessageID(QStringLiteral("<a@x>"));
  Views.Attachments = true;
  Model.MarkShownHeaderRead();
  EXPECT_EQ(Model.GetHeaderFlags(0), 0);
  EXPECT_EQ(Model.GetHeaderFlags(2), kNewsHeaderRead | kNewsHeaderBodyStored | kNewsHeaderHasAttachments);
}

TEST_F(NNTPPanelModel, LayoutValuesMarkAChangeOnlyWhenTheyDiffer) {
  Model.LoadLayout({200, 300, 250, 120, 1});
  EXPECT_FALSE(Model.ConfigChanged());
  EXPECT_FALSE(Model.SetPanelArrangement(1));
  EXPECT_FALSE(Model.SetNewsgroupsWidth(200));
  EXPECT_FALSE(Model.SetEnumeratorWidth(300));
  EXPECT_FALSE(Model.SetEnumeratorHeight(250));
  EXPECT_FALSE(Model.SetEnumeratorDateWidth(120));
  EXPECT_FALSE(Model.ConfigChanged());
  EXPECT_TRUE(Model.SetEnumeratorDateWidth(121));
  EXPECT_TRUE(Model.ConfigChanged());
  EXPECT_EQ(Model.Layout().EnumeratorDateWidth, 121);
}

TEST_F(NNTPPanelModel, ResetStatusKeepsOrSetsBusyOnlyWhileSomethingIsOutstanding) {
  struct Case {
    bool Task;
    bool ViewerBusy;
    bool KeepBusy;
    int Expected;
  };
  const Case Cases[] = {
      {true, false, false, 5}, {true, false, true, 2}, {false, true, false, 5},
      {false, true, true, 2},  {false, false, false, 0}, {false, false, true, 0},
  };
  for (const Case& c : Cases) {
    if (c.Task) Model.AddTask(5);
    else Model.ClearTask(5);
    EXPECT_EQ(Model.ResetStatusValue(5, c.KeepBusy, c.ViewerBusy), c.Expected)
        << c.Task << c.ViewerBusy << c.KeepBusy;
  }
}

TEST(NNTPPanelModelTearDown, LocksRefuseAfterTearDownBeganAndHandOversRaceCleanly) {
  TNNTPPanelModel Model;
  Model.SetShownGroup("h", "g");
  std::thread Thread([&] {
    for (int i = 0; i < 2000; ++i) (void)Model.SetHeaderArray("h", "g", 0, ThreeHeaders());
  });
  for (int i = 0; i < 2000; ++i) {
    Model.SetShownGroup("h", i % 2 ? "g" : "other");
    (void)Model.FindHeaderByNumber(10);
  }
  Thread.join();
  Model.SetArticleID(4);
  EXPECT_EQ(Model.ArticleID(), 4);
  Model.MarkDestroyed();
  EXPECT_EQ(Model.ArticleID(), 0);
  EXPECT_FALSE(Model.SetHeaderArray("h", "g", 0, ThreeHeaders()));
  EXPECT_EQ(Model.FindHeaderIndex(0, "same"), -1);
  EXPECT_EQ(kLocalFoldersRootID, -2147483648LL);
}

}  // namespace

namespace {

TEST_F(NNTPPanelModel, AFailureEndsThePendingAddressAndOnlyItsOwnTask) {
  Model.SetPendingURI(QStringLiteral("news://news.example/comp.lang.c/123"));
  Model.SetPendingAction(5);
  Model.AddTask(NNTP_TASK_HEADERS);
  Model.AddTask(NNTP_TASK_NEWSGROUPS);
  // Header download failed (7): bit 5 goes, bit 0 stays, the address is gone.
  EXPECT_FALSE(Model.FailTask(7));
  EXPECT_FALSE(Model.HasTask(NNTP_TASK_HEADERS));
  EXPECT_TRUE(Model.HasTask(NNTP_TASK_NEWSGROUPS));
  EXPECT_TRUE(Model.PendingURI().isEmpty());
  EXPECT_EQ(Model.PendingAction(), 0);
  // An unknown code clears nothing but still ends the address.
  Model.SetPendingURI(QStringLiteral("news://news.example"));
  Model.SetPendingAction(2);
  EXPECT_FALSE(Model.FailTask(99));
  EXPECT_EQ(Model.PendingAction(), 0);
  EXPECT_TRUE(Model.FailTask(6));
}

TEST_F(NNTPPanelModel, TheIdleIconIsRepaintedExactlyOnceAfterBusy) {
  EXPECT_FALSE(Model.TakeIdleRepaint());
  Model.NoteBusyIcon();
  Model.NoteBusyIcon();
  EXPECT_TRUE(Model.TakeIdleRepaint());
  EXPECT_FALSE(Model.TakeIdleRepaint());
}

TEST_F(NNTPPanelModel, HeadersRepliesCountOnlyForTheShownFolder) {
  EXPECT_TRUE(Model.HeadersReplyForShown(0));
  EXPECT_FALSE(Model.HeadersReplyForShown(4));
  Model.SetSelectedFolderID(4);
  EXPECT_TRUE(Model.HeadersReplyForShown(4));
  EXPECT_FALSE(Model.HeadersReplyForShown(0));
}

TEST(NNTPPanelReplies, EachReplyEndsItsOwnTask) {
  const std::pair<win::UINT, int> Cases[] = {
      {NNTP_LIST_DONE_MSG, 0},
      {SIGNATURES_LOADED_MSG, 1},
      {SIGNATURES_SAVED_MSG, 2},
      {NNTP_ARTFLAGS_LOADED_MSG, 3},
      {NNTP_ARTFLAGS_SAVED_MSG, 4},
      {NNTP_HEADERS_AVAILABLE_MSG, 5},
      {NNTP_ARTICLE_DONE_MSG, 6},
      {NNTP_SUBSCRIPTIONS_LOADED_MSG, 7},
      {NNTP_LOCAL_FOLDERS_LOADED_MSG, 8},
      {NNTP_LOCAL_ARTICLES_REMOVED_MSG, 9},
      {NNTP_LOCAL_ARTICLES_MOVED_MSG, 10},
      {NNTP_TRASH_EMPTIED_MSG, 11},
      {NNTP_FOLDER_ADDED_MSG, 12},
      {NNTP_FOLDER_DELETED_MSG, 13},
      {NNTP_FOLDER_TRASHED_MSG, 14},
      {NNTP_FOLDER_RENAMED_MSG, 15},
      {NNTP_FOLDER_MOVED_MSG, 16},
      {NNTP_FLAGS_TOGGLED_MSG, 17},
      {NNTP_THREAD_READY_MSG, -1},
      {NNTP_ERROR_MSG, -1},
  };
  for (const auto& [Reply, Bit] : Cases) EXPECT_EQ(NNTPReplyTaskBit(Reply), Bit) << Reply;
}

}  // namespace

namespace {

TEST(NNTPPanelServer, ALogInIsNeverCarriedToAnotherHost) {
  TNNTPPanelModel Model;
  TNNTPServerLogin Login;
  EXPECT_FALSE(Model.ConnectServer("  ", "u", "p", "563", Login));
  EXPECT_TRUE(Model.ServerLogin().Host.isEmpty());
  ASSERT_TRUE(Model.ConnectServer(" a.example ", "ann", "secret", "1119", Login));
  EXPECT_EQ(Login.Host, "a.example");
  EXPECT_EQ(Login.Port, 1119);
  // Same host (letter case aside), empty fields: what was given for it stays.
  ASSERT_TRUE(Model.ConnectServer("A.example", "", "", "", Login));
  EXPECT_EQ(Login.Username, "ann");
  EXPECT_EQ(Login.Password, "secret");
  EXPECT_EQ(Login.Port, 1119);
  // Another host with empty fields: nothing of the first one goes along.
  ASSERT_TRUE(Model.ConnectServer("b.example", "", "", "", Login));
  EXPECT_TRUE(Login.Username.isEmpty());
  EXPECT_TRUE(Login.Password.isEmpty());
  EXPECT_EQ(Login.Port, kDefaultNNTPPort);
  // A port out of range is not taken.
  ASSERT_TRUE(Model.ConnectServer("b.example", "bob", "", "70000", Login));
  EXPECT_EQ(Login.Username, "bob");
  EXPECT_EQ(Login.Port, kDefaultNNTPPort);
  EXPECT_EQ(Model.ShownTarget().Host, "b.example");
}

TEST(NNTPPanelServer, ASubscriptionServerIsTheFirstRowOfItsID) {
  TNNTPPanelModel Model;
  TNNTPSubscriptionInfo A{3, "a.example", "ann", "pw", 1119, "g1", 10};
  TNNTPSubscriptionInfo B{3, "ignored.example", "x", "y", 1, "g2", 11};
  Model.SetSubscriptionArray({A, B});
  TNNTPServerLogin Login;
  ASSERT_TRUE(Model.GetServerInfo(3, Login));
  EXPECT_EQ(Login.Host, "a.example");
  EXPECT_EQ(Login.Username, "ann");
  EXPECT_EQ(Login.Port, 1119);
  for (const int Unknown : {4, 0, -1}) {
    EXPECT_FALSE(Model.GetServerInfo(Unknown, Login));
    EXPECT_EQ(Login.Port, 119);
    EXPECT_TRUE(Login.Host.isEmpty());
  }
}

}  // namespace

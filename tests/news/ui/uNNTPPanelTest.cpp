// The news tab with its real news thread over the service object of the service
// tests and newsgroups.db: the start-up reads, failure and cancelled replies, and
// destruction while the thread still works.
#include "news/ui/uNNTPPanel.h"

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "NewsPeerTest.h"
#include "news/uNNTPMessages.h"
#include "news/uNNTPThread.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/win/Messages.h"

namespace {

class NNTPPanelTest : public NewsPeerTest {
 protected:
  void SetUp() override {
    StartManager(true);
    Panel = TComponent::CreateOwned<TNNTPPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 800, 500);
    Panel->SetDownloadManager(FManager);
  }
  void TearDown() override {
    // Freed while the service object still runs.
    if (Panel != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Panel));
    }
    Panel = nullptr;
    NewsPeerTest::TearDown();
  }
  bool Idle() {
    return RunQtUntil([&] { return Panel->ThreadInitialized() && Panel->Model().Tasks() == 0; }, 10000);
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TNNTPPanel* Panel = nullptr;
};

TEST_F(NNTPPanelTest, TheStartReadsEndWithEveryTaskAnsweredAndNoBox) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  EXPECT_TRUE(Service->Boxes.empty());
  // Idle and never drawn busy: nothing to repaint. Drawn busy once: the idle
  // icon is repainted exactly once after the last task ended.
  EXPECT_FALSE(Panel->IncWaitStatus());
  Panel->Model().AddTask(NNTP_TASK_NEWSGROUPS);
  Panel->ResetStatus(true);
  EXPECT_EQ(Panel->Status(), kPanelStatusBusy);
  EXPECT_TRUE(Panel->IncWaitStatus());
  win::SendMessage(Panel->Handle(), NNTP_CANCELLED_MSG, NNTP_LIST_DONE_MSG, 0);
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  EXPECT_TRUE(Panel->IncWaitStatus());
  EXPECT_FALSE(Panel->IncWaitStatus());
}

TEST_F(NNTPPanelTest, AFailureEndsItsTaskAndThePendingAddressACancelShowsNothing) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  Panel->Model().AddTask(NNTP_TASK_HEADERS);
  Panel->Model().AddTask(NNTP_TASK_ARTICLE);
  Panel->Model().SetPendingURI(QStringLiteral("news://127.0.0.1/test.alpha/123"));
  Panel->Model().SetPendingAction(6);
  win::SendMessage(Panel->Handle(), NNTP_CANCELLED_MSG, NNTP_ARTICLE_DONE_MSG, 0);
  EXPECT_FALSE(Panel->Model().HasTask(NNTP_TASK_ARTICLE));
  EXPECT_TRUE(Service->Boxes.empty());
  EXPECT_EQ(Panel->Model().PendingAction(), 6);
  win::SendMessage(Panel->Handle(), NNTP_ERROR_MSG, 7, 0);
  EXPECT_EQ(Panel->Model().Tasks(), 0u);
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  EXPECT_TRUE(Panel->Model().PendingURI().isEmpty());
  EXPECT_EQ(Panel->Model().PendingAction(), 0);
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Network error"));
  EXPECT_TRUE(Service->Boxes[0].Text.startsWith(QStringLiteral("There was an error downloading the article headers.")));
}

TEST_F(NNTPPanelTest, DestroyingTheTabWhileItsThreadWorksIsClean) {
  Panel->AfterCreation();
  // Straight away: the start reads are still on their way.
  ASSERT_TRUE(Main.Form->FreeComponent(Panel));
  Panel = nullptr;
  Pump();
  EXPECT_TRUE(Service->Boxes.empty());
}

}  // namespace

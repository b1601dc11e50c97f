// A newsgroup of 20,000 articles on inn2: its headers reach the tab's list in
// blocks that only grow the list's row count, and the rows are read on demand.
#include <gtest/gtest.h>

#include <set>

#include "DialogTestSupport.h"
#include "NewsPeerTest.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMessageEnumerator.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "ui/controls/uListBoxEx.h"

namespace {

constexpr int kLargeGroup = 20000;

class NNTPPanelLargeGroup : public NewsPeerTest {
 protected:
  // Its own server: the suite's common one holds small groups only.
  static void SetUpTestSuite() {
    sLarge = std::make_unique<TNewsPeer>();
    ASSERT_TRUE(sLarge->Start(kLargeGroup, 0)) << sLarge->Server.Error().toStdString();
  }
  static void TearDownTestSuite() { sLarge.reset(); }
  void TearDown() override {
    if (Panel != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Panel));
    }
    Panel = nullptr;
    NewsPeerTest::TearDown();
  }

  static inline std::unique_ptr<TNewsPeer> sLarge;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TNNTPPanel* Panel = nullptr;
};

TEST_F(NNTPPanelLargeGroup, DestroyingTheTabWhileItsThreadDownloadsHeadersIsClean) {
  GlobalTranslations().DefaultEnglishValues();
  StartManager(true);
  Panel = TComponent::CreateOwned<TNNTPPanel>(*Main.Form);
  Panel->SetParent(Main.Form.get());
  Panel->SetBounds(0, 0, 1000, 640);
  Panel->SetDownloadManager(FManager);
  Panel->AfterCreation();
  ASSERT_TRUE(RunQtUntil([&] { return Panel->ThreadInitialized() && Panel->Model().Tasks() == 0; }, 120000));
  Panel->HostCb()->SetText(QStringLiteral("127.0.0.1"));
  Panel->PortEdt()->SetText(QString::number(sLarge->Server.Port()));
  Panel->GoBtn()->Click();
  ASSERT_TRUE(RunQtUntil([&] { return Panel->Model().Tasks() == 0; }, 120000));
  TListBoxEx* Groups = Panel->NewsGroupsLb();
  for (int I = 0; I < Groups->Count(); ++I)
    if (Groups->ItemText(I) == QLatin1String("test.alpha")) Groups->SetItemIndex(I);
  Panel->NewsGroupsLbMouseDown(10);
  Panel->NewsGroupsLbClick();
  // Gone while the first blocks are on their way.
  ASSERT_TRUE(RunQtUntil([&] { return Panel->MessageEnumerator()->ListCount() > 0; }, 120000));
  ASSERT_TRUE(Panel->Model().HasTask(NNTP_TASK_HEADERS));
  ASSERT_TRUE(Main.Form->FreeComponent(Panel));
  Panel = nullptr;
  Pump(200);
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(NNTPPanelLargeGroup, HeadersArriveInBlocksThatOnlyGrowTheListAndRowsAreReadOnDemand) {
  GlobalTranslations().DefaultEnglishValues();
  StartManager(true);
  Panel = TComponent::CreateOwned<TNNTPPanel>(*Main.Form);
  Panel->SetParent(Main.Form.get());
  Panel->SetBounds(0, 0, 1000, 640);
  Panel->SetDownloadManager(FManager);
  Panel->AfterCreation();
  const auto Idle = [&] {
    return RunQtUntil([&] { return Panel->ThreadInitialized() && Panel->Model().Tasks() == 0; }, 120000);
  };
  ASSERT_TRUE(Idle());
  Panel->HostCb()->SetText(QStringLiteral("127.0.0.1"));
  Panel->PortEdt()->SetText(QString::number(sLarge->Server.Port()));
  Panel->GoBtn()->Click();
  ASSERT_TRUE(Idle());
  TListBoxEx* Groups = Panel->NewsGroupsLb();
  int Row = -1;
  for (int I = 0; I < Groups->Count(); ++I)
    if (Groups->ItemText(I) == QLatin1String("test.alpha")) Row = I;
  ASSERT_GE(Row, 0);
  Groups->SetItemIndex(Row);
  Panel->NewsGroupsLbMouseDown(10);
  Panel->NewsGroupsLbClick();
  // Every count the list showed while the blocks came, in order.
  TMessageEnumerator* List = Panel->MessageEnumerator();
  std::vector<int> Counts;
  ASSERT_TRUE(RunQtUntil(
      [&] {
        const int Count = List->ListCount();
        if (Counts.empty() || Counts.back() != Count) Counts.push_back(Count);
        return !Panel->Model().HasTask(NNTP_TASK_HEADERS);
      },
      120000));
  EXPECT_EQ(List->ListCount(), kLargeGroup);
  EXPECT_EQ(Panel->Model().HeaderCount(), kLargeGroup);
  EXPECT_TRUE(std::is_sorted(Counts.begin(), Counts.end())) << "a block never shrinks the list";
  EXPECT_GT(std::set<int>(Counts.begin(), Counts.end()).size(), 2u) << "more than one block reached the list";
  // A row far down is read from the header array when it is asked for.
  QString Subject, From, To;
  TDateTime Date = 0;
  int Flags = 0;
  std::unique_ptr<TBitmap> Bitmap;
  bool HasBitmap = true;
  List->OnListDataGet(kLargeGroup - 1, Subject, From, To, Date, Flags, Bitmap, HasBitmap);
  EXPECT_TRUE(Subject.startsWith(QStringLiteral("test.alpha article "))) << Subject.toStdString();
  EXPECT_FALSE(HasBitmap);
  EXPECT_GE(Panel->Model().FindHeaderByNumber(12345), 0);
  EXPECT_TRUE(Service->Boxes.empty());
}

}  // namespace

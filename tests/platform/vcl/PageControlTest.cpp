#include "platform/vcl/PageControl.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/vcl/VclTestSupport.h"

namespace {

class PageControl : public testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(PageControl, OnlyTheActiveSheetShowsAndATabClickChangesIt) {
  auto Pages = TComponent::Create<TPageControl>();
  Pages->SetBounds(0, 0, 300, 200);
  auto* First = TComponent::CreateOwned<TTabSheet>(*Pages);
  First->SetCaption(QStringLiteral("First"));
  First->SetPageControl(Pages.get());
  auto* Second = TComponent::CreateOwned<TTabSheet>(*Pages);
  Second->SetCaption(QStringLiteral("Second"));
  Second->SetPageControl(Pages.get());
  ASSERT_EQ(Pages->PageCount(), 2);
  EXPECT_EQ(Pages->ActivePage(), First);
  EXPECT_TRUE(First->Visible());
  EXPECT_FALSE(Second->Visible());
  EXPECT_EQ(Second->PageIndex(), 1);
  // The sheets fill the area under the tabs.
  EXPECT_GT(First->Top(), 0);
  EXPECT_EQ(First->Top() + First->Height(), 198);

  int Changes = 0;
  Pages->OnChange = [&](TObject*) { ++Changes; };
  const TRect Tab = Pages->TabRect(1);
  EXPECT_EQ(Pages->IndexOfTabAt(Tab.Left + 2, Tab.Top + 2), 1);
  const QPoint At(Tab.Left + 2, Tab.Top + 2);
  QMouseEvent Press(QEvent::MouseButtonPress, At, Pages->Widget()->mapToGlobal(At), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(Pages->Widget(), &Press);
  EXPECT_EQ(Pages->ActivePageIndex(), 1);
  EXPECT_TRUE(Second->Visible());
  EXPECT_FALSE(First->Visible());
  EXPECT_EQ(Changes, 1);
  Pages->SetActivePageIndex(5);
  EXPECT_EQ(Pages->ActivePageIndex(), 1) << "an index past the pages changes nothing";

  Second->SetPageControl(nullptr);
  EXPECT_EQ(Pages->PageCount(), 1);
  EXPECT_EQ(Pages->ActivePage(), First);
  EXPECT_TRUE(First->Visible());
}

}  // namespace

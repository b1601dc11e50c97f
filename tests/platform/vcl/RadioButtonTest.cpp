/*
 * Checks that radio buttons exclude each other within one parent, react to mouse and keyboard, and
 * ask the style for the face that fits their state. The fixture installs a style that records its
 * draw calls, so a test grabs a control and reads which element was requested. The back panel owns
 * the controls made here, while the parent given to a button decides which group it belongs to.
 * The style is installed before the panel is built and removed after the panel is gone.
 */
#include "platform/vcl/RadioButton.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <vector>

#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/RecordingStyleServices.h"

namespace {

class RadioButtons : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication().DialogService().SetPixelsPerInch(96);
    Style = std::make_shared<TRecordingStyleServices>();
    SetStyleServices(Style);
    Back = TComponent::Create<TPanel>();
    Back->SetBounds(0, 0, 300, 200);
  }
  void TearDown() override {
    // The controls go first, so none is left alive when the style is taken away.
    Back.reset();
    SetStyleServices(nullptr);
  }

  // Owner and parent differ on purpose: Back frees the button in the end, aParent makes its group.
  TRadioButton* MakeRadio(TWinControl& aParent, int aTop) {
    auto* Radio = TComponent::CreateOwned<TRadioButton>(*Back);
    Radio->SetParent(&aParent);
    Radio->SetBounds(8, aTop, 120, 17);
    return Radio;
  }

  // Forces a paint and returns the first element asked for. The old calls are cleared first, and
  // an empty string means nothing was drawn through the style.
  QString Element(TWinControl& aControl) {
    Style->Calls.clear();
    aControl.Widget()->grab();
    return Style->Calls.empty() ? QString() : Style->Calls.front().Element;
  }

  std::shared_ptr<TRecordingStyleServices> Style;
  std::unique_ptr<TPanel> Back;
};

}  // namespace

TEST_F(RadioButtons, CheckingOneUnchecksTheOthersOfItsParentOnly) {
  auto* Group = TComponent::CreateOwned<TGroupBox>(*Back);
  Group->SetParent(Back.get());
  Group->SetBounds(0, 0, 200, 120);
  TRadioButton* First = MakeRadio(*Group, 20);
  TRadioButton* Second = MakeRadio(*Group, 40);
  TRadioButton* Elsewhere = MakeRadio(*Back, 150);
  std::vector<int> Told;
  First->OnClick = [&](TObject*) { Told.push_back(1); };
  Second->OnClick = [&](TObject*) { Told.push_back(2); };
  // Checked before the group's buttons, so a later check that reached beyond its parent would
  // clear it and be seen.
  Elsewhere->SetChecked(true);
  First->SetChecked(true);
  EXPECT_EQ(Element(*First), QStringLiteral("tbRadioButtonCheckedNormal"));
  QWidget* W = Second->Widget();
  // A click takes a press and a release. The release names the left button but lists no button as
  // still held.
  QMouseEvent Press(QEvent::MouseButtonPress, QPointF(5, 5), W->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(W, &Press);
  QMouseEvent Release(QEvent::MouseButtonRelease, QPointF(5, 5), W->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(W, &Release);
  EXPECT_TRUE(Second->Checked());
  EXPECT_FALSE(First->Checked());
  EXPECT_TRUE(Elsewhere->Checked()) << "another parent's button";
  // A click on the checked button changes nothing and tells nothing.
  QKeyEvent Space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(W, &Space);
  EXPECT_TRUE(Second->Checked());
  // The 1 comes from SetChecked in code and the 2 from the mouse click, so both ways raise
  // OnClick. Space on the checked button adds no entry.
  EXPECT_EQ(Told, (std::vector<int>{1, 2}));
  First->SetEnabled(false);
  // First is unchecked at this point, so a disabled button that still took the key would become
  // checked.
  QCoreApplication::sendEvent(First->Widget(), &Space);
  EXPECT_FALSE(First->Checked()) << "a disabled button keeps its state";
  EXPECT_EQ(Element(*First), QStringLiteral("tbRadioButtonUncheckedDisabled"));
  Group->SetCaption(QStringLiteral(" Group "));
  EXPECT_FALSE(Group->Widget()->grab().toImage().isNull());
}

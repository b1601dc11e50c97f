// A control's window goes above or below its siblings' windows, and the aligned
// bounds stay as they were.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// Qt keeps child widgets in stacking order within children(), and raising or lowering one moves it
// in that list. So the first entry is the bottom window and the last the topmost; children that
// are not widgets are left out.
QList<QWidget*> Stacking(const TWinControl& aParent) {
  QList<QWidget*> Order;
  for (QObject* Child : aParent.Widget()->children())
    if (auto* Widget = qobject_cast<QWidget*>(Child)) Order << Widget;
  return Order;
}

}  // namespace

TEST(ControlStacking, BringToFrontAndSendToBackMoveOnlyTheStackingOrder) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 300, 200);
  auto* Bottom = TComponent::CreateOwned<TPanel>(*Form);
  Bottom->SetParent(Form.get());
  Bottom->SetHeight(20);
  Bottom->SetAlign(alBottom);
  auto* Client = TComponent::CreateOwned<TPanel>(*Form);
  Client->SetParent(Form.get());
  Client->SetAlign(alClient);
  auto* Loose = TComponent::CreateOwned<TPanel>(*Form);
  Loose->SetParent(Form.get());
  // Holds left, top, width and height in the four fields, not edges, and is taken before any
  // restacking for the comparison at the end.
  const TRect BottomBounds{Bottom->Left(), Bottom->Top(), Bottom->Width(), Bottom->Height()};

  Bottom->BringToFront();
  EXPECT_EQ(Stacking(*Form).back(), Bottom->Widget());
  Client->SendToBack();
  EXPECT_EQ(Stacking(*Form).front(), Client->Widget());
  // Sent back after Client, so Loose ends up beneath it.
  Loose->SendToBack();
  EXPECT_EQ(Stacking(*Form).mid(0, 2), (QList<QWidget*>{Loose->Widget(), Client->Widget()}));
  EXPECT_EQ((TRect{Bottom->Left(), Bottom->Top(), Bottom->Width(), Bottom->Height()}), BottomBounds);
}

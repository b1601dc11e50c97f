/*
 * Exercises forms through modal runs, closing, keyboard navigation, window state, placement and
 * move messages. Most modal tests install a runner for their scope: ShowModal calls it with the
 * form in place of the Qt loop, so the runner plays the user and the result it leaves is what
 * ShowModal returns. A result, whether set by code or by a button, is first put to the close
 * query, and a refusal turns it back to none so that the run can go on. Changes that arrive
 * through Qt's event loop are waited for.
 */
#include "platform/vcl/Forms.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"

TEST(Forms, ShowModalReturnsTheResultTheRunnerSets) {
  EnsureApplication();
  // The runner must be in place before ShowModal; without it the call would spin the Qt loop and
  // wait for an answer nobody gives.
  const TRunnerScope Runner([](TCustomForm& aForm) { aForm.SetModalResult(mrYes); });
  auto Form = TComponent::Create<TCustomForm>();
  EXPECT_EQ(Form->ShowModal(), mrYes);
  EXPECT_FALSE(Form->Visible());
}

TEST(Forms, RefusedCloseQueryKeepsTheModalRunGoing) {
  EnsureApplication();
  int Queries = 0;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    aForm.SetModalResult(mrOk);  // refused: the result goes back to none
    EXPECT_EQ(aForm.ModalResult(), mrNone);
    aForm.Close();  // accepted: a close without a result cancels
  });
  auto Form = TComponent::Create<TCustomForm>();
  // Setting the result makes query 1, which is refused, and Close makes query 2, which passes
  // because 2 > 1.
  Form->OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = ++Queries > 1; };
  EXPECT_EQ(Form->ShowModal(), mrCancel);
  EXPECT_EQ(Queries, 2);
}

TEST(Forms, DefaultRunnerSpinsTheQtLoopUntilAResultIsSet) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(10, 10, 120, 80);
  TCustomForm* Raw = Form.get();
  // The timer has to be set first, as ShowModal blocks until the form is answered; it fires inside
  // that loop. Raw stays valid because Form outlives the call.
  QTimer::singleShot(20, [Raw] {
    EXPECT_TRUE(Raw->Showing());
    Raw->SetModalResult(mrOk);
  });
  EXPECT_EQ(Form->ShowModal(), mrOk);
  EXPECT_FALSE(Form->Showing());
}

TEST(Forms, CloseAsksThenHidesOrFreesOrKeeps) {
  EnsureApplication();
  auto Owner = TComponent::Create<TCustomForm>();
  // The owner's component count is how the test sees the form go, since a raw pointer cannot tell
  // that its object was freed.
  auto* Form = TComponent::CreateOwned<TCustomForm>(*Owner);
  Form->Show();
  TCloseAction Wanted = caNone;
  // Wanted is captured by reference, so each assignment below decides what the next Close does.
  Form->OnClose = [&](TObject*, TCloseAction& Action) { Action = Wanted; };
  Form->Close();
  EXPECT_TRUE(Form->Visible());
  Wanted = caHide;
  Form->Close();
  EXPECT_FALSE(Form->Visible());
  Form->Show();
  Wanted = caFree;
  Form->Close();
  EXPECT_EQ(Owner->ComponentCount(), 1);  // freed once the closing event is over
  // Freeing needs the event loop to run. Once the count is 0, Form points to a destroyed object
  // and must not be used.
  ASSERT_TRUE(RunQtUntil([&] { return Owner->ComponentCount() == 0; }, 2000));
}

namespace {

// The native virtual key is sent as 0, so the receiver has to work from the Qt key, the modifiers
// and the text.
void PressKey(QWidget* aWidget, int aQtKey, Qt::KeyboardModifiers aModifiers, quint32 aScanCode, const QString& aText) {
  QKeyEvent Press(QEvent::KeyPress, aQtKey, aModifiers, aScanCode, 0, 0, aText);
  QCoreApplication::sendEvent(aWidget, &Press);
  QKeyEvent Release(QEvent::KeyRelease, aQtKey, aModifiers, aScanCode, 0, 0, aText);
  QCoreApplication::sendEvent(aWidget, &Release);
}

}  // namespace

TEST(Forms, TabMovesTheFocusAndEnterAndEscPressTheDefaultAndCancelButtons) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(40, 40, 300, 120);
  auto* Edit = TComponent::CreateOwned<TEdit>(*Form);
  Edit->SetParent(Form.get());
  auto* Ok = TComponent::CreateOwned<TButton>(*Form);
  Ok->SetParent(Form.get());
  Ok->SetDefault(true);
  Ok->SetModalResult(mrOk);
  auto* Cancel = TComponent::CreateOwned<TButton>(*Form);
  Cancel->SetParent(Form.get());
  Cancel->SetCancel(true);
  Cancel->SetModalResult(mrCancel);
  Cancel->SetTabOrder(1);  // the tab order: edit, cancel, ok
  std::string Clicks;
  Ok->OnClick = [&](TObject*) { Clicks += "ok;"; };
  Cancel->OnClick = [&](TObject*) { Clicks += "cancel;"; };
  std::string Typed;
  Edit->OnKeyPress = [&](TObject*, QChar& aKey) { Typed += static_cast<char>(aKey.unicode()); };

  // Modal runs answered by keys: each runner types into the focused control.
  struct TStep {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
  };
  // The runner reads this by reference, so every block below refills it before calling ShowModal.
  std::vector<TStep> Steps;
  std::vector<TWinControl*> Focus;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    // Each run starts from the edit, whichever control had the focus when the last one ended.
    Edit->SetFocus();
    for (const TStep& S : Steps) {
      // Looked up again for every step, because a Tab may have moved the focus. Without an active
      // control the form's own widget gets the key.
      QWidget* Target = aForm.ActiveControl() ? aForm.ActiveControl()->Widget() : aForm.Widget();
      if (QWidget* Proxy = Target->focusProxy()) Target = Proxy;
      PressKey(Target, S.Key, S.Modifiers, 0, QString::fromLatin1(S.Text));
      Focus.push_back(aForm.ActiveControl());
      // Stops once a button has answered, so no leftover key is sent to a form that is closing.
      if (aForm.ModalResult() != mrNone || !aForm.Modal()) return;
    }
  });

  // From the edit, two Tabs lead to cancel and ok, and two back-tabs return by way of cancel to
  // the edit. Nothing is pressed, so the runner ends without a result and ShowModal gives mrNone.
  Steps = {{Qt::Key_Tab, Qt::NoModifier, "\t"}, {Qt::Key_Tab, Qt::NoModifier, "\t"},
           {Qt::Key_Backtab, Qt::ShiftModifier, ""}, {Qt::Key_Backtab, Qt::ShiftModifier, ""}};
  EXPECT_EQ(Form->ShowModal(), mrNone);
  EXPECT_EQ(Focus, (std::vector<TWinControl*>{Cancel, Ok, Cancel, Edit}));
  EXPECT_EQ(Typed, "") << "Tab moved the focus and typed nothing";

  Steps = {{Qt::Key_A, Qt::NoModifier, "a"}, {Qt::Key_Return, Qt::NoModifier, "\r"}};
  EXPECT_EQ(Form->ShowModal(), mrOk) << "Enter in the edit presses the default button";
  EXPECT_EQ(Clicks, "ok;");
  EXPECT_EQ(Typed, "a") << "the Enter went to the form, not the edit";

  Clicks.clear();
  Steps = {{Qt::Key_Escape, Qt::NoModifier, "\x1b"}};
  EXPECT_EQ(Form->ShowModal(), mrCancel);
  EXPECT_EQ(Clicks, "cancel;");

  Clicks.clear();
  // One Tab leads from the edit to cancel, so Enter presses cancel although ok is still the
  // default button.
  Steps = {{Qt::Key_Tab, Qt::NoModifier, "\t"}, {Qt::Key_Return, Qt::NoModifier, "\r"}};
  EXPECT_EQ(Form->ShowModal(), mrCancel) << "Enter on a focused button presses that one";
  EXPECT_EQ(Clicks, "cancel;");

  // Without a default button Enter reaches the edit as its character.
  Ok->SetDefault(false);
  // Typed still holds the "a" of the earlier run.
  Typed.clear();
  Steps = {{Qt::Key_Return, Qt::NoModifier, "\r"}};
  EXPECT_EQ(Form->ShowModal(), mrNone);
  EXPECT_EQ(Typed, "\r");
}

TEST(Forms, AButtonGivesItsModalResultAfterItsClickHandler) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  auto* Ok = TComponent::CreateOwned<TButton>(*Form);
  Ok->SetParent(Form.get());
  Ok->SetModalResult(mrOk);
  bool OpenDuringClick = false;
  // True only if the handler runs while the form is still modal and has no result yet, which
  // proves that the result follows the handler.
  Ok->OnClick = [&](TObject*) { OpenDuringClick = Form->Modal() && Form->ModalResult() == mrNone; };
  bool Refuse = true;
  Form->OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = !Refuse; };
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    aForm.Perform(win::CM_DIALOGKEY, 0, 0);  // nothing takes a key that is none
    // A press and a release make one click. This one is refused; once Refuse is false the same
    // click succeeds, so a refused button stays usable.
    Ok->Perform(win::WM_LBUTTONDOWN, 0, 0);
    Ok->Perform(win::WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(aForm.ModalResult(), mrNone) << "the close query refused";
    Refuse = false;
    Ok->Perform(win::WM_LBUTTONDOWN, 0, 0);
    Ok->Perform(win::WM_LBUTTONUP, 0, 0);
  });
  EXPECT_EQ(Form->ShowModal(), mrOk);
  EXPECT_TRUE(OpenDuringClick);
}

TEST(Forms, WindowStateKeepsTheNormalBoundsAndReportsItsSize) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(50, 60, 320, 200);
  Form->Show();
  Form->SetWindowState(wsMaximized);
  EXPECT_EQ(Form->WindowState(), wsMaximized);
  const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(Form->Width(), Screen.width()) << "a maximised form takes the work area";
  // TRect holds edges, not sizes: 50 + 320 gives 370 and 60 + 200 gives 260.
  EXPECT_EQ(Form->NormalBounds(), (TRect{50, 60, 370, 260}));
  // Going straight from maximised to minimised must not store the maximised bounds as the normal
  // ones.
  Form->SetWindowState(wsMinimized);
  EXPECT_EQ(Form->NormalBounds(), (TRect{50, 60, 370, 260}));
  Form->SetWindowState(wsNormal);
  EXPECT_EQ(Form->BoundsRect(), (TRect{50, 60, 370, 260}));
  EXPECT_FALSE(Form->Widget()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
  Form->SetClientWidth(400);
  Form->SetClientHeight(100);
  // Qt's widget size leaves out the window frame, so it equals the client size.
  EXPECT_EQ(Form->Widget()->size(), QSize(400, 100));
}

TEST(Forms, PositionCentresOnFirstShowAndBorderStyleSetsTheFrame) {
  EnsureApplication();
  const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
  auto Owner = TComponent::Create<TCustomForm>();
  Owner->SetBounds(100, 100, 400, 300);
  Owner->Show();
  struct Row {
    const char* Name;
    TPosition Position;
    QPoint Expected;
  };
  // QRect::center() lies half a pixel low for even sizes, hence 99 and 49: on an 800 by 600 area,
  // 399 - 99 = 300 = (800 - 200) / 2. For the owner, 100 + (400 - 200) / 2 and 100 + (300 - 100) /
  // 2 both give 200.
  const Row Rows[] = {
      {"designed", poDesigned, QPoint(5, 5)},
      {"screen centre", poScreenCenter, Screen.center() - QPoint(99, 49)},
      {"owner centre", poOwnerFormCenter, QPoint(200, 200)},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    auto* Dialog = TComponent::CreateOwned<TCustomForm>(*Owner);
    Dialog->SetBounds(5, 5, 200, 100);
    Dialog->SetPosition(R.Position);
    Dialog->Show();
    EXPECT_EQ(QPoint(Dialog->Left(), Dialog->Top()), R.Expected);
    Dialog->SetBounds(7, 7, 200, 100);
    Dialog->Hide();
    Dialog->Show();
    EXPECT_EQ(Dialog->Left(), 7) << "placed once, on the first show";
  }

  auto Dialog = TComponent::Create<TCustomForm>();
  Dialog->SetBounds(0, 0, 200, 100);
  Dialog->SetBorderStyle(bsDialog);
  Dialog->SetBorderIcons(biSystemMenu);
  const Qt::WindowFlags Flags = Dialog->Widget()->windowFlags();
  EXPECT_TRUE(Flags.testFlag(Qt::Dialog));
  EXPECT_TRUE(Flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(Flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(Dialog->Widget()->minimumSize(), Dialog->Widget()->maximumSize()) << "the user cannot resize it";
  // Qt clamps a window to its minimum and maximum size, so SetBounds has to move both limits along
  // with the new size.
  Dialog->SetBounds(0, 0, 250, 90);
  EXPECT_EQ(Dialog->Widget()->size(), QSize(250, 90)) << "code can";
  Dialog->SetBorderStyle(bsNone);
  EXPECT_TRUE(Dialog->Widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
  // Going back to a sizeable frame must also lift the fixed size, or the user still could not
  // resize the form.
  Dialog->SetBorderStyle(bsSizeable);
  EXPECT_NE(Dialog->Widget()->minimumSize(), Dialog->Widget()->maximumSize());
}

namespace {
// A form that keeps the WM_MOVE origins it hears.
class TMoveRecordingForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
  std::vector<std::pair<int, int>> Moves;

 protected:
  void WndProc(TMessage& aMessage) override {
    // The low 16 bits hold x and the next 16 hold y: 0x006E005A gives 90 and 110. Both are read as
    // unsigned, so the window is kept at positive positions.
    if (aMessage.Msg == win::WM_MOVE)
      Moves.emplace_back(static_cast<int>(aMessage.LParam & 0xFFFF), static_cast<int>((aMessage.LParam >> 16) & 0xFFFF));
    TCustomForm::WndProc(aMessage);
  }
};
}  // namespace

TEST(Forms, AMovedWindowHearsWMMoveWithItsClientOriginAndAChildNothing) {
  EnsureApplication();
  auto Form = TComponent::Create<TMoveRecordingForm>();
  Form->SetBounds(50, 60, 320, 200);
  Form->Show();
  // Earlier placement and showing may have sent moves too; after this only those of the next
  // SetBounds count.
  Form->Moves.clear();
  Form->SetBounds(90, 110, 320, 200);
  ASSERT_FALSE(Form->Moves.empty());
  // The message carries the client area's origin, which a frame can shift away from the 90,110
  // given to SetBounds, so Qt is asked for it.
  const QPoint Client = Form->Widget()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(Form->Moves.back(), std::make_pair(Client.x(), Client.y()));
  auto* Child = TComponent::CreateOwned<TMoveRecordingForm>(*Form);
  Child->SetParent(Form.get());
  Child->SetBounds(5, 5, 40, 40);
  Child->Moves.clear();
  Child->SetBounds(15, 25, 40, 40);
  EXPECT_TRUE(Child->Moves.empty()) << "only windows hear of moves";
}

/*
 * Drives a text edit with synthetic Qt events and directly performed window messages, then checks
 * its text, selection, handler calls and messages. ShownEdit builds a form holding a recording
 * edit, and each test starts from a fresh one. Key events go to the inner widget that takes the
 * keyboard, enter and leave events to the edit's outer widget. Handlers append to a string, so one
 * comparison covers both which calls came and in what order, while the recorded messages show what
 * passed through the window procedure.
 */
#include "platform/vcl/EditControls.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// An edit that records the input messages its window procedure sees.
class TRecordingEdit final : public TEdit {
 public:
  using TEdit::TEdit;
  // Kept in order of arrival and not cleared by the tests, so front() is the first message since
  // the edit was made.
  std::vector<win::UINT> Messages;

 protected:
  void WndProc(TMessage& aMessage) override {
    // Repaints come whenever the platform wants them, so they are left out. Noting the message
    // before the base class handles it keeps a message ahead of those it triggers.
    if (aMessage.Msg != win::WM_PAINT && aMessage.Msg != win::WM_ERASEBKGND) Messages.push_back(aMessage.Msg);
    TEdit::WndProc(aMessage);
  }
};

// Edit is declared after Form and so destroyed before it, while its parent still exists. Line is
// borrowed from the edit and must not outlive it.
struct TEditFixture {
  std::unique_ptr<TCustomForm> Form;
  std::unique_ptr<TRecordingEdit> Edit;
  QWidget* Line = nullptr;
};

// The result of the wait for activation is ignored, so a test that depends on the focus has to
// check it itself.
TEditFixture ShownEdit() {
  EnsureApplication();
  TEditFixture F;
  F.Form = TComponent::Create<TCustomForm>();
  F.Form->SetBounds(40, 40, 240, 60);
  F.Form->Show();
  F.Form->Widget()->activateWindow();
  RunQtUntil([&] { return F.Form->Widget()->isActiveWindow(); }, 2000);
  F.Edit = TComponent::Create<TRecordingEdit>();
  F.Edit->SetParent(F.Form.get());
  F.Edit->SetBounds(4, 4, 200, 22);
  // The focus proxy is the widget Qt gives the keyboard to, so keys must be sent there and not to
  // the outer widget.
  F.Line = F.Edit->Widget()->focusProxy();
  return F;
}

// sendEvent delivers synchronously, so the handlers have run when this returns. An empty text
// stands for a key without a character, such as Home.
void Key(QWidget* aWidget, int aQtKey, const QString& aText) {
  QKeyEvent Press(QEvent::KeyPress, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(aWidget, &Press);
  QKeyEvent Release(QEvent::KeyRelease, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(aWidget, &Release);
}

}  // namespace

TEST(EditControls, KeysPassKeyDownKeyPressAndKeyUpWhichMaySwallowOrChangeThem) {
  auto F = ShownEdit();
  F.Edit->SetFocus();
  ASSERT_TRUE(RunQtUntil([&] { return F.Edit->Focused(); }, 2000));
  std::string Seen;
  F.Edit->OnKeyDown = [&](TObject*, int& aKey, TShiftState) {
    Seen += "down " + std::to_string(aKey) + ";";
    if (aKey == 'Q' || aKey == win::VK_HOME) aKey = 0;
  };
  F.Edit->OnKeyPress = [&](TObject*, QChar& aKey) {
    Seen += "press " + QString(aKey).toStdString() + ";";
    if (aKey == QLatin1Char('b')) aKey = QLatin1Char('B');
    // A null character drops the input: z leaves nothing in the text and raises no change.
    if (aKey == QLatin1Char('z')) aKey = QChar();
  };
  F.Edit->OnKeyUp = [&](TObject*, int& aKey, TShiftState) { Seen += "up " + std::to_string(aKey) + ";"; };
  int Changes = 0;
  // A wrong sender would add 100, so the final count of 3 means one change each for a, q and B,
  // all raised by this edit.
  F.Edit->OnChange = [&](TObject* S) { Changes += S == F.Edit.get() ? 1 : 100; };
  Key(F.Line, Qt::Key_A, QStringLiteral("a"));
  Key(F.Line, Qt::Key_Q, QStringLiteral("q"));
  Key(F.Line, Qt::Key_B, QStringLiteral("b"));
  Key(F.Line, Qt::Key_Z, QStringLiteral("z"));
  Key(F.Line, Qt::Key_Home, QString());
  // As on Windows, a key KeyDown takes loses its own action (Home moving the
  // caret) but its character still comes as WM_CHAR: only KeyPress swallows it.
  EXPECT_EQ(F.Edit->Text(), QStringLiteral("aqB")) << "z swallowed by KeyPress, b changed";
  EXPECT_EQ(F.Edit->SelStart(), 3) << "Home taken by KeyDown";
  // Letters report the code of their capital, so a gives 65, and Home gives 36. Home has no press
  // entry because it carries no text.
  EXPECT_EQ(Seen, "down 65;press a;up 65;down 81;press q;up 81;down 66;press b;up 66;down 90;press z;up 90;"
                  "down 36;up 36;");
  EXPECT_EQ(Changes, 3);
  ASSERT_FALSE(F.Edit->Messages.empty());
  // Parenting and sizing the edit in the fixture leave no record, so the focus message comes
  // first.
  EXPECT_EQ(F.Edit->Messages.front(), win::WM_SETFOCUS);
  EXPECT_NE(std::find(F.Edit->Messages.begin(), F.Edit->Messages.end(), win::CM_TEXTCHANGED),
            F.Edit->Messages.end());
  EXPECT_NE(std::find(F.Edit->Messages.begin(), F.Edit->Messages.end(), win::WM_KEYUP), F.Edit->Messages.end());
}

TEST(EditControls, TextSelectionAndCaret) {
  auto F = ShownEdit();
  int Changes = 0;
  F.Edit->OnChange = [&](TObject*) { ++Changes; };
  F.Edit->SetText(QStringLiteral("hello world"));
  EXPECT_EQ(Changes, 1) << "text written by code raises OnChange, as the system's edit does";
  F.Edit->SetSelStart(6);
  F.Edit->SetSelLength(5);
  EXPECT_EQ(F.Edit->SelText(), QStringLiteral("world"));
  EXPECT_EQ(F.Edit->SelStart(), 6);
  F.Edit->SetText(QStringLiteral("hi"));
  EXPECT_EQ(F.Edit->SelStart(), 2) << "the caret is kept as far as the new text reaches";
  EXPECT_EQ(F.Edit->SelLength(), 0);
  F.Edit->SelectAll();
  EXPECT_EQ(F.Edit->SelLength(), 2);
  // The selection starts at 0 and the text has two characters, so a length of 10 ends at 2.
  F.Edit->SetSelLength(10);
  EXPECT_EQ(F.Edit->SelLength(), 2) << "clamped to the text";
}

TEST(EditControls, MouseMessagesSentByCodeActLikeAClick) {
  auto F = ShownEdit();
  F.Edit->SetText(QStringLiteral("quillmere"));
  std::string Seen;
  F.Edit->OnEnter = [&](TObject*) { Seen += "enter;"; };
  F.Edit->OnMouseActivate = [&](TObject*) { Seen += "activate;"; };
  F.Edit->OnMouseDown = [&](TObject*, TMouseButton aButton, TShiftState, int X, int Y) {
    Seen += "down " + std::to_string(aButton) + " " + std::to_string(X) + "," + std::to_string(Y) + ";";
  };
  F.Edit->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { Seen += "up;"; };
  F.Edit->OnClick = [&](TObject*) { Seen += "click;"; };
  // Perform hands the message to the control without a Qt mouse event. The last argument packs the
  // position, so 0 is the point 0,0; the first 0 after "down" in the expected string is the left
  // button.
  F.Edit->Perform(win::WM_LBUTTONDOWN, 0, 0);
  F.Edit->Perform(win::WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(Seen, "enter;activate;down 0 0,0;up;click;");
  EXPECT_TRUE(F.Edit->Focused());
  EXPECT_EQ(F.Edit->SelStart(), 0);

  Seen.clear();
  F.Edit->Perform(win::WM_LBUTTONDOWN, 0, 0);
  F.Edit->Perform(win::WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(Seen, "down 0 0,0;up;click;") << "a press on the focused edit activates nothing";
}

TEST(EditControls, MouseEnterAndLeaveGoThroughTheWindowProcedure) {
  auto F = ShownEdit();
  std::string Seen;
  F.Edit->OnMouseEnter = [&](TObject*) { Seen += "enter;"; };
  F.Edit->OnMouseLeave = [&](TObject*) { Seen += "leave;"; };
  QEnterEvent Enter(QPointF(5, 5), QPointF(5, 5), F.Edit->Widget()->mapToGlobal(QPointF(5, 5)));
  QCoreApplication::sendEvent(F.Edit->Widget(), &Enter);
  QEvent Leave(QEvent::Leave);
  QCoreApplication::sendEvent(F.Edit->Widget(), &Leave);
  EXPECT_EQ(Seen, "enter;leave;");
  // The handler string alone would also pass if the Qt events called the handlers directly; the
  // recorded messages show the route they took.
  EXPECT_NE(std::find(F.Edit->Messages.begin(), F.Edit->Messages.end(), win::CM_MOUSEENTER), F.Edit->Messages.end());
  EXPECT_NE(std::find(F.Edit->Messages.begin(), F.Edit->Messages.end(), win::CM_MOUSELEAVE), F.Edit->Messages.end());
}

TEST(EditControls, APasswordCharacterMasksWhatIsShownNotTheText) {
  auto F = ShownEdit();
  // The mask can only be seen in QLineEdit's displayText, so the test needs the inner widget as
  // that type and stops if it is another.
  auto* Line = qobject_cast<QLineEdit*>(F.Line);
  ASSERT_NE(Line, nullptr);
  F.Edit->SetPasswordChar(u'*');
  Key(F.Line, Qt::Key_S, QStringLiteral("s"));
  Key(F.Line, Qt::Key_3, QStringLiteral("3"));
  EXPECT_EQ(F.Edit->Text(), QStringLiteral("s3"));
  EXPECT_EQ(Line->displayText(), QStringLiteral("**"));
  // A null character turns the mask off, and the unchanged text shows again.
  F.Edit->SetPasswordChar(QChar());
  EXPECT_EQ(Line->displayText(), QStringLiteral("s3"));
}

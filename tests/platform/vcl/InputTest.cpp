// Input reaching controls as Windows messages: the virtual-key table of a US
// and a German keyboard, characters, key data and key state, the double-click
// order, and the application's message filter.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/vcl/Application.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Keyboard.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

using namespace win;

// A control that writes down what its events report.
struct TEventLog {
  std::string Text;
  // The handlers hold a pointer to this log, so it has to live as long as the control can still
  // fire them. Attaching another log to the same control replaces these handlers.
  void Attach(TWinControl& aControl) {
    aControl.OnMouseDown = [this](TObject*, TMouseButton aButton, TShiftState aShift, int aX, int aY) {
      Text += "down" + std::to_string(aButton) + (aShift & ssDouble ? "d" : "") + "@" + std::to_string(aX) + "," +
              std::to_string(aY) + ";";
    };
    aControl.OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Text += "up;"; };
    aControl.OnClick = [this](TObject*) { Text += "click;"; };
    aControl.OnDblClick = [this](TObject*) { Text += "dbl;"; };
  }
};

// Qt reports the buttons held after an event, so a release carries none, while a press or double
// click carries its own button. sendEvent returns after delivery, so the event can live on the
// stack.
void SendMouse(QWidget* aWidget, QEvent::Type aType, Qt::MouseButton aButton, QPoint aAt = QPoint(5, 4)) {
  const Qt::MouseButtons Held = aType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(aButton);
  QMouseEvent Event(aType, QPointF(aAt), aWidget->mapToGlobal(QPointF(aAt)), aButton, Held, Qt::NoModifier);
  QCoreApplication::sendEvent(aWidget, &Event);
}

// Qt puts MouseButtonDblClick in place of the second press, so a double click is press, release,
// double click, release, without a further press event.
void DoubleClick(QWidget* aWidget, Qt::MouseButton aButton = Qt::LeftButton) {
  SendMouse(aWidget, QEvent::MouseButtonPress, aButton);
  SendMouse(aWidget, QEvent::MouseButtonRelease, aButton);
  SendMouse(aWidget, QEvent::MouseButtonDblClick, aButton);
  SendMouse(aWidget, QEvent::MouseButtonRelease, aButton);
}

struct TShownForm {
  // The comma operator runs EnsureApplication before the form is created, since Qt widgets need an
  // application object first. The initializer runs ahead of the constructor body, which can then
  // place and show the form.
  std::unique_ptr<TCustomForm> Form = (EnsureApplication(), TComponent::Create<TCustomForm>());
  TShownForm() {
    Form->SetBounds(30, 30, 300, 200);
    Form->Show();
  }
};

}  // namespace

TEST(Input, DoubleClickGivesDblClickThenTheSecondPressAndOneClick) {
  TShownForm F;
  auto* Plain = TComponent::CreateOwned<TWinControl>(*F.Form);
  Plain->SetParent(F.Form.get());
  Plain->SetBounds(0, 0, 100, 30);
  auto* Edit = TComponent::CreateOwned<TEdit>(*F.Form);
  Edit->SetParent(F.Form.get());
  Edit->SetBounds(0, 40, 100, 22);
  struct Row {
    const char* Name;
    TWinControl* Control;
    // The widget the events are sent to. The edit takes input through its focus proxy, so that
    // inner widget is addressed and not the outer one.
    QWidget* Target;
  };
  const Row Rows[] = {
      {"plain control", Plain, Plain->Widget()},
      {"edit", Edit, Edit->Widget()->focusProxy()},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    TEventLog Log;
    Log.Attach(*R.Control);
    DoubleClick(R.Target);
    // The first press and release give down, up and click. The double-click event then gives dbl
    // ahead of the second down, which carries ssDouble, and the last release adds up without
    // another click.
    EXPECT_EQ(Log.Text, "down0@5,4;up;click;dbl;down0d@5,4;up;");
  }
  TEventLog Log;
  Log.Attach(*Plain);
  // The right button logs as 1. Its second press still carries ssDouble, but neither OnClick nor
  // OnDblClick fires.
  DoubleClick(Plain->Widget(), Qt::RightButton);
  EXPECT_EQ(Log.Text, "down1@5,4;up;down1d@5,4;up;") << "other buttons click nothing";
}

namespace {

// One key as Qt delivers it, in the fields up to Text, with the two results a control should see.
// Text and Typed differ where Qt supplies text but no character may arrive: Ctrl with plus brings
// + and Delete brings 0x7f, and both type nothing.
struct TKeyRow {
  const char* Name;
  int QtKey;
  Qt::KeyboardModifiers Modifiers;
  quint32 ScanCode;  // X key code
  quint32 KeySym;
  const char16_t* Text;
  // The code expected in KeyDown and KeyUp. It depends on the layout as well as the position: key
  // code 20 is VK_OEM_MINUS in the US rows and VK_OEM_4 in the German ones. Zero marks text that
  // came without a key, as from an input method.
  int VirtualKey;
  const char16_t* Typed;  // what KeyPress sees
};

// Typed on a US keyboard, then on a German one (the order matters: the
// German punctuation keys tell the layer which table an AltGr key belongs to).
const TKeyRow kKeyRows[] = {
    {"US a", Qt::Key_A, Qt::NoModifier, 38, 0x61, u"a", 'A', u"a"},
    {"US 1", Qt::Key_1, Qt::NoModifier, 10, 0x31, u"1", '1', u"1"},
    {"US shift 1", Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x21, u"!", '1', u"!"},
    {"US comma", Qt::Key_Comma, Qt::NoModifier, 59, 0x2c, u",", VK_OEM_COMMA, u","},
    {"US less", Qt::Key_Less, Qt::ShiftModifier, 59, 0x3c, u"<", VK_OEM_COMMA, u"<"},
    {"US period", Qt::Key_Period, Qt::NoModifier, 60, 0x2e, u".", VK_OEM_PERIOD, u"."},
    {"US slash", Qt::Key_Slash, Qt::NoModifier, 61, 0x2f, u"/", VK_OEM_2, u"/"},
    {"US question", Qt::Key_Question, Qt::ShiftModifier, 61, 0x3f, u"?", VK_OEM_2, u"?"},
    {"US semicolon", Qt::Key_Semicolon, Qt::NoModifier, 47, 0x3b, u";", VK_OEM_1, u";"},
    {"US colon", Qt::Key_Colon, Qt::ShiftModifier, 47, 0x3a, u":", VK_OEM_1, u":"},
    {"US minus", Qt::Key_Minus, Qt::NoModifier, 20, 0x2d, u"-", VK_OEM_MINUS, u"-"},
    {"US underscore", Qt::Key_Underscore, Qt::ShiftModifier, 20, 0x5f, u"_", VK_OEM_MINUS, u"_"},
    {"US equal", Qt::Key_Equal, Qt::NoModifier, 21, 0x3d, u"=", VK_OEM_PLUS, u"="},
    {"US plus", Qt::Key_Plus, Qt::ShiftModifier, 21, 0x2b, u"+", VK_OEM_PLUS, u"+"},
    {"US bracket left", Qt::Key_BracketLeft, Qt::NoModifier, 34, 0x5b, u"[", VK_OEM_4, u"["},
    {"US brace left", Qt::Key_BraceLeft, Qt::ShiftModifier, 34, 0x7b, u"{", VK_OEM_4, u"{"},
    {"US bracket right", Qt::Key_BracketRight, Qt::NoModifier, 35, 0x5d, u"]", VK_OEM_6, u"]"},
    {"US apostrophe", Qt::Key_Apostrophe, Qt::NoModifier, 48, 0x27, u"'", VK_OEM_7, u"'"},
    {"US quote", Qt::Key_QuoteDbl, Qt::ShiftModifier, 48, 0x22, u"\"", VK_OEM_7, u"\""},
    {"US grave", Qt::Key_QuoteLeft, Qt::NoModifier, 49, 0x60, u"`", VK_OEM_3, u"`"},
    {"US tilde", Qt::Key_AsciiTilde, Qt::ShiftModifier, 49, 0x7e, u"~", VK_OEM_3, u"~"},
    {"US backslash", Qt::Key_Backslash, Qt::NoModifier, 51, 0x5c, u"\\", VK_OEM_5, u"\\"},
    {"US bar", Qt::Key_Bar, Qt::ShiftModifier, 51, 0x7c, u"|", VK_OEM_5, u"|"},
    {"US 102nd key", Qt::Key_Less, Qt::NoModifier, 94, 0x3c, u"<", VK_OEM_102, u"<"},
    {"US composed e acute", Qt::Key_Eacute, Qt::NoModifier, 26, 0xe9, u"é", 'E', u"é"},
    {"input method e acute", Qt::Key_Eacute, Qt::NoModifier, 0, 0xe9, u"é", 0, u"é"},
    {"US space", Qt::Key_Space, Qt::NoModifier, 65, 0x20, u" ", VK_SPACE, u" "},
    {"US ctrl plus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 21, 0x2b, u"+", VK_OEM_PLUS, u""},
    {"US ctrl minus", Qt::Key_Minus, Qt::ControlModifier, 20, 0x2d, u"-", VK_OEM_MINUS, u""},
    {"US ctrl a", Qt::Key_A, Qt::ControlModifier, 38, 0x61, u"\x01", 'A', u"\x01"},
    {"numpad 0", Qt::Key_0, Qt::KeypadModifier, 90, 0xffb0, u"0", VK_NUMPAD0, u"0"},
    {"numpad 7", Qt::Key_7, Qt::KeypadModifier, 79, 0xffb7, u"7", VK_NUMPAD0 + 7, u"7"},
    {"numpad 9", Qt::Key_9, Qt::KeypadModifier, 81, 0xffb9, u"9", VK_NUMPAD0 + 9, u"9"},
    {"numpad add", Qt::Key_Plus, Qt::KeypadModifier, 86, 0xffab, u"+", VK_ADD, u"+"},
    {"numpad subtract", Qt::Key_Minus, Qt::KeypadModifier, 82, 0xffad, u"-", VK_SUBTRACT, u"-"},
    {"numpad multiply", Qt::Key_Asterisk, Qt::KeypadModifier, 63, 0xffaa, u"*", VK_MULTIPLY, u"*"},
    {"numpad divide", Qt::Key_Slash, Qt::KeypadModifier, 106, 0xffaf, u"/", VK_DIVIDE, u"/"},
    {"numpad decimal", Qt::Key_Period, Qt::KeypadModifier, 91, 0xffae, u".", VK_DECIMAL, u"."},
    {"numpad enter", Qt::Key_Enter, Qt::KeypadModifier, 104, 0xff8d, u"\r", VK_RETURN, u"\r"},
    {"numpad 7 without num lock", Qt::Key_Home, Qt::KeypadModifier, 79, 0xff95, u"", VK_HOME, u""},
    {"numpad 5 without num lock", Qt::Key_Clear, Qt::KeypadModifier, 84, 0xff9d, u"", VK_CLEAR, u""},
    {"ctrl numpad add", Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, 86, 0xffab, u"+", VK_ADD, u""},
    {"pause", Qt::Key_Pause, Qt::NoModifier, 127, 0xff13, u"", VK_PAUSE, u""},
    {"context menu key", Qt::Key_Menu, Qt::NoModifier, 135, 0xff67, u"", VK_APPS, u""},
    {"browser back", Qt::Key_Back, Qt::NoModifier, 166, 0x1008ff26, u"", VK_BROWSER_BACK, u""},
    {"launch mail", Qt::Key_LaunchMail, Qt::NoModifier, 163, 0x1008ff19, u"", VK_LAUNCH_MAIL, u""},
    {"delete", Qt::Key_Delete, Qt::NoModifier, 119, 0xffff, u"\x7f", VK_DELETE, u""},
    {"F12", Qt::Key_F12, Qt::NoModifier, 96, 0xffc9, u"", VK_F1 + 11, u""},
    {"DE z", Qt::Key_Z, Qt::NoModifier, 29, 0x7a, u"z", 'Z', u"z"},
    {"DE y", Qt::Key_Y, Qt::NoModifier, 52, 0x79, u"y", 'Y', u"y"},
    {"DE u umlaut", Qt::Key_Udiaeresis, Qt::NoModifier, 34, 0xfc, u"ü", VK_OEM_1, u"ü"},
    {"DE U umlaut", Qt::Key_Udiaeresis, Qt::ShiftModifier, 34, 0xdc, u"Ü", VK_OEM_1, u"Ü"},
    {"DE o umlaut", Qt::Key_Odiaeresis, Qt::NoModifier, 47, 0xf6, u"ö", VK_OEM_3, u"ö"},
    {"DE a umlaut", Qt::Key_Adiaeresis, Qt::NoModifier, 48, 0xe4, u"ä", VK_OEM_7, u"ä"},
    {"DE sharp s", Qt::Key_ssharp, Qt::NoModifier, 20, 0xdf, u"ß", VK_OEM_4, u"ß"},
    {"DE question", Qt::Key_Question, Qt::ShiftModifier, 20, 0x3f, u"?", VK_OEM_4, u"?"},
    {"DE plus", Qt::Key_Plus, Qt::NoModifier, 35, 0x2b, u"+", VK_OEM_PLUS, u"+"},
    {"DE asterisk", Qt::Key_Asterisk, Qt::ShiftModifier, 35, 0x2a, u"*", VK_OEM_PLUS, u"*"},
    {"DE number sign", Qt::Key_NumberSign, Qt::NoModifier, 51, 0x23, u"#", VK_OEM_2, u"#"},
    {"DE apostrophe", Qt::Key_Apostrophe, Qt::ShiftModifier, 51, 0x27, u"'", VK_OEM_2, u"'"},
    {"DE minus", Qt::Key_Minus, Qt::NoModifier, 61, 0x2d, u"-", VK_OEM_MINUS, u"-"},
    {"DE underscore", Qt::Key_Underscore, Qt::ShiftModifier, 61, 0x5f, u"_", VK_OEM_MINUS, u"_"},
    {"DE comma", Qt::Key_Comma, Qt::NoModifier, 59, 0x2c, u",", VK_OEM_COMMA, u","},
    {"DE semicolon", Qt::Key_Semicolon, Qt::ShiftModifier, 59, 0x3b, u";", VK_OEM_COMMA, u";"},
    {"DE period", Qt::Key_Period, Qt::NoModifier, 60, 0x2e, u".", VK_OEM_PERIOD, u"."},
    {"DE colon", Qt::Key_Colon, Qt::ShiftModifier, 60, 0x3a, u":", VK_OEM_PERIOD, u":"},
    {"DE dead circumflex", Qt::Key_Dead_Circumflex, Qt::NoModifier, 49, 0xfe52, u"", VK_OEM_5, u""},
    {"DE degree", Qt::Key_degree, Qt::ShiftModifier, 49, 0xb0, u"°", VK_OEM_5, u"°"},
    {"DE dead acute", Qt::Key_Dead_Acute, Qt::NoModifier, 21, 0xfe51, u"", VK_OEM_6, u""},
    {"DE dead grave", Qt::Key_Dead_Grave, Qt::ShiftModifier, 21, 0xfe50, u"", VK_OEM_6, u""},
    {"DE less", Qt::Key_Less, Qt::NoModifier, 94, 0x3c, u"<", VK_OEM_102, u"<"},
    {"DE greater", Qt::Key_Greater, Qt::ShiftModifier, 94, 0x3e, u">", VK_OEM_102, u">"},
    {"DE shift 7", Qt::Key_Slash, Qt::ShiftModifier, 16, 0x2f, u"/", '7', u"/"},
    {"DE altgr q", Qt::Key_At, Qt::GroupSwitchModifier, 24, 0x40, u"@", 'Q', u"@"},
    {"DE altgr sharp s", Qt::Key_Backslash, Qt::GroupSwitchModifier, 20, 0x5c, u"\\", VK_OEM_4, u"\\"},
    {"DE altgr plus", Qt::Key_AsciiTilde, Qt::GroupSwitchModifier, 35, 0x7e, u"~", VK_OEM_PLUS, u"~"},
    {"DE numpad comma", Qt::Key_Comma, Qt::KeypadModifier, 91, 0xffac, u",", VK_DECIMAL, u","},
    {"DE ctrl plus", Qt::Key_Plus, Qt::ControlModifier, 35, 0x2b, u"+", VK_OEM_PLUS, u""},
};

}  // namespace

// Runs the whole table against one control, pressing and releasing each key in turn. The rows
// share the keyboard layer's state, so reordering them or running a German row by itself can
// change which code an AltGr key gets.
TEST(Input, KeyTableOfUSAndGermanKeyboards) {
  TShownForm F;
  auto* Plain = TComponent::CreateOwned<TWinControl>(*F.Form);
  Plain->SetParent(F.Form.get());
  Plain->SetBounds(0, 0, 100, 30);
  int Down = -1;
  int Up = -1;
  QString Typed;
  Plain->OnKeyDown = [&](TObject*, int& aKey, TShiftState) { Down = aKey; };
  Plain->OnKeyUp = [&](TObject*, int& aKey, TShiftState) { Up = aKey; };
  Plain->OnKeyPress = [&](TObject*, QChar& aKey) { Typed += aKey; };
  for (const TKeyRow& R : kKeyRows) {
    SCOPED_TRACE(R.Name);
    // -1 stands for an event that did not arrive, which keeps it apart from 0, the code the input
    // method row expects.
    Down = Up = -1;
    Typed.clear();
    const QString Text = QString::fromUtf16(R.Text);
    // The numbers after the modifiers are the native scan code, native virtual key and native
    // modifiers. The X key code and keysym travel in the first two, as Qt fills them on X11.
    QKeyEvent Press(QEvent::KeyPress, R.QtKey, R.Modifiers, R.ScanCode, R.KeySym, 0, Text);
    QCoreApplication::sendEvent(Plain->Widget(), &Press);
    QKeyEvent Release(QEvent::KeyRelease, R.QtKey, R.Modifiers, R.ScanCode, R.KeySym, 0, Text);
    QCoreApplication::sendEvent(Plain->Widget(), &Release);
    if (R.VirtualKey == 0) {
      EXPECT_EQ(Down, 0) << "a key without a code still passes KeyDown with 0";
    } else {
      EXPECT_EQ(Down, R.VirtualKey);
      EXPECT_EQ(Up, R.VirtualKey);
    }
    EXPECT_EQ(Typed, QString::fromUtf16(R.Typed));
  }
}

TEST(Input, TypingPunctuationReachesAnEdit) {
  TShownForm F;
  auto* Edit = TComponent::CreateOwned<TEdit>(*F.Form);
  Edit->SetParent(F.Form.get());
  Edit->SetBounds(0, 0, 200, 22);
  QWidget* Line = Edit->Widget()->focusProxy();
  for (const TKeyRow& R : kKeyRows) {
    const QString Name = QString::fromLatin1(R.Name);
    // Takes the rows whose name starts with US and a space, without the Ctrl ones, so renaming a
    // row can change the expected text. The numpad, input method and German rows drop out by their
    // prefix.
    if (!Name.startsWith(QLatin1String("US ")) || Name.contains(QLatin1String("ctrl"))) continue;
    QKeyEvent Press(QEvent::KeyPress, R.QtKey, R.Modifiers, R.ScanCode, R.KeySym, 0, QString::fromUtf16(R.Text));
    QCoreApplication::sendEvent(Line, &Press);
  }
  // The characters stand in table order: the < near the end comes from the 102nd key, then é from
  // the composed key and the blank from the space bar.
  EXPECT_EQ(Edit->Text(), QStringLiteral("a1!,<./?;:-_=+[{]'\"`~\\|<é "));
}

// Records the messages the application filter sees for three key events and then checks their
// fields. Key state is read while a message is being handled, since it belongs to that moment and
// may have changed by the time the list is checked.
TEST(Input, KeyMessagesCarryKeyDataAndTheKeyStateOfTheirTime) {
  TShownForm F;
  auto* Plain = TComponent::CreateOwned<TWinControl>(*F.Form);
  Plain->SetParent(F.Form.get());
  std::vector<MSG> Seen;
  Application()->OnMessage = [&](MSG& aMsg, bool&) {
    Seen.push_back(aMsg);
    if (aMsg.message == WM_SYSKEYDOWN) {
      // GetKeyState sets the high bit of its 16-bit result for a held key, so a held key reads as
      // negative.
      EXPECT_LT(GetKeyState(VK_MENU), 0);
    }
  };
  TShiftState Shift;
  Plain->OnKeyDown = [&](TObject*, int&, TShiftState aShift) { Shift = aShift; };
  // The events carry no text, so no character messages follow and the filter sees exactly three
  // messages.
  QKeyEvent AltLeft(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier, 113, 0xff51, 0);
  QCoreApplication::sendEvent(Plain->Widget(), &AltLeft);
  QKeyEvent CtrlAltQ(QEvent::KeyPress, Qt::Key_Q, Qt::AltModifier | Qt::ControlModifier, 24, 0x71, 0);
  QCoreApplication::sendEvent(Plain->Widget(), &CtrlAltQ);
  // The release reports no modifiers, although no release of Ctrl or Alt was sent. Ctrl must still
  // read as up once it has been handled.
  QKeyEvent Up(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, 24, 0x71, 0);
  QCoreApplication::sendEvent(Plain->Widget(), &Up);
  // The handler refers to locals of this test, so it has to come off the application before they
  // go out of scope.
  Application()->OnMessage = nullptr;

  ASSERT_EQ(Seen.size(), 3u);
  EXPECT_EQ(Seen[0].message, WM_SYSKEYDOWN) << "Alt alone makes a system key";
  EXPECT_EQ(Seen[0].wParam, static_cast<WPARAM>(VK_LEFT));
  EXPECT_EQ(Seen[0].hwnd, Plain->Handle());
  EXPECT_EQ(Seen[0].lParam & 0xFFFF, 1) << "repeat count";
  // Bits 16 to 23 of lParam hold the PC scan code. The event brought X key code 113, so 0x4B shows
  // that the code was translated and not copied.
  EXPECT_EQ((Seen[0].lParam >> 16) & 0xFF, 0x4B) << "scan code of the Left key";
  EXPECT_NE(Seen[0].lParam & KF_EXTENDED, 0) << "Left is an extended key";
  EXPECT_NE(Seen[0].lParam & KF_ALTDOWN, 0);
  EXPECT_EQ(Seen[1].message, WM_KEYDOWN) << "Ctrl with Alt (AltGr) is no system key";
  EXPECT_NE(Seen[1].lParam & KF_ALTDOWN, 0);
  EXPECT_EQ(Shift, TShiftState(ssCtrl | ssAlt));
  EXPECT_EQ(Seen[2].message, WM_KEYUP);
  EXPECT_NE(Seen[2].lParam & KF_UP, 0);
  // In a key up this bit says that the key was down before, so it is set even though Q was pressed
  // once.
  EXPECT_NE(Seen[2].lParam & KF_REPEAT, 0);
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
}

// Presses and releases F with and without Ctrl and reads Ctrl's state in the filter as the key up
// passes. When Ctrl is let go first, the F release arrives without modifiers, yet Ctrl must still
// read as held during that message and as up once it is done.
TEST(Input, AShortcutsReleaseKeepsTheModifiersOfItsPressAlsoWhenTheModifierWentFirst) {
  TShownForm F;
  auto* Plain = TComponent::CreateOwned<TWinControl>(*F.Form);
  Plain->SetParent(F.Form.get());
  auto* Edit = TComponent::CreateOwned<TEdit>(*F.Form);
  Edit->SetParent(F.Form.get());
  Edit->SetBounds(0, 30, 200, 22);
  const auto Send = [](QWidget* aTo, QEvent::Type aType, int aKey, Qt::KeyboardModifiers aModifiers, quint32 aScan) {
    QKeyEvent Event(aType, aKey, aModifiers, aScan, 0, 0);
    QCoreApplication::sendEvent(aTo, &Event);
  };
  const struct {
    const char* Name;
    bool CtrlAtPress;
    bool CtrlGoesFirst;
    // What the key up should see. In the second row it is true although Ctrl is already released,
    // the case where taking the modifiers from the release event would give the wrong answer.
    bool CtrlAtRelease;
  } Rows[] = {
      {"Ctrl held over the whole key", true, false, true},
      {"Ctrl let go before the key", true, true, true},
      {"the key alone", false, false, false},
  };
  for (QWidget* Target : {Plain->Widget(), Edit->Widget()->focusProxy()}) {
    for (const auto& Row : Rows) {
      SCOPED_TRACE(Row.Name);
      // 1 is not negative and so counts as Ctrl up; if no key up came, the rows that expect Ctrl
      // held would fail.
      short CtrlAtKeyUp = 1;
      Application()->OnMessage = [&](MSG& aMsg, bool&) {
        // Read inside the handler, because the state has to be back at zero once the release is
        // handled, as the checks below require.
        if (aMsg.message == WM_KEYUP && aMsg.wParam == 'F') CtrlAtKeyUp = GetKeyState(VK_CONTROL);
      };
      const Qt::KeyboardModifiers AtPress = Row.CtrlAtPress ? Qt::ControlModifier : Qt::NoModifier;
      // As the X server reports them: a modifier key's own event carries the state
      // before it (Qt turns its bit over).
      if (Row.CtrlAtPress) Send(Target, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, 37);
      Send(Target, QEvent::KeyPress, Qt::Key_F, AtPress, 41);
      if (Row.CtrlGoesFirst) Send(Target, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, 37);
      Send(Target, QEvent::KeyRelease, Qt::Key_F, Row.CtrlGoesFirst ? Qt::NoModifier : AtPress, 41);
      // Where Ctrl is still held it is released after F, so the next row starts with no modifier
      // down.
      if (Row.CtrlAtPress && !Row.CtrlGoesFirst)
        Send(Target, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, 37);
      Application()->OnMessage = nullptr;
      EXPECT_EQ(CtrlAtKeyUp < 0, Row.CtrlAtRelease);
      EXPECT_EQ(GetKeyState(VK_CONTROL), 0) << "once the release is handled";
      EXPECT_EQ(GetKeyState('F'), 0);
    }
  }
}

// Sends keys, mouse presses and a wheel turn past a filter that keeps some of them. Setting
// aHandled stops a message there, so the log shows what got through.
TEST(Input, TheApplicationFilterSeesInputFirstAndMayKeepIt) {
  TShownForm F;
  auto* Edit = TComponent::CreateOwned<TEdit>(*F.Form);
  Edit->SetParent(F.Form.get());
  Edit->SetBounds(0, 0, 200, 22);
  auto* Plain = TComponent::CreateOwned<TWinControl>(*F.Form);
  Plain->SetParent(F.Form.get());
  Plain->SetBounds(0, 30, 100, 30);
  std::string Log;
  Plain->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { Log += "down;"; };
  Plain->OnMouseWheel = [&](TObject*, TShiftState, int aDelta, const TPoint&, bool& aHandled) {
    Log += "wheel " + std::to_string(aDelta) + ";";
    aHandled = true;
  };
  Edit->OnKeyDown = [&](TObject*, int& aKey, TShiftState) { Log += "key " + std::to_string(aKey) + ";"; };
  // The filter keeps Ctrl+T, the character t and right presses.
  Application()->OnMessage = [&](MSG& aMsg, bool& aHandled) {
    // A key down carries the virtual key, capital T, while a character message carries the typed
    // character, small t. So the second condition below keeps the character of a plain t but lets
    // its key down pass.
    const bool CtrlT = aMsg.message == WM_KEYDOWN && aMsg.wParam == 'T' && GetKeyState(VK_CONTROL) < 0;
    aHandled = CtrlT || (aMsg.message == WM_CHAR && aMsg.wParam == 't') || aMsg.message == WM_RBUTTONDOWN;
  };
  QWidget* Line = Edit->Widget()->focusProxy();
  // Ctrl+T is kept as a key down, so it leaves no entry. The plain T that follows does leave one,
  // key 84, the code of T.
  QKeyEvent CtrlT(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier, 28, 0x74, 0, QStringLiteral("\x14"));
  QCoreApplication::sendEvent(Line, &CtrlT);
  QKeyEvent T(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, 28, 0x74, 0, QStringLiteral("t"));
  QCoreApplication::sendEvent(Line, &T);
  SendMouse(Plain->Widget(), QEvent::MouseButtonPress, Qt::RightButton);
  SendMouse(Plain->Widget(), QEvent::MouseButtonPress, Qt::LeftButton);
  // An angle delta of 120 is one wheel notch, and the control should see it unchanged as aDelta.
  // The pixel delta is left empty.
  QWheelEvent Wheel(QPointF(5, 5), Plain->Widget()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(Plain->Widget(), &Wheel);
  Application()->OnMessage = nullptr;
  EXPECT_EQ(Log, "key 84;down;wheel 120;") << "the kept key down and the right press never arrive";
  EXPECT_TRUE(Edit->Text().isEmpty()) << "the plain t's character was kept by the filter";
}

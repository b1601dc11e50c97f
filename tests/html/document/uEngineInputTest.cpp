// The engine thread's keyboard, focus and wheel handling on a running document:
// which control or node gets the input, what the mouse status refuses, and how
// the wheel's delta becomes lines.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "foundation/uMessageWords.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uEngineWorkingThread.h"
#include "html/forms/uControlElement.h"

namespace {

// A loaded document with a focused control "field" and a scrolling node "box";
// both note their input in one log, the document's input side in its own.
class TInputDocument {
 public:
  // The nodes go in and the HTML node is set before CreateThreads, so the engine thread starts on
  // a finished tree. The document owns the nodes through the unique_ptr; the raw pointers kept
  // here end with it.
  TInputDocument() {
    TDocument* document = Run.Document.get();
    Field = static_cast<TRecordingInputNode*>(
        document->appendChild(std::make_unique<TRecordingInputNode>(document, QStringLiteral("field"), Nodes, true)));
    Box = static_cast<TRecordingInputNode*>(
        document->appendChild(std::make_unique<TRecordingInputNode>(document, QStringLiteral("box"), Nodes, false)));
    // The field stands for the HTML root that key releases unclick.
    document->SetHTMLNode(Field);
    document->CreateThreads();
    // The end of the load has run through once the first request is answered.
    Loaded = Run.Host.WaitFor(DOC_FINISHED_MSG) && Run.Settle();
  }
  TEngineWorkingThread& Thread() { return *Run.Document->EngineThread(); }
  // Input posted now is handled, in order, before Settle answers.
  QStringList Handle(const QList<win::MSG>& aMessages) {
    for (const win::MSG& msg : aMessages) EXPECT_TRUE(Run.Post(msg.message, msg.wParam, msg.lParam));
    EXPECT_TRUE(Run.Settle());
    // The logs are joined, not merged by time: the input side's calls come first, then the nodes'.
    // So "RedrawNode field" before "field ScrollVert" in an expected list says nothing about their
    // real order. Neither log is emptied, so a second call on the same object would answer the
    // earlier calls again.
    return Run.Input.Log.Calls() + Nodes.Calls();
  }

  // Declared before Run and so destroyed after it: the document's nodes write to this log as long
  // as they live.
  TNotedCalls Nodes;
  TRunningDocument Run;
  TRecordingInputNode* Field = nullptr;  // owned by the document
  TRecordingInputNode* Box = nullptr;
  // Stays false when the load or the first request fails. ASSERT macros cannot be used in a
  // constructor, so the tests assert this flag before they touch the thread.
  bool Loaded = false;
};

win::MSG Message(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  win::MSG msg{};
  msg.message = aMsg;
  msg.wParam = aWParam;
  msg.lParam = aLParam;
  return msg;
}

// The shift state travels in lParam with a repeat count of 1. Code 0x28 with ssCtrl is noted as
// "KeyDown 40 1 4": the code in decimal, the count, the shift state.
win::MSG Key(win::UINT aMsg, quint16 aCode, TShiftState aShift = {}) {
  return Message(aMsg, aCode, ShiftStateToKeyMessage(aShift, 1));
}

// 120 units make one notch and the division drops the rest: -240 gives -2, -359 gives -2 and not
// -3, 60 gives 0. A result of 0 still reaches the node as a scroll by 0, with a redraw.
TEST(EngineInput, TheWheelScrollsWholeNotches) {
  struct Row {
    const char* Name;
    win::UINT Msg;
    win::LPARAM Delta;
    bool FieldFocused;
    bool FieldScrolls;
    // A control holding a sub-document gets the delta undivided, -240 and not -2, and no redraw is
    // noted. This wins over the field's own scrolling, which is possible in that row too.
    bool FieldHoldsFrame;
    bool BoxScrolls;
    QStringList Expected;
  };
  const Row rows[] = {
      {"half a notch", EW_MOUSE_WHEEL_MSG, 60, true, true, false, true, {"RedrawNode field", "field ScrollVert 0"}},
      {"two notches up", EW_MOUSE_WHEEL_MSG, -240, true, true, false, true, {"RedrawNode field", "field ScrollVert -2"}},
      {"truncated toward zero", EW_MOUSE_WHEEL_MSG, -359, true, true, false, true,
       {"RedrawNode field", "field ScrollVert -2"}},
      {"horizontal", EW_MOUSE_HWHEEL_MSG, 360, true, true, false, true, {"RedrawNode field", "field ScrollHoriz 3"}},
      {"a control that cannot scroll", EW_MOUSE_WHEEL_MSG, 120, true, false, false, true,
       {"RedrawNode box", "box ScrollVert 1"}},
      {"no focused control", EW_MOUSE_WHEEL_MSG, -120, false, true, false, true, {"RedrawNode box", "box ScrollVert -1"}},
      {"nothing scrolls", EW_MOUSE_WHEEL_MSG, 120, false, true, false, false, {}},
      {"a frame", EW_MOUSE_WHEEL_MSG, -240, true, true, true, true, {"field SubDoc 0x8015 0 -240"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    // Made anew for each row, since the logs and the thread's state would carry over into the next
    // one.
    TInputDocument input;
    ASSERT_TRUE(input.Loaded);
    input.Field->CanScroll = row.FieldScrolls;
    input.Field->HoldsSubDocument = row.FieldHoldsFrame;
    input.Box->CanScroll = row.BoxScrolls;
    input.Run.Input.Focused = row.FieldFocused ? input.Field : nullptr;
    input.Thread().ScrollingNode = input.Box;
    EXPECT_EQ(input.Handle({Message(row.Msg, 0, row.Delta)}), row.Expected);
  }
}

// The search climbs from the hovered node to an ancestor that can scroll, so -240 becomes two
// lines on the box while the line notes nothing.
TEST(EngineInput, TheWheelOverALineScrollsTheBoxAroundIt) {
  TInputDocument input;
  ASSERT_TRUE(input.Loaded);
  // The hovered node is a line of text inside the box: it cannot scroll itself.
  auto* const line = static_cast<TRecordingInputNode*>(input.Box->appendChild(
      std::make_unique<TRecordingInputNode>(input.Run.Document.get(), QStringLiteral("line"), input.Nodes, false)));
  line->CanScroll = false;
  input.Thread().ScrollingNode = line;
  EXPECT_EQ(input.Handle({Message(EW_MOUSE_WHEEL_MSG, 0, -240)}), (QStringList{"RedrawNode box", "box ScrollVert -2"}));
  input.Thread().ScrollingNode = nullptr;
}

// Printing refuses more than selecting text does: not even StartCaretTimer is noted for the key.
TEST(EngineInput, NothingScrollsWhilePrinting) {
  TInputDocument input;
  ASSERT_TRUE(input.Loaded);
  input.Run.Input.Focused = input.Field;
  input.Run.Document->SetIsPrinting(true);
  EXPECT_EQ(input.Handle({Message(EW_MOUSE_WHEEL_MSG, 0, -240), Key(EW_KEY_DOWN_MSG, 0x28)}), QStringList{});
  input.Run.Document->SetIsPrinting(false);
}

TEST(EngineInput, KeyDown) {
  struct Row {
    const char* Name;
    quint16 Code;
    TShiftState Shift;
    qint32 MouseStatus;
    QStringList Expected;
  };
  // 0x46 is the F key: with Ctrl it searches, with Shift it reaches the field as code 70, count 1,
  // shift state 1.
  const Row rows[] = {
      {"Tab", 0x09, {}, MOUSE_STATUS_IDLE, {"StartCaretTimer", "NextDocControl"}},
      {"Shift+Tab goes back", 0x09, ssShift, MOUSE_STATUS_IDLE, {"StartCaretTimer", "PrevDocControl"}},
      {"Ctrl+F", 0x46, ssCtrl, MOUSE_STATUS_IDLE, {"StartCaretTimer", "DoSearchText"}},
      {"F3", 0x72, {}, MOUSE_STATUS_IDLE, {"StartCaretTimer", "DoSearchText"}},
      {"browser search", 0xAA, {}, MOUSE_STATUS_IDLE, {"StartCaretTimer", "DoSearchText"}},
      {"F alone is typed", 0x46, ssShift, MOUSE_STATUS_PRESSED, {"StartCaretTimer", "field KeyDown 70 1 1"}},
      {"while selecting text only the caret", 0x09, {}, MOUSE_STATUS_SELECTING_TEXT, {"StartCaretTimer"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TInputDocument input;
    ASSERT_TRUE(input.Loaded);
    input.Run.Input.Focused = input.Field;
    input.Thread().SetMouseStatus(row.MouseStatus);
    EXPECT_EQ(input.Handle({Key(EW_KEY_DOWN_MSG, row.Code, row.Shift)}), row.Expected);
    // A key down reads the mouse status but leaves it unchanged; it is the key release that can
    // end it.
    EXPECT_EQ(input.Thread().MouseStatus(), row.MouseStatus);
  }
  // Without a focused control the scrolling node takes the key.
  TInputDocument input;
  ASSERT_TRUE(input.Loaded);
  input.Thread().ScrollingNode = input.Box;
  EXPECT_EQ(input.Handle({Key(EW_KEY_DOWN_MSG, 0x28, ssCtrl)}), (QStringList{"StartCaretTimer", "box KeyDown 40 1 4"}));
}

// The document's own input side on the engine thread: Tab walks the page's links
// in tab order, Shift+Tab walks back, and past the last one the panel is told to
// move the keyboard focus on.
TEST(EngineInput, TabWalksThePagesControlsThenHandsTheFocusToThePanel) {
  TRunningDocument run(
      QStringLiteral("<a id=b href=x tabindex=2>b</a> <a id=c href=x>c</a> <a id=a href=x tabindex=1>a</a>"));
  TDocument& document = *run.Document;
  // The document takes both roles itself here, so Tab really moves the focus and is not just
  // noted. Set before CreateThreads, so that the threads start with them.
  document.Stages = &document;
  document.Input = &document;
  document.CreateThreads();
  ASSERT_TRUE(run.Host.WaitFor(DOC_FINISHED_MSG));
  ASSERT_TRUE(run.Settle());
  // Answers the id of the control focused after the key, or an empty string for none. Settle comes
  // before the read, so the engine has handled the key by then.
  const auto press = [&run, &document](TShiftState aShift) {
    const win::LPARAM keyData = ShiftStateToKeyMessage(aShift, 1);
    EXPECT_TRUE(run.Post(EW_KEY_DOWN_MSG, 0x09, keyData));
    EXPECT_TRUE(run.Settle());
    const TControlElement* const focused = document.FocusedControl();
    return focused != nullptr ? focused->GetAttrib_ID() : QString();
  };
  // Links with a positive tabindex come first in rising order, then those without one: a (1), b
  // (2), c, although the markup has b, c, a.
  EXPECT_EQ(press({}), QStringLiteral("a"));
  EXPECT_EQ(press({}), QStringLiteral("b"));
  EXPECT_EQ(press({}), QStringLiteral("c"));
  EXPECT_EQ(run.Host.CountOf(DOC_FOCUS_NEXT_MSG), 0);
  // Past c no control has the focus. From that state Shift+Tab enters at the end of the page,
  // which gives c again and then b.
  EXPECT_EQ(press({}), QString());
  EXPECT_TRUE(run.Host.WaitFor(DOC_FOCUS_NEXT_MSG));
  EXPECT_EQ(press(ssShift), QStringLiteral("c"));
  EXPECT_EQ(press(ssShift), QStringLiteral("b"));
}

// The character 'a' arrives as 97, the key code 0x41 as 65. The release also unclicks the nodes
// and turns pressed into idle. While text is being selected both messages are dropped and the
// status stays, so typing cannot break off the selection.
TEST(EngineInput, KeyUpAndKeyPressGoToTheFocusedControl) {
  struct Row {
    const char* Name;
    qint32 MouseStatus;
    QStringList Expected;
    qint32 StatusAfter;
  };
  const Row rows[] = {
      {"after a press", MOUSE_STATUS_PRESSED,
       {"field KeyPress 97 1", "field KeyUp 65 1 0", "field UnClick", "box UnClick"},
       MOUSE_STATUS_IDLE},
      {"while selecting text", MOUSE_STATUS_SELECTING_TEXT, {}, MOUSE_STATUS_SELECTING_TEXT},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TInputDocument input;
    ASSERT_TRUE(input.Loaded);
    input.Run.Input.Focused = input.Field;
    input.Thread().SetMouseStatus(row.MouseStatus);
    EXPECT_EQ(input.Handle({Key(EW_KEY_PRESS_MSG, 'a'), Key(EW_KEY_UP_MSG, 0x41)}), row.Expected);
    EXPECT_EQ(input.Thread().MouseStatus(), row.StatusAfter);
  }
}

// Losing the focus resets the status to idle, with two exceptions: a selected word survives a loss
// reported by a frame, and printing leaves the status alone.
TEST(EngineInput, KillFocus) {
  struct Row {
    const char* Name;
    win::WPARAM From;  // 0 the panel, 1 a frame element
    qint32 MouseStatus;
    qint32 StatusAfter;
    bool Printing;
  };
  const Row rows[] = {
      {"from the panel", 0, MOUSE_STATUS_WORD_SELECTED, MOUSE_STATUS_IDLE, false},
      {"from a frame", 1, MOUSE_STATUS_PRESSED, MOUSE_STATUS_IDLE, false},
      {"a frame keeps a selected word", 1, MOUSE_STATUS_WORD_SELECTED, MOUSE_STATUS_WORD_SELECTED, false},
      {"while printing", 0, MOUSE_STATUS_PRESSED, MOUSE_STATUS_PRESSED, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TInputDocument input;
    ASSERT_TRUE(input.Loaded);
    input.Thread().SetMouseStatus(row.MouseStatus);
    input.Run.Document->SetIsPrinting(row.Printing);
    EXPECT_EQ(input.Handle({Message(EW_KILL_FOCUS_MSG, row.From, 0)}), QStringList{});
    EXPECT_EQ(input.Thread().MouseStatus(), row.StatusAfter);
    input.Run.Document->SetIsPrinting(false);
  }
}

}  // namespace

// The list and text controls driven as the panel drives them: a page loaded and
// drawn on a running document's engine thread, keys posted as engine-thread
// messages to the focused control, and a drop-down's pop-up played by the test host
// the way the panel plays it (the pending tree made into a menu, an item chosen,
// the choice posted back).
#include <gtest/gtest.h>

#include <QStringList>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "DocumentFixture.h"
#include "foundation/uFormDataSet.h"
#include "foundation/uMessageWords.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uEngineMessages.h"
#include "html/forms/uOPTION_Element.h"
#include "html/forms/uSELECT_Element.h"
#include "html/forms/uSelectPopup.h"
#include "html/forms/uTEXTAREA_Element.h"
#include "html/forms/ui/uSelectNenuItem.h"
#include "platform/vcl/Menus.h"

namespace {
constexpr quint16 kBackspace = 8;
constexpr quint16 kEnter = 13;
constexpr quint16 kEnd = 35;
constexpr quint16 kLeft = 37;
constexpr quint16 kUp = 38;
constexpr quint16 kDown = 40;

const char* const kPage =
    "<form>"
    "<select id=drop name=drop><option value=a>Apple<optgroup label=G><option value=b>Banana</optgroup>"
    "<option value=c>Cherry</select>"
    "<select id=list name=list multiple size=4>"
    "<option value=o0>0<option value=o1>1<option value=o2>2<option value=o3>3<option value=o4>4</select>"
    "<textarea id=text name=text cols=20>ab</textarea>"
    "<select id=rows name=rows multiple size=10>"
    "<option value=r0>r0<optgroup label=G><option value=r2>r2<option value=r3>r3<option value=r4>r4</optgroup>"
    "<option value=r5>r5<option value=r6>r6<option value=r7>r7<option value=r8>r8</select>"
    "<textarea id=lines name=lines cols=10 rows=4 wrap=off>one\ntwo\nthree</textarea>"
    "</form>";

win::MSG Message(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  win::MSG msg{};
  msg.message = aMsg;
  msg.wParam = aWParam;
  msg.lParam = aLParam;
  return msg;
}

win::MSG Key(win::UINT aMsg, quint16 aCode, TShiftState aShift = {}) {
  return Message(aMsg, aCode, ShiftStateToKeyMessage(aShift, 1));
}

win::MSG Mouse(win::UINT aMsg, const TPoint& aPoint, TShiftState aShift = {}) {
  return Message(aMsg, FromEngineKeyFlags(aShift), PointToLParam(aPoint));
}

// A press and release at aPoint.
QList<win::MSG> Click(const TPoint& aPoint, TShiftState aShift = {}) {
  return {Mouse(EW_LBUTTON_DOWN_MSG, aPoint, aShift), Mouse(EW_LBUTTON_UP_MSG, aPoint, aShift)};
}

// The form page, loaded and drawn by the engine thread.
class TFormPage {
 public:
  TFormPage() : Run((EnsureBoxFont(), MakeLookupTables(), QString::fromLatin1(kPage))) {
    // The document's own stages parse, lay out and draw the page.
    Run.Document->Stages = Run.Document.get();
    Run.Document->CreateThreads();
    Loaded = Run.Host.WaitFor(DOC_FINISHED_MSG) && Run.Settle();
  }
  template <class T>
  T& Control(const char* aId) {
    auto* const control = dynamic_cast<T*>(FindElementById(*Run.Document, QString::fromLatin1(aId)));
    EXPECT_NE(control, nullptr) << aId;
    return *control;
  }
  // aMessages go to the engine thread with aControl focused; true once handled.
  [[nodiscard]] bool Send(TControlElement& aControl, const QList<win::MSG>& aMessages) {
    Run.Input.Focused = &aControl;
    for (const win::MSG& msg : aMessages)
      if (!Run.Post(msg.message, msg.wParam, msg.lParam)) return false;
    return Run.Settle();
  }

  TRunningDocument Run;
  bool Loaded = false;
};

// The name=value pairs the control sends.
QStringList Sent(TControlElement& aControl) {
  QStringList pairs;
  if (!aControl.IsSuccessful(-1)) return pairs;
  TFormDataSetList list;
  aControl.GetFormDataSet(list);
  for (int i = 0; i < list.Count(); ++i) pairs << list[i]->Name + u'=' + list[i]->Value;
  return pairs;
}
}  // namespace

TEST(FormControlMessages, PopupChoiceComesBackThroughTheEngineThread) {
  TFormPage page;
  ASSERT_TRUE(page.Loaded);
  auto& drop = page.Control<TSELECT_Element>("drop");
  TDocument& document = *page.Run.Document;

  // A choice posted for this document selects its option; an unknown SELECT changes nothing.
  const auto post = [&](qint32 aSelectID, qint32 aOptionID) {
    win::WPARAM wParam = 0;
    win::LPARAM lParam = 0;
    PackSelectOption(document.DocID(), aSelectID, aOptionID, wParam, lParam);
    return page.Send(drop, {Message(EW_SELECT_OPTION_MSG, wParam, lParam)});
  };
  const qint32 cherry = drop.Rows().last()->InternalID;
  ASSERT_TRUE(post(drop.InternalID, cherry));
  ASSERT_NE(drop.SelectedOption(), nullptr);
  EXPECT_EQ(drop.SelectedOption()->TextString(), "Cherry");
  ASSERT_TRUE(post(drop.InternalID + 1000, drop.Rows().first()->InternalID));
  EXPECT_EQ(Sent(drop), QStringList{"drop=c"});

  // Enter on the focused drop-down asks the panel for the pop-up at the box's corner.
  page.Run.Host.Clear();
  ASSERT_TRUE(page.Send(drop, {Key(EW_KEY_DOWN_MSG, kEnter), Key(EW_KEY_UP_MSG, kEnter)}));
  ASSERT_TRUE(page.Run.Host.WaitFor(DOC_SELECT_POPUP_MSG));
  for (const TRecordedMessage& msg : page.Run.Host.Messages())
    if (msg.Msg == DOC_SELECT_POPUP_MSG) {
      EXPECT_EQ(LParamToPoint(msg.LParam), SelectPopupPoint(drop));
    }

  // The host, as the panel, makes the menu and chooses Banana inside its group.
  auto menu = TComponent::Create<TPopupMenu>();
  ASSERT_TRUE(FillComboBoxItems(document, *menu,
                                [&](TSelectNenuItem& aItem) { (void)UpdateSelectedOption(document, aItem); }));
  ASSERT_EQ(menu->Items().Count(), 3);
  EXPECT_TRUE(menu->Items().Items(2)->Checked());
  page.Run.Host.Clear();
  menu->Items().Items(1)->Items(0)->Click();
  ASSERT_TRUE(page.Run.Settle());
  EXPECT_EQ(Sent(drop), QStringList{"drop=b"});
  // The document is drawn anew with the choice.
  EXPECT_TRUE(page.Run.Host.WaitFor(DOC_DRAW_MSG));
}

TEST(FormControlMessages, KeysReachTheFocusedListAndText) {
  TFormPage page;
  ASSERT_TRUE(page.Loaded);
  auto& list = page.Control<TSELECT_Element>("list");
  auto& text = page.Control<TTEXTAREA_Element>("text");
  struct Row {
    const char* What;
    TControlElement* Control;
    QList<win::MSG> Messages;
    QStringList Sent;
  };
  const Row rows[] = {
      {"nothing selected, Down selects the second", &list, {Key(EW_KEY_DOWN_MSG, kDown)}, {"list=o1"}},
      {"Shift+End extends to the last",
       &list,
       {Key(EW_KEY_DOWN_MSG, kEnd, ssShift)},
       {"list=o1", "list=o2", "list=o3", "list=o4"}},
      {"Up takes one row again", &list, {Key(EW_KEY_DOWN_MSG, kUp)}, {"list=o0"}},
      {"typed with the caret nowhere goes at the start", &text, {Key(EW_KEY_PRESS_MSG, 'c')}, {"text=cab"}},
      {"End and Backspace delete the last",
       &text,
       {Key(EW_KEY_DOWN_MSG, kEnd), Key(EW_KEY_DOWN_MSG, kBackspace)},
       {"text=ca"}},
      {"Left and Enter break the line, sent as CR LF",
       &text,
       {Key(EW_KEY_DOWN_MSG, kLeft), Key(EW_KEY_PRESS_MSG, kEnter)},
       {"text=c\r\na"}},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(page.Send(*row.Control, row.Messages)) << row.What;
    EXPECT_EQ(Sent(*row.Control), row.Sent) << row.What;
  }
}

TEST(FormControlMessages, MouseReachesTheListAndTextUnderThePointer) {
  TFormPage page;
  ASSERT_TRUE(page.Loaded);
  auto& rows = page.Control<TSELECT_Element>("rows");
  auto& lines = page.Control<TTEXTAREA_Element>("lines");
  // The pointer finds the controls where the layout put them.
  page.Run.Pointer.Regions = {{rows.GetFinalBorderRect(), &rows}, {lines.GetFinalBorderRect(), &lines}};
  const TRect list = rows.GetFinalContentsRect();
  const auto row = [&](int aRow) {
    const float height = rows.GetTextLineHeight() * rows.OwnerDoc()->FPPIRatio;
    return TPoint{list.Left + 2, list.Top + static_cast<int>(static_cast<float>(aRow) * height) + 1};
  };
  const TRect text = lines.GetFinalContentsRect();
  const auto line = [&](int aLine) {
    return text.Top + static_cast<int>(lines.GetTextLineHeight() * static_cast<float>(aLine)) + 2;
  };
  const TPoint lineStart{text.Left + 1, line(1)};
  const TPoint lastLineEnd{text.Right - 2, line(2)};
  struct Row {
    const char* What;
    TControlElement* Control;
    QList<win::MSG> Messages;
    QStringList Sent;
  };
  const Row table[] = {
      {"click row 2", &rows, Click(row(2)), {"rows=r2"}},
      {"shift+click row 5", &rows, Click(row(5), ssShift), {"rows=r2", "rows=r3", "rows=r4", "rows=r5"}},
      {"ctrl+click row 3", &rows, Click(row(3), ssCtrl), {"rows=r2", "rows=r4", "rows=r5"}},
      {"the group's label changes nothing", &rows, Click(row(1)), {"rows=r2", "rows=r4", "rows=r5"}},
      {"plain click row 7", &rows, Click(row(7)), {"rows=r7"}},
      // What is typed afterwards shows where the caret went.
      {"a click right of a line's end",
       &lines,
       Click({text.Right - 2, line(0)}) << Key(EW_KEY_PRESS_MSG, 'x'),
       {"lines=onex\r\ntwo\r\nthree"}},
      {"a click below the last line",
       &lines,
       Click({text.Left + 1, text.Bottom - 1}) << Key(EW_KEY_PRESS_MSG, 'y'),
       {"lines=onex\r\ntwo\r\nthreey"}},
      {"a drag selects what typing replaces",
       &lines,
       {Mouse(EW_LBUTTON_DOWN_MSG, lineStart), Mouse(EW_MOUSE_MOVE_MSG, lastLineEnd),
        Mouse(EW_LBUTTON_UP_MSG, lastLineEnd), Key(EW_KEY_PRESS_MSG, 'z')},
       {"lines=onex\r\nz"}},
  };
  for (const Row& r : table) {
    ASSERT_TRUE(page.Send(*r.Control, r.Messages)) << r.What;
    EXPECT_EQ(Sent(*r.Control), r.Sent) << r.What;
  }
}

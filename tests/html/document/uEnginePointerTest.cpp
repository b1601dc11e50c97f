// The engine thread's pointer handling on a running document: which node, control
// and scrolling node a press acts on, the mouse status it leaves, what the status
// refuses, the selection points, the context menu's flags, the cursor kinds, the
// held button and the context-menu commands that act on the pressed control.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "foundation/uMessageWords.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uEngineWorkingThread.h"
#include "html/dom/uAttr.h"
#include "html/dom/uTextNode.h"

namespace {

constexpr win::WPARAM kShift = 1;  // the panel's mouse flags: bit 0 Shift, bit 1 Ctrl

// An A element, as far as the cursor asks: a link by its href.
class TLinkNode : public TElement {
 public:
  // The attribute is created empty, gets its value and then moves to the element, which owns it
  // from there on; href is null after the move.
  TLinkNode(TNode* aOwnerDocument, const QString& aHref) : TElement(aOwnerDocument) {
    std::unique_ptr<TAttr> href = CreateAttributeNode(aOwnerDocument, kAttrHref, QString());
    href->setValue(aHref);
    setAttributeNode(std::move(href));
  }
  bool Is_A_TAG() const override { return true; }
};

// A loaded document with, from the left: a text field (x 0-99, its thumb at
// 90-99), a scrolling box (x 200-299) and a frame holding a sub-document (x
// 400-499), all in the rows y 0-99; below them the document's own text. The
// nodes note their calls in one log, the pointer side in its own.
class TPointerDocument {
 public:
  TPointerDocument() {
    TDocument* document = Run.Document.get();
    Field = Add(QStringLiteral("field"), true, TRect{0, 0, 100, 100});
    Box = Add(QStringLiteral("box"), false, TRect{200, 0, 300, 100});
    Frame = Add(QStringLiteral("frame"), true, TRect{400, 0, 500, 100});
    // The field takes text and word selection but does not scroll, the box keeps the defaults, and
    // the frame hands its input to a sub-document.
    Field->SelectsText = true;
    Field->SelectsWord = true;
    Field->CanScroll = false;
    Frame->HoldsSubDocument = true;
    document->SetHTMLNode(Field);
    document->CreateThreads();
    Loaded = Run.Host.WaitFor(DOC_FINISHED_MSG) && Run.Settle();
    // Drops the messages of the load, so the tests count and wait for just what they cause
    // themselves.
    Run.Host.Clear();
  }
  TEngineWorkingThread& Thread() { return *Run.Document->EngineThread(); }
  // Posts the messages and answers the calls they made since the last step:
  // the nodes', the pointer side's, the input side's.
  QStringList Handle(const QList<win::MSG>& aMessages) {
    for (const win::MSG& msg : aMessages) EXPECT_TRUE(Run.Post(msg.message, msg.wParam, msg.lParam));
    EXPECT_TRUE(Run.Settle());
    // The logs only grow; the counts kept from the last step cut off what was answered before. If
    // the nodes' log had 3 calls then and has 5 now, mid(3) gives the 2 new ones. An empty message
    // list just settles and collects.
    const QStringList nodes = Nodes.Calls();
    const QStringList pointer = Run.Pointer.Log.Calls();
    const QStringList input = Run.Input.Log.Calls();
    // The calls are grouped by log, so their order across the logs is lost. Tests that compare
    // calls from several logs may have to sort both sides.
    const QStringList calls = nodes.mid(FSeenNodes) + pointer.mid(FSeenPointer) + input.mid(FSeenInput);
    FSeenNodes = nodes.size();
    FSeenPointer = pointer.size();
    FSeenInput = input.size();
    return calls;
  }

  // Must outlive Run, whose document owns the nodes that write here. Members are destroyed in
  // reverse order, so it stays above Run.
  TNotedCalls Nodes;
  TRunningDocument Run;
  TRecordingPointerNode* Field = nullptr;  // owned by the document
  TRecordingPointerNode* Box = nullptr;
  TRecordingPointerNode* Frame = nullptr;
  bool Loaded = false;

 private:
  TRecordingPointerNode* Add(const QString& aName, bool aIsControl, TRect aBox) {
    TDocument* document = Run.Document.get();
    auto* node = static_cast<TRecordingPointerNode*>(
        document->appendChild(std::make_unique<TRecordingPointerNode>(document, aName, Nodes, aIsControl, aBox)));
    // The pointer side finds the node under a position through this list. It holds raw pointers,
    // so a test that frees the nodes has to clear it first.
    Run.Pointer.Regions.append({aBox, node});
    return node;
  }
  qsizetype FSeenNodes = 0;
  qsizetype FSeenPointer = 0;
  qsizetype FSeenInput = 0;
};

// The position is packed into lParam with y in the high half: 420,10 gives 10 * 65536 + 420 =
// 655780, the number in the frame row below. aFlags becomes wParam whatever the message is, so
// EW_KILL_FOCUS_MSG with 1 stands for a focus loss reported by a frame.
win::MSG Mouse(win::UINT aMsg, int aX, int aY, win::WPARAM aFlags = 0) {
  win::MSG msg{};
  msg.message = aMsg;
  msg.wParam = aFlags;
  msg.lParam = PointToLParam(TPoint{aX, aY});
  return msg;
}

// The position decides between text and thumb: x 20 starts a text selection in the field, x 95
// lies on its thumb and notes the offset, which is y here. The field and the frame are controls
// and get the focus; a press on the box or the document leaves it on none.
TEST(EnginePointer, ALeftPressActsOnTheNodeUnderIt) {
  struct Row {
    const char* Name;
    int X;
    int Y;
    win::WPARAM Flags;
    qint32 StatusBefore;
    bool Printing;
    qint32 StatusAfter;
    QStringList Expected;  // besides UnFocusAll and StartHeldBtnTimer
  };
  const Row rows[] = {
      {"the field's text", 20, 10, 0, MOUSE_STATUS_IDLE, false, MOUSE_STATUS_CONTROL_TEXT,
       {"field TextStart 20,10 engine", "field Down 0 engine", "Focus field", "StartCaretTimer"}},
      {"the field's thumb", 95, 10, 0, MOUSE_STATUS_IDLE, false, MOUSE_STATUS_VERT_THUMB,
       {"field ThumbOffset 10 engine", "field Down 0 engine", "Focus field", "StartCaretTimer"}},
      {"the box's text", 220, 10, kShift, MOUSE_STATUS_IDLE, false, MOUSE_STATUS_SCROLLING_NODE_TEXT,
       {"box Down 1 engine", "Focus none"}},
      {"the box's thumb", 295, 50, 0, MOUSE_STATUS_IDLE, false, MOUSE_STATUS_VERT_THUMB,
       {"box ThumbOffset 50 engine", "box Down 0 engine", "Focus none"}},
      {"the document's text", 20, 300, 0, MOUSE_STATUS_IDLE, false, MOUSE_STATUS_SELECTING_TEXT, {"Focus none"}},
      {"the document's scroll bar", 790, 300, 0, MOUSE_STATUS_IDLE, false, MOUSE_STATUS_SELECTING_TEXT,
       {"Focus none"}},
      // The frame's own thread takes the press; only its selection stays.
      {"a frame", 420, 10, 0, MOUSE_STATUS_IDLE, false, MOUSE_STATUS_IDLE,
       {"frame SubDoc 0x800f 0 655780", "Focus frame"}},
      {"after a double-click word", 20, 10, 0, MOUSE_STATUS_WORD_SELECTED, false, MOUSE_STATUS_WORD_SELECTED, {}},
      {"while printing", 20, 10, 0, MOUSE_STATUS_IDLE, true, MOUSE_STATUS_IDLE, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TPointerDocument page;
    ASSERT_TRUE(page.Loaded);
    page.Thread().SetMouseStatus(row.StatusBefore);
    page.Run.Document->SetIsPrinting(row.Printing);
    const QStringList calls = page.Handle({Mouse(EW_LBUTTON_DOWN_MSG, row.X, row.Y, row.Flags)});
    page.Run.Document->SetIsPrinting(false);
    QStringList expected = row.Expected;
    // A refused press, while printing or with a word selected, makes no call at all. An accepted
    // one also notes UnFocusAll and, unless the frame's sub-document takes it, starts the
    // held-button timer.
    if (!row.Printing && row.StatusBefore != MOUSE_STATUS_WORD_SELECTED) {
      expected.append("UnFocusAll");
      if (QString::fromLatin1(row.Name) != QLatin1String("a frame")) expected.append("StartHeldBtnTimer");
    }
    expected.sort();
    QStringList sorted = calls;
    sorted.sort();
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(page.Thread().MouseStatus(), row.StatusAfter);
  }
}

// The check follows the last press: the box fails before any press and passes after one on it, and
// the field passes after its own press although it cannot scroll.
TEST(EnginePointer, ThePressedNodesAreTheScrollingNodesToCheck) {
  TPointerDocument page;
  ASSERT_TRUE(page.Loaded);
  TDocument& document = *page.Run.Document;
  page.Field->InternalID = 1;
  page.Box->InternalID = 2;
  page.Frame->InternalID = 3;
  EXPECT_FALSE(document.CheckScrollingNode(page.Box));
  (void)page.Handle({Mouse(EW_LBUTTON_DOWN_MSG, 220, 10)});
  EXPECT_TRUE(document.CheckScrollingNode(page.Box));
  EXPECT_FALSE(document.CheckScrollingNode(page.Field));
  EXPECT_EQ(document.MouseStatus(), MOUSE_STATUS_SCROLLING_NODE_TEXT);
  (void)page.Handle({Mouse(EW_LBUTTON_DOWN_MSG, 20, 10)});
  EXPECT_TRUE(document.CheckScrollingNode(page.Field));
  // A document without an engine thread has no mouse status.
  TDocumentFixture plain;
  // Without a thread the new status is dropped without an error: pressed is set, 0 is read back,
  // and the scrolling-node check answers false.
  plain.Document->SetMouseStatus(MOUSE_STATUS_PRESSED);
  EXPECT_EQ(plain.Document->MouseStatus(), 0);
  EXPECT_FALSE(plain.Document->CheckScrollingNode(page.Box));
}

TEST(EnginePointer, ATreeMadeAnewTakesThePressedNodesWithIt) {
  TPointerDocument page;
  ASSERT_TRUE(page.Loaded);
  (void)page.Handle({Mouse(EW_LBUTTON_DOWN_MSG, 20, 10)});
  // Without this the null checks below would also pass if the press had never stored a node.
  ASSERT_EQ(page.Thread().ControlElement, page.Field);
  // Decoding the text again frees the nodes; the thread must not keep them.
  page.Run.Pointer.Regions.clear();
  ASSERT_TRUE(page.Run.Post(EW_REDECODE_TEXT_MSG, 0, 0));
  // From here on page.Field, page.Box and page.Frame dangle, so only the thread's own pointers are
  // looked at.
  ASSERT_TRUE(page.Run.Settle());
  EXPECT_EQ(page.Thread().ControlElement, nullptr);
  EXPECT_EQ(page.Thread().SelectedNode, nullptr);
  EXPECT_EQ(page.Thread().ScrollingNode, nullptr);
}

TEST(EnginePointer, ShiftWithALeftPressKeepsTheSelectionStart) {
  TPointerDocument page;
  ASSERT_TRUE(page.Loaded);
  // Document text: press, Shift+press elsewhere, release: one selection from the
  // first press to the release.
  const QStringList text = page.Handle({Mouse(EW_LBUTTON_DOWN_MSG, 10, 300), Mouse(EW_LBUTTON_UP_MSG, 10, 300),
                                        Mouse(EW_LBUTTON_DOWN_MSG, 50, 320, kShift),
                                        Mouse(EW_LBUTTON_UP_MSG, 60, 330, kShift)});
  // The first press and release give an empty range at 10,300. The Shift press at 50,320 leaves
  // that start alone, so the last release selects from 10,300 to 60,330; had the start moved, the
  // range would begin at 50,320.
  EXPECT_EQ(text.filter("Select"), (QStringList{"Select 10,300-10,300 -1", "Select 10,300-60,330 -1"}));
  // In the field, Shift moves the end and leaves its start.
  const QStringList field = page.Handle({Mouse(EW_LBUTTON_DOWN_MSG, 30, 10, kShift)});
  // The filter keeps TextStart and TextEnd calls alike, so a lone TextEnd shows that the start was
  // not set again.
  EXPECT_EQ(field.filter("Text"), QStringList{"field TextEnd 30,10 engine"});
  EXPECT_EQ(page.Thread().MouseStatus(), MOUSE_STATUS_CONTROL_TEXT);
}

TEST(EnginePointer, AWordSelectedByDoubleClickHoldsUntilTheNextRelease) {
  TPointerDocument page;
  ASSERT_TRUE(page.Loaded);
  page.Run.Input.Focused = page.Field;
  page.Run.Pointer.SelectedText = QStringLiteral("word");
  EXPECT_EQ(page.Handle({Mouse(EW_DBLCLICK_MSG, 20, 10)}), QStringList{"field SelectWord engine"});
  EXPECT_EQ(page.Thread().MouseStatus(), MOUSE_STATUS_WORD_SELECTED);
  // A right click and a left press do nothing, a frame's focus loss neither.
  EXPECT_EQ(page.Handle({Mouse(EW_RBUTTON_MSG, 20, 10), Mouse(EW_LBUTTON_DOWN_MSG, 20, 10),
                         Mouse(EW_KILL_FOCUS_MSG, 0, 0, 1)}),
            QStringList{});
  EXPECT_EQ(page.Run.Host.CountOf(DOC_CONTEXT_MENU_MSG), 0);
  EXPECT_EQ(page.Thread().MouseStatus(), MOUSE_STATUS_WORD_SELECTED);
  // The release ends it; the next press is taken again.
  (void)page.Handle({Mouse(EW_LBUTTON_UP_MSG, 20, 10)});
  EXPECT_EQ(page.Thread().MouseStatus(), MOUSE_STATUS_IDLE);
  const QStringList press = page.Handle({Mouse(EW_LBUTTON_DOWN_MSG, 20, 10)});
  // Looks for one call and not the whole list, because the press notes focus and timer calls as
  // well. TextStart shows that a new selection begins in place of the word.
  EXPECT_TRUE(press.contains("field TextStart 20,10 engine")) << press.join(" | ").toStdString();
  EXPECT_EQ(page.Thread().MouseStatus(), MOUSE_STATUS_CONTROL_TEXT);
}

TEST(EnginePointer, ReleaseAndMoveFollowTheMouseStatus) {
  struct Row {
    const char* Name;
    qint32 Status;
    win::UINT Msg;
    int Y;
    QStringList Expected;
  };
  const Row rows[] = {
      {"release while selecting", MOUSE_STATUS_SELECTING_TEXT, EW_LBUTTON_UP_MSG, 310,
       {"StopHeldBtnTimer", "Select 10,300-40,310 -1"}},
      {"release in the field", MOUSE_STATUS_CONTROL_TEXT, EW_LBUTTON_UP_MSG, 310,
       {"field TextEnd 40,310 engine", "StopHeldBtnTimer"}},
      {"release after a press", MOUSE_STATUS_PRESSED, EW_LBUTTON_UP_MSG, 310,
       {"field Up 0 engine", "field UnClick", "box UnClick", "frame UnClick", "StopHeldBtnTimer"}},
      {"drag the thumb", MOUSE_STATUS_VERT_THUMB, EW_MOUSE_MOVE_MSG, 310, {"field ScrollTo 310 engine"}},
      // Past the bottom of the 600-pixel view: three lines down.
      {"drag a selection below the view", MOUSE_STATUS_SELECTING_TEXT, EW_MOUSE_MOVE_MSG, 700,
       {"field KeyDown 40 3 0", "Select 10,300-40,700 -1", "LinkInfo none"}},
      {"drag a selection into the last line", MOUSE_STATUS_SELECTING_TEXT, EW_MOUSE_MOVE_MSG, 590,
       {"field KeyDown 40 1 0", "Select 10,300-40,590 -1", "LinkInfo none"}},
      {"drag a selection just above the view", MOUSE_STATUS_SELECTING_TEXT, EW_MOUSE_MOVE_MSG, -5,
       {"field KeyDown 38 1 0", "Select 10,300-40,-5 -1", "LinkInfo none"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TPointerDocument page;
    ASSERT_TRUE(page.Loaded);
    // The view height bounds the drag. With 600, y 700 lies well below and gives one Down key with
    // count 3 ("40 3"), 590 is still inside but near the edge and gives count 1, and -5 gives one
    // Up key ("38 1").
    page.Run.Document->FViewPortHeight_orig = 600;
    (void)page.Handle({Mouse(EW_LBUTTON_DOWN_MSG, 10, 300)});
    // Set after the press, which lands on the document's text and asks for no focus. The rows need
    // the field focused to receive the text end, the release and the arrow keys.
    page.Run.Input.Focused = page.Field;
    // The press has set 10,300 as the selection start and SELECTING_TEXT as the status. The row's
    // status has to come after it, or the press would overwrite it.
    page.Thread().SetMouseStatus(row.Status);
    QStringList calls = page.Handle({Mouse(row.Msg, 40, row.Y)});
    calls.sort();
    QStringList expected = row.Expected;
    expected.sort();
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(page.Thread().MouseStatus(), row.Msg == EW_LBUTTON_UP_MSG ? MOUSE_STATUS_IDLE : row.Status);
  }
}

// x 620 lies outside the three nodes and so hits the document; x 20 hits the field, whose Edits
// and Link add their flags.
TEST(EnginePointer, TheContextMenuFlagsDescribeWhatWasClicked) {
  struct Row {
    const char* Name;
    int X;
    QString Selected;
    bool Edits;
    QString Link;
    quint32 Flags;
  };
  const quint32 always = CM_FLAG_ALWAYS | CM_FLAG_HAS_RESOURCE;
  const Row rows[] = {
      {"the document", 620, "", false, "", always},
      {"an address selected", 620, "  www.example.org ", false, "", always | CM_FLAG_HAS_SELECTION | CM_FLAG_GO_TO},
      // A mail address looks like a host name as well.
      {"a mail address selected", 620, "someone@example.org", false, "",
       always | CM_FLAG_HAS_SELECTION | CM_FLAG_GO_TO | CM_FLAG_SEND_EMAIL},
      {"a plain word selected", 620, "word.", false, "", always | CM_FLAG_HAS_SELECTION},
      {"a field that edits", 20, "", true, "", always | CM_FLAG_CAN_CUT | CM_FLAG_CAN_DELETE | CM_FLAG_CAN_PASTE |
                                                     CM_FLAG_CAN_REDO | CM_FLAG_CAN_SELECT_ALL},
      {"a link", 20, "", false, "next.html", always | CM_FLAG_HAS_LINK | CM_FLAG_CAN_SELECT_ALL},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TPointerDocument page;
    ASSERT_TRUE(page.Loaded);
    page.Run.Pointer.SelectedText = row.Selected;
    page.Field->Edits = row.Edits;
    page.Field->Link = row.Link;
    (void)page.Handle({Mouse(EW_RBUTTON_MSG, row.X, 10)});
    ASSERT_TRUE(page.Run.Host.WaitFor(DOC_CONTEXT_MENU_MSG));
    const TRecordedMessage& menu = page.Run.Host.Messages().back();
    // wParam names the document by its id, and lParam carries the flags, compared as 32 bits.
    EXPECT_EQ(menu.WParam, static_cast<win::WPARAM>(page.Run.Document->DocID()));
    EXPECT_EQ(static_cast<quint32>(menu.LParam), row.Flags);
  }
}

TEST(EnginePointer, HostLikeText) {
  const struct {
    const char* Text;
    bool Expected;
  } rows[] = {{"example.org", true}, {"a.b", true},     {".org", false},      {"example.", false},
              {"localhost", false},  {"a b.org", false}, {"www.example.org.", false}};
  // The text needs a dot with something on both sides and no blank inside: "a.b" passes, while
  // ".org", "example." and "localhost" do not.
  for (const auto& row : rows) EXPECT_EQ(IsHostLikeText(QString::fromLatin1(row.Text)), row.Expected) << row.Text;
}

TEST(EnginePointer, TheCursorShowsWhatThePointerIsOver) {
  TPointerDocument page;
  ASSERT_TRUE(page.Loaded);
  // The pointer is over the text node, which is no link itself; the link cursor comes from the A
  // element above it.
  auto* anchor = page.Box->appendChild(std::make_unique<TLinkNode>(page.Run.Document.get(), QStringLiteral("next.html")));
  auto* text = static_cast<TNodeExt*>(anchor->appendChild(std::make_unique<TTextNode>(page.Run.Document.get(), QStringLiteral("next"))));
  page.Run.Pointer.Regions.prepend({TRect{600, 0, 700, 20}, text});
  struct Row {
    int X;
    int Y;
    qint32 Kind;
  };
  const Row rows[] = {{20, 10, CURSOR_KIND_TEXT}, {650, 10, CURSOR_KIND_LINK}, {650, 300, CURSOR_KIND_DEFAULT}};
  int count = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.X * 1000 + row.Y);
    (void)page.Handle({Mouse(EW_MOUSE_ENTER_MSG, row.X, row.Y)});
    // The messages are not cleared between the rows, so each row waits for one more cursor message
    // than the last. Only then is back() the row's own.
    ASSERT_TRUE(page.Run.Host.WaitFor(DOC_CURSOR_MSG, ++count));
    EXPECT_EQ(page.Run.Host.Messages().back().LParam, row.Kind);
  }
  // Not in any other mouse status.
  page.Thread().SetMouseStatus(MOUSE_STATUS_PRESSED);
  EXPECT_EQ(page.Handle({Mouse(EW_MOUSE_ENTER_MSG, 650, 10)}), QStringList{});
}

TEST(EnginePointer, TheHeldButtonActsWhileItsTimerRuns) {
  struct Row {
    const char* Name;
    // The control's own answer to the held button: true goes on and redraws it, false stops the
    // timer.
    bool Acts;
    bool TimerActive;
    qint32 Status;
    QStringList Expected;
  };
  const Row rows[] = {
      {"acts", true, true, MOUSE_STATUS_PRESSED, {"field HeldBtn engine", "RedrawNode field"}},
      {"ends", false, true, MOUSE_STATUS_PRESSED, {"field HeldBtn engine", "StopHeldBtnTimer"}},
      {"no timer", true, false, MOUSE_STATUS_PRESSED, {}},
      {"dragging a thumb", true, true, MOUSE_STATUS_VERT_THUMB, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TPointerDocument page;
    ASSERT_TRUE(page.Loaded);
    (void)page.Handle({Mouse(EW_LBUTTON_DOWN_MSG, 50, 50)});
    page.Field->HeldActs = row.Acts;
    page.Run.Pointer.HeldActive = row.TimerActive;
    // The press leaves CONTROL_TEXT, so the row's status goes in afterwards. While a thumb is
    // dragged the control is not asked, although the timer is active.
    page.Thread().SetMouseStatus(row.Status);
    EXPECT_EQ(page.Handle({Mouse(EVENT_THREAD_HELDBTN_MSG, 0, 0)}), row.Expected);
  }
}

TEST(EnginePointer, CommandsActOnThePressedControlAndNode) {
  TPointerDocument page;
  ASSERT_TRUE(page.Loaded);
  page.Field->Link = QStringLiteral("next.html");
  page.Field->Edits = true;
  (void)page.Handle({Mouse(EW_RBUTTON_MSG, 20, 10)});
  const qint32 id = page.Run.Document->DocID();
  // The commands are posted without waiting, and Handle({}) below collects them in one go. The
  // thirteen give eleven calls on the field and two on the command side.
  for (qint32 command : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 17})
    ASSERT_TRUE(page.Run.Post(EW_POPUP_COMMAND_MSG, command, id));
  const QStringList calls = page.Handle({});
  // The last word tells the main thread from the engine thread: saving, opening, cut and paste run
  // on main; undo, redo, select all and delete run on the engine.
  EXPECT_EQ(calls, (QStringList{"field SaveImage main", "field SaveLinkAs main", "field OpenLinkNewTab main",
                                "field OpenLinkNewTab background main", "field SaveBackgroundImage main",
                                "field Cut main", "field Paste main", "field Undo engine", "field Redo engine",
                                "field SelectAll engine", "field Delete engine"}));
  // The relative "next.html" has been completed with the document's address before it reaches the
  // clipboard.
  EXPECT_EQ(page.Run.CommandCalls(), (QStringList{"Clipboard http://127.0.0.1/next.html main",
                                                  "ShowDevHelper field main"}));
}

TEST(EnginePointer, CommandsWithoutAPressedControlDoNothing) {
  TPointerDocument page;
  ASSERT_TRUE(page.Loaded);
  // A right click on the document: the document is the selected node, no control.
  (void)page.Handle({Mouse(EW_RBUTTON_MSG, 620, 300)});
  const qint32 id = page.Run.Document->DocID();
  // 1, 6 and 17 from the test above are left out. The document is still the selected node here, so
  // adding them would need expectations of their own.
  for (qint32 command : {2, 3, 4, 5, 9, 10, 11, 12, 13, 14})
    ASSERT_TRUE(page.Run.Post(EW_POPUP_COMMAND_MSG, command, id));
  // Settles first, so an empty list means that the commands ran and did nothing, not that they
  // were still waiting.
  EXPECT_EQ(page.Handle({}), QStringList{});
  EXPECT_EQ(page.Run.CommandCalls(), QStringList{});
}

}  // namespace

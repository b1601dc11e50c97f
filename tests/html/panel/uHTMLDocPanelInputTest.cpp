// The user's input as engine-thread messages, the panel's own keys, the search
// box, the host commands and the holders.
#include <gtest/gtest.h>

#include "DocPanelTestSupport.h"
#include "DocumentTestHost.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Keyboard.h"
#include "platform/vcl/MouseHook.h"
#include "platform/vcl/ShellApi.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

// Sends window messages to a panel with a planted document and compares the texts of what comes
// out on either side: messages queued for the engine thread and calls made to the host. Press is
// the common path for keys; it notes the modifiers, performs the key message and collects both
// sides. Reading a side also empties it, so each comparison covers only what happened since the
// last one. The tests compare whole lists, and a key that reached both sides by mistake would
// therefore fail too.
class DocPanelInput : public testing::Test {
 protected:
  void SetUp() override {
    Shown = Scene.PlantDocument(Scene.FirstPageID);
    // Expected command messages quote the document's id as text.
    Doc = QString::number(Shown->DocID());
    (void)Scene.Host->Take();
  }
  // The modifiers are noted outside the scene, so a Ctrl left over from one test would still count
  // as held in the next.
  void TearDown() override { NoteInputModifiers(Qt::NoModifier); }
  // A key pressed with the modifiers (and, for a key that types one, its
  // character): what reached the engine thread and the host.
  QStringList Press(int aKey, Qt::KeyboardModifiers aModifiers = Qt::NoModifier, QChar aChar = QChar()) {
    // Noted before the message is performed, because a key message itself does not say whether
    // Ctrl or Shift is down.
    NoteInputModifiers(aModifiers);
    // Windows reports a key pressed with Alt as WM_SYSKEYDOWN with the Alt flag in the key datum.
    // The 1 in the datum is the repeat count.
    const bool alt = aModifiers.testFlag(Qt::AltModifier);
    (void)Scene.Panel->Perform(alt ? win::WM_SYSKEYDOWN : win::WM_KEYDOWN, static_cast<win::WPARAM>(aKey),
                               1 | (alt ? win::KF_ALTDOWN : 0));
    if (!aChar.isNull()) (void)Scene.Panel->Perform(win::WM_CHAR, aChar.unicode(), 1);
    // Engine messages come first and host calls after them, so the order in the result tells who
    // received something and not when.
    QStringList result = Scene.DrainThreadMessages();
    result << Scene.Host->Take();
    return result;
  }

  TDocPanelScene Scene;
  TDocument* Shown = nullptr;
  QString Doc;
};

TEST_F(DocPanelInput, PlainPanelKeysAreConsumedButTheirCharactersArrive) {
  // Adding 32 turns the capital into its small letter: 'D' is 68, so 100 for 'd' is expected. The
  // list has no EW_KEY_DOWN_MSG, which shows that the key press itself was swallowed.
  for (const char key : {'D', 'E', 'F', 'L', 'P', 'R', 'T', 'W'}) {
    const QChar typed = QChar::fromLatin1(static_cast<char>(key + 32));
    EXPECT_EQ(Press(key, Qt::NoModifier, typed), QStringList{QStringLiteral("EW_KEY_PRESS_MSG %1 1").arg(typed.unicode())})
        << key;
  }
  EXPECT_TRUE(Press(win::VK_HOME).isEmpty());
}

TEST_F(DocPanelInput, PanelKeysReachTheWebTab) {
  // D appears twice because Alt changes its meaning: with Ctrl alone it adds a bookmark, with Ctrl
  // and Alt it focuses the address bar.
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Expected;
  } rows[] = {
      {'D', Qt::ControlModifier | Qt::AltModifier, "SendAddressBarFocused"},
      {'D', Qt::ControlModifier, "SendAddBookMark"},
      {'E', Qt::ControlModifier, "SendSearchBarFocused"},
      {'L', Qt::ControlModifier, "SendAddressBarFocused"},
      {'R', Qt::ControlModifier, "BrowserRefresh"},
      {'T', Qt::ControlModifier, "SendOpenNewTab 1"},
      {'W', Qt::ControlModifier, "SendCloseCurrentTab"},
      {win::VK_HOME, Qt::AltModifier, "SendBrowserHome"},
      {0x74, Qt::NoModifier, "BrowserRefresh ignore cache"},
      {0x75, Qt::NoModifier, "SendAddressBarFocused"},
      {0x7A, Qt::NoModifier, "SendBrowserSwitchToFullScreen"},
      {0xA6, Qt::NoModifier, "BrowserBack"},
      {0xA7, Qt::NoModifier, "BrowserForward"},
      {0xA9, Qt::NoModifier, "BrowserStop"},
      {0xAB, Qt::NoModifier, "BrowserFavorites"},
      {0xAC, Qt::NoModifier, "SendBrowserHome"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Press(row.Key, row.Modifiers), QStringList{QString::fromLatin1(row.Expected)}) << row.Key;
  // Outside the own-engine web tab the keys go nowhere.
  Scene.Host->HTTPPanel = false;
  // Neither the host nor the engine thread may hear of the key, since Press returns both.
  EXPECT_TRUE(Press(0xA6).isEmpty());
}

TEST_F(DocPanelInput, OtherKeysGoToTheEngineThreadWithTheirKeyDatum) {
  // The held modifiers are added to the key datum as bits: Shift is 0x08000000 and Ctrl
  // 0x10000000, which with the repeat count 1 makes 0x18000001, or 402653185.
  EXPECT_EQ(Press('A', Qt::ShiftModifier | Qt::ControlModifier),
            QStringList{QStringLiteral("EW_KEY_DOWN_MSG 65 %1").arg(0x08000000 | 0x10000000 | 1)});
  EXPECT_EQ(Press('A', Qt::AltModifier), QStringList{QStringLiteral("EW_KEY_DOWN_MSG 65 %1").arg(0x20000000 | 1)});
  (void)Scene.Panel->Perform(win::WM_KEYUP, 'A', 0xC0000001);
  // The datum has its top bit set and must arrive as the positive 3221225473, not sign-extended to
  // a negative number.
  EXPECT_EQ(Scene.DrainThreadMessages(), QStringList{QStringLiteral("EW_KEY_UP_MSG 65 %1").arg(static_cast<qint64>(0xC0000001))});
}

TEST_F(DocPanelInput, FindAsksForTheTextOnlyWhenThereIsNone) {
  int boxes = 0;
  // Answers the modal search box while it is in scope: it types the text and presses OK, and the
  // counter shows how often the box was opened.
  const TRunnerScope runner([&](TCustomForm& aForm) {
    ++boxes;
    auto* box = dynamic_cast<TDoubleInputBox*>(&aForm);
    ASSERT_NE(box, nullptr);
    box->Edit1->SetText(QStringLiteral("needle"));
    box->OkBtnClick(box->OkBtn);
  });
  const QString f3 = QStringLiteral("EW_KEY_DOWN_MSG 114 1");
  // The first press opens the box as LastSearch is still empty, and the key is sent on all the
  // same. The second press finds "needle" and opens nothing.
  EXPECT_EQ(Press(0x72), QStringList{f3});
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(Scene.Panel->LastSearch(), QStringLiteral("needle"));
  EXPECT_EQ(Press(0x72), QStringList{f3});
  EXPECT_EQ(boxes, 1);
  // Ctrl+F always asks.
  EXPECT_EQ(Press('F', Qt::ControlModifier), QStringList{QStringLiteral("EW_KEY_DOWN_MSG 70 %1").arg(0x10000000 | 1)});
  EXPECT_EQ(boxes, 2);
}

TEST_F(DocPanelInput, PointsWheelAndFocusArePacked) {
  (void)Scene.Panel->Perform(win::WM_MOUSEWHEEL, static_cast<win::WPARAM>(static_cast<quint16>(-240)) << 16, 0);
  // The wheel distance travels in the high word as 65536 - 240 = 65296 and has to be read back as
  // a signed 16-bit value.
  EXPECT_EQ(Scene.DrainThreadMessages(), QStringList{QStringLiteral("EW_MOUSE_WHEEL_MSG 0 -240")});
  // A captured move left of and above the panel.
  (void)Scene.Panel->Perform(win::WM_MOUSEMOVE, win::MK_SHIFT, static_cast<win::LPARAM>((0xFFFDu << 16) | 0xFFF6u));
  // The high word 0xFFFD is y = -3 and the low word 0xFFF6 is x = -10. Taken as a signed 32-bit
  // number the pair is -131082, the form in which it reaches the engine thread.
  const qint64 packed = static_cast<qint32>((0xFFFDu << 16) | 0xFFF6u);
  EXPECT_EQ(Scene.DrainThreadMessages(), QStringList{QStringLiteral("EW_MOUSE_MOVE_MSG 1 %1").arg(packed)});
  EXPECT_EQ(PackSignedPoint(TPoint{-10, -3}), packed);
  EXPECT_EQ(Scene.Panel->Perform(win::WM_GETDLGCODE, 0, 0) & 3, 3);
}

TEST_F(DocPanelInput, DropsLoadExistingFilesInsideAWebTabOnly) {
  const QString file = QStringLiteral(QUILL_TEST_DATA_DIR "/html/panel/DocPanelTestSupport.h");
  const struct {
    bool BrowserTab;
    QString Path;
    bool Loads;
  } rows[] = {
      {false, file, false},
      {true, QStringLiteral("/nonexistent/dropped.html"), false},
      {true, file, true},
  };
  for (const auto& row : rows) {
    Scene.Host->BrowserTab = row.BrowserTab;
    // Taken anew for each row, since a successful drop replaces the shown document.
    const TDocument* before = Scene.Panel->Document();
    // The handle is kept for a query after the message: index 0xFFFFFFFF asks for the number of
    // files, and 0 shows that the panel has finished the drop.
    const win::HDROP drop = CreateDropHandle({row.Path});
    (void)Scene.Panel->Perform(win::WM_DROPFILES, static_cast<win::WPARAM>(drop), 0);
    // The drop is finished whatever happened.
    EXPECT_EQ(DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0), 0u) << row.Path.toStdString();
    EXPECT_EQ(Scene.Panel->Document() != before, row.Loads) << row.Path.toStdString();
  }
  EXPECT_TRUE(Scene.Panel->Document()->OriginalURI().startsWith(QStringLiteral("file://")));
}

TEST_F(DocPanelInput, PrintingNeedsADocumentAndTheDialog) {
  Scene.Panel->PrintDocument(0);
  EXPECT_TRUE(Scene.Host->Take().isEmpty());
  // Ctrl+P prints the shown document, with no context menu before.
  EXPECT_EQ(Press('P', Qt::ControlModifier),
            (QStringList{QStringLiteral("EW_POPUP_COMMAND_MSG 20 %1").arg(Doc), QStringLiteral("PrintDialog 1 999")}));
  EXPECT_EQ(Scene.Central.Calls.last(), QStringLiteral("PrintRange 0 0 2"));
  // A dialog that is cancelled must leave the engine thread without a print command, so the
  // command may go out only after a positive answer.
  Scene.Host->PrintAnswer = false;
  Scene.Panel->PrintDocument(kSelectedID);
  EXPECT_TRUE(Scene.DrainThreadMessages().isEmpty());
}

TEST_F(DocPanelInput, SaveTextWithoutAShownDocumentKeepsTheHandle) {
  // A second scene with no planted document; the fixture's own scene always has one.
  TDocPanelScene empty;
  empty.Panel->SaveText(77);
  EXPECT_TRUE(empty.DrainThreadMessages().isEmpty());
  // With a document the text comes back once to the window that asked.
  TDocumentTestHost viewer;
  Scene.Panel->SaveText(viewer.ExistingHandle());
  EXPECT_EQ(Scene.DrainThreadMessages(), QStringList{QStringLiteral("EW_POPUP_COMMAND_MSG 21 %1").arg(Doc)});
  // The first text uses up the waiting request. The second call still returns true but posts
  // nothing more.
  EXPECT_TRUE(Scene.Panel->SetTextString(QStringLiteral("whole text")));
  EXPECT_TRUE(Scene.Panel->SetTextString(QStringLiteral("again")));
  EXPECT_TRUE(viewer.WaitFor(DOC_TEXT_READY_MSG));
  // Pumps once more so that a wrongly posted second message would be counted.
  win::ProcessMessages();
  EXPECT_EQ(viewer.CountOf(DOC_TEXT_READY_MSG), 1);
}

TEST_F(DocPanelInput, FeedTitlesFindTheLaterOfTwo) {
  Scene.Panel->SetFeedInfo({QStringLiteral("News"), QStringLiteral("Blog"), QStringLiteral("News")},
                           {QStringLiteral("http://127.0.0.1/a"), QStringLiteral("http://127.0.0.1/b"),
                            QStringLiteral("http://127.0.0.1/c")});
  // "News" stands at 0 and 2 and the later one wins. The comparison is case-sensitive, so "news"
  // is not found.
  EXPECT_EQ(Scene.Panel->FindFeedInfoArrayItem(QStringLiteral("News")), 2);
  EXPECT_EQ(Scene.Panel->FindFeedInfoArrayItem(QStringLiteral("news")), -1);
  QString uri;
  QString title;
  Scene.Panel->GetFeedInfoArrayItem(1, uri, title);
  EXPECT_EQ(uri, QStringLiteral("http://127.0.0.1/b"));
  // Index 3 is one past the last item. The variables still hold the previous answer, so their
  // being empty proves that the call clears them.
  Scene.Panel->GetFeedInfoArrayItem(3, uri, title);
  EXPECT_TRUE(uri.isEmpty());
  EXPECT_TRUE(title.isEmpty());
}

}  // namespace

// The editor panel: the words of the checked window, the marks of rejected
// words, the toolbar following the selection, and loading and saving.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>

#include "EditorPanelFixture.h"
#include "platform/vcl/Buttons.h"
#include "ui/controls/uColorComboBox.h"

namespace {

// Writes the list as text@start pairs, such as "don't@0 stop@6", so that words, positions and
// order are compared in one string.
QString Words(const TWordList& aList) {
  QStringList Parts;
  for (const TWordItem& Item : aList) Parts << QStringLiteral("%1@%2").arg(Item.FText).arg(Item.FIdx);
  return Parts.join(u' ');
}

// sendEvent delivers at once and does not take ownership, so the events can live on the stack and
// their effect can be checked right after the call.
void Key(QWidget* aWidget, int aQtKey, Qt::KeyboardModifiers aModifiers, const QString& aText = {}) {
  QKeyEvent Press(QEvent::KeyPress, aQtKey, aModifiers, aText);
  QCoreApplication::sendEvent(aWidget, &Press);
  QKeyEvent Release(QEvent::KeyRelease, aQtKey, aModifiers, aText);
  QCoreApplication::sendEvent(aWidget, &Release);
}

TEST(EditorPanel, ExtractWordsSplitsAtTheDelimiters) {
  struct Case {
    QString Text;
    const char* Expected;
  };
  // The number after "@" is the word's start in the editor's text. In "e-mail me" the hyphen at 1
  // splits, so "mail" starts at 2 and "me" at 7. In "one\r\ntwo" the line break counts as one
  // position, so "two" starts at 4, not 5.
  const Case Cases[] = {
      {QStringLiteral("don't stop"), "don't@0 stop@6"},
      {QStringLiteral("e-mail me"), "e@0 mail@2 me@7"},
      {QStringLiteral("x2 and 42"), "x2@0 and@3 42@7"},
      {QStringLiteral("a\u00A0b"), "a@0 b@2"},
      {QStringLiteral("2:30\u202FPM\u2009ok\u3000go"), "2@0 30@2 PM@5 ok@8 go@11"},
      {QStringLiteral("(hello), world!"), "hello@1 world@9"},
      {QStringLiteral("one\r\ntwo"), "one@0 two@4"},
      {QStringLiteral("caf\u00E9 na\u00EFve \u00BFqu\u00E9?"), "caf\u00E9@0 na\u00EFve@5 qu\u00E9@12"},
      {QStringLiteral("2\u00D73\u00F74 \u00AB\u00E9t\u00E9\u00BB"), "2@0 3@2 4@4 \u00E9t\u00E9@7"},
      {QStringLiteral("\u4E2D\u6587 \u0080x"), "\u4E2D\u6587@0 \u0080x@3"},
      {QStringLiteral("a@b.c [d]{e}|f~g`h^i_j"), "a@0 b@2 c@4 d@7 e@10 f@13 g@15 h@17 i@19 j@21"},
      {QString(), ""},
  };
  TEditorPanelFixture F;
  for (const Case& C : Cases) {
    F.Panel->LoadFromText(C.Text);
    TWordList List;
    // The result tells whether a word was found; the empty text is the one case here that expects
    // false.
    EXPECT_EQ(F.Panel->ExtractWords(List), !QString::fromUtf8(C.Expected).isEmpty()) << C.Text.toStdString();
    EXPECT_EQ(Words(List), QString::fromUtf8(C.Expected)) << C.Text.toStdString();
  }
  // The code ranges themselves, at their edges.
  for (int Code : {0, 38, 40, 47, 58, 64, 91, 96, 123, 126, 160, 191, 215, 247})
    EXPECT_TRUE(IsWordDelimiter(QChar(Code))) << Code;
  // 39 is the apostrophe, which keeps "don't" in one piece. 214, 216, 246 and 248 are the letters
  // on both sides of the signs 215 and 247, which do split.
  for (int Code : {39, 48, 57, 65, 90, 97, 122, 127, 159, 192, 214, 216, 246, 248, 255, 256})
    EXPECT_FALSE(IsWordDelimiter(QChar(Code))) << Code;
}

TEST(EditorPanel, MarksFollowTheWordListOutsideTheUndoHistory) {
  TEditorPanelFixture F;
  F.Panel->LoadFromText(QStringLiteral("Teh quick brwon fox"));
  // Taken after the load, so the comparison at the end counts only steps that the marks would have
  // added.
  const int Steps = F.Edit().UndoSteps();
  {
    // The word list is touched only with WordListCS held. The block ends before ShowSpellingMarks,
    // so the lock is not held during that call.
    const std::lock_guard Guard(F.Panel->WordListCS);
    F.Panel->FWordList.clear();
    ASSERT_TRUE(F.Panel->ExtractWords(F.Panel->FWordList));
    F.Panel->FWordList[0].FCorrect = false;
    F.Panel->FWordList[2].FCorrect = false;
  }
  ASSERT_TRUE(F.Panel->ShowSpellingMarks());
  // A range is the start and the position after the last letter: "Teh" is 0 to 3, and "brwon"
  // starts at 10 and ends at 15.
  EXPECT_EQ(F.Edit().WaveRanges(), (std::vector<std::pair<int, int>>{{0, 3}, {10, 15}}));
  EXPECT_TRUE(F.Panel->EditorNeedsReset());
  // The next pass finds every word right: the old marks go, none come.
  {
    const std::lock_guard Guard(F.Panel->WordListCS);
    for (TWordItem& Item : F.Panel->FWordList) Item.FCorrect = true;
  }
  ASSERT_TRUE(F.Panel->ShowSpellingMarks());
  EXPECT_TRUE(F.Edit().WaveRanges().empty());
  EXPECT_EQ(F.Edit().UndoSteps(), Steps);
  EXPECT_EQ(F.Panel->SaveToPlainText(), QStringLiteral("Teh quick brwon fox"));
}

TEST(EditorPanel, UndoKeysClearTheMarksOnlyWhenShown) {
  TEditorPanelFixture F;
  F.Panel->LoadFromText(QStringLiteral("alpha beta"));
  QWidget* Edit = F.Edit().TextEdit();
  Edit->setFocus();
  // An empty selection at 10, the length of the text, puts the caret at the end, so the typed "x"
  // joins "beta".
  F.Edit().Select(10, 10);
  Key(Edit, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  ASSERT_EQ(F.Panel->SaveToPlainText(), QStringLiteral("alpha betax"));
  // Marks shown: Ctrl+Z takes them off before the edit is undone.
  {
    const std::lock_guard Guard(F.Panel->WordListCS);
    // Filled by hand with text, start and verdict, so that just "alpha" is marked.
    F.Panel->FWordList = {{QStringLiteral("alpha"), 0, false}, {QStringLiteral("betax"), 6, true}};
  }
  ASSERT_TRUE(F.Panel->ShowSpellingMarks());
  ASSERT_FALSE(F.Edit().WaveRanges().empty());
  Key(Edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(F.Edit().WaveRanges().empty());
  EXPECT_EQ(F.Panel->SaveToPlainText(), QStringLiteral("alpha beta"));
  EXPECT_FALSE(F.Panel->EditorNeedsReset());
  // None shown: the key leaves marks alone.
  F.Edit().SetWave(0, 5);
  Key(Edit, Qt::Key_Z, Qt::ControlModifier);
  // This mark was put on the edit directly, not by ShowSpellingMarks, so the panel does not take
  // it for one of its own to clear.
  EXPECT_EQ(F.Edit().WaveRanges(), (std::vector<std::pair<int, int>>{{0, 5}}));
}

TEST(EditorPanel, FontSizeButtonsStepThroughTheTableWithinItsRows) {
  TEditorPanelFixture F;
  F.Panel->LoadFromText(QStringLiteral("size"));
  F.Edit().Select(0, 4);
  EXPECT_EQ(F.Panel->FontDimIdx(), 2);
  TSpeedButton* Dec = F.Panel->Button(TEditorPanel::tbFontSizeDec);
  TSpeedButton* Inc = F.Panel->Button(TEditorPanel::tbFontSizeInc);
  Dec->Click();
  EXPECT_EQ(F.Panel->FontDimIdx(), 1);
  Dec->Click();
  EXPECT_EQ(F.Panel->FontDimIdx(), 1);
  // Six clicks lead from row 1 to row 7; the other two must change nothing.
  for (int I = 0; I < 8; ++I) Inc->Click();
  EXPECT_EQ(F.Panel->FontDimIdx(), 7);
  // A selection whose height lies nearest to row 0.
  QTextCharFormat Small;
  Small.setFontPointSize(6.75);
  F.Edit().TextEdit()->mergeCurrentCharFormat(Small);
  // Selecting another range makes the panel read the size again after the format was changed
  // behind its back.
  F.Edit().Select(0, 2);
  EXPECT_EQ(F.Panel->FontDimIdx(), 0);
  // Only the text's own size leads to row 0: from row 1 the button stayed at 1 above, and from row
  // 0 it must not step below the table.
  Dec->Click();
  EXPECT_EQ(F.Panel->FontDimIdx(), 0);
  Inc->Click();
  EXPECT_EQ(F.Panel->FontDimIdx(), 1);
}

TEST(EditorPanel, TheToolbarFollowsTheSelection) {
  TEditorPanelFixture F;
  F.Panel->LoadFromText(QStringLiteral("under plain"));
  F.Edit().Select(0, 5);
  F.Panel->Button(TEditorPanel::tbUnderline)->Click();
  F.Panel->Button(TEditorPanel::tbBold)->Click();
  F.Edit().Select(0, 3);
  EXPECT_TRUE(F.Panel->Button(TEditorPanel::tbUnderline)->Down());
  EXPECT_TRUE(F.Panel->Button(TEditorPanel::tbBold)->Down());
  // Positions 2 to 8 take in the end of the underlined word and the start of the plain one.
  F.Edit().Select(2, 8);
  EXPECT_FALSE(F.Panel->Button(TEditorPanel::tbUnderline)->Down()) << "mixed underline shows the button up";
  // Alignment buttons are one group: one down at a time.
  F.Panel->Button(TEditorPanel::tbAlignCenter)->Click();
  EXPECT_TRUE(F.Panel->Button(TEditorPanel::tbAlignCenter)->Down());
  EXPECT_FALSE(F.Panel->Button(TEditorPanel::tbAlignLeft)->Down());
  // The mask drops the vertical flags, which would otherwise spoil the comparison.
  EXPECT_EQ(F.Edit().TextEdit()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // Colours: a listed one is shown, an unlisted one shows black.
  QTextCharFormat Color;
  Color.setForeground(QColor(0, 0, 255));
  F.Edit().TextEdit()->mergeCurrentCharFormat(Color);
  // The merge coloured the current selection, 2 to 8. Moving away and back to 3 to 4, which lies
  // inside it, makes the colour box read the format again.
  F.Edit().Select(0, 0);
  F.Edit().Select(3, 4);
  EXPECT_EQ(F.Panel->ColorCb()->Selected(), clBlue);
  Color.setForeground(QColor(0x12, 0x34, 0x56));
  F.Edit().TextEdit()->mergeCurrentCharFormat(Color);
  F.Edit().Select(0, 0);
  F.Edit().Select(3, 4);
  EXPECT_EQ(F.Panel->ColorCb()->Selected(), clBlack);
}

TEST(EditorPanel, LoadsAndSavesOnlyOnceInitialisedAndWhileAPassIsOutstanding) {
  // With false the fixture skips AfterCreation, so the load has no effect and both saves return
  // empty strings.
  TEditorPanelFixture Bare(false);
  Bare.Panel->LoadFromText(QStringLiteral("x"));
  EXPECT_EQ(Bare.Panel->SaveToPlainText(), QString());
  EXPECT_EQ(Bare.Panel->SaveToRTF(), QString());

  TEditorPanelFixture F;
  F.Panel->LoadFromText(QStringLiteral("kept text"));
  // Set by hand to stand for a checking pass that has not yet come back.
  F.Panel->FChecking = true;
  // The saves give the content; the loads wait for the pass.
  EXPECT_EQ(F.Panel->SaveToPlainText(), QStringLiteral("kept text"));
  EXPECT_TRUE(F.Panel->SaveToRTF().contains(QStringLiteral("kept text")));
  F.Panel->LoadFromText(QStringLiteral("other"));
  EXPECT_EQ(F.Panel->SaveToPlainText(), QStringLiteral("kept text"));
  F.Panel->FChecking = false;
  // Repeats the load that changed nothing while the flag was set, to show that the flag alone held
  // it back.
  F.Panel->LoadFromText(QStringLiteral("other"));
  EXPECT_EQ(F.Panel->SaveToPlainText(), QStringLiteral("other"));
}

}  // namespace

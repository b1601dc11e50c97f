// The syntax rich edit on the window layer's rich edit: wave marks beside the
// user's underlines, outside the undo history; text by position; the checked
// window and the scroll notification.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "editors/ui/uSyntaxRichEdit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

struct TEditFixture {
  TEditFixture(int aWidth = 400, int aHeight = 200) {
    EnsureApplication();
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, aWidth + 20, aHeight + 20);
    Form->Show();
    Edit = TComponent::Create<TSyntaxRichEdit>();
    Edit->SetParent(Form.get());
    Edit->SetBounds(0, 0, aWidth, aHeight);
    Edit->InitializeEventMask();
    RunQtUntil([] { return false; }, 10);
  }
  // Underlines [aStart, aEnd) as the user would (an edit).
  void UserUnderline(int aStart, int aEnd) const {
    QTextCursor Cursor(Edit->Document());
    Cursor.setPosition(aStart);
    Cursor.setPosition(aEnd, QTextCursor::KeepAnchor);
    QTextCharFormat Format;
    Format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    Cursor.mergeCharFormat(Format);
  }
  // One letter a character: w wave, u single, . none.
  QString Marks(int aStart, int aEnd) const {
    QString Result;
    for (int I = aStart; I < aEnd; ++I) {
      const int Value = Edit->RangeUnderline(I, I + 1);
      Result += Value == kSpellingMark ? u'w' : Value == tomSingle ? u'u' : Value == tomNone ? u'.' : u'?';
    }
    return Result;
  }

  std::unique_ptr<TCustomForm> Form;
  std::unique_ptr<TSyntaxRichEdit> Edit;
};

TEST(SyntaxRichEdit, WavesKeepTheUsersUnderlinesAndStayOutOfTheUndoHistory) {
  struct Case {
    const char* Name;
    int UnderlineStart, UnderlineEnd;  // the user's underline inside "hello world"
    bool Reset;                        // ResetWave after SetWave over the whole text
    const char* Expected;
  };
  const Case Cases[] = {
      {"plain word marked whole", 0, 0, false, "wwwwwwwwwww"},
      {"user-underlined word kept", 0, 5, false, "uuuuuwwwwww"},
      {"partly underlined word: only the plain letters", 1, 3, false, "wuuwwwwwwww"},
      {"reset removes only the waves", 6, 11, true, "......uuuuu"},
      {"reset keeps a user underline", 2, 4, true, "..uu......."},
  };
  for (const Case& C : Cases) {
    TEditFixture F;
    F.Edit->SetText(QStringLiteral("hello world"));
    if (C.UnderlineStart < C.UnderlineEnd) F.UserUnderline(C.UnderlineStart, C.UnderlineEnd);
    const int Steps = F.Edit->UndoSteps();
    F.Edit->BeginUpdate(true);
    F.Edit->SetWave(0, 11);
    if (C.Reset) F.Edit->ResetWave(0, 11);
    F.Edit->EndUpdate(true);
    EXPECT_EQ(F.Marks(0, 11), QString::fromLatin1(C.Expected)) << C.Name;
    EXPECT_EQ(F.Edit->UndoSteps(), Steps) << C.Name;
    // Marks are not text: nothing saved or read as text carries them.
    EXPECT_EQ(F.Edit->GetRawText(), QStringLiteral("hello world")) << C.Name;
    EXPECT_EQ(F.Edit->Document()->toHtml().contains(QStringLiteral("wave")), false) << C.Name;
  }
}

TEST(SyntaxRichEdit, MixedRangesReadUndefinedAndUnderlineButtonsFollow) {
  TEditFixture F;
  F.Edit->SetText(QStringLiteral("abc def"));
  F.UserUnderline(0, 3);
  F.Edit->Select(0, 3);
  EXPECT_TRUE(F.Edit->HasNormalUnderline());
  F.Edit->Select(0, 5);
  EXPECT_FALSE(F.Edit->HasNormalUnderline());
  EXPECT_EQ(F.Edit->RangeUnderline(0, 5), tomUndefined);
  F.Edit->SetWave(4, 7);
  EXPECT_EQ(F.Edit->RangeUnderline(4, 7), kSpellingMark);
  EXPECT_EQ(F.Edit->RangeUnderline(2, 5), tomUndefined);
  // Turning the underline off over a marked range takes both off, as an edit.
  F.Edit->Select(0, 7);
  F.Edit->SetNormalUnderline(false);
  EXPECT_EQ(F.Marks(0, 7), QStringLiteral("......."));
  F.Edit->Undo();
  EXPECT_EQ(F.Marks(0, 3), QStringLiteral("uuu"));
  F.Edit->Select(0, 7);
  F.Edit->SetNormalUnderline(true);
  EXPECT_EQ(F.Marks(0, 7), QStringLiteral("uuuuuuu"));
}

TEST(SyntaxRichEdit, TextByPosition) {
  TEditFixture F;
  EXPECT_EQ(F.Edit->GetRawText(), QString());
  EXPECT_EQ(F.Edit->RawTextLength(), 0);
  F.Edit->SetText(QStringLiteral("first line\r\nsecond"));
  EXPECT_EQ(F.Edit->GetRawText(), QStringLiteral("first line\rsecond"));
  EXPECT_EQ(F.Edit->GetRawText().size(), F.Edit->RawTextLength());
  EXPECT_EQ(F.Edit->GetSelection(3, 3), QString());
  EXPECT_EQ(F.Edit->GetSelection(5, 3), QString());
  EXPECT_EQ(F.Edit->GetSelection(6, 13), QStringLiteral("line\rse"));
  // Word breaks: a run of non-blanks is a word; a blank answers itself.
  struct Case {
    int Pos, Left, RightBreak, Right;
  };
  for (const Case& C : {Case{0, 0, 5, 6}, Case{2, 0, 5, 6}, Case{5, 5, 5, 6}, Case{8, 6, 10, 11}, Case{12, 11, 17, 17},
                        Case{17, 17, 17, 17}}) {
    EXPECT_EQ(F.Edit->GetLeft(C.Pos), C.Left) << C.Pos;
    EXPECT_EQ(F.Edit->GetRightBreak(C.Pos), C.RightBreak) << C.Pos;
    EXPECT_EQ(F.Edit->GetRight(C.Pos), C.Right) << C.Pos;
  }
  EXPECT_TRUE(F.Edit->ReplaceText(6, 4, QStringLiteral("row")));
  EXPECT_EQ(F.Edit->GetRawText(), QStringLiteral("first row\rsecond"));
  EXPECT_TRUE(F.Edit->CanUndo());
  EXPECT_FALSE(F.Edit->ReplaceText(10, 40, QStringLiteral("x")));
}

TEST(SyntaxRichEdit, OnChangeFiresForTextOnlyAndNotWhileUpdating) {
  TEditFixture F;
  int Changes = 0;
  F.Edit->OnChange = [&](TObject*) { ++Changes; };
  F.Edit->SetText(QStringLiteral("some text"));
  EXPECT_EQ(Changes, 1);
  F.UserUnderline(0, 4);
  F.Edit->SetWave(5, 9);
  EXPECT_EQ(Changes, 1) << "format changes are no text changes";
  F.Edit->BeginUpdate(false);
  EXPECT_TRUE(F.Edit->ReplaceText(0, 4, QStringLiteral("more")));
  F.Edit->EndUpdate(false);
  EXPECT_EQ(Changes, 1) << "notifications are off while updating";
  EXPECT_TRUE(F.Edit->ReplaceText(0, 4, QStringLiteral("less")));
  EXPECT_EQ(Changes, 2);
}

TEST(SyntaxRichEdit, TheCheckedWindowAndTheScrollNotification) {
  TEditFixture F(600, 400);
  // 500 characters shown whole.
  F.Edit->SetText(QString(500, u'a').replace(QRegularExpression(QStringLiteral("a{10}")), QStringLiteral("aaaaaaaaa ")));
  RunQtUntil([] { return false; }, 20);
  F.Edit->UpdateCheckedCharLimits();
  EXPECT_EQ(F.Edit->FirstCheckedChar(), 0);
  EXPECT_EQ(F.Edit->LastCheckedChar(), 501);

  // A long text: scrolling a little stays inside the checked window, scrolling
  // far leaves it; sideways scrolling never tells.
  TEditFixture Long(300, 100);
  QString Text;
  for (int I = 0; I < 400; ++I) Text += QStringLiteral("line %1 of the long text\r\n").arg(I);
  Long.Edit->TextEdit()->setLineWrapMode(QTextEdit::NoWrap);
  Long.Edit->SetText(Text + QString(800, u'x'));
  // A long text is laid out a piece at a time: wait until the scroll range stays.
  QScrollBar* Bar = Long.Edit->TextEdit()->verticalScrollBar();
  int Stable = 0;
  int Last = -1;
  RunQtUntil(
      [&] {
        Stable = Bar->maximum() == Last ? Stable + 1 : 0;
        Last = Bar->maximum();
        return Stable >= 10;
      },
      10000);
  Long.Edit->SetScrollPos(QPoint(0, 0));
  Long.Edit->UpdateCheckedCharLimits();
  EXPECT_EQ(Long.Edit->FirstCheckedChar(), 0);
  int Scrolls = 0;
  Long.Edit->OnScroll = [&](TObject*) { ++Scrolls; };
  Long.Edit->SetScrollPos(QPoint(0, 40));
  EXPECT_EQ(Scrolls, 0) << "inside the checked window " << Long.Edit->FirstVisibleChar() << '-'
                        << Long.Edit->LastVisibleChar() << " of " << Long.Edit->FirstCheckedChar() << '-'
                        << Long.Edit->LastCheckedChar();
  Long.Edit->SetScrollPos(QPoint(200, 40));
  EXPECT_EQ(Scrolls, 0) << "sideways";
  Long.Edit->SetScrollPos(QPoint(200, 3000));
  EXPECT_EQ(Scrolls, 1) << "far down";
  Long.Edit->BeginUpdate(false);
  Long.Edit->SetScrollPos(QPoint(0, 0));
  Long.Edit->EndUpdate(false);
  EXPECT_EQ(Scrolls, 1) << "while updating";
}

}  // namespace

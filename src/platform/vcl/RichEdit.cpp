/*
 * Wraps a Qt text edit in a control whose positions count each paragraph break as one character.
 * Text given to the control has its line ends reduced to single line feeds, while Text and SelText
 * return carriage return and line feed pairs. Wave underlines live outside the document, as a list
 * of cursors that Qt moves along with edits, and are shown as extra selections; single underlines
 * are real character formats. Changes flow back from the inner edit through its signals, filtered
 * by the control's event mask. Code that alters the wave list must call ApplyWaves to make the
 * change visible.
 */
#include "platform/vcl/RichEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

#include "platform/vcl/ControlWidget.h"
#include "platform/vcl/Keyboard.h"

namespace {

constexpr QChar kParagraphSeparator(0x2029);
// The wave layer's colour for colour index 5 of the underline value.
const QColor kWaveColor(Qt::red);

// Covers both forms of a paragraph break: the line feed of plain text and the separator Qt uses in
// selected text.
bool IsBlank(QChar aChar) {
  return aChar == u' ' || aChar == u'\t' || aChar == kParagraphSeparator || aChar == u'\n' || aChar == u'\r' ||
         aChar == QChar(0x2028);
}

TShiftState ShiftOf(Qt::KeyboardModifiers aModifiers) {
  TShiftState State;
  if (aModifiers & Qt::ShiftModifier) State |= ssShift;
  if (aModifiers & Qt::ControlModifier) State |= ssCtrl;
  if (aModifiers & Qt::AltModifier) State |= ssAlt;
  return State;
}

}  // namespace

// The Qt text edit inside a rich edit: it hands keys to the control's key
// events first and reports text, selection and scroll changes to it.
class TRichEditWidget final : public QTextEdit {
 public:
  TRichEditWidget(TRichEdit& aControl, QWidget* aParent) : QTextEdit(aParent), FControl(&aControl) {
    // Pasted or dropped content arrives as plain text, so foreign formatting cannot enter the
    // document.
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    // This signal also fires for format changes, which TextMaybeChanged filters out. The
    // connection belongs to the current document, so replacing the document would silence it.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
      if (FControl != nullptr) FControl->TextMaybeChanged();
    });
    // One movement can raise both signals, so an OnSelectionChange handler must tolerate being
    // called twice.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { SelectionMoved(); });
    connect(this, &QTextEdit::selectionChanged, this, [this] { SelectionMoved(); });
    for (QScrollBar* Bar : {horizontalScrollBar(), verticalScrollBar()}) {
      connect(Bar, &QScrollBar::valueChanged, this, [this] {
        if (FControl != nullptr && (FControl->FEventMask & ENM_SCROLL) != 0 && FControl->OnScrollNotify)
          FControl->OnScrollNotify(FControl);
      });
    }
  }

  // After this call every handler in the widget finds a null control and leaves the control's
  // events alone.
  void Detach() { FControl = nullptr; }

  // Each cursor's selection is one wave. The document adjusts these cursors as text is inserted or
  // removed, so the waves stay on their words without any bookkeeping.
  std::vector<QTextCursor> Waves;

 protected:
  // The control's handlers run before Qt sees the key. Setting the key or the character to zero
  // swallows it, and replacing the character inserts the new one in place of normal handling.
  void keyPressEvent(QKeyEvent* aEvent) override {
    if (FControl != nullptr) {
      int Key = VirtualKeyOf(*aEvent);
      if (FControl->OnKeyDown) FControl->OnKeyDown(FControl, Key, ShiftOf(aEvent->modifiers()));
      if (Key == 0) return;
      const QString Text = aEvent->text();
      if (Text.size() == 1 && FControl->OnKeyPress) {
        QChar Char = Text.at(0);
        FControl->OnKeyPress(FControl, Char);
        if (Char.isNull()) return;
        if (Char != Text.at(0)) {
          textCursor().insertText(QString(Char));
          return;
        }
      }
      // Zero means no limit. Only keys with printable text are stopped at the limit, so Backspace,
      // Delete and the arrows keep working in a full edit.
      if (FControl->FMaxLength > 0 && !aEvent->text().isEmpty() && aEvent->text().at(0).isPrint() &&
          FControl->TextLength() >= FControl->FMaxLength)
        return;
    }
    QTextEdit::keyPressEvent(aEvent);
  }

 private:
  void SelectionMoved() {
    if (FControl != nullptr && (FControl->FEventMask & ENM_SELCHANGE) != 0 && FControl->OnSelectionChange)
      FControl->OnSelectionChange(FControl);
  }

  TRichEdit* FControl;
};

// The edit is a child of the control's own widget, so the base class has to be constructed first.
TRichEdit::TRichEdit(TComponent* AOwner) : TWinControl(AOwner), FEdit(new TRichEditWidget(*this, Widget())) {
  FEdit->setGeometry(0, 0, Width(), Height());
  FEdit->show();
}

// The edit is not deleted here. Detaching it keeps any late signal from reaching a control that is
// being destroyed.
TRichEdit::~TRichEdit() { FEdit->Detach(); }

QTextEdit* TRichEdit::TextEdit() const { return FEdit; }

QTextDocument* TRichEdit::Document() const { return FEdit->document(); }

void TRichEdit::Resize() {
  FEdit->setGeometry(0, 0, Width(), Height());
  TWinControl::Resize();
}

// The result can be longer than TextLength: two one-letter paragraphs give four characters here
// but a length of three. Indexes into this string are therefore not document positions.
QString TRichEdit::Text() const { return FEdit->toPlainText().replace(u'\n', QStringLiteral("\r\n")); }

// Pairs are replaced before lone carriage returns; the other order would turn each pair into two
// breaks. The old waves go before the new text because OnChange can run inside setPlainText and
// must not find them.
void TRichEdit::SetText(const QString& aValue) {
  QString Plain = aValue;
  Plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  FEdit->Waves.clear();
  FEdit->setPlainText(Plain);
  ApplyWaves();
}

// Qt counts a final paragraph separator even in an empty document, and it is not part of the text.
int TRichEdit::TextLength() const { return std::max(0, Document()->characterCount() - 1); }

// Limits are cut to the text, and an empty or reversed range gives an empty string. Each break is
// returned as a single carriage return, so the string's length equals the number of positions
// covered.
QString TRichEdit::TextRange(int aMin, int aMax) const {
  aMin = std::max(aMin, 0);
  aMax = std::min(aMax, TextLength());
  if (aMin >= aMax) return {};
  QTextCursor Cursor(Document());
  Cursor.setPosition(aMin);
  Cursor.setPosition(aMax, QTextCursor::KeepAnchor);
  QString Text = Cursor.selectedText();
  Text.replace(kParagraphSeparator, u'\r');
  return Text;
}

// Works on one character per position, so indexes and document positions agree. The examples below
// use "ab  cd", which has two blanks and a length of 6.
int TRichEdit::FindWordBreak(int aCode, int aPos) const {
  const int Length = TextLength();
  aPos = std::clamp(aPos, 0, Length);
  const QString Text = Document()->toPlainText();
  // Positions outside the text count as blank, which lets the scans stop at either end without
  // reading past the string.
  const auto Blank = [&](int i) { return i < 0 || i >= Length || IsBlank(Text.at(i)); };
  int P = aPos;
  switch (aCode) {
    // From position 5 this gives 4, the start of "cd".
    case WB_LEFT:
      // The start of the word holding the position; a blank is its own.
      if (Blank(P)) return P;
      while (P > 0 && !Blank(P - 1)) --P;
      return P;
    // From position 0 this gives 2, the end of the word; on a blank it stays where it is.
    case WB_RIGHTBREAK:
      while (P < Length && !Blank(P)) ++P;
      return P;
    // From position 0 this passes the word and then the blanks, giving 4, the start of the next
    // word.
    case WB_RIGHT:
      while (P < Length && !Blank(P)) ++P;
      while (P < Length && Blank(P)) ++P;
      return P;
    // From position 5 this goes back to 4 and then over the blanks to 2, the end of the word
    // before.
    case WB_LEFTBREAK:
      while (P > 0 && !Blank(P - 1)) --P;
      while (P > 0 && Blank(P - 1)) --P;
      return P;
    default:
      return aPos;
  }
}

int TRichEdit::SelStart() const { return FEdit->textCursor().selectionStart(); }

int TRichEdit::SelLength() const {
  const QTextCursor Cursor = FEdit->textCursor();
  return Cursor.selectionEnd() - Cursor.selectionStart();
}

// The caret ends up at aEnd and the anchor at aStart, so a reversed pair selects the same text
// with the caret in front.
void TRichEdit::Select(int aStart, int aEnd) {
  const int Length = TextLength();
  QTextCursor Cursor(Document());
  Cursor.setPosition(std::clamp(aStart, 0, Length));
  Cursor.setPosition(std::clamp(aEnd, 0, Length), QTextCursor::KeepAnchor);
  FEdit->setTextCursor(Cursor);
}

QString TRichEdit::SelText() const {
  return FEdit->textCursor().selectedText().replace(kParagraphSeparator, QStringLiteral("\r\n"));
}

// Replaces the selection, or inserts at the caret when there is none. textCursor() returns a copy,
// so the cursor is set back to put the caret after the new text.
void TRichEdit::SetSelText(const QString& aValue) {
  QString Plain = aValue;
  Plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  QTextCursor Cursor = FEdit->textCursor();
  Cursor.insertText(Plain);
  FEdit->setTextCursor(Cursor);
}

void TRichEdit::ScrollCaret() { FEdit->ensureCursorVisible(); }

void TRichEdit::SetHideSelection(bool aValue) {
  FHideSelection = aValue;
  // Qt shows the selection of an unfocused edit in the inactive colours; a
  // shown selection keeps the active ones.
  QPalette Colors = FEdit->palette();
  if (!aValue) {
    Colors.setColor(QPalette::Inactive, QPalette::Highlight, Colors.color(QPalette::Active, QPalette::Highlight));
    Colors.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    Colors.color(QPalette::Active, QPalette::HighlightedText));
  }
  FEdit->setPalette(Colors);
}

// The end is exclusive: a wave from 2 to 5 covers positions 2, 3 and 4.
bool TRichEdit::HasWave(int aPos) const {
  return std::any_of(FEdit->Waves.begin(), FEdit->Waves.end(), [aPos](const QTextCursor& aWave) {
    return aWave.selectionStart() <= aPos && aPos < aWave.selectionEnd();
  });
}

// Waves whose text has been deleted have collapsed to nothing and are left out. The rest come back
// ordered by start, which the merging in ChangeWaves relies on.
std::vector<std::pair<int, int>> TRichEdit::WaveRanges() const {
  std::vector<std::pair<int, int>> Ranges;
  for (const QTextCursor& Wave : FEdit->Waves)
    if (Wave.selectionStart() < Wave.selectionEnd()) Ranges.emplace_back(Wave.selectionStart(), Wave.selectionEnd());
  std::sort(Ranges.begin(), Ranges.end());
  return Ranges;
}

// Gives one value for a uniform range and tomUndefined as soon as two characters differ. An empty
// range reports the character at its start.
int TRichEdit::RangeUnderline(int aStart, int aEnd) const {
  const int Length = TextLength();
  aStart = std::clamp(aStart, 0, Length);
  aEnd = std::clamp(aEnd, aStart, Length);
  const auto TypeAt = [&](int aPos) {
    // A wave hides any single underline beneath it.
    if (HasWave(aPos)) return tomWave;
    QTextCursor Cursor(Document());
    // A cursor reports the format of the character before it, so the character at aPos is read
    // from aPos + 1. At the end of the text there is none, and the last character is used.
    Cursor.setPosition(aPos + 1 <= Length ? aPos + 1 : aPos);
    return Cursor.charFormat().underlineStyle() == QTextCharFormat::SingleUnderline ? tomSingle : tomNone;
  };
  // The type sits in the low four bits and the colour index above it: index 5 adds 5 << 4 = 80.
  // Other types carry no colour.
  const auto ValueOf = [](int aType) { return aType == tomWave ? (tomWave | (5 << 4)) : aType; };
  if (aStart == aEnd) return ValueOf(TypeAt(aStart));
  const int First = TypeAt(aStart);
  for (int I = aStart + 1; I < aEnd; ++I)
    if (TypeAt(I) != First) return tomUndefined;
  return ValueOf(First);
}

// Rebuilds the whole list. With a wave from 2 to 10, switching off 4 to 6 leaves 2 to 4 and 6 to
// 10; switching it on again joins them into 2 to 10. Callers pass a range that is already clamped
// and not empty.
void TRichEdit::ChangeWaves(int aStart, int aEnd, bool aOn) {
  std::vector<std::pair<int, int>> Ranges = WaveRanges();
  std::vector<std::pair<int, int>> Next;
  for (const auto& [S, E] : Ranges) {
    // What lies outside [aStart, aEnd) stays.
    if (E <= aStart || S >= aEnd) {
      Next.emplace_back(S, E);
      continue;
    }
    if (S < aStart) Next.emplace_back(S, aStart);
    if (E > aEnd) Next.emplace_back(aEnd, E);
  }
  if (aOn) Next.emplace_back(aStart, aEnd);
  std::sort(Next.begin(), Next.end());
  FEdit->Waves.clear();
  for (const auto& [S, E] : Next) {
    // Touching waves are merged as well as overlapping ones, so the stored list stays ordered and
    // without neighbours that share an edge.
    if (!FEdit->Waves.empty() && FEdit->Waves.back().selectionEnd() >= S) {
      QTextCursor& Last = FEdit->Waves.back();
      const int Start = Last.selectionStart();
      const int End = std::max(E, Last.selectionEnd());
      // The first call drops the old anchor, and the second selects from there to the new end.
      Last.setPosition(Start);
      Last.setPosition(End, QTextCursor::KeepAnchor);
      continue;
    }
    QTextCursor Wave(Document());
    Wave.setPosition(S);
    Wave.setPosition(E, QTextCursor::KeepAnchor);
    FEdit->Waves.push_back(Wave);
  }
  ApplyWaves();
}

// Only the type bits of the value are used. A wave changes just the overlay and keeps the
// character formats; any other type removes waves in the range and then sets or clears the single
// underline.
void TRichEdit::SetRangeUnderline(int aStart, int aEnd, int aValue) {
  const int Length = TextLength();
  aStart = std::clamp(aStart, 0, Length);
  aEnd = std::clamp(aEnd, aStart, Length);
  if (aStart == aEnd) return;
  const int Type = aValue & 0x0F;
  if (Type == tomWave) {
    ChangeWaves(aStart, aEnd, true);
    return;
  }
  ChangeWaves(aStart, aEnd, false);
  // The character format changes only where it differs, so that clearing a
  // range without any underline leaves no trace in the undo history.
  bool Differs = false;
  for (int I = aStart; I < aEnd && !Differs; ++I) {
    QTextCursor Probe(Document());
    Probe.setPosition(I + 1);
    const bool Single = Probe.charFormat().underlineStyle() == QTextCharFormat::SingleUnderline;
    Differs = Single != (Type == tomSingle);
  }
  if (!Differs) return;
  QTextCursor Cursor(Document());
  Cursor.setPosition(aStart);
  Cursor.setPosition(aEnd, QTextCursor::KeepAnchor);
  // Holds nothing but the underline style, so merging it leaves font, colour and other attributes
  // of the text alone.
  QTextCharFormat Format;
  Format.setUnderlineStyle(Type == tomSingle ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
  // One step of the undo history, however many runs the range crosses.
  Cursor.beginEditBlock();
  Cursor.mergeCharFormat(Format);
  Cursor.endEditBlock();
}

// Extra selections are painted over the text without being part of it, so waves affect neither the
// undo history nor the modified flag.
void TRichEdit::ApplyWaves() {
  QList<QTextEdit::ExtraSelection> Selections;
  for (const QTextCursor& Wave : FEdit->Waves) {
    QTextEdit::ExtraSelection Mark;
    Mark.cursor = Wave;
    Mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    Mark.format.setUnderlineColor(kWaveColor);
    Selections.append(Mark);
  }
  FEdit->setExtraSelections(Selections);
}

void TRichEdit::TextMaybeChanged() {
  // A change of format alone is no change of the text.
  QString Now = FEdit->toPlainText();
  if (Now == FLastText) return;
  // Stored before OnChange runs, so a format change made by the handler is not mistaken for new
  // text. It is also kept current while the event is masked out.
  FLastText = std::move(Now);
  // Waves whose text went entirely are dropped.
  std::erase_if(FEdit->Waves, [](const QTextCursor& aWave) { return aWave.selectionStart() >= aWave.selectionEnd(); });
  if ((FEventMask & ENM_CHANGE) != 0 && OnChange) OnChange(this);
}

// Calls may be nested; painting stops at the first and resumes with the matching last Unfreeze.
void TRichEdit::Freeze() {
  if (FFreezeCount++ == 0) FEdit->viewport()->setUpdatesEnabled(false);
}

void TRichEdit::Unfreeze() {
  // A surplus call is ignored, which keeps the count from going negative.
  if (FFreezeCount == 0) return;
  if (--FFreezeCount == 0) {
    FEdit->viewport()->setUpdatesEnabled(true);
    FEdit->viewport()->update();
  }
}

void TRichEdit::SetUndoLimit(int aValue) {
  // Qt keeps its history without a limit; 0 turns it off as the rich edit does.
  Document()->setUndoRedoEnabled(aValue != 0);
}

// Qt counts its own undo steps, in which waves do not appear.
int TRichEdit::UndoSteps() const { return Document()->availableUndoSteps(); }

bool TRichEdit::CanUndo() const { return Document()->isUndoAvailable(); }

void TRichEdit::Undo() { FEdit->undo(); }

bool TRichEdit::Modified() const { return Document()->isModified(); }

void TRichEdit::SetModified(bool aValue) { Document()->setModified(aValue); }

bool TRichEdit::ReadOnly() const { return FEdit->isReadOnly(); }

void TRichEdit::SetReadOnly(bool aValue) { FEdit->setReadOnly(aValue); }

// Counts wrapped lines from zero. With paragraphs of 3 and 2 lines above and the view starting at
// the second line of the next one, the result is 3 + 2 + 1 = 6. A paragraph without laid-out lines
// counts as one.
int TRichEdit::FirstVisibleLine() const {
  const QTextCursor Top = FEdit->cursorForPosition(QPoint(0, 0));
  const QTextBlock TopBlock = Top.block();
  int Lines = 0;
  for (QTextBlock Block = Document()->begin(); Block.isValid() && Block != TopBlock; Block = Block.next())
    Lines += Block.layout() != nullptr ? std::max(1, Block.layout()->lineCount()) : 1;
  if (TopBlock.layout() != nullptr && TopBlock.layout()->lineCount() > 0)
    Lines += std::max(0, TopBlock.layout()->lineForTextPosition(Top.positionInBlock()).lineNumber());
  return Lines;
}

int TRichEdit::CharFromPos(QPoint aPoint) const {
  // A point in the document's margin finds no text line: it is taken to the
  // nearest point inside the text area.
  const int Margin = static_cast<int>(Document()->documentMargin());
  const QPoint Scroll = ScrollPos();
  QPoint Point = aPoint;
  // With a margin of 4 and no scrolling, a point at 1 is moved to 4. Scrolled by 20 the limit is
  // -16, so the point stays, as the margin is then out of view.
  Point.setX(std::max(Point.x(), Margin - Scroll.x()));
  Point.setY(std::max(Point.y(), Margin - Scroll.y()));
  return FEdit->cursorForPosition(Point).position();
}

QSize TRichEdit::ViewSize() const { return FEdit->viewport()->size(); }

QPoint TRichEdit::ScrollPos() const {
  return {FEdit->horizontalScrollBar()->value(), FEdit->verticalScrollBar()->value()};
}

// Each bar limits the value to its own range. Both can signal a change, so OnScrollNotify may run
// once for each direction.
void TRichEdit::SetScrollPos(QPoint aValue) {
  FEdit->horizontalScrollBar()->setValue(aValue.x());
  FEdit->verticalScrollBar()->setValue(aValue.y());
}

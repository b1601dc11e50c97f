#pragma once
// The single-line editor of the INPUT element's text and password fields (and the
// read-only text part of its file field): the value with its one-step undo and redo,
// the caret and the selection, word moves, the maxlength limit, the clipboard
// commands and the editing keys. It knows nothing of layout: measuring, scrolling,
// redraws, the document's selection flag and the clipboard are its host's.
//
// Positions count UTF-16 units, but no caret move, deletion or selection edge ever
// stops inside a surrogate pair, so the text never holds half a character.
#include <QString>
#include <QtGlobal>

class IInputTextHost {
 public:
  virtual ~IInputTextHost() = default;
  // The value was set: measure it again, and redraw when aChanged.
  virtual void ValueSet(bool aChanged) = 0;
  // The caret was placed: bring it into view, and redraw when aChanged.
  virtual void CaretSet(bool aChanged) = 0;
  // Undo or redo put back a whole state: measure, bring the caret into view, redraw.
  virtual void StateRestored() = 0;
  // The document's flag that a selection exists.
  virtual void SetSelectionFlag(bool aValue) = 0;
  // The clipboard's text; false when it holds none.
  [[nodiscard]] virtual bool ClipboardText(QString& aText) = 0;
  // Puts aText on the clipboard.
  virtual void PutOnClipboard(const QString& aText) = 0;
};

// The Windows virtual-key codes and shift bits the editor reads.
namespace input_keys {
constexpr quint16 kBackspace = 8;
constexpr quint16 kEnter = 13;
constexpr quint16 kSpace = 32;
constexpr quint16 kEnd = 0x23;
constexpr quint16 kHome = 0x24;
constexpr quint16 kLeft = 0x25;
constexpr quint16 kRight = 0x27;
constexpr quint16 kDelete = 0x2E;
constexpr quint16 kA = 0x41;
constexpr quint16 kC = 0x43;
constexpr quint16 kV = 0x56;
constexpr quint16 kX = 0x58;
constexpr quint16 kY = 0x59;
constexpr quint16 kZ = 0x5A;
constexpr quint32 kShift = 1;
constexpr quint32 kCtrl = 4;
}  // namespace input_keys

class TInputTextEditor {
 public:
  explicit TInputTextEditor(IInputTextHost& aHost) : FHost(aHost) {}

  // What a key asks of the element beyond editing.
  enum class TKeyResult { None, Submit };

  // Every change of the value goes through here: the current state becomes the undo
  // step; the caret and the selection stay where they are.
  void SetValue(const QString& aValue);
  void SetCaretPos(qint32 aValue);
  // The value as drawn: one "*" per character of a password.
  QString GetShownValue() const;
  qint32 GetSelLeft() const { return qMin(FSelStart, FSelEnd); }
  qint32 GetSelRight() const { return qMax(FSelStart, FSelEnd); }
  bool GetHasSelectedText() const { return FSelStart >= 0 && FSelEnd >= 0 && FSelStart != FSelEnd; }
  // The selected part of the shown value: a password gives its mask, never its
  // characters. Empty without selection.
  QString GetSelectedText() const;
  bool GetHasUndoText() const { return FValue != FPrevValue; }
  bool GetHasRedoText() const { return FValue == FPrevValue && FValue != FNextValue; }
  // Only spaces part words.
  qint32 GetPrevWordStart() const;
  qint32 GetNextWordStart() const;
  // The capabilities: editing needs a text or password field that is not read-only;
  // a password is never copied or cut.
  bool GetCanEdit() const { return FEditable && !FReadOnly; }
  bool GetCanCopy() const { return !FMasked; }
  bool GetCanCut() const { return GetCanEdit() && !FMasked; }

  // The selection goes, and with it the document's flag.
  void ClearTextSelection();
  // aText at the caret or in place of the selection, cut to what maxlength leaves
  // room for; true when something went in.
  bool InsertText(const QString& aText);
  // A typed character aRepeat times; control characters insert nothing. A high
  // surrogate waits for its low half, so that the pair goes in (or not) as one.
  void TypeChar(quint16 aCharCode, qint32 aRepeat);
  // The editing and navigation keys of the key table; aNavigateOnly leaves the keys
  // that change or paste text out (the file field's text part).
  TKeyResult KeyDown(quint16 aCharCode, qint32 aRepeat, quint32 aShiftState, bool aNavigateOnly = false);
  void CopyText();
  void CutText();
  void DeleteText();
  void PasteText();
  void SelectAllText();
  void UndoText();
  void RedoText();
  // A double click: the word around the caret without the white space after it.
  void SelectWord();
  // The value back to aInitValue with no undo or redo step left.
  void ResetValue(const QString& aInitValue);
  // A form reset: value and both steps become aInitValue, the steps lose their
  // carets and selections; caret and scroll stay.
  void ResetState(const QString& aInitValue);
  // aPos moved back to the start of the surrogate pair it would split.
  qint32 CharBoundary(qint32 aPos) const;

  QString FValue;
  QString FPrevValue;
  QString FNextValue;
  qint32 FCaretPos = -1;
  qint32 FPrevCaretPos = -1;
  qint32 FNextCaretPos = -1;
  qint32 FSelStart = -1;
  qint32 FSelEnd = -1;
  qint32 FPrevSelStart = -1;
  qint32 FPrevSelEnd = -1;
  qint32 FNextSelStart = -1;
  qint32 FNextSelEnd = -1;
  qint32 FMaxLength = -1;
  bool FReadOnly = false;
  // Typing and pasting are possible at all (text and password).
  bool FEditable = false;
  // A password: shown and selected as its mask.
  bool FMasked = false;

 private:
  // Removes the selection, caret to its left edge, selection cleared.
  void RemoveSelection();
  void Backspace();
  void DeleteForward();
  // One character back (forward) from aPos, a surrogate pair counting as one.
  qint32 StepBack(qint32 aPos) const;
  qint32 StepForward(qint32 aPos) const;
  // Shift moves the selection's moving end with the caret.
  void MoveCaret(qint32 aPos, bool aShift);

  IInputTextHost& FHost;
  // A typed high surrogate whose low half has not come yet.
  quint16 FPendingHighSurrogate = 0;
};

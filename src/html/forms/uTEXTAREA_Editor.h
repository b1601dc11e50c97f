#pragma once
// The text of a multi-line edit box: hard breaks (CR) the user typed and soft
// breaks (LF) the wrapping inserted, the caret and the selection, the keys and
// editing commands, one level of undo and redo, the form reset and the value sent
// with a form. What it needs of the box around it (measuring in the box's font,
// the width of its contents, scroll bars, redraws, the document's selection flag,
// the clipboard) it asks through the protected hooks, which the TEXTAREA element
// implements and tests replace.
//
// Positions are gaps in the text: 0 before the first character, p after the p-th.
// The public accessors speak in positions of Value, soft breaks included. The
// fields hold positions that do not count soft breaks while the text wraps, so a
// caret keeps its place when the wrapping moves the soft breaks; on reading, the
// place after a soft break is preferred to the one before it (they are the same
// place in the text).
#include <QString>
#include <QtGlobal>

#include "platform/win/UITypes.h"

class TTextAreaEditor {
 public:
  // The wrap modes by the wrap attribute: 0 for an empty or unknown value.
  enum : quint8 { wrUnknown = 0, wrOff = 1, wrSoft = 2, wrHard = 3 };
  // The measuring surface: layout and editing keep their own font selection.
  enum class TTextBitmap { Layout, Editing };

  TTextAreaEditor() = default;
  virtual ~TTextAreaEditor() = default;
  TTextAreaEditor(const TTextAreaEditor&) = delete;
  TTextAreaEditor& operator=(const TTextAreaEditor&) = delete;

  // "off" 1; "soft" and "virtual" 2; "hard" and "physical" 3; letter case ignored;
  // any other value (the empty one too) 0.
  static quint8 ParseWrapAttribute(const QString& aValue);
  static QString WrapModeToStr(quint8 aWrap);
  // CR LF and LF CR pairs become one CR, then every other LF and form feed a CR:
  // a LF only ever marks a soft break.
  static QString NormalizeLineBreaks(const QString& aText);

  const QString& GetValue() const { return FValue; }
  // Every edit goes through here once: the undo copy takes the present state.
  void SetValue(const QString& aValue);
  qint32 GetTextRowCount() const;
  qint32 GetCaretPos() const { return LogicalToStoredPos(FCaretPos); }
  void SetCaretPos(qint32 aValue);
  qint32 GetSelStart() const { return LogicalToStoredPos(FSelStart); }
  qint32 GetSelEnd() const { return LogicalToStoredPos(FSelEnd); }
  void SetSelStart(qint32 aValue) { FSelStart = StoredToLogicalPos(aValue); }
  void SetSelEnd(qint32 aValue) { FSelEnd = StoredToLogicalPos(aValue); }
  qint32 GetSelLeft() const { return qMin(GetSelStart(), GetSelEnd()); }
  qint32 GetSelRight() const { return qMax(GetSelStart(), GetSelEnd()); }
  quint8 GetWrap() const { return FWrap; }
  qint32 GetPrevWordStart() const;
  qint32 GetNextWordStart() const;
  // The CR and LF characters among the first CaretPos characters.
  qint32 GetCurrentTextLineIdx() const;

  // Line n of the shown lines (pieces between CR or LF): its text and the position
  // of its first character; false (empty, 0) when there is no such line.
  bool GetTextLine(qint32 n, QString& aText, qint32& aStart) const;
  // The line that holds the caret and the caret's column in it.
  void GetCaretLineText(QString& aText, qint32& aColumn) const;
  // The position in line n nearest x device pixels from its start; 0 without the
  // line, its end when the text cannot be measured.
  qint32 GetLinePosAtOffset(qint32 n, qint32 x);

  // Rewraps the text to the width of the box: at most three rounds while a scroll
  // bar that appeared or went changes the width; a bar stays once it appeared.
  void WrapValue(TTextBitmap aBitmap);
  // Rewraps while editing (WrapValue on the editing surface), or only updates the
  // scroll bars when the text does not wrap.
  void ReWrap();

  bool GetHasSelectedText() const;
  // The selection without soft breaks, its hard breaks as CR LF.
  QString GetSelectedText() const;
  bool GetHasUndoText() const { return FValue != FPrevValue; }
  bool GetHasRedoText() const { return FValue == FPrevValue && FValue != FNextValue; }
  bool GetCanEditText() const { return !FReadOnly; }

  // The editing commands; each does nothing while disabled.
  void CopyText();
  void CutText();
  void DeleteText();
  void PasteText();
  void UndoText();
  void RedoText();
  void SelectAllText();
  void SelectWord();
  void ShowCaret();
  void DropSelection();
  // Inserts aText at the caret or over the selection; false for an empty text.
  bool InsertValueText(const QString& aText);

  // Keys with Windows virtual-key codes.
  void EditorKeyDown(quint16 aCharCode, qint32 aRepeatCount, TShiftState aShift);
  void EditorKeyPress(quint16 aCharCode, qint32 aRepeatCount);

  // The form reset: the initial text back, undo and redo emptied, read-only again
  // only as the attribute says.
  void ResetText(bool aReadOnly);
  // The initial text taken from the element's content on a new load.
  void TakeInitialValue(const QString& aContent);
  // The value sent with the form by the wrap mode, line breaks as CR LF.
  QString GetSubmitValue() const;
  // After a layout pass: the text rewrapped on the layout surface; a wrapping
  // box then has nothing to undo or redo.
  void LayoutPassWrap();

  QString FValue;
  QString FInitValue;
  QString FPrevValue;
  QString FNextValue;
  qint32 FRows = 0;
  qint32 FCols = 0;
  qint32 FCaretPos = -1;
  qint32 FPrevCaretPos = -1;
  qint32 FNextCaretPos = -1;
  qint32 FSelStart = -1;
  qint32 FSelEnd = -1;
  qint32 FPrevSelStart = -1;
  qint32 FPrevSelEnd = -1;
  qint32 FNextSelStart = -1;
  qint32 FNextSelEnd = -1;
  quint8 FWrap = 0;
  bool FDisabled = false;
  bool FReadOnly = false;

 protected:
  // The width in device pixels of aText in the box's font; 0 when it cannot be
  // measured (aOk false then).
  virtual qint32 MeasureTextOrig(const QString& aText, TTextBitmap aBitmap, bool& aOk) = 0;
  // The leading characters of aText whose width is nearest aX; false when the text
  // cannot be measured.
  virtual bool GetCharIndexAtOffset(const QString& aText, qint32 aX, qint32& aIndex) = 0;
  // The width in device pixels of the box's contents (less its scroll bars).
  virtual qint32 ContentsWidth() const = 0;
  // The scroll bars for the present text; aKeepBars: a bar that is shown stays.
  virtual void UpdateTextScrollBars(TTextBitmap aBitmap, bool aKeepBars) = 0;
  virtual void ScrollCaretIntoView() = 0;
  // Lines of the box's view, for Page Up and Page Down.
  virtual qint32 GetRowsPerPage() const = 0;
  // A redraw of the box, unless the document is printing.
  virtual void RequestRedraw() = 0;
  // The document's flag that some node holds a selection.
  virtual void SetHasSelectedNodes(bool aValue) = 0;
  virtual void ResetCaretTimer() = 0;
  virtual void SetClipboardText(const QString& aText) = 0;
  // The clipboard's text; false when it holds none.
  virtual bool GetClipboardText(QString& aText) = 0;

 private:
  qint32 StoredToLogicalPos(qint32 aPos) const;
  qint32 LogicalToStoredPos(qint32 aPos) const;
  bool Converts() const { return FWrap != wrOff; }
  QString WrapParagraph(const QString& aParagraph, qint32 aWidth, TTextBitmap aBitmap);
  // The i-th character (from 1) of the text; 0 outside it.
  ushort GetCharAt(qint32 i) const;
  // Text before SelLeft and after SelRight.
  QString TextWithoutSelection() const;
  void MoveCaret(qint32 aPos, bool aExtend);
  void MoveVertically(qint32 aStep, qint32 aRepeatCount);
  void BackSpace();
  void DeleteForward();
};

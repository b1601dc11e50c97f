#pragma once
// The class library's rich edit over a Qt text edit that fills the control,
// with what the program asks of the Windows rich-edit control and its text
// object model: positions count one per character with one per paragraph break
// (read back as a carriage return), text ranges by position, word breaks, the
// first visible line and the character at a point, scroll positions, the event
// mask of the change and scroll notifications, a frozen display and a suspended
// undo history, and per-range underline types and colours.
//
// Wave underlines (the spelling marks) live in a layer of their own over the
// text: they follow the text as it is edited but never enter the undo history,
// the character formats or anything saved. A range's underline reads both: the
// user's single underline and the wave layer. Main thread only.
#include <QPoint>
#include <QString>
#include <vector>

#include "platform/vcl/Controls.h"

class QTextEdit;
class QTextDocument;
class TRichEditWidget;

// The text object model's underline values: the low four bits are the type,
// the next four the colour index (0: the text's colour).
constexpr int tomNone = 0;
constexpr int tomSingle = 1;
constexpr int tomWave = 8;
// A range whose characters differ.
constexpr int tomUndefined = -9999999;

// The event mask's notifications.
constexpr int ENM_CHANGE = 0x00000001;
constexpr int ENM_SCROLL = 0x00000004;
constexpr int ENM_SELCHANGE = 0x00080000;

// Word-break look-ups.
constexpr int WB_LEFT = 0;
constexpr int WB_RIGHT = 1;
constexpr int WB_LEFTBREAK = 6;
constexpr int WB_RIGHTBREAK = 7;

class TRichEdit : public TWinControl {
 public:
  explicit TRichEdit(TComponent* AOwner);
  ~TRichEdit() override;

  // The Qt text edit and its document, for the readers and writers of formats.
  QTextEdit* TextEdit() const;
  QTextDocument* Document() const;

  // --- Text ------------------------------------------------------------------
  // The text with paragraphs joined by CR LF.
  QString Text() const;
  // Replaces everything with plain text (CR LF, LF or CR end paragraphs); the
  // undo history and the wave layer start anew.
  void SetText(const QString& aValue);
  // In positions: paragraph breaks count one.
  int TextLength() const;
  // The text of [aMin, aMax) with paragraph breaks as CR; empty for an empty range.
  QString TextRange(int aMin, int aMax) const;
  // Blanks (space, tab, breaks) separate words; see the look-up codes.
  int FindWordBreak(int aCode, int aPos) const;

  // --- Selection ---------------------------------------------------------------
  int SelStart() const;
  int SelLength() const;
  // From aStart to aEnd, clamped to the text.
  void Select(int aStart, int aEnd);
  QString SelText() const;
  // Replaces the selection by the text: an ordinary edit.
  void SetSelText(const QString& aValue);
  void ScrollCaret();
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool aValue);

  // --- Underlines ------------------------------------------------------------------
  // The underline value of [aStart, aEnd) (type | colour << 4), tomUndefined when
  // the characters differ; an empty range reads the character at aStart.
  int RangeUnderline(int aStart, int aEnd) const;
  // Writes type | colour << 4: a wave goes to the wave layer; single or none
  // sets the character format (an edit that enters the undo history unless it
  // is suspended) and clears the wave layer over the range.
  void SetRangeUnderline(int aStart, int aEnd, int aValue);
  // The ranges of the wave layer, in order, for tests and painting.
  std::vector<std::pair<int, int>> WaveRanges() const;

  // --- Display, notifications and undo -----------------------------------------
  void Freeze();
  void Unfreeze();
  int EventMask() const { return FEventMask; }
  void SetEventMask(int aValue) { FEventMask = aValue; }
  void SuspendUndo() { FUndoSuspended = true; }
  void ResumeUndo() { FUndoSuspended = false; }
  bool UndoSuspended() const { return FUndoSuspended; }
  void SetUndoLimit(int aValue);
  // The edits the undo history holds.
  int UndoSteps() const;
  bool CanUndo() const;
  void Undo();
  bool Modified() const;
  void SetModified(bool aValue);
  bool ReadOnly() const;
  void SetReadOnly(bool aValue);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int aValue) { FMaxLength = aValue; }

  // --- Positions on screen ------------------------------------------------------
  // The wrapped line at the top of the view, counted from the text's start.
  int FirstVisibleLine() const;
  // The position nearest to the point of the view.
  int CharFromPos(QPoint aPoint) const;
  // The size of the text's view.
  QSize ViewSize() const;
  // Horizontal and vertical scroll-bar positions.
  QPoint ScrollPos() const;
  void SetScrollPos(QPoint aValue);

  // A text change (typed or by code), not a change of format alone; needs ENM_CHANGE.
  TNotifyEvent OnChange;
  // The selection or the caret moved; needs ENM_SELCHANGE.
  TNotifyEvent OnSelectionChange;
  // A scroll bar moved; needs ENM_SCROLL.
  TNotifyEvent OnScrollNotify;

 protected:
  void Resize() override;

 private:
  friend class TRichEditWidget;
  bool HasWave(int aPos) const;
  void ApplyWaves();
  void TextMaybeChanged();
  // Adds or removes [aStart, aEnd) in the wave layer.
  void ChangeWaves(int aStart, int aEnd, bool aOn);

  // Qt owns it as a child of the control's widget; it is freed with the control.
  TRichEditWidget* FEdit;
  QString FLastText;
  int FEventMask = ENM_CHANGE | ENM_SELCHANGE;
  int FFreezeCount = 0;
  int FMaxLength = 0;
  bool FUndoSuspended = false;
  bool FHideSelection = true;
};

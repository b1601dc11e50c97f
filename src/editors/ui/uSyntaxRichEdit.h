#pragma once
// The text control of every message editor: the rich edit with what live spell
// checking needs. It puts wave marks on ranges and takes them off again without
// disturbing the user's underlines or the undo history, reads text by position,
// looks up word breaks, selects and replaces ranges, and keeps the checked
// window (the text around the visible part that the spell checker covers),
// telling its owner through OnScroll when scrolling shows text outside it.
#include <QPoint>
#include <QString>

#include "platform/vcl/RichEdit.h"

// The spelling mark: a wave with colour index 5.
constexpr int kSpellingMark = tomWave | (5 << 4);

class TSyntaxRichEdit : public TRichEdit {
 public:
  explicit TSyntaxRichEdit(TComponent* AOwner);

  // Adds the scroll notification to the event mask; once, after creation.
  void InitializeEventMask();
  // Freezes the display and turns the notifications off (and, with aStopUndo,
  // the undo history) until EndUpdate; not nested.
  void BeginUpdate(bool aStopUndo);
  void EndUpdate(bool aStopUndo);
  // Marks the plain letters of [aStart, aEnd); underlines the user set stay.
  void SetWave(int aStart, int aEnd);
  // Takes the marks off [aStart, aEnd); other underlines stay.
  void ResetWave(int aStart, int aEnd);
  // The selection is underlined once throughout (false for a mixed selection).
  bool HasNormalUnderline() const;
  // On: an edit of the selection's underline with the display frozen; off:
  // directly, with the change notifications.
  void SetNormalUnderline(bool aValue);
  void SetUndoLevel(int aValue) { SetUndoLimit(aValue); }

  int GetLeft(int aPos) const { return FindWordBreak(WB_LEFT, aPos); }
  int GetRight(int aPos) const { return FindWordBreak(WB_RIGHT, aPos); }
  int GetLeftBreak(int aPos) const { return FindWordBreak(WB_LEFTBREAK, aPos); }
  int GetRightBreak(int aPos) const { return FindWordBreak(WB_RIGHTBREAK, aPos); }
  // The text of [aMin, aMax) with paragraph breaks as CR; empty for aMin >= aMax.
  QString GetSelection(int aMin, int aMax) const;
  // Selects [aMin, aMax) and scrolls the caret into view.
  void SetSelection(int aMin, int aMax);
  // Replaces aLength characters from aIndex: an ordinary edit.
  bool ReplaceText(int aIndex, int aLength, const QString& aNewWord);
  int RawTextLength() const { return TextLength(); }
  // The whole text, paragraph breaks as single CRs.
  QString GetRawText() const { return GetSelection(0, RawTextLength()); }
  int FirstVisibleChar() const;
  int LastVisibleChar() const;
  int FirstCheckedChar() const { return FFirstCheckedChar; }
  int LastCheckedChar() const { return FLastCheckedChar; }
  // The visible text and 1,000 characters either side.
  void UpdateCheckedCharLimits();
  bool EraseBkg() const { return FEraseBkg; }
  void SetEraseBkg(bool aValue) { FEraseBkg = aValue; }

  // Scrolling showed text outside the checked window.
  TNotifyEvent OnScroll;

 private:
  void WriteWave(int aStart, int aEnd, bool aOn);
  void NotifyScroll();

  int FLine = 0;
  int FOldMask = 0;
  QPoint FOldPos;
  int FFirstCheckedChar = -1;
  int FLastCheckedChar = -1;
  bool FUpdating = false;
  bool FEraseBkg = true;
};

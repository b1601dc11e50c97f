#pragma once
// The class library's masked edit: the text follows an edit mask, position by
// position. A mask is "mask;save literals;blank character": in the mask, 0 is
// a required digit, 9 an optional one, L and l a required and an optional
// letter, A and a a required and an optional letter or digit, C and c a
// required and an optional character, $ a character the program writes and
// typing skips, \ makes the next character a literal, ":" and "/" are the time
// and date separators, ! > < are flags and take no position; anything else is
// a literal. Typing fills the next position that takes a character, Backspace
// and Delete blank positions; literals stay in the text (the program's masks
// keep them all). Leaving the edit validates it: a required position left
// blank keeps the focus there.
#include <QString>
#include <vector>

#include "platform/vcl/EditControls.h"

class TMaskEdit : public TCustomEdit {
 public:
  explicit TMaskEdit(TComponent* AOwner);

  const QString& EditMask() const { return FEditMask; }
  // Reformats the present text to the new mask.
  void SetEditMask(const QString& aValue);
  // Hides the edit's own: the text is laid over the mask's positions, one
  // character each; characters a position does not take leave it blank.
  void SetText(const QString& aValue);
  QChar BlankChar() const { return FBlank; }

  // False, with the caret on the first required position left blank, when
  // the text does not fill the mask.
  virtual bool ValidateEdit();

 protected:
  void WndProc(TMessage& aMessage) override;
  void DoExit() override;

 private:
  enum class TSlot { Literal, Fixed, Digit, Letter, AlphaNum, Any };
  struct TPosition {
    TSlot Slot = TSlot::Literal;
    QChar Literal;
    bool Required = false;
  };
  bool Accepts(const TPosition& aPosition, QChar aChar) const;
  // The first position at or after aFrom that typing fills; -1 when none.
  int NextTyped(int aFrom) const;
  int PreviousTyped(int aBefore) const;
  QString Formatted(const QString& aText) const;
  void TypeChar(QChar aChar);
  void BlankRange(int aFrom, int aTo);

  QString FEditMask;
  std::vector<TPosition> FPositions;
  QChar FBlank = u'_';
};

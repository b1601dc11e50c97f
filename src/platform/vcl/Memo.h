#pragma once
// A multi-line text control of the class library, as far as the program uses
// one yet: it shows lines of text (wrapped to its width unless WordWrap is
// off) for reading, with an optional border and scroll bars that the wheel and
// the bar move. The user selects and edits nothing in it. Main thread only.
#include <QString>
#include <QStringList>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"

class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* AOwner);

  const QStringList& Lines() const { return FLines; }
  void SetLines(const QStringList& aLines);
  // The lines joined by line breaks; setting it splits at CR LF, LF or CR.
  QString Text() const;
  void SetText(const QString& aValue);
  void Clear() { SetLines({}); }

  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle aValue);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle aValue);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool aValue);
  TFont& Font() { return FFont; }
  // The first line shown (of the wrapped lines).
  int TopLine() const { return FTopLine; }

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;

 private:
  // The lines as shown, wrapped to the text area's width.
  QStringList ShownLines() const;
  TRect TextArea() const;
  int LineHeight() const;
  void ScrollBy(int aLines);

  QStringList FLines;
  TScrollStyle FScrollBars = ssNone;
  TBorderStyle FBorderStyle = bsSingle;
  bool FWordWrap = true;
  TFont FFont;
  int FTopLine = 0;
};

#pragma once
// A multi-line text control the user types into (the contact editor's
// addresses, names, notes and lists), over a Qt plain-text edit that fills the
// control. Enter starts a new line; every change of the text raises OnChange,
// and losing the focus raises OnExit. Main thread only.
#include <QString>
#include <QStringList>

#include "platform/vcl/Controls.h"

class QPlainTextEdit;

class TEditMemo : public TWinControl {
 public:
  explicit TEditMemo(TComponent* AOwner);
  ~TEditMemo() override;

  // The lines as the class library's string lists give them: the text split
  // at its line breaks, where a break at the very end starts no further line
  // (an empty text has none, "a\n" is one line, "a\n\n" two).
  QStringList Lines() const;
  void SetLines(const QStringList& aLines);
  // The lines joined by line breaks.
  QString Text() const;
  // Raises OnChange when the text changes.
  void SetText(const QString& aValue);
  void Clear() { SetText(QString()); }
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle aValue);
  // The Qt edit, for the tests that type into it.
  QPlainTextEdit* Editor() const { return FEditor; }

  TNotifyEvent OnChange;

 protected:
  void Resize() override;

 private:
  // Qt owns it as a child of the control's widget; it is freed with the control.
  QPlainTextEdit* FEditor;
  TScrollStyle FScrollBars = ssNone;
};

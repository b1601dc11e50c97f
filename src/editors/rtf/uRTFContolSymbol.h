#pragma once
// A control symbol of the RTF tree: a backslash and one character that is not a
// letter. This class stands for the symbols without a behaviour of their own ("\*"
// among them, which makes its group ignorable).
#include <QChar>

#include "editors/rtf/uRTFNode.h"

class TRTFContolSymbol : public TRTFNode {
 public:
  explicit TRTFContolSymbol(TRTFDocument* aOwnerDocument);

  QChar Name() const { return FName; }
  void SetName(QChar aName) { FName = aName; }
  qint32 Value() const { return FValue; }
  void SetValue(qint32 aValue) { FValue = aValue; }

  QString GetAsRTFString() const override;

 private:
  QChar FName = QChar(u'\0');
  qint32 FValue = 0;  // the byte of a hexadecimal symbol
};

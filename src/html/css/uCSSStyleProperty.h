#pragma once
// One CSS declaration as the engine stores it: the property number, the cascade
// score, the important and inherit marks, and a value whose shape depends on the
// property (keyword code, colour, number with value type, pair of numbers, font
// index, or text with value type). Declaration lists own these objects; they carry
// no lock and live on the thread of their document.
#include <QString>
#include <QtGlobal>
#include <climits>

#include "foundation/uRecordTypes.h"
#include "html/dom/uNodeArena.h"

class TURI;

// The score of a declaration that has been given none.
constexpr qint32 kNoScore = INT_MIN;

class TCSSStyleProperty : public TArenaAllocated {
 public:
  // Property number aPropertyNumber, no score, neither important nor inherit, and the
  // initial values of the class.
  explicit TCSSStyleProperty(quint8 aPropertyNumber) : FPropertyNumber(aPropertyNumber) {}
  virtual ~TCSSStyleProperty() = default;
  TCSSStyleProperty(const TCSSStyleProperty&) = delete;
  TCSSStyleProperty& operator=(const TCSSStyleProperty&) = delete;

  // Back to the state of a new declaration; the property number stays (and the
  // referring address of a text declaration).
  virtual void initialize();
  // The same property and value. Scores and marks never take part; numbers compare
  // exactly (a NaN equals nothing, 0 equals -0); texts case-sensitively. A
  // declaration of another class is never the same.
  [[nodiscard]] virtual bool SameAs(const TCSSStyleProperty& SrcProperty) const;

  qint32 FScore = kNoScore;
  bool FImportant = false;
  // The value is "inherit"; the value fields then hold their initial values.
  bool FInherit = false;
  const quint8 FPropertyNumber;
};

class TCSSStyleStringProperty : public TCSSStyleProperty {
 public:
  using TCSSStyleProperty::TCSSStyleProperty;
  void initialize() override;
  [[nodiscard]] bool SameAs(const TCSSStyleProperty& SrcProperty) const override;

  QString FValue;
};

// background-image and list-style-image (value type 1 "none", 2 an absolute address
// resolved against FReferer) and content (value type: the content kind).
class TCSSStyleStringTypeProperty : public TCSSStyleProperty {
 public:
  using TCSSStyleProperty::TCSSStyleProperty;
  void initialize() override;
  // FReferer takes no part.
  [[nodiscard]] bool SameAs(const TCSSStyleProperty& SrcProperty) const override;

  const TURI* FReferer = nullptr;  // not owned
  QString FValue;
  quint8 FValueType = 0;
};

class TCSSStyleByteProperty : public TCSSStyleProperty {
 public:
  using TCSSStyleProperty::TCSSStyleProperty;
  void initialize() override;
  [[nodiscard]] bool SameAs(const TCSSStyleProperty& SrcProperty) const override;

  quint8 FValue = 0;  // keyword code; 0 no value
};

// font-family: 0 the document's default font, n the document's font n - 1.
class TCSSStyleIntegerProperty : public TCSSStyleProperty {
 public:
  using TCSSStyleProperty::TCSSStyleProperty;
  void initialize() override;
  [[nodiscard]] bool SameAs(const TCSSStyleProperty& SrcProperty) const override;

  qint32 FValue = 0;
};

class TCSSStyleDoubleTypeProperty : public TCSSStyleProperty {
 public:
  using TCSSStyleProperty::TCSSStyleProperty;
  void initialize() override;
  [[nodiscard]] bool SameAs(const TCSSStyleProperty& SrcProperty) const override;

  float FValue = 0;
  quint8 FValueType = 0;
};

class TCSSStyleColorProperty : public TCSSStyleProperty {
 public:
  using TCSSStyleProperty::TCSSStyleProperty;
  void initialize() override;
  [[nodiscard]] bool SameAs(const TCSSStyleProperty& SrcProperty) const override;

  TColor FValue = 0x1FFFFFFF;  // none
  quint8 FValueType = 0;       // 1 once a colour is given
};

// background-position and border-spacing: a horizontal and a vertical number.
class TCSSStyleDoubleDoubleTypeProperty : public TCSSStyleProperty {
 public:
  using TCSSStyleProperty::TCSSStyleProperty;
  void initialize() override;
  [[nodiscard]] bool SameAs(const TCSSStyleProperty& SrcProperty) const override;

  float FValueH = 0;
  float FValueV = 0;
  quint8 FValueHType = 0;
  quint8 FValueVType = 0;
};

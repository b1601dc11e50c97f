#pragma once
// The declaration list that the rest of the engine holds: a style attribute's and
// every CSS rule's, built-in rules included. Beside the reader it has typed adders
// (with which elements turn presentational attributes and default styles into
// declarations, in call order, neither sorted nor replaced), typed getters for a
// list the reader filled (they search by property number, so they rely on its
// ascending order), and the score stamping of the cascade.
//
// Scores: a presentational declaration carries -2097152, or 2147483647 when
// important; SetScore gives the rule's score, raised by 0x3FFFFFFF for important
// declarations and held at the highest score instead of wrapping.
#include <QString>
#include <QtGlobal>

#include "foundation/uRecordTypes.h"
#include "html/css/uCSSStylePropertiesReader.h"

// Scores of presentational declarations.
constexpr qint32 kPresentationalScore = -2097152;
constexpr qint32 kPresentationalImportantScore = 2147483647;

class TCSSStylePropertiesManager : public TCSSStylePropertiesReader {
 public:
  // Appends; the list owns the declaration from then on.
  void AddProperty(TCSSStyleProperty* NewProperty);
  [[nodiscard]] bool HasProperty(quint8 PropNumber) const;
  // Every declaration gets NewScore, an important one ImportantScore(NewScore).
  void SetScore(qint32 NewScore);
  // Every declaration that is not important gets NewScore; important ones keep
  // theirs.
  void SetUAScore(qint32 NewScore);

  // Typed adders: a new declaration of the named class with the values as given (not
  // checked), appended.
  void AddStringProperty(quint8 PropNumber, const QString& aValue, qint32 aScore, bool IsImportant, bool IsInherit);
  // FReferer stays nullptr.
  void AddStringTypeProperty(quint8 PropNumber, quint8 aValueType, const QString& aValue, qint32 aScore,
                             bool IsImportant, bool IsInherit);
  void AddByteProperty(quint8 PropNumber, quint8 aValue, qint32 aScore, bool IsImportant, bool IsInherit);
  void AddIntegerProperty(quint8 PropNumber, qint32 aValue, qint32 aScore, bool IsImportant, bool IsInherit);
  void AddDoubleTypeProperty(quint8 PropNumber, quint8 aValueType, float aValue, qint32 aScore, bool IsImportant,
                             bool IsInherit);
  void AddColorProperty(quint8 PropNumber, quint8 aValueType, TColor aValue, qint32 aScore, bool IsImportant,
                        bool IsInherit);
  void AddDoubleDoubleTypeProperty(quint8 PropNumber, quint8 aValueTypeH, quint8 aValueTypeV, float aValueH,
                                   float aValueV, qint32 aScore, bool IsImportant, bool IsInherit);

  // Presentational adders: the property's typed adder with the presentational score
  // of IsImportant, not inherit; colours with value type 1.
  void AddPaddingLeft(float aValue, quint8 aValueType, bool IsImportant);
  void AddPaddingTop(float aValue, quint8 aValueType, bool IsImportant);
  void AddPaddingRight(float aValue, quint8 aValueType, bool IsImportant);
  void AddPaddingBottom(float aValue, quint8 aValueType, bool IsImportant);
  void AddBorderLeftWidth(float aValue, quint8 aValueType, bool IsImportant);
  void AddBorderTopWidth(float aValue, quint8 aValueType, bool IsImportant);
  void AddBorderRightWidth(float aValue, quint8 aValueType, bool IsImportant);
  void AddBorderBottomWidth(float aValue, quint8 aValueType, bool IsImportant);
  void AddMarginLeft(float aValue, quint8 aValueType, bool IsImportant);
  void AddMarginTop(float aValue, quint8 aValueType, bool IsImportant);
  void AddMarginRight(float aValue, quint8 aValueType, bool IsImportant);
  void AddMarginBottom(float aValue, quint8 aValueType, bool IsImportant);
  // margin-bottom, margin-left, margin-right, margin-top, in this order.
  void AddMargin(float aValue, quint8 aValueType, bool IsImportant);
  void AddFontSize(float aValue, quint8 aValueType, bool IsImportant);
  void AddLineHeight(float aValue, quint8 aValueType, bool IsImportant);
  void AddWidth(float aValue, quint8 aValueType, bool IsImportant);
  void AddHeight(float aValue, quint8 aValueType, bool IsImportant);
  void AddVerticalAlign(float aValue, quint8 aValueType, bool IsImportant);
  void AddMinHeight(float aValue, quint8 aValueType, bool IsImportant);
  void AddMaxHeight(float aValue, quint8 aValueType, bool IsImportant);
  void AddMinWidth(float aValue, quint8 aValueType, bool IsImportant);
  void AddMaxWidth(float aValue, quint8 aValueType, bool IsImportant);
  void AddTextIndent(float aValue, quint8 aValueType, bool IsImportant);
  void AddWordSpacing(float aValue, quint8 aValueType, bool IsImportant);
  void AddLetterSpacing(float aValue, quint8 aValueType, bool IsImportant);

  void AddBorderStyleLeft(quint8 aValue, bool IsImportant);
  void AddBorderStyleTop(quint8 aValue, bool IsImportant);
  void AddBorderStyleRight(quint8 aValue, bool IsImportant);
  void AddBorderStyleBottom(quint8 aValue, bool IsImportant);
  void AddBorderCollpase(quint8 aValue, bool IsImportant);
  void AddFontWeight(quint8 aValue, bool IsImportant);
  void AddFontStyle(quint8 aValue, bool IsImportant);
  void AddFontVariant(quint8 aValue, bool IsImportant);
  void AddPosition(quint8 aValue, bool IsImportant);
  void AddFloat(quint8 aValue, bool IsImportant);
  void AddDisplay(quint8 aValue, bool IsImportant);
  void AddClear(quint8 aValue, bool IsImportant);
  void AddDirection(quint8 aValue, bool IsImportant);
  void AddVisibility(quint8 aValue, bool IsImportant);
  void AddWhiteSpace(quint8 aValue, bool IsImportant);
  void AddListStylePosition(quint8 aValue, bool IsImportant);
  void AddListStyleType(quint8 aValue, bool IsImportant);
  void AddTextAlign(quint8 aValue, bool IsImportant);
  void AddTextDecoration(quint8 aValue, bool IsImportant);
  void AddTextTransform(quint8 aValue, bool IsImportant);
  void AddCaptionSide(quint8 aValue, bool IsImportant);
  void AddEmptyCells(quint8 aValue, bool IsImportant);
  // overflow-x, then overflow-y.
  void AddOverflow(quint8 aValue, bool IsImportant);

  void AddBorderColorLeft(TColor aValue, bool IsImportant);
  void AddBorderColorTop(TColor aValue, bool IsImportant);
  void AddBorderColorRight(TColor aValue, bool IsImportant);
  void AddBorderColorBottom(TColor aValue, bool IsImportant);
  void AddColor(TColor aValue, bool IsImportant);
  void AddBackgroundColor(TColor aValue, bool IsImportant);

  void AddFontFamily(qint32 aValue, bool IsImportant);
  void AddContent(const QString& aValue, quint8 aValueType, bool IsImportant);
  void AddBackgroundImage(const QString& aValue, quint8 aValueType, bool IsImportant);
  void AddBorderSpacing(float aValueH, float aValueV, quint8 aValueHType, quint8 aValueVType, bool IsImportant);

  // Typed getters of a list the reader filled: true with the declaration's fields;
  // false with the defaults given when the list holds no declaration of the property
  // (or one of another class).
  bool GetBytePropertyValue(quint8 PropNumber, quint8& ValueRslt) const;            // 0
  bool GetIntegerPropertyValue(quint8 PropNumber, qint32& ValueRslt) const;         // 0
  bool GetStringPropertyValueType(quint8 PropNumber, quint8& ValueTypeRslt) const;  // 0
  bool GetDoublePropertyValue(quint8 PropNumber, float& ValueRslt) const;           // 0
  bool GetDoublePropertyValueType(quint8 PropNumber, quint8& ValueTypeRslt) const;  // 0
  bool GetColorPropertyValue(quint8 PropNumber, TColor& ValueRslt) const;           // 0x1FFFFFFF
  bool GetColorPropertyValueType(quint8 PropNumber, quint8& ValueTypeRslt) const;   // 0
  bool GetPropertyImportant(quint8 PropNumber, bool& ImportantRslt) const;          // false
  // With the inherit mark and the score: false, -2147483648 when absent.
  bool GetByteProperty(quint8 PropNumber, quint8& ValueRslt, bool& InheritRslt, qint32& aScore) const;
  bool GetIntegerProperty(quint8 PropNumber, qint32& ValueRslt, bool& InheritRslt, qint32& aScore) const;
  bool GetStringProperty(quint8 PropNumber, QString& ValueRslt, bool& InheritRslt, qint32& aScore) const;
  bool GetStringTypeProperty(quint8 PropNumber, QString& ValueRslt, quint8& ValueTypeRslt, bool& InheritRslt,
                             qint32& aScore) const;
  bool GetDoubleProperty(quint8 PropNumber, float& ValueRslt, quint8& ValueTypeRslt, bool& InheritRslt,
                         qint32& aScore) const;
  bool GetColorProperty(quint8 PropNumber, TColor& ValueRslt, quint8& ValueTypeRslt, bool& InheritRslt,
                        qint32& aScore) const;
  bool GetDoubleDoubleProperty(quint8 PropNumber, float& ValueHRslt, float& ValueVRslt, quint8& ValueHTypeRslt,
                               quint8& ValueVTypeRslt, bool& InheritRslt, qint32& aScore) const;

 private:
  template <class T>
  const T* Find(quint8 PropNumber) const;
  void AddPresentationalNumber(quint8 PropNumber, float aValue, quint8 aValueType, bool IsImportant);
  void AddPresentationalKeyword(quint8 PropNumber, quint8 aValue, bool IsImportant);
  void AddPresentationalColor(quint8 PropNumber, TColor aValue, bool IsImportant);
};

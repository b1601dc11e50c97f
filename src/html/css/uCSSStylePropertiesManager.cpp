/*
 * Builds typed style declarations, adds them to the inherited PropList and looks them up again by
 * property number. The named Add methods pass through a presentational helper for numbers,
 * keywords or colours, or straight to a general Add method, which creates the declaration class
 * for that kind of value. The getters go the other way: Find locates the entry and checks its
 * class, and the getter copies the fields out or fills in fixed miss values. Adding and reading
 * must therefore agree on the class used for a property. Scores are set on creation and can be
 * rewritten later for the whole list.
 */
#include "html/css/uCSSStylePropertiesManager.h"

#include <memory>

#include "html/css/uCSSPorpertiesList.h"

namespace {
// Importance is held twice in a declaration, as FImportant and within the score, so callers pass
// the same flag here and to the Add method to keep the two in agreement.
qint32 PresentationalScore(bool aImportant) {
  return aImportant ? kPresentationalImportantScore : kPresentationalScore;
}

// Fills the fields shared by the declaration classes and leaves the value fields to the caller.
// The unique_ptr owns the object while those are assigned, for example during a QString copy; the
// caller then gives it up with release() when handing it to AddProperty.
template <class T>
std::unique_ptr<T> NewDeclaration(quint8 aPropertyNumber, qint32 aScore, bool aImportant, bool aInherit) {
  auto property = std::make_unique<T>(aPropertyNumber);
  property->FScore = aScore;
  property->FImportant = aImportant;
  property->FInherit = aInherit;
  return property;
}
}  // namespace

// The list owns NewProperty from here on and the base destructor frees it, so the caller must not
// delete it or add it to a second list. Nothing checks for an earlier declaration of the same
// property: two AddWidth calls leave two entries, and SearchProperty decides which one a lookup
// sees.
void TCSSStylePropertiesManager::AddProperty(TCSSStyleProperty* NewProperty) { PropList.Add(NewProperty); }

// Looks at the property number only, not at the class of the entry. A typed getter can thus still
// return false for a property reported here, when its declaration is held in another class.
bool TCSSStylePropertiesManager::HasProperty(quint8 PropNumber) const { return SearchProperty(PropNumber) >= 0; }

// Rescores the whole list in place, replacing whatever scores the declarations were created with.
// Important ones get the score that ImportantScore derives from NewScore, so one call keeps both
// groups in step with the same base. Entries must not be null.
void TCSSStylePropertiesManager::SetScore(qint32 NewScore) {
  for (int i = PropList.Count() - 1; i >= 0; --i) {
    TCSSStyleProperty* property = PropList[i];
    property->FScore = property->FImportant ? ImportantScore(NewScore) : NewScore;
  }
}

// Unlike SetScore, this leaves important declarations with the score they already have. In a list
// of one normal and one important declaration, only the normal one changes.
void TCSSStylePropertiesManager::SetUAScore(qint32 NewScore) {
  for (int i = PropList.Count() - 1; i >= 0; --i) {
    if (!PropList[i]->FImportant) PropList[i]->FScore = NewScore;
  }
}

// Creates the string class without a value type, which is the one GetStringProperty asks Find for.
// Strings that need a type go through AddStringTypeProperty and are read back with
// GetStringTypeProperty.
void TCSSStylePropertiesManager::AddStringProperty(quint8 PropNumber, const QString& aValue, qint32 aScore,
                                                   bool IsImportant, bool IsInherit) {
  auto property = NewDeclaration<TCSSStyleStringProperty>(PropNumber, aScore, IsImportant, IsInherit);
  property->FValue = aValue;
  AddProperty(property.release());
}

// The type comes before the text here, whereas AddContent and AddBackgroundImage take the text
// first and swap the two when they forward.
void TCSSStylePropertiesManager::AddStringTypeProperty(quint8 PropNumber, quint8 aValueType, const QString& aValue,
                                                       qint32 aScore, bool IsImportant, bool IsInherit) {
  auto property = NewDeclaration<TCSSStyleStringTypeProperty>(PropNumber, aScore, IsImportant, IsInherit);
  property->FValue = aValue;
  property->FValueType = aValueType;
  AddProperty(property.release());
}

// The byte is stored without a range check. Its meaning depends on the property number, so a code
// that belongs to one property must not be reused for another.
void TCSSStylePropertiesManager::AddByteProperty(quint8 PropNumber, quint8 aValue, qint32 aScore, bool IsImportant,
                                                 bool IsInherit) {
  auto property = NewDeclaration<TCSSStyleByteProperty>(PropNumber, aScore, IsImportant, IsInherit);
  property->FValue = aValue;
  AddProperty(property.release());
}

// AddFontFamily is the presentational route into this method, with a font index as the value.
void TCSSStylePropertiesManager::AddIntegerProperty(quint8 PropNumber, qint32 aValue, qint32 aScore, bool IsImportant,
                                                    bool IsInherit) {
  auto property = NewDeclaration<TCSSStyleIntegerProperty>(PropNumber, aScore, IsImportant, IsInherit);
  property->FValue = aValue;
  AddProperty(property.release());
}

// Value and type are stored as given, with no unit conversion, so a reader needs both fields to
// interpret the number.
void TCSSStylePropertiesManager::AddDoubleTypeProperty(quint8 PropNumber, quint8 aValueType, float aValue,
                                                       qint32 aScore, bool IsImportant, bool IsInherit) {
  auto property = NewDeclaration<TCSSStyleDoubleTypeProperty>(PropNumber, aScore, IsImportant, IsInherit);
  property->FValue = aValue;
  property->FValueType = aValueType;
  AddProperty(property.release());
}

// The value type travels beside the colour and is returned by GetColorPropertyValueType; the
// presentational colours fix it, while direct callers choose it.
void TCSSStylePropertiesManager::AddColorProperty(quint8 PropNumber, quint8 aValueType, TColor aValue, qint32 aScore,
                                                  bool IsImportant, bool IsInherit) {
  auto property = NewDeclaration<TCSSStyleColorProperty>(PropNumber, aScore, IsImportant, IsInherit);
  property->FValue = aValue;
  property->FValueType = aValueType;
  AddProperty(property.release());
}

// Both types come first and both values after them, horizontal before vertical in each pair. The
// two axes carry separate types, so they may differ in unit.
void TCSSStylePropertiesManager::AddDoubleDoubleTypeProperty(quint8 PropNumber, quint8 aValueTypeH, quint8 aValueTypeV,
                                                             float aValueH, float aValueV, qint32 aScore,
                                                             bool IsImportant, bool IsInherit) {
  auto property = NewDeclaration<TCSSStyleDoubleDoubleTypeProperty>(PropNumber, aScore, IsImportant, IsInherit);
  property->FValueH = aValueH;
  property->FValueV = aValueV;
  property->FValueHType = aValueTypeH;
  property->FValueVType = aValueTypeV;
  AddProperty(property.release());
}

// Common path of the numeric methods from AddPaddingLeft to AddLetterSpacing. It derives the score
// from the importance flag and passes false for inherit, so a declaration made this way carries a
// value of its own.
void TCSSStylePropertiesManager::AddPresentationalNumber(quint8 PropNumber, float aValue, quint8 aValueType,
                                                         bool IsImportant) {
  // Type and value change places here. float and quint8 convert to each other implicitly, so a
  // mistaken order would still compile and store the number as the type.
  AddDoubleTypeProperty(PropNumber, aValueType, aValue, PresentationalScore(IsImportant), IsImportant, false);
}

// Keyword counterpart of AddPresentationalNumber, with a single byte and no value type. The
// scoring and the fixed false for inherit are the same.
void TCSSStylePropertiesManager::AddPresentationalKeyword(quint8 PropNumber, quint8 aValue, bool IsImportant) {
  AddByteProperty(PropNumber, aValue, PresentationalScore(IsImportant), IsImportant, false);
}

void TCSSStylePropertiesManager::AddPresentationalColor(quint8 PropNumber, TColor aValue, bool IsImportant) {
  // The value type is fixed at 1, since the colour methods take none from their callers. A miss in
  // the colour getters gives type 0, so the two results stay distinct.
  AddColorProperty(PropNumber, 1, aValue, PresentationalScore(IsImportant), IsImportant, false);
}

// Like the other numeric methods below, it only binds a property number. Each side is a separate
// declaration, so setting one side leaves the other three as they were.
void TCSSStylePropertiesManager::AddPaddingLeft(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropPaddingLeft, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddPaddingTop(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropPaddingTop, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddPaddingRight(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropPaddingRight, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddPaddingBottom(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropPaddingBottom, aValue, aValueType, IsImportant);
}

// Sets the width alone; style and colour of the same border side are separate declarations added
// by AddBorderStyleLeft and AddBorderColorLeft.
void TCSSStylePropertiesManager::AddBorderLeftWidth(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropBorderLeftWidth, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddBorderTopWidth(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropBorderTopWidth, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddBorderRightWidth(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropBorderRightWidth, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddBorderBottomWidth(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropBorderBottomWidth, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddMarginLeft(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropMarginLeft, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddMarginTop(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropMarginTop, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddMarginRight(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropMarginRight, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddMarginBottom(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropMarginBottom, aValue, aValueType, IsImportant);
}

// The size is kept in the type it was given, not resolved to a final size at this point.
void TCSSStylePropertiesManager::AddFontSize(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropFontSize, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddLineHeight(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropLineHeight, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddWidth(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropWidth, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddHeight(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropHeight, aValue, aValueType, IsImportant);
}

// Held as a number with a type and not as a keyword byte, so GetDoubleProperty is the getter that
// looks for its class.
void TCSSStylePropertiesManager::AddVerticalAlign(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropVerticalAlign, aValue, aValueType, IsImportant);
}

// The limits are independent entries: nothing here compares a minimum with its maximum or with the
// height itself.
void TCSSStylePropertiesManager::AddMinHeight(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropMinHeight, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddMaxHeight(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropMaxHeight, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddMinWidth(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropMinWidth, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddMaxWidth(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropMaxWidth, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddTextIndent(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropTextIndent, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddWordSpacing(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropWordSpacing, aValue, aValueType, IsImportant);
}

void TCSSStylePropertiesManager::AddLetterSpacing(float aValue, quint8 aValueType, bool IsImportant) {
  AddPresentationalNumber(kPropLetterSpacing, aValue, aValueType, IsImportant);
}

// Expands to four longhand declarations with the same value, type and importance, because a
// shorthand is not stored as a declaration of its own. AddMargin(8, t, false) makes four entries,
// added in the order bottom, left, right, top, which is also the order they have among themselves
// in the inspector's text.
void TCSSStylePropertiesManager::AddMargin(float aValue, quint8 aValueType, bool IsImportant) {
  AddMarginBottom(aValue, aValueType, IsImportant);
  AddMarginLeft(aValue, aValueType, IsImportant);
  AddMarginRight(aValue, aValueType, IsImportant);
  AddMarginTop(aValue, aValueType, IsImportant);
}

// This and the keyword methods down to AddEmptyCells bind one property number each and take the
// keyword already translated to its byte code; no text is parsed here.
void TCSSStylePropertiesManager::AddBorderStyleLeft(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropBorderLeftStyle, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddBorderStyleTop(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropBorderTopStyle, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddBorderStyleRight(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropBorderRightStyle, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddBorderStyleBottom(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropBorderBottomStyle, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddBorderCollpase(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropBorderCollapse, aValue, IsImportant);
}

// The weight is a keyword code in a byte, not a numeric weight: a value such as 700 would not fit
// into quint8.
void TCSSStylePropertiesManager::AddFontWeight(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropFontWeight, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddFontStyle(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropFontStyle, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddFontVariant(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropFontVariant, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddPosition(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropPosition, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddFloat(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropFloat, aValue, IsImportant);
}

// Adds a declaration beside any display already in the list and does not replace it, as with the
// other methods that end in AddProperty.
void TCSSStylePropertiesManager::AddDisplay(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropDisplay, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddClear(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropClear, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddDirection(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropDirection, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddVisibility(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropVisibility, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddWhiteSpace(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropWhiteSpace, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddListStylePosition(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropListStylePosition, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddListStyleType(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropListStyleType, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddTextAlign(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropTextAlign, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddTextDecoration(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropTextDecoration, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddTextTransform(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropTextTransform, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddCaptionSide(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropCaptionSide, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddEmptyCells(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropEmptyCells, aValue, IsImportant);
}

// One keyword goes to both axes as two declarations, so a reader has to ask for kPropOverflowX or
// kPropOverflowY. Different values per axis need two AddByteProperty calls.
void TCSSStylePropertiesManager::AddOverflow(quint8 aValue, bool IsImportant) {
  AddPresentationalKeyword(kPropOverflowX, aValue, IsImportant);
  AddPresentationalKeyword(kPropOverflowY, aValue, IsImportant);
}

// The colour methods take a finished TColor and no type. As with widths and styles, each border
// side has its own property number, and there is no method here that sets all four.
void TCSSStylePropertiesManager::AddBorderColorLeft(TColor aValue, bool IsImportant) {
  AddPresentationalColor(kPropBorderLeftColor, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddBorderColorTop(TColor aValue, bool IsImportant) {
  AddPresentationalColor(kPropBorderTopColor, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddBorderColorRight(TColor aValue, bool IsImportant) {
  AddPresentationalColor(kPropBorderRightColor, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddBorderColorBottom(TColor aValue, bool IsImportant) {
  AddPresentationalColor(kPropBorderBottomColor, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddColor(TColor aValue, bool IsImportant) {
  AddPresentationalColor(kPropColor, aValue, IsImportant);
}

void TCSSStylePropertiesManager::AddBackgroundColor(TColor aValue, bool IsImportant) {
  AddPresentationalColor(kPropBackgroundColor, aValue, IsImportant);
}

// Takes an index, not a name. As FontIndexToQuotedName reads it, 0 or less means the document's
// default font and n means entry n - 1 of its font list, so the index has meaning only together
// with that document. It is not checked against the list here.
void TCSSStylePropertiesManager::AddFontFamily(qint32 aValue, bool IsImportant) {
  AddIntegerProperty(kPropFontFamily, aValue, PresentationalScore(IsImportant), IsImportant, false);
}

// The value type matters as much as the text: the inspector passes both to ContentItemToStr to
// write the item.
void TCSSStylePropertiesManager::AddContent(const QString& aValue, quint8 aValueType, bool IsImportant) {
  AddStringTypeProperty(kPropContent, aValueType, aValue, PresentationalScore(IsImportant), IsImportant, false);
}

// Uses the same declaration class as AddContent, so GetStringTypeProperty reads back both the text
// and its type.
void TCSSStylePropertiesManager::AddBackgroundImage(const QString& aValue, quint8 aValueType, bool IsImportant) {
  AddStringTypeProperty(kPropBackgroundImage, aValueType, aValue, PresentationalScore(IsImportant), IsImportant, false);
}

// Here the two values precede the two types, the reverse of AddDoubleDoubleTypeProperty, so the
// pairs are swapped in the call. Horizontal stays ahead of vertical throughout, and the inspector
// writes them in that order too.
void TCSSStylePropertiesManager::AddBorderSpacing(float aValueH, float aValueV, quint8 aValueHType, quint8 aValueVType,
                                                  bool IsImportant) {
  AddDoubleDoubleTypeProperty(kPropBorderSpacing, aValueHType, aValueVType, aValueH, aValueV,
                              PresentationalScore(IsImportant), IsImportant, false);
}

// Shared lookup of the getters. It gives null when the number is not found and also when the entry
// found is not a T, so callers cannot tell the two apart. The pointer still belongs to PropList
// and must not be freed or kept beyond the life of the entry. As the template body stands in this
// source file, other sources cannot instantiate it implicitly.
template <class T>
const T* TCSSStylePropertiesManager::Find(quint8 PropNumber) const {
  const int index = SearchProperty(PropNumber);
  return index < 0 ? nullptr : dynamic_cast<const T*>(PropList[index]);
}

// The result is written even on a miss, so an earlier value in the caller's variable is lost. As 0
// may also be a stored value, only the return value tells a hit from a miss. An inherit
// declaration counts as a hit here and its flag is not reported; use GetByteProperty where that
// matters.
bool TCSSStylePropertiesManager::GetBytePropertyValue(quint8 PropNumber, quint8& ValueRslt) const {
  const auto* property = Find<TCSSStyleByteProperty>(PropNumber);
  ValueRslt = property ? property->FValue : 0;
  return property != nullptr;
}

// For a font family a miss gives 0, the same number that stands for the default font, so the
// return value has to be tested.
bool TCSSStylePropertiesManager::GetIntegerPropertyValue(quint8 PropNumber, qint32& ValueRslt) const {
  const auto* property = Find<TCSSStyleIntegerProperty>(PropNumber);
  ValueRslt = property ? property->FValue : 0;
  return property != nullptr;
}

// Reads the type alone and spares the caller a string copy; GetStringTypeProperty gives the text
// with it.
bool TCSSStylePropertiesManager::GetStringPropertyValueType(quint8 PropNumber, quint8& ValueTypeRslt) const {
  const auto* property = Find<TCSSStyleStringTypeProperty>(PropNumber);
  ValueTypeRslt = property ? property->FValueType : 0;
  return property != nullptr;
}

// The number alone does not say what it is measured in; pair it with GetDoublePropertyValueType,
// or use GetDoubleProperty, which returns both from one search.
bool TCSSStylePropertiesManager::GetDoublePropertyValue(quint8 PropNumber, float& ValueRslt) const {
  const auto* property = Find<TCSSStyleDoubleTypeProperty>(PropNumber);
  ValueRslt = property ? property->FValue : 0;
  return property != nullptr;
}

bool TCSSStylePropertiesManager::GetDoublePropertyValueType(quint8 PropNumber, quint8& ValueTypeRslt) const {
  const auto* property = Find<TCSSStyleDoubleTypeProperty>(PropNumber);
  ValueTypeRslt = property ? property->FValueType : 0;
  return property != nullptr;
}

// A miss gives 0x1FFFFFFF and not 0 as in the numeric getters. GetColorProperty uses the same
// number, so the two have to be changed together.
bool TCSSStylePropertiesManager::GetColorPropertyValue(quint8 PropNumber, TColor& ValueRslt) const {
  const auto* property = Find<TCSSStyleColorProperty>(PropNumber);
  ValueRslt = property ? property->FValue : 0x1FFFFFFF;
  return property != nullptr;
}

bool TCSSStylePropertiesManager::GetColorPropertyValueType(quint8 PropNumber, quint8& ValueTypeRslt) const {
  const auto* property = Find<TCSSStyleColorProperty>(PropNumber);
  ValueTypeRslt = property ? property->FValueType : 0;
  return property != nullptr;
}

// Asks Find for the base class, so a declaration of any value class matches. Returning true with
// ImportantRslt false means the property is present but not important; returning false means it is
// absent.
bool TCSSStylePropertiesManager::GetPropertyImportant(quint8 PropNumber, bool& ImportantRslt) const {
  const auto* property = Find<TCSSStyleProperty>(PropNumber);
  ImportantRslt = property && property->FImportant;
  return property != nullptr;
}

// The full form of the byte getter: value, inherit flag and score come from the same entry in one
// search. When InheritRslt is true the value is just what was stored with the declaration and
// should not be taken as the property's own setting. On a miss the score becomes kNoScore, not 0.
bool TCSSStylePropertiesManager::GetByteProperty(quint8 PropNumber, quint8& ValueRslt, bool& InheritRslt,
                                                 qint32& aScore) const {
  const auto* property = Find<TCSSStyleByteProperty>(PropNumber);
  ValueRslt = property ? property->FValue : 0;
  InheritRslt = property && property->FInherit;
  aScore = property ? property->FScore : kNoScore;
  return property != nullptr;
}

bool TCSSStylePropertiesManager::GetIntegerProperty(quint8 PropNumber, qint32& ValueRslt, bool& InheritRslt,
                                                    qint32& aScore) const {
  const auto* property = Find<TCSSStyleIntegerProperty>(PropNumber);
  ValueRslt = property ? property->FValue : 0;
  InheritRslt = property && property->FInherit;
  aScore = property ? property->FScore : kNoScore;
  return property != nullptr;
}

// Serves declarations made by AddStringProperty. An empty string is both the miss value and a
// possible stored value, so the return value decides.
bool TCSSStylePropertiesManager::GetStringProperty(quint8 PropNumber, QString& ValueRslt, bool& InheritRslt,
                                                   qint32& aScore) const {
  const auto* property = Find<TCSSStyleStringProperty>(PropNumber);
  ValueRslt = property ? property->FValue : QString();
  InheritRslt = property && property->FInherit;
  aScore = property ? property->FScore : kNoScore;
  return property != nullptr;
}

// Reads what AddContent and AddBackgroundImage store. Text and type are reset together on a miss,
// so no stale type is left beside an empty text.
bool TCSSStylePropertiesManager::GetStringTypeProperty(quint8 PropNumber, QString& ValueRslt, quint8& ValueTypeRslt,
                                                       bool& InheritRslt, qint32& aScore) const {
  const auto* property = Find<TCSSStyleStringTypeProperty>(PropNumber);
  ValueRslt = property ? property->FValue : QString();
  ValueTypeRslt = property ? property->FValueType : 0;
  InheritRslt = property && property->FInherit;
  aScore = property ? property->FScore : kNoScore;
  return property != nullptr;
}

// Counterpart of AddDoubleTypeProperty, and so of every method built on AddPresentationalNumber.
// After AddWidth(50, t, false), a search that finds that entry gives 50, type t, inherit false and
// the score kPresentationalScore.
bool TCSSStylePropertiesManager::GetDoubleProperty(quint8 PropNumber, float& ValueRslt, quint8& ValueTypeRslt,
                                                   bool& InheritRslt, qint32& aScore) const {
  const auto* property = Find<TCSSStyleDoubleTypeProperty>(PropNumber);
  ValueRslt = property ? property->FValue : 0;
  ValueTypeRslt = property ? property->FValueType : 0;
  InheritRslt = property && property->FInherit;
  aScore = property ? property->FScore : kNoScore;
  return property != nullptr;
}

// For a colour added through AddPresentationalColor the type comes back as 1; a miss gives type 0
// along with the colour 0x1FFFFFFF.
bool TCSSStylePropertiesManager::GetColorProperty(quint8 PropNumber, TColor& ValueRslt, quint8& ValueTypeRslt,
                                                  bool& InheritRslt, qint32& aScore) const {
  const auto* property = Find<TCSSStyleColorProperty>(PropNumber);
  ValueRslt = property ? property->FValue : 0x1FFFFFFF;
  ValueTypeRslt = property ? property->FValueType : 0;
  InheritRslt = property && property->FInherit;
  aScore = property ? property->FScore : kNoScore;
  return property != nullptr;
}

// Returns both axes of a pair such as border spacing. There is one inherit flag and one score for
// the pair, so the axes cannot be inherited or ranked separately. The results run values first and
// then types, in the parameter order of AddBorderSpacing.
bool TCSSStylePropertiesManager::GetDoubleDoubleProperty(quint8 PropNumber, float& ValueHRslt, float& ValueVRslt,
                                                         quint8& ValueHTypeRslt, quint8& ValueVTypeRslt,
                                                         bool& InheritRslt, qint32& aScore) const {
  const auto* property = Find<TCSSStyleDoubleDoubleTypeProperty>(PropNumber);
  ValueHRslt = property ? property->FValueH : 0;
  ValueVRslt = property ? property->FValueV : 0;
  ValueHTypeRslt = property ? property->FValueHType : 0;
  ValueVTypeRslt = property ? property->FValueVType : 0;
  InheritRslt = property && property->FInherit;
  aScore = property ? property->FScore : kNoScore;
  return property != nullptr;
}

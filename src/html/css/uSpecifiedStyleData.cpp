/*
 * Reduces a cascade to one winning value per property and lists the outcome as text. The property
 * table is expanded three times here, into a compile-time lookup, the switch of the merge and the
 * text listing, so the three agree on which properties exist. A merge passes each declaration
 * through the lookup and a score test, copies its value with the MergeValue overload that fits the
 * field, then records marks and score, against which the next declaration is weighed. The score
 * array can be dropped, so scores are reached through bounds-checked accessors.
 */
#include "html/css/uSpecifiedStyleData.h"

#include <array>

#include "foundation/uCSSLengths.h"
#include "html/css/uCSSStylePropertiesManager.h"
#include "html/css/uCSSStyleProperty.h"
#include "html/css/uValueTexts.h"
#include "html/dom/uHtmlText.h"

namespace {
// The array starts all false, so numbers the table skips, such as 7 and 8, stay false. As the
// result initialises a constexpr, a table number outside the array fails the build.
constexpr std::array<bool, kCSSPropertyCount> StoredProperties() {
  std::array<bool, kCSSPropertyCount> stored{};
#define QUILL_STORED(Number, Stem, Kind, HasScore) stored[Number] = true;
  QUILL_SPECIFIED_STYLE_PROPERTIES(QUILL_STORED)
#undef QUILL_STORED
  return stored;
}
constexpr std::array<bool, kCSSPropertyCount> kStoredProperties = StoredProperties();

// Copies a declaration's value into the field of its kind; a declaration of another
// class than its property's gives nothing.
template <class T>
const T* As(const TCSSStyleProperty& aProperty) {
  // The pointer form of the cast gives nullptr on a mismatch instead of throwing, and each
  // MergeValue then leaves its field as it was.
  return dynamic_cast<const T*>(&aProperty);
}

void MergeValue(quint8& aField, const TCSSStyleProperty& aProperty) {
  if (const auto* keyword = As<TCSSStyleByteProperty>(aProperty)) aField = keyword->FValue;
}

void MergeValue(qint32& aField, const TCSSStyleProperty& aProperty) {
  if (const auto* font = As<TCSSStyleIntegerProperty>(aProperty)) aField = font->FValue;
}

// Value and type are replaced together, so a new value is not read under the type of the
// declaration it displaced.
void MergeValue(TColorStyle& aField, const TCSSStyleProperty& aProperty) {
  if (const auto* color = As<TCSSStyleColorProperty>(aProperty)) aField = {color->FValue, color->FValueType};
}

void MergeValue(TDoubleTypeStyle& aField, const TCSSStyleProperty& aProperty) {
  if (const auto* number = As<TCSSStyleDoubleTypeProperty>(aProperty)) aField = {number->FValue, number->FValueType};
}

// Both halves come from one declaration under one property number, so they share a score and marks
// and cannot be won separately.
void MergeValue(TDoubleTypeStyle& aHorizontal, TDoubleTypeStyle& aVertical, const TCSSStyleProperty& aProperty) {
  if (const auto* pair = As<TCSSStyleDoubleDoubleTypeProperty>(aProperty)) {
    aHorizontal = {pair->FValueH, pair->FValueHType};
    aVertical = {pair->FValueV, pair->FValueVType};
  }
}

void MergeValue(TStringTypeStyle& aField, const TCSSStyleProperty& aProperty) {
  if (const auto* text = As<TCSSStyleStringTypeProperty>(aProperty)) {
    aField = {text->FReferer, text->FValue, text->FValueType};
  }
}

// The inspector's text of one value, by kind.
QString ValueText(quint8 aPropertyNumber, quint8 aCode, const TDocument*) {
  return PropertyKeywordToStr(aPropertyNumber, aCode);
}

// Only this overload needs the document, to turn the font index into a name; the others accept it
// so that one macro call fits every kind.
QString ValueText(quint8, qint32 aFontIndex, const TDocument* aDocument) {
  return FontIndexToQuotedName(aFontIndex, aDocument);
}

QString ValueText(quint8, const TColorStyle& aColor, const TDocument*) { return ColorToCSSStr(aColor.Value); }

QString ValueText(quint8 aPropertyNumber, const TDoubleTypeStyle& aNumber, const TDocument*) {
  return PropertyNumberToStr(aPropertyNumber, aNumber.ValueType, aNumber.Value);
}

QString ValueText(quint8, const TDoubleTypeStyle& aHorizontal, const TDoubleTypeStyle& aVertical, const TDocument*) {
  return CSSLengthToStr(aHorizontal.ValueType, aHorizontal.Value) + u' ' +
         CSSLengthToStr(aVertical.ValueType, aVertical.Value);
}

QString ValueText(quint8 aPropertyNumber, const TStringTypeStyle& aText, const TDocument*) {
  // Images show their address quoted whatever their kind.
  return aPropertyNumber == kPropContent ? ContentItemToStr(aText.ValueType, aText.Value) : QuotedStr(aText.Value);
}
}  // namespace

// Values and marks initialise themselves. The score vector starts empty, and SetScore would drop
// every write until it has its slots.
TSpecifiedStyleData::TSpecifiedStyleData() { CreateScoreArray(); }

// The range tests come first because they guard the array index.
bool TSpecifiedStyleData::IsStoredProperty(qint32 aPropertyNumber) {
  return aPropertyNumber >= 0 && aPropertyNumber < kCSSPropertyCount && kStoredProperties[aPropertyNumber];
}

// Assigning through the base type reaches the value fields alone. The old scores still stand, so a
// later merge has to match them to replace an initial value.
void TSpecifiedStyleData::Initialize() { static_cast<TSpecifiedStyleValues&>(*this) = TSpecifiedStyleValues(); }

void TSpecifiedStyleData::CreateScoreArray() { FScoreArray.assign(kCSSPropertyCount, kNoScore); }

void TSpecifiedStyleData::DestroyScoreArray() {
  // clear() alone keeps the capacity; shrink_to_fit() asks for the memory back.
  FScoreArray.clear();
  FScoreArray.shrink_to_fit();
}

qint32 TSpecifiedStyleData::GetScore(qint32 PropNumber) const {
  // The limit is the vector's actual size, so with the array dropped every number counts as
  // outside.
  if (PropNumber < 0 || PropNumber >= static_cast<qint32>(FScoreArray.size())) return kNoScore;
  return FScoreArray[PropNumber];
}

void TSpecifiedStyleData::SetScore(qint32 PropNumber, qint32 aValue) {
  if (PropNumber < 0 || PropNumber >= static_cast<qint32>(FScoreArray.size())) return;
  FScoreArray[PropNumber] = aValue;
}

// The stored test also keeps numbers up to 255 away from the unchecked bitset index. With the
// score array dropped, the marks are still written.
void TSpecifiedStyleData::SetImpInhSco(quint8 PropNumber, bool aImportant, bool aInherit, qint32 aScore) {
  if (!IsStoredProperty(PropNumber)) return;
  FImportantMarks[PropNumber] = aImportant;
  FInheritMarks[PropNumber] = aInherit;
  SetScore(PropNumber, aScore);
}

void TSpecifiedStyleData::GetImpInhSco(quint8 PropNumber, bool& aImportant, bool& aInherit, qint32& aScore) const {
  const bool stored = IsStoredProperty(PropNumber);
  aImportant = stored && FImportantMarks[PropNumber];
  aInherit = stored && FInheritMarks[PropNumber];
  aScore = stored ? GetScore(PropNumber) : kNoScore;
}

bool TSpecifiedStyleData::GetInherit(quint8 PropNumber) const {
  return IsStoredProperty(PropNumber) && FInheritMarks[PropNumber];
}

// Copy assignment is deleted, so each part is copied by hand; a new member must be added here. A
// source without a score array leaves this instance without one.
void TSpecifiedStyleData::CopyFrom(const TSpecifiedStyleData& SrcStyle) {
  if (&SrcStyle == this) return;
  static_cast<TSpecifiedStyleValues&>(*this) = SrcStyle;
  FImportantMarks = SrcStyle.FImportantMarks;
  FInheritMarks = SrcStyle.FInheritMarks;
  FScoreArray = SrcStyle.FScoreArray;
}

void TSpecifiedStyleData::MergeProperties(const TCSSStylePropertiesManager& SrcPropperties) {
  const int count = SrcPropperties.PropList.Count();
  for (int i = 0; i < count; ++i) {
    const TCSSStyleProperty& property = *SrcPropperties.PropList[i];
    const quint8 number = property.FPropertyNumber;
    // An untouched slot holds the lowest qint32, so even a user-agent score of -2097152 passes.
    // With scores 5, 9, 7 and 9 in list order, the first, second and fourth are taken and the
    // third is skipped.
    if (!IsStoredProperty(number) || property.FScore < GetScore(number)) continue;
    switch (number) {
// The table's kind column is pasted onto the macro name. The row of number 5, a Pair, thus becomes
// a case that merges into background_position_h and background_position_v.
#define QUILL_MERGE_Keyword(Stem) MergeValue(Stem, property)
#define QUILL_MERGE_Color(Stem) MergeValue(Stem, property)
#define QUILL_MERGE_Text(Stem) MergeValue(Stem, property)
#define QUILL_MERGE_Number(Stem) MergeValue(Stem, property)
#define QUILL_MERGE_Font(Stem) MergeValue(Stem, property)
#define QUILL_MERGE_Pair(Stem) MergeValue(Stem##_h, Stem##_v, property)
#define QUILL_MERGE(Number, Stem, Kind, HasScore) \
  case Number:                                    \
    QUILL_MERGE_##Kind(Stem);                     \
    break;
      QUILL_SPECIFIED_STYLE_PROPERTIES(QUILL_MERGE)
#undef QUILL_MERGE
#undef QUILL_MERGE_Keyword
#undef QUILL_MERGE_Color
#undef QUILL_MERGE_Text
#undef QUILL_MERGE_Number
#undef QUILL_MERGE_Font
#undef QUILL_MERGE_Pair
      default:
        break;
    }
    // This raises the bar for the rest of the list, so it must follow each merged value.
    SetImpInhSco(number, property.FImportant, property.FInherit, property.FScore);
  }
}

void TSpecifiedStyleData::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL,
                                                 const TDocument* aDocument) const {
#define QUILL_TEXT_Keyword(Number, Stem) ValueText(Number, Stem, aDocument)
#define QUILL_TEXT_Color(Number, Stem) ValueText(Number, Stem, aDocument)
#define QUILL_TEXT_Text(Number, Stem) ValueText(Number, Stem, aDocument)
#define QUILL_TEXT_Number(Number, Stem) ValueText(Number, Stem, aDocument)
#define QUILL_TEXT_Font(Number, Stem) ValueText(Number, Stem, aDocument)
#define QUILL_TEXT_Pair(Number, Stem) ValueText(Number, Stem##_h, Stem##_v, aDocument)
// The braces give each expansion its own text variable. An inherit mark hides the stored value,
// and with an important mark as well the text reads "inherit important!".
#define QUILL_TEXT(Number, Stem, Kind, HasScore)                                                        \
  {                                                                                                     \
    NamesSL.append(TCSSPorpertiesList::PropertyName(Number));                                           \
    QString text = FInheritMarks[Number] ? QStringLiteral("inherit") : QUILL_TEXT_##Kind(Number, Stem); \
    if (FImportantMarks[Number]) text += QStringLiteral(" important!");                                 \
    PropertiesSL.append(text);                                                                          \
  }
  QUILL_SPECIFIED_STYLE_PROPERTIES(QUILL_TEXT)
#undef QUILL_TEXT
#undef QUILL_TEXT_Keyword
#undef QUILL_TEXT_Color
#undef QUILL_TEXT_Text
#undef QUILL_TEXT_Number
#undef QUILL_TEXT_Font
#undef QUILL_TEXT_Pair
}

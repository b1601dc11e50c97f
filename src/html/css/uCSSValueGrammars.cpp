/*
 * Turns the value text of one declaration into a TCSSValue and copies that into the declaration
 * object. ReadLonghandValue chooses a grammar by the kind of the property, the grammar fills the
 * fields that kind uses, and WriteValue then moves them into the matching declaration class.
 * TCSSReadContext supplies what the text alone can't tell: base address, loose mode, colours and
 * fonts. A refused value may leave the result partly filled, so it may be used only after a true
 * return.
 */
#include "html/css/uCSSValueGrammars.h"

#include <QList>

#include "foundation/uAsciiCase.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "html/css/uCSSKeywordTables.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSStyleProperty.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uColorTexts.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uTextPredicates.h"
#include "html/css/uValueReaders.h"
#include "html/document/uDocument.h"

namespace {
// Numbers are compared with this slack, so 0.01 counts as zero and -0.01 isn't negative.
constexpr float kTolerance = 0.015f;

// The keyword codes of the shared position set.
constexpr quint8 kCodeLeft = 51;
constexpr quint8 kCodeCenter = 52;
constexpr quint8 kCodeRight = 53;
constexpr quint8 kCodeBottom = 54;
constexpr quint8 kCodeMiddle = 55;
constexpr quint8 kCodeTop = 56;

using TLengthReader = void (*)(const QString&, quint8&, float&);

// Refusals of the number grammars.
enum TLengthRule : unsigned {
  kRefusePercent = 1,
  kLooseNumbers = 2,  // a number without unit that is not 0 only in loose mode
  kRefuseNegative = 4,
};

// Checks what a length reader delivered against the rule bits of the property. With kLooseNumbers
// in a strict document "5" is refused, while "0" and "5px" pass; in loose mode all three pass.
bool LengthAllowed(const TDoubleTypeStyle& aLength, unsigned aRules, bool aLoose) {
  if (aLength.ValueType == kValueTypeInvalid) return false;
  if ((aRules & kRefusePercent) && aLength.ValueType == kValueTypePercent) return false;
  if ((aRules & kLooseNumbers) && !aLoose && aLength.ValueType == kValueTypeNumber && !IsZeroNumber(aLength.Value))
    return false;
  return !((aRules & kRefuseNegative) && IsNegativeNumber(aLength.Value));
}

// A keyword of aKeywords (as the value type, number 0), else a length by aReader
// under aRules.
bool ReadNumber(const QString& aText, TCSSKeywordTable aKeywords, TLengthReader aReader, unsigned aRules, bool aLoose,
                TDoubleTypeStyle& aResult) {
  // Keywords are tried before lengths, and the keyword code takes the place of the value type. A
  // table passed in here must therefore use codes that can't be confused with those of the length
  // types. Callers passing an empty table leave words such as "auto" or "none" to the length
  // reader.
  const quint8 keyword = KeywordCode(aKeywords, aText);
  if (keyword != 0) {
    aResult = {0, keyword};
    return true;
  }
  TDoubleTypeStyle length;
  aReader(aText, length.ValueType, length.Value);
  // The result is written only after the rules have passed, so a refusal here leaves the caller's
  // value as it was.
  if (!LengthAllowed(length, aRules, aLoose)) return false;
  aResult = length;
  return true;
}

// A number without unit alone (and "auto" where aAllowAuto), for opacity, orphans,
// widows and z-index.
bool ReadPlainNumber(const QString& aText, TLengthReader aReader, bool aAllowAuto, TDoubleTypeStyle& aResult) {
  TDoubleTypeStyle number;
  aReader(aText, number.ValueType, number.Value);
  // Anything with a unit or a percent sign has another value type and is refused, so "2" passes
  // and "2px" doesn't.
  if (number.ValueType != kValueTypeNumber && !(aAllowAuto && number.ValueType == kValueTypeAuto)) return false;
  aResult = number;
  return true;
}

bool ReadNumberLonghand(quint8 aPropertyNumber, const QString& aValue, bool aLoose, TDoubleTypeStyle& aResult) {
  switch (aPropertyNumber) {
    case kPropBorderBottomWidth:
    case kPropBorderLeftWidth:
    case kPropBorderRightWidth:
    case kPropBorderTopWidth:
    case kPropOutlineWidth:
      return ReadNumber(aValue, kBorderWidthValueTypeKeywords, &ParseCSSLength,
                        kRefusePercent | kLooseNumbers | kRefuseNegative, aLoose, aResult);
    case kPropBottom:
    case kPropLeft:
    case kPropRight:
    case kPropTop:
    case kPropMarginBottom:
    case kPropMarginLeft:
    case kPropMarginRight:
    case kPropMarginTop:
      // Offsets and margins may be negative and may be percentages, so only the rule on numbers
      // without unit applies.
      return ReadNumber(aValue, {}, &ParseCSSLengthOrAuto, kLooseNumbers, aLoose, aResult);
    case kPropPaddingBottom:
    case kPropPaddingLeft:
    case kPropPaddingRight:
    case kPropPaddingTop:
    case kPropTextIndent:
      return ReadNumber(aValue, {}, &ParseCSSLength, kLooseNumbers, aLoose, aResult);
    case kPropHeight:
    case kPropWidth:
      return ReadNumber(aValue, {}, &ParseCSSLengthOrAuto, kLooseNumbers | kRefuseNegative, aLoose, aResult);
    case kPropMaxHeight:
    case kPropMaxWidth:
      return ReadNumber(aValue, {}, &ParseCSSLengthOrNone, kLooseNumbers | kRefuseNegative, aLoose, aResult);
    case kPropMinHeight:
    case kPropMinWidth:
      return ReadNumber(aValue, {}, &ParseCSSLength, kLooseNumbers | kRefuseNegative, aLoose, aResult);
    case kPropFontSize:
      // Font sizes have their own reader because a bare number is judged differently there; a
      // refusal comes back as the invalid value type, not as a return value.
      ParseFontSizeValue(aValue, aResult.ValueType, aResult.Value, aLoose);
      return aResult.ValueType != kValueTypeInvalid;
    case kPropLetterSpacing:
    case kPropWordSpacing:
      return ReadNumber(aValue, kNormalValueTypeKeywords, &ParseCSSLength, kRefusePercent | kLooseNumbers, aLoose,
                        aResult);
    case kPropLineHeight:
      // A number without unit is a factor of the font size in every mode.
      return ReadNumber(aValue, kNormalValueTypeKeywords, &ParseCSSLength, kRefuseNegative, aLoose, aResult);
    case kPropVerticalAlign:
      return ReadNumber(aValue, kVerticalAlignValueTypeKeywords, &ParseCSSLength, kLooseNumbers, aLoose, aResult);
    case kPropOpacity:
      if (!ReadPlainNumber(aValue, &ParseCSSLength, false, aResult)) return false;
      // Out-of-range opacity is clamped, not refused: -0.5 becomes 0 and 1.7 becomes 1. Values
      // that overshoot by no more than the tolerance, such as 1.01, are stored as read.
      if (aResult.Value < -kTolerance) aResult.Value = 0;
      if (aResult.Value > 1 + kTolerance) aResult.Value = 1;
      return true;
    case kPropOrphans:
      return ReadPlainNumber(aValue, &ParseCSSLength, false, aResult) && !IsNegativeNumber(aResult.Value);
    case kPropWidows:
      return ReadPlainNumber(aValue, &ParseCSSLengthOrAuto, false, aResult);
    case kPropZIndex:
      // Both "auto" and negative numbers are valid stacking levels, so neither is refused.
      return ReadPlainNumber(aValue, &ParseCSSLengthOrAuto, true, aResult);
    default:
      return false;
  }
}

// text-decoration: exactly "none", or bit keywords separated by spaces.
bool ReadTextDecoration(const QString& aValue, quint8& aCode) {
  if (aValue == u"none") {
    aCode = kTextDecorationNone;
    return true;
  }
  quint8 bits = 0;
  for (const QStringView part : QStringView(aValue).split(u' ')) {
    const quint8 bit = KeywordCode(kTextDecorationKeywords, part);
    // One unknown word refuses the whole value, and so does "none" inside a list, since it can't
    // be combined with other marks.
    if (bit == 0 || bit == kTextDecorationNone) return false;
    // Each keyword contributes its bit, so order doesn't matter and a repeated keyword changes
    // nothing.
    bits |= bit;
  }
  aCode = bits;
  return true;
}

bool ReadColorLonghand(quint8 aPropertyNumber, const QString& aValue, const TCSSReadContext& aContext, TColor& aColor) {
  const TColor color = aContext.StrToColor(aValue);
  if (color == kColorNone) return false;
  // "invert" is a colour for outline-color alone; for other colour properties it is refused like
  // an unknown name.
  if (color == kColorInvert && aPropertyNumber != kPropOutlineColor) return false;
  aColor = color;
  return true;
}

bool ReadImage(const QString& aValue, const TCSSReadContext& aContext, TCSSValue& aResult) {
  QString value = aValue;
  QString address;
  quint8 kind = 0;
  ParseNoneOrURL(value, address, kind);
  if (kind == 0) return false;
  aResult.TextType = kind;
  // "none" is stored with an empty text, so the kind and not the text tells it from an address.
  aResult.Text = kind == kImageURL ? ResolveURL(address, aContext.BaseURI()) : QString();
  // Only the pointer is kept, and WriteValue hands it on to FReferer, so the base address must
  // outlive both the value and the declaration.
  aResult.Referer = aContext.BaseURI();
  return true;
}

bool ReadContent(const QString& aValue, const TCSSReadContext& aContext, TCSSValue& aResult) {
  QString text;
  const quint8 kind = ParseContentValue(aValue, text);
  if (kind == 0) return false;
  aResult.TextType = kind;
  // Only an address is resolved; strings, counter arguments and attribute names must stay as the
  // parser returned them.
  aResult.Text = kind == kContentURL ? ResolveURL(text, aContext.BaseURI()) : text;
  aResult.Referer = aContext.BaseURI();
  return true;
}

bool ReadBorderSpacing(const QString& aValue, bool aLoose, TCSSValue& aResult) {
  // One number serves both axes: "2px" gives 2px and 2px, "2px 4px" gives 2px across and 4px down.
  // Everything after the first space goes to the vertical reader in one piece.
  const qsizetype space = aValue.indexOf(u' ');
  const QString horizontal = space < 0 ? aValue : aValue.left(space);
  const QString vertical = space < 0 ? aValue : TrimText(aValue.mid(space + 1));
  constexpr unsigned kRules = kRefusePercent | kLooseNumbers | kRefuseNegative;
  return ReadNumber(horizontal, {}, &ParseCSSLength, kRules, aLoose, aResult.Number) &&
         ReadNumber(vertical, {}, &ParseCSSLength, kRules, aLoose, aResult.NumberV);
}

// The class of one position item.
enum class TPositionClass { None, Length, Horizontal, Vertical, Centre, Failed };

// Tells the caller what an item is and gives its value. Failed means a length the mode forbids and
// refuses the whole pair, whereas None means a word that is no position, which may belong to
// whatever follows the pair.
TPositionClass ClassifyPositionItem(QStringView aItem, bool aLoose, TDoubleTypeStyle& aValue) {
  TDoubleTypeStyle length;
  ParseCSSLength(aItem.toString(), length.ValueType, length.Value);
  if (length.ValueType != kValueTypeInvalid) {
    if (!aLoose && length.ValueType == kValueTypeNumber && !IsZeroNumber(length.Value)) return TPositionClass::Failed;
    aValue = length;
    return TPositionClass::Length;
  }
  const struct {
    QStringView Name;
    quint8 Code;
    TPositionClass Class;
  } keywords[] = {{u"left", kCodeLeft, TPositionClass::Horizontal},
                  {u"right", kCodeRight, TPositionClass::Horizontal},
                  {u"center", kCodeCenter, TPositionClass::Centre},
                  {u"top", kCodeTop, TPositionClass::Vertical},
                  {u"bottom", kCodeBottom, TPositionClass::Vertical}};
  for (const auto& keyword : keywords) {
    if (SameTextAscii(aItem, keyword.Name)) {
      // Keywords are turned into percentages at once, left and top to 0, center to 50, right and
      // bottom to 100, so the pairing code deals with one kind of value and needs only the class
      // to find the axis.
      aValue = {static_cast<float>(PositionKeywordToPercent(keyword.Code)), kValueTypePercent};
      return keyword.Class;
    }
  }
  return TPositionClass::None;
}

// Whether the two items stand in their written order (first horizontal, second
// vertical) or swapped, and whether a missing second item stands for 50%.
bool PositionPairInOrder(TPositionClass aFirst, TPositionClass aSecond) {
  // Only an item bound to an axis can force a swap. "10px left" is swapped because left is
  // horizontal, and "top 10px" because top is vertical, while "left 10px" and "center 10px" stay
  // as written. Two centres report a swap, which makes no difference as both are 50%. A missing
  // second item and two keywords of one axis are settled by ParsePositionPair before it asks.
  switch (aFirst) {
    case TPositionClass::Length:
      return aSecond != TPositionClass::Horizontal;
    case TPositionClass::Horizontal:
      return true;
    case TPositionClass::Vertical:
      return aSecond == TPositionClass::Vertical;
    case TPositionClass::Centre:
      return aSecond == TPositionClass::Length || aSecond == TPositionClass::Vertical;
    default:
      return true;
  }
}
}  // namespace

// The mode is taken once, at construction; a context built before the document's mode changes
// keeps the old answer. Both pointers are borrowed and must outlive the context.
TCSSReadContext::TCSSReadContext(const TURI* aBaseURI, const TDocument* aDocument)
    : FBaseURI(aBaseURI), FDocument(aDocument), FLoose(aDocument != nullptr && aDocument->IsDocModeLoose()) {}

TColor TCSSReadContext::StrToColor(const QString& aText) const {
  // The leading colons are needed: inside the class the plain name would find this method and not
  // the free function.
  return FDocument != nullptr ? FDocument->StrToColor(aText) : ::StrToColor(aText, false);
}

bool TCSSReadContext::StrToFontName(const QString& aText, qint32& aFontIndex) const {
  return FDocument != nullptr && FDocument->StrToFontName(aText, aFontIndex);
}

QString TCSSReadContext::FontName(qint32 aFontIndex) const {
  // The index here is 0-based, so a stored FontIndex must be lowered by 1 first; the default font,
  // stored as 0, then becomes -1 and yields an empty name.
  if (FDocument == nullptr || aFontIndex < 0 || aFontIndex >= FDocument->FontNameList.Count()) return {};
  return FDocument->FontNameList[aFontIndex];
}

QString TCSSReadContext::DefaultFont() const { return FDocument != nullptr ? FDocument->DefaultFont : QString(); }

bool IsNegativeNumber(float aNumber) { return aNumber < -kTolerance; }

bool IsZeroNumber(float aNumber) { return aNumber >= -kTolerance && aNumber <= kTolerance; }

bool ReadLonghandValue(quint8 aPropertyNumber, const QString& aValue, const TCSSReadContext& aContext,
                       TCSSValue& aResult) {
  switch (TCSSPorpertiesList::PropertyKind(aPropertyNumber)) {
    case TCSSPropertyKind::Byte:
      if (aPropertyNumber == kPropTextDecoration) return ReadTextDecoration(aValue, aResult.Code);
      // Code 0 means that the table doesn't know the word, and it doubles as the refusal.
      aResult.Code = KeywordCode(KeywordsOfProperty(aPropertyNumber), aValue);
      return aResult.Code != 0;
    case TCSSPropertyKind::Color:
      return ReadColorLonghand(aPropertyNumber, aValue, aContext, aResult.Color);
    case TCSSPropertyKind::DoubleType:
      return ReadNumberLonghand(aPropertyNumber, aValue, aContext.Loose(), aResult.Number);
    case TCSSPropertyKind::DoubleDoubleType: {
      if (aPropertyNumber == kPropBorderSpacing) return ReadBorderSpacing(aValue, aContext.Loose(), aResult);
      // The pair starts at 0px 0px with valid types because ParsePositionPair leaves it alone when
      // the first item is no position, and then succeeds only if a type is already set.
      TDoubleTypeStyle horizontal{0, kValueTypePx};
      TDoubleTypeStyle vertical{0, kValueTypePx};
      int read = 0;
      // What follows the items the pair takes is not looked at.
      if (!ParsePositionPair(aValue, horizontal, vertical, read, aContext.Loose())) return false;
      aResult.Number = horizontal;
      aResult.NumberV = vertical;
      return true;
    }
    case TCSSPropertyKind::StringType:
      return aPropertyNumber == kPropContent ? ReadContent(aValue, aContext, aResult)
                                             : ReadImage(aValue, aContext, aResult);
    case TCSSPropertyKind::Integer: {
      qint32 index = 0;
      if (!aContext.StrToFontName(aValue, index)) return false;
      // Shifted by one because 0 stands for the document's default font: list entry 0 is stored as
      // 1.
      aResult.FontIndex = index + 1;
      return true;
    }
    // These kinds have no stored value of their own, so they end in the refusal below.
    case TCSSPropertyKind::Shorthand:
    case TCSSPropertyKind::Ignored:
      break;
  }
  return false;
}

void WriteValue(TCSSStyleProperty& aTarget, const TCSSValue& aValue) {
  // The classes tested here all derive directly from the base, so at most one cast succeeds and
  // their order doesn't matter. Score, important mark and inherit mark aren't touched; the caller
  // has to set them.
  if (auto* keyword = dynamic_cast<TCSSStyleByteProperty*>(&aTarget)) {
    keyword->FValue = aValue.Code;
  } else if (auto* color = dynamic_cast<TCSSStyleColorProperty*>(&aTarget)) {
    color->FValue = aValue.Color;
    color->FValueType = 1;
  } else if (auto* number = dynamic_cast<TCSSStyleDoubleTypeProperty*>(&aTarget)) {
    number->FValue = aValue.Number.Value;
    number->FValueType = aValue.Number.ValueType;
  } else if (auto* pair = dynamic_cast<TCSSStyleDoubleDoubleTypeProperty*>(&aTarget)) {
    pair->FValueH = aValue.Number.Value;
    pair->FValueHType = aValue.Number.ValueType;
    pair->FValueV = aValue.NumberV.Value;
    pair->FValueVType = aValue.NumberV.ValueType;
  } else if (auto* text = dynamic_cast<TCSSStyleStringTypeProperty*>(&aTarget)) {
    text->FValue = aValue.Text;
    text->FValueType = aValue.TextType;
    text->FReferer = aValue.Referer;
  } else if (auto* font = dynamic_cast<TCSSStyleIntegerProperty*>(&aTarget)) {
    font->FValue = aValue.FontIndex;
  }
}

bool ParsePositionPair(const QString& aText, TDoubleTypeStyle& aHorizontal, TDoubleTypeStyle& aVertical,
                       int& aCharsRead, bool aLoose) {
  const QStringView text(aText);
  const qsizetype firstEnd = text.indexOf(u' ');
  const QStringView first = firstEnd < 0 ? text : text.left(firstEnd);
  // The space is counted even when the text ends here, so "left" gives 5 for 4 characters. A
  // caller that continues at this offset must accept one just past the end.
  aCharsRead = static_cast<int>(first.size()) + 1;
  TDoubleTypeStyle firstValue;
  const TPositionClass firstClass = ClassifyPositionItem(first, aLoose, firstValue);
  if (firstClass == TPositionClass::Failed) return false;
  if (firstClass == TPositionClass::None) {
    // The unknown word has been counted in aCharsRead, but the pair still holds what the caller
    // put in, and that decides the result.
    return aHorizontal.ValueType != kValueTypeInvalid || aVertical.ValueType != kValueTypeInvalid;
  }

  TPositionClass secondClass = TPositionClass::None;
  TDoubleTypeStyle secondValue;
  if (firstEnd >= 0) {
    const QStringView rest = text.mid(firstEnd + 1);
    const qsizetype secondEnd = rest.indexOf(u' ');
    const QStringView second = secondEnd < 0 ? rest : rest.left(secondEnd);
    secondClass = ClassifyPositionItem(second, aLoose, secondValue);
    // A second word that is no position isn't counted, so it is left for the caller. "left top
    // no-repeat" gives 5 + 3 + 1 = 9, the offset of "no-repeat", and "left no-repeat" gives 5,
    // again its offset.
    if (secondClass != TPositionClass::None) aCharsRead += static_cast<int>(second.size()) + (secondEnd >= 0 ? 1 : 0);
    if (secondClass == TPositionClass::Failed) return false;
  }

  const TDoubleTypeStyle half{50, kValueTypePercent};
  if (secondClass == TPositionClass::None) {
    // One item: the other axis is centred; a vertical keyword or "center" alone
    // names the vertical position.
    const bool vertical = firstClass == TPositionClass::Vertical || firstClass == TPositionClass::Centre;
    // "10px" alone gives 10px across and 50% down, "top" alone gives 50% across and 0% down.
    aHorizontal = vertical ? half : firstValue;
    aVertical = vertical ? firstValue : half;
  } else if (firstClass == secondClass &&
             (firstClass == TPositionClass::Horizontal || firstClass == TPositionClass::Vertical)) {
    // Two keywords of one axis: the first counts, the other axis is centred.
    aHorizontal = firstClass == TPositionClass::Horizontal ? firstValue : half;
    // "left right" gives 0% across and 50% down, "bottom top" gives 50% across and 100% down.
    aVertical = firstClass == TPositionClass::Horizontal ? half : firstValue;
  } else if (PositionPairInOrder(firstClass, secondClass)) {
    aHorizontal = firstValue;
    aVertical = secondValue;
  } else {
    // "top 10px" arrives here and becomes 10px across and 0% down.
    aHorizontal = secondValue;
    aVertical = firstValue;
  }
  return aHorizontal.ValueType != kValueTypeInvalid || aVertical.ValueType != kValueTypeInvalid;
}

qint32 PositionKeywordToPercent(quint8 aCode) {
  switch (aCode) {
    case kCodeCenter:
    case kCodeMiddle:
      return 50;
    case kCodeRight:
    case kCodeBottom:
      return 100;
    // Left and top belong here, and so does a code outside the position set.
    default:
      return 0;
  }
}

void ParseFontSizeValue(const QString& aText, quint8& aValueType, float& aValue, bool aLoose) {
  aValue = 0;
  // A keyword's code becomes the value type and the number stays 0; only other text is read as a
  // length.
  aValueType = KeywordCode(kFontSizeValueTypeKeywords, aText);
  if (aValueType != 0) return;
  ParseCSSLength(aText, aValueType, aValue);
  // "0" passes in every mode, "12" only in loose mode, "-12" in none. With a unit or percent sign
  // only the sign counts, so "12px" passes and "-2px" is refused.
  const bool refused = aValueType == kValueTypeNumber ? !IsZeroNumber(aValue) && (IsNegativeNumber(aValue) || !aLoose)
                                                      : IsNegativeNumber(aValue);
  if (refused) {
    aValueType = kValueTypeInvalid;
    aValue = 0;
  }
}

quint8 ParseContentValue(const QString& aText, QString& aContentText) {
  aContentText.clear();
  // The lower-case copy serves for matching only. Folding ASCII letters keeps the length, so
  // offsets found in it also fit aText.
  const QString lower = AsciiLowerCase(aText);
  // The text between an opening part and the last ")" (or the end), in its own case.
  const auto argument = [&](qsizetype aStart) {
    // Taking the last bracket keeps inner ones: "url(a(1).png)" yields "a(1).png". Without a
    // closing bracket the argument runs to the end of the text.
    const qsizetype close = aText.lastIndexOf(u')');
    return close >= aStart ? aText.mid(aStart, close - aStart) : aText.mid(aStart);
  };
  // Quoted text is tested first, so a quoted "none" is a string and not the keyword.
  if (IsQuotedText(aText)) {
    aContentText = RemoveQuotes(aText);
    return kContentString;
  }
  if (lower.startsWith(u"url(")) {
    // Blanks go before the quotes, since quotes are only at the ends once the padding is gone. An
    // address left empty refuses the value.
    aContentText = RemoveQuotes(TrimText(argument(4)));
    return aContentText.isEmpty() ? 0 : kContentURL;
  }
  const struct {
    QStringView Name;
    quint8 Kind;
  } keywords[] = {{u"none", kContentNone},
                  {u"normal", kContentNormal},
                  {u"open-quote", kContentOpenQuote},
                  {u"close-quote", kContentCloseQuote},
                  {u"no-open-quote", kContentNoOpenQuote},
                  {u"no-close-quote", kContentNoCloseQuote}};
  for (const auto& keyword : keywords) {
    if (lower == keyword.Name) {
      // The two quote keywords carry a plain double quote as their text; the other keywords return
      // with the text empty.
      if (keyword.Kind == kContentOpenQuote || keyword.Kind == kContentCloseQuote) aContentText = QStringLiteral("\"");
      return keyword.Kind;
    }
  }
  if (lower.startsWith(u"attr(")) {
    // The attribute name is folded to lower case, so "attr(Title)" yields "title"; counter
    // arguments below keep their case.
    aContentText = AsciiLowerCase(argument(5));
    return kContentAttr;
  }
  if (lower.startsWith(u"counter(") || lower.startsWith(u"counters(")) {
    // Searching for the bracket serves both spellings, whose arguments start at 8 and 9. They
    // share one kind, and the arguments are returned as one unsplit text.
    aContentText = argument(lower.indexOf(u'(') + 1);
    return kContentCounter;
  }
  return 0;
}

QString ResolveURL(const QString& aText, const TURI* aBaseURI) {
  TURI uri;
  uri.SetURI(aText);
  // The merge needs the address already set, because it completes that address from the base.
  uri.MergeBaseURI(aBaseURI);
  return uri.URI();
}

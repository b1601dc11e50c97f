/*
 * Expands shorthand declarations such as background, border, margin and font into the values of
 * their longhands. LonghandsOf names the longhands of a shorthand, and ReadShorthandValue sizes
 * the result to that list and hands the text to the matching reader. Readers fill the values by
 * index, so the order of each longhand table and the indexes in its reader must change together.
 * Most readers put in initial values first, so parts the text leaves out are reset. A false return
 * refuses the whole declaration, and values filled in up to that point mean nothing.
 */
#include "html/css/uCSSShorthandGrammars.h"

#include <QStringList>
#include <array>

#include "foundation/uAsciiCase.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSKeywordTables.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSSystemFontList.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uValueReaders.h"
#include "html/dom/uHtmlText.h"

namespace {
// ReadBackground addresses these by index 0 to 4 in exactly this order.
constexpr quint8 kBackgroundLonghands[] = {kPropBackgroundAttachment, kPropBackgroundColor, kPropBackgroundImage,
                                           kPropBackgroundPosition, kPropBackgroundRepeat};
// Three entries for each side, always colour, style, width: ReadBorder relies on this stride to
// compute its indexes.
constexpr quint8 kBorderLonghands[] = {kPropBorderBottomColor, kPropBorderBottomStyle, kPropBorderBottomWidth,
                                       kPropBorderLeftColor,   kPropBorderLeftStyle,   kPropBorderLeftWidth,
                                       kPropBorderRightColor,  kPropBorderRightStyle,  kPropBorderRightWidth,
                                       kPropBorderTopColor,    kPropBorderTopStyle,    kPropBorderTopWidth};
constexpr quint8 kBorderBottomLonghands[] = {kPropBorderBottomColor, kPropBorderBottomStyle, kPropBorderBottomWidth};
constexpr quint8 kBorderLeftLonghands[] = {kPropBorderLeftColor, kPropBorderLeftStyle, kPropBorderLeftWidth};
constexpr quint8 kBorderRightLonghands[] = {kPropBorderRightColor, kPropBorderRightStyle, kPropBorderRightWidth};
constexpr quint8 kBorderTopLonghands[] = {kPropBorderTopColor, kPropBorderTopStyle, kPropBorderTopWidth};
constexpr quint8 kOutlineLonghands[] = {kPropOutlineColor, kPropOutlineStyle, kPropOutlineWidth};
// The box-side shorthands: bottom, left, right, top.
constexpr quint8 kBorderColorLonghands[] = {kPropBorderBottomColor, kPropBorderLeftColor, kPropBorderRightColor,
                                            kPropBorderTopColor};
constexpr quint8 kBorderStyleLonghands[] = {kPropBorderBottomStyle, kPropBorderLeftStyle, kPropBorderRightStyle,
                                            kPropBorderTopStyle};
constexpr quint8 kBorderWidthLonghands[] = {kPropBorderBottomWidth, kPropBorderLeftWidth, kPropBorderRightWidth,
                                            kPropBorderTopWidth};
// ReadBoxSides stores bottom, left, right, top for every box-side table, whatever order the text
// uses.
constexpr quint8 kMarginLonghands[] = {kPropMarginBottom, kPropMarginLeft, kPropMarginRight, kPropMarginTop};
constexpr quint8 kPaddingLonghands[] = {kPropPaddingBottom, kPropPaddingLeft, kPropPaddingRight, kPropPaddingTop};
constexpr quint8 kOverflowLonghands[] = {kPropOverflowX, kPropOverflowY};
constexpr quint8 kListStyleLonghands[] = {kPropListStyleImage, kPropListStylePosition, kPropListStyleType};
// ReadFont writes values[0] to values[5] in this order.
constexpr quint8 kFontLonghands[] = {kPropFontFamily,  kPropFontSize,   kPropFontStyle,
                                     kPropFontVariant, kPropFontWeight, kPropLineHeight};

// A width keyword is kept as the number 0 with the keyword's code in the place of the unit, as the
// border readers also store it.
constexpr TDoubleTypeStyle kMediumWidth{0, 101};
constexpr quint8 kBorderStyleNone = 1;
constexpr quint8 kNormalCode = 1;
// Used as a ValueType beside the number 0, not as a length of 100.
constexpr quint8 kLineHeightNormal = 100;

// True when a length must be refused for lacking a unit. In standards mode "12" is refused and "0"
// passes; in loose mode both pass.
bool IsLooseNumberRefused(const TDoubleTypeStyle& aLength, bool aLoose) {
  return !aLoose && aLength.ValueType == kValueTypeNumber && !IsZeroNumber(aLength.Value);
}

// --- background -------------------------------------------------------------------

bool ReadBackground(const QString& aValue, const TCSSReadContext& aContext, std::vector<TCSSValue>& aValues) {
  // The references follow the order of kBackgroundLonghands. Parts may come in any order, each
  // kind at most once; a second colour, image, repeat, attachment or position refuses the value.
  TCSSValue& attachment = aValues[0];
  TCSSValue& color = aValues[1];
  TCSSValue& image = aValues[2];
  TCSSValue& position = aValues[3];
  TCSSValue& repeat = aValues[4];
  color.Color = kColorTransparent;
  image.TextType = kImageNone;
  // Set even when no image is given, so the value always carries the base address it was read
  // against.
  image.Referer = aContext.BaseURI();
  position.Number = {0, kValueTypePx};
  position.NumberV = {0, kValueTypePx};
  repeat.Code = 1;
  bool hasColor = false;
  bool hasImage = false;
  bool hasRepeat = false;
  bool hasAttachment = false;
  bool hasPosition = false;
  qsizetype pos = 0;
  while (pos < aValue.size()) {
    // Remembered because the position reader must start again at this token, while pos already
    // stands behind it.
    const qsizetype start = pos;
    // With true, "url(...)" stays one token even if the address contains spaces.
    const QString token = NextLookAheadToken(aValue, pos, true);
    const TColor parsedColor = aContext.StrToColor(token);
    if (parsedColor != kColorNone) {
      if (hasColor) return false;
      hasColor = true;
      // "invert" is taken as the colour part, but a background cannot invert.
      if (parsedColor != kColorInvert) color.Color = parsedColor;
      continue;
    }
    QString imageText = token;
    QString address;
    quint8 kind = 0;
    ParseNoneOrURL(imageText, address, kind);
    // Kind 0 means the token is neither "none" nor an address. "none" counts as the image part, so
    // it cannot stand beside an address.
    if (kind != 0) {
      if (hasImage) return false;
      hasImage = true;
      image.TextType = kind;
      image.Text = kind == kImageURL ? ResolveURL(address, aContext.BaseURI()) : QString();
      continue;
    }
    if (const quint8 code = KeywordCode(kBackgroundRepeatKeywords, token); code != 0) {
      if (hasRepeat) return false;
      hasRepeat = true;
      repeat.Code = code;
      continue;
    }
    if (const quint8 code = KeywordCode(kBackgroundAttachmentKeywords, token); code != 0) {
      if (hasAttachment) return false;
      hasAttachment = true;
      attachment.Code = code;
      continue;
    }
    // The position reader takes one or two items from here on, and any word it does
    // not know as 0px 0px; so only a second position can fail here.
    if (hasPosition) return false;
    int read = 0;
    // Gets the rest of the value, not just the token, because a position may span two items. In
    // "red 10px 20px no-repeat" it starts at offset 4, and pos then moves on by what was read, so
    // that "no-repeat" is the next part. The repeat and attachment tests have to come before this,
    // or their keywords would be swallowed as positions.
    if (!ParsePositionPair(aValue.mid(start), position.Number, position.NumberV, read, aContext.Loose())) return false;
    hasPosition = true;
    pos = start + read;
  }
  return true;
}

// --- border, its sides and outline -------------------------------------------------

bool ReadBorderParts(const QString& aValue, const TCSSReadContext& aContext, bool aOutline, TCSSValue& aColor,
                     TCSSValue& aStyle, TCSSValue& aWidth) {
  // The starting values hold for parts the text omits: "border: solid" still sets a width and a
  // colour. An outline starts with the inverting colour, a border with none.
  aWidth.Number = kMediumWidth;
  aStyle.Code = kBorderStyleNone;
  aColor.Color = aOutline ? kColorInvert : kColorNone;
  bool hasWidth = false;
  bool hasStyle = false;
  bool hasColor = false;
  qsizetype pos = 0;
  while (pos < aValue.size()) {
    const QString token = NextLookAheadToken(aValue, pos, false);
    // A second width is not refused at this point. It goes on to the style and colour tests and
    // fails the value unless one of them takes it.
    if (const quint8 keyword = KeywordCode(kBorderWidthValueTypeKeywords, token); keyword != 0 && !hasWidth) {
      aWidth.Number = {0, keyword};
      hasWidth = true;
      continue;
    }
    TDoubleTypeStyle length;
    ParseCSSLength(token, length.ValueType, length.Value);
    // Percentages fail at once, and so does a non-zero number without a unit in standards mode: "1
    // solid red" is read only in loose mode.
    if (length.ValueType == kValueTypePercent || IsLooseNumberRefused(length, aContext.Loose())) return false;
    // A negative length is not taken as the width and falls through to the remaining tests.
    if (length.ValueType != kValueTypeInvalid && !IsNegativeNumber(length.Value) && !hasWidth) {
      aWidth.Number = length;
      hasWidth = true;
      continue;
    }
    if (const quint8 style = KeywordCode(kBorderStyleKeywords, token); style != 0) {
      if (hasStyle) return false;
      aStyle.Code = style;
      hasStyle = true;
      continue;
    }
    // Two spaces in a row produce an empty token, which ends here unless an earlier test took it.
    if (hasColor || token.isEmpty()) return false;
    const TColor color = aContext.StrToColor(token);
    // An outline may invert what lies under it, a border not.
    if (color == kColorNone || (color == kColorInvert && !aOutline)) return false;
    aColor.Color = color;
    hasColor = true;
  }
  return true;
}

// "border" sets all four sides alike.
bool ReadBorder(const QString& aValue, const TCSSReadContext& aContext, std::vector<TCSSValue>& aValues) {
  // Read into locals first, so a refused value leaves aValues as it was.
  TCSSValue color;
  TCSSValue style;
  TCSSValue width;
  if (!ReadBorderParts(aValue, aContext, false, color, style, width)) return false;
  for (size_t side = 0; side < 4; ++side) {
    // Side 2 fills indexes 6, 7 and 8, the right side's colour, style and width in
    // kBorderLonghands.
    aValues[side * 3] = color;
    aValues[side * 3 + 1] = style;
    aValues[side * 3 + 2] = width;
  }
  return true;
}

// --- box sides ----------------------------------------------------------------------

enum class TSideKind { Color, Style, Width, Margin, Padding };

// Tests one part under the rules of its property. Widths refuse percentages and negative lengths,
// margins take "auto", percentages and negative lengths, and padding takes percentages but neither
// "auto" nor negative lengths. aResult may be half filled on failure, so the caller passes a
// scratch value.
bool ReadSidePart(TSideKind aKind, const QString& aPart, const TCSSReadContext& aContext, TCSSValue& aResult) {
  switch (aKind) {
    case TSideKind::Color:
      aResult.Color = aContext.StrToColor(aPart);
      return aResult.Color != kColorNone && aResult.Color != kColorInvert;
    case TSideKind::Style:
      aResult.Code = KeywordCode(kBorderStyleKeywords, aPart);
      return aResult.Code != 0;
    case TSideKind::Width:
      if (const quint8 keyword = KeywordCode(kBorderWidthValueTypeKeywords, aPart); keyword != 0) {
        aResult.Number = {0, keyword};
        return true;
      }
      ParseCSSLength(aPart, aResult.Number.ValueType, aResult.Number.Value);
      return aResult.Number.ValueType != kValueTypeInvalid && aResult.Number.ValueType != kValueTypePercent &&
             !IsLooseNumberRefused(aResult.Number, aContext.Loose()) && !IsNegativeNumber(aResult.Number.Value);
    case TSideKind::Margin:
      ParseCSSLengthOrAuto(aPart, aResult.Number.ValueType, aResult.Number.Value);
      return aResult.Number.ValueType != kValueTypeInvalid && !IsLooseNumberRefused(aResult.Number, aContext.Loose());
    case TSideKind::Padding:
      ParseCSSLength(aPart, aResult.Number.ValueType, aResult.Number.Value);
      return aResult.Number.ValueType != kValueTypeInvalid && !IsLooseNumberRefused(aResult.Number, aContext.Loose()) &&
             !IsNegativeNumber(aResult.Number.Value);
  }
  return false;
}

// Reads up to four parts in the order top, right, bottom, left, fills in the sides not given and
// stores them in the order of the longhand tables. One unreadable part refuses the whole
// declaration.
bool ReadBoxSides(TSideKind aKind, const QString& aValue, const TCSSReadContext& aContext,
                  std::vector<TCSSValue>& aValues) {
  QStringList parts;
  if (aKind == TSideKind::Color) {
    const QString lower = AsciiLowerCase(aValue);
    // Colours need the token reader because "rgb(1, 2, 3)" contains spaces; a plain split would
    // tear it into three parts.
    for (qsizetype pos = 0; pos < lower.size();) parts << NextLookAheadToken(lower, pos, false);
  } else {
    // No part of these kinds contains a space. Two spaces in a row give an empty part, which is
    // tested like any other.
    parts = aValue.split(u' ');
  }
  // Colours and styles past the fourth are still tested; other parts past it are
  // not read.
  const bool testsSurplus = aKind == TSideKind::Color || aKind == TSideKind::Style;
  std::array<TCSSValue, 4> sides;  // top, right, bottom, left
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i >= 4 && !testsSurplus) break;
    TCSSValue value;
    if (!ReadSidePart(aKind, parts[i], aContext, value)) return false;
    if (i < 4) sides[i] = value;
  }
  const qsizetype count = parts.size();
  // The order of these copies matters, as the left side is taken from a right side that may itself
  // have just been filled. "1px 2px" gives top and bottom 1px, right and left 2px; "1px" reaches
  // the left side by way of the right.
  if (count == 1) sides[1] = sides[0];
  if (count <= 2) sides[2] = sides[0];
  if (count <= 3) sides[3] = sides[1];
  // Rearranges top, right, bottom, left into bottom, left, right, top.
  aValues[0] = sides[2];
  aValues[1] = sides[3];
  aValues[2] = sides[1];
  aValues[3] = sides[0];
  return true;
}

// --- overflow, list-style ----------------------------------------------------------

bool ReadOverflow(const QString& aValue, std::vector<TCSSValue>& aValues) {
  // The whole value is looked up as one keyword and applied to both axes. Code 0 means no such
  // keyword and refuses the declaration.
  const quint8 code = KeywordCode(kOverflowKeywords, aValue);
  aValues[0].Code = code;
  aValues[1].Code = code;
  return code != 0;
}

// Splits at spaces and tries each part as a marker type, then as a position, and last as an image.
// Each may appear once, in any order; whatever the first two do not know must be a readable image
// or the value is refused.
bool ReadListStyle(const QString& aValue, const TCSSReadContext& aContext, std::vector<TCSSValue>& aValues) {
  TCSSValue& image = aValues[0];
  TCSSValue& position = aValues[1];
  TCSSValue& type = aValues[2];
  image.TextType = kImageNone;
  image.Referer = aContext.BaseURI();
  bool hasImage = false;
  bool hasPosition = false;
  bool hasType = false;
  qsizetype start = 0;
  for (const QString& part : aValue.split(u' ')) {
    const qsizetype partStart = start;
    // Keeps the part's offset in aValue, counting the space after it. This is done before any test
    // so that it stays right when a branch continues. In "square url(a.png)" the second part
    // starts at 7.
    start += part.size() + 1;
    if (const quint8 code = KeywordCode(kListStyleTypeKeywords, part); code != 0) {
      if (hasType) return false;
      type.Code = code;
      hasType = true;
      continue;
    }
    if (const quint8 code = KeywordCode(kListStylePositionKeywords, part); code != 0) {
      if (hasPosition) return false;
      position.Code = code;
      hasPosition = true;
      continue;
    }
    // The image runs to the first ")" after the part's start, so "url(a b)" is cut:
    // its second half is a part of its own, which then fails as a second image.
    const qsizetype close = aValue.indexOf(u')', partStart);
    // The image is cut from the full value, not from the part. With partStart 7 and ")" at 16 the
    // length is 10, which is "url(a.png)" with its bracket. Without a ")" the rest of the value is
    // taken.
    QString imageText = close < 0 ? aValue.mid(partStart) : aValue.mid(partStart, close - partStart + 1);
    QString address;
    quint8 kind = 0;
    ParseNoneOrURL(imageText, address, kind);
    if (kind == 0 || hasImage) return false;
    image.TextType = kind;
    image.Text = kind == kImageURL ? ResolveURL(address, aContext.BaseURI()) : QString();
    hasImage = true;
  }
  return true;
}

// --- font -------------------------------------------------------------------------

struct TFontParts {
  // In the three codes 0 means not given yet; ReadFont turns what is still 0 at the end into
  // kNormalCode.
  quint8 Style = 0;
  quint8 Variant = 0;
  quint8 Weight = 0;
  // Size and LineHeight count as unset while their ValueType is kValueTypeInvalid.
  TDoubleTypeStyle Size;
  TDoubleTypeStyle LineHeight;
  QString FontName;
};

// Handles a value that consists of a system font name alone. Returns false when the font list does
// not exist or has no information for the name, and ReadFont then parses the value part by part.
// Variant and line height are not touched, so they end up normal.
bool ReadSystemFont(const QString& aValue, TFontParts& aParts) {
  if (GlobalCSSSystemFontList == nullptr) return false;
  const qint32 number = TCSSSystemFontList::GetTagByName(AsciiLowerCase(TrimText(aValue)));
  float height = 0;
  qint32 weight = 0;
  qint32 style = 0;
  if (!GlobalCSSSystemFontList->GetSystemFontInfo(number, aParts.FontName, height, weight, style)) return false;
  aParts.Size = {height, kValueTypePx};
  aParts.Weight = static_cast<quint8>(weight);
  aParts.Style = static_cast<quint8>(style);
  return true;
}

void ReadLineHeight(const QString& aText, TDoubleTypeStyle& aLineHeight) {
  if (SameTextAscii(aText, u"normal")) {
    aLineHeight = {0, kLineHeightNormal};
    return;
  }
  TDoubleTypeStyle length;
  // A plain number is not refused here in any mode, because "1.5" is a valid line height in
  // standards mode too.
  ParseCSSLength(aText, length.ValueType, length.Value);
  // A line height that cannot be read is left unset; the declaration stands.
  if (length.ValueType != kValueTypeInvalid && !IsNegativeNumber(length.Value)) aLineHeight = length;
}

// The parts of a font value that is no system font; true when some part was read
// by nothing (the font name then defaults to the document's font).
bool ReadFontParts(const QString& aValue, const TCSSReadContext& aContext, TFontParts& aParts) {
  // Walks the words from left to right: style, variant and weight before the size, then the
  // family. "italic bold 12px/1.5 Arial" sets style and weight from the first two words, size and
  // line height from the third, and hands the rest to the family lookup.
  bool unreadable = false;
  const QStringList parts = aValue.split(u' ');
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    const qsizetype slash = part.indexOf(u'/');
    TDoubleTypeStyle size;
    if (slash >= 0) {
      ParseFontSizeValue(TrimText(part.left(slash)), size.ValueType, size.Value, aContext.Loose());
      // An unreadable size keeps the earlier one. In "12px / 14px" the second part is a lone slash
      // with nothing before it, and the 12px already read must survive.
      if (size.ValueType != kValueTypeInvalid) aParts.Size = size;
      QString lineHeight = TrimText(part.mid(slash + 1));
      // The line height may follow the slash after a space, so the next part is used up here;
      // advancing i keeps the loop from reading it again.
      if (lineHeight.isEmpty() && i + 1 < parts.size()) lineHeight = parts[++i];
      ReadLineHeight(lineHeight, aParts.LineHeight);
      continue;
    }
    // These keywords are recognised only until a size has been read; later the same word belongs
    // to the family name. A word found in more than one table goes to the first slot still free,
    // and a failed lookup leaves its slot at 0.
    if (aParts.Size.ValueType == kValueTypeInvalid) {
      if (aParts.Style == 0 && (aParts.Style = KeywordCode(kFontStyleKeywords, part)) != 0) continue;
      if (aParts.Variant == 0 && (aParts.Variant = KeywordCode(kFontVariantKeywords, part)) != 0) continue;
      if (aParts.Weight == 0 && (aParts.Weight = KeywordCode(kFontWeightKeywords, part)) != 0) continue;
    }
    ParseFontSizeValue(part, size.ValueType, size.Value, aContext.Loose());
    if (size.ValueType != kValueTypeInvalid) {
      aParts.Size = size;
      continue;
    }
    // A family counts only after a size. If the lookup finds no font, the part is marked
    // unreadable and the loop tries again from the next word.
    if (aParts.Size.ValueType != kValueTypeInvalid) {
      // The family list runs from here to the end of the value.
      qint32 index = 0;
      if (aContext.StrToFontName(aValue.mid(aValue.indexOf(part)), index)) {
        aParts.FontName = aContext.FontName(index);
        break;
      }
    }
    unreadable = true;
  }
  return unreadable;
}

// Tries the system fonts first, then the separate parts. A size and a font name are both required;
// style, variant, weight and line height fall back to normal.
bool ReadFont(const QString& aValue, const TCSSReadContext& aContext, TShorthandValues& aResult) {
  TFontParts parts;
  if (!ReadSystemFont(aValue, parts)) {
    const bool unreadable = ReadFontParts(aValue, aContext, parts);
    // The default font steps in only when some word could not be read. "12px Nosuch" therefore
    // gets the document's font if the lookup fails, while "12px" alone has no unreadable word and
    // is refused below.
    if (unreadable && parts.FontName.isEmpty()) parts.FontName = aContext.DefaultFont();
  }
  if (parts.Size.ValueType == kValueTypeInvalid || parts.FontName.isEmpty()) return false;
  std::vector<TCSSValue>& values = aResult.Values;
  qint32 index = 0;
  // A family the document's list does not hold leaves font-family alone.
  aResult.Write[0] = aContext.StrToFontName(parts.FontName, index);
  values[0].FontIndex = index + 1;
  values[1].Number = parts.Size;
  values[2].Code = parts.Style != 0 ? parts.Style : kNormalCode;
  values[3].Code = parts.Variant != 0 ? parts.Variant : kNormalCode;
  values[4].Code = parts.Weight != 0 ? parts.Weight : kNormalCode;
  // Written even when the text has no line height, so a font declaration resets one set earlier.
  values[5].Number =
      parts.LineHeight.ValueType != kValueTypeInvalid ? parts.LineHeight : TDoubleTypeStyle{0, kLineHeightNormal};
  return true;
}
}  // namespace

// The spans point into the constant tables above, so they stay valid for the whole run. A number
// that is no shorthand gives an empty span.
std::span<const quint8> LonghandsOf(quint8 aShorthand) {
  switch (aShorthand) {
    case kPropBackground:
      return kBackgroundLonghands;
    case kPropBorder:
      return kBorderLonghands;
    case kPropBorderBottom:
      return kBorderBottomLonghands;
    case kPropBorderColor:
      return kBorderColorLonghands;
    case kPropBorderLeft:
      return kBorderLeftLonghands;
    case kPropBorderRight:
      return kBorderRightLonghands;
    case kPropBorderStyle:
      return kBorderStyleLonghands;
    case kPropBorderTop:
      return kBorderTopLonghands;
    case kPropBorderWidth:
      return kBorderWidthLonghands;
    case kPropFont:
      return kFontLonghands;
    case kPropListStyle:
      return kListStyleLonghands;
    case kPropMargin:
      return kMarginLonghands;
    case kPropOutline:
      return kOutlineLonghands;
    case kPropOverflow:
      return kOverflowLonghands;
    case kPropPadding:
      return kPaddingLonghands;
    default:
      return {};
  }
}

// The caller pairs Values[i] and Write[i] with LonghandsOf(aShorthand)[i]. The readers index
// Values without checking its size, so a new shorthand needs its table and its case in LonghandsOf
// as well as a case here.
bool ReadShorthandValue(quint8 aShorthand, const QString& aValue, const TCSSReadContext& aContext,
                        TShorthandValues& aResult) {
  const size_t count = LonghandsOf(aShorthand).size();
  aResult.Values.assign(count, TCSSValue());
  // Every longhand is written unless a reader clears its flag, which ReadFont does for a family it
  // cannot find.
  aResult.Write.assign(count, true);
  std::vector<TCSSValue>& values = aResult.Values;
  switch (aShorthand) {
    case kPropBackground:
      return ReadBackground(aValue, aContext, values);
    case kPropBorder:
      return ReadBorder(aValue, aContext, values);
    case kPropBorderBottom:
    case kPropBorderLeft:
    case kPropBorderRight:
    case kPropBorderTop:
      // One side has the same colour, style, width order as the outline, so both share this
      // reader; the flag decides only how the inverting colour is treated.
      return ReadBorderParts(aValue, aContext, false, values[0], values[1], values[2]);
    case kPropOutline:
      return ReadBorderParts(aValue, aContext, true, values[0], values[1], values[2]);
    case kPropBorderColor:
      return ReadBoxSides(TSideKind::Color, aValue, aContext, values);
    case kPropBorderStyle:
      return ReadBoxSides(TSideKind::Style, aValue, aContext, values);
    case kPropBorderWidth:
      return ReadBoxSides(TSideKind::Width, aValue, aContext, values);
    case kPropMargin:
      return ReadBoxSides(TSideKind::Margin, aValue, aContext, values);
    case kPropPadding:
      return ReadBoxSides(TSideKind::Padding, aValue, aContext, values);
    case kPropOverflow:
      return ReadOverflow(aValue, values);
    case kPropListStyle:
      return ReadListStyle(aValue, aContext, values);
    case kPropFont:
      // Gets the whole result rather than the values alone, because it also needs the Write flags.
      return ReadFont(aValue, aContext, aResult);
    default:
      return false;
  }
}

// Returns the token at aPos and moves aPos behind it and the one space that follows. With aPos
// inside the value it always advances, so the callers' loops end.
QString NextLookAheadToken(const QString& aValue, qsizetype& aPos, bool aWithURL) {
  const QStringView rest = QStringView(aValue).mid(aPos);
  // Inside "rgb(" and, on request, "url(" spaces do not separate; the token then ends at the
  // bracket. The prefix is compared without regard to ASCII case.
  const bool group = SameTextAscii(rest.left(4), u"rgb(") || (aWithURL && SameTextAscii(rest.left(4), u"url("));
  const qsizetype end = rest.indexOf(group ? u')' : u' ');
  // Without a terminator the rest of the value is the token, which covers the last word and an
  // unclosed group alike.
  if (end < 0) {
    aPos = aValue.size();
    return rest.toString();
  }
  if (!group) {
    aPos += end + 1;
    return rest.left(end).toString();
  }
  // Colour and image readers both accept a group without its ")".
  if (end + 1 < rest.size() && rest[end + 1] == u' ') {
    // For "rgb(1, 2, 3) solid" the bracket is at 11: the token is the first 12 characters and aPos
    // moves by 13, onto "solid".
    aPos += end + 2;
    return rest.left(end + 1).toString();
  }
  // Nothing or no space follows the bracket, so only the bracket is skipped and the next token
  // begins right behind it.
  aPos += end + 1;
  return rest.left(end).toString();
}

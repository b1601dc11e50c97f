#include "html/css/uColorTexts.h"

#include <array>

#include "foundation/uAsciiCase.h"
#include "foundation/uNumberHelpers.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uColorList.h"
#include "html/dom/uHtmlText.h"

namespace {
constexpr TColor Rgb(quint32 aRed, quint32 aGreen, quint32 aBlue) { return aRed | aGreen << 8 | aBlue << 16; }

// The classic scheme's colours of the system colour names, in the order of their
// codes (the alphabetical order of the names).
constexpr std::array<TColor, 28> kSystemColors = {
    Rgb(212, 208, 200),  // activeborder
    Rgb(10, 36, 106),    // activecaption
    Rgb(128, 128, 128),  // appworkspace
    Rgb(58, 110, 165),   // background
    Rgb(212, 208, 200),  // buttonface
    Rgb(255, 255, 255),  // buttonhighlight
    Rgb(128, 128, 128),  // buttonshadow
    Rgb(0, 0, 0),        // buttontext
    Rgb(255, 255, 255),  // captiontext
    Rgb(128, 128, 128),  // graytext
    Rgb(10, 36, 106),    // highlight
    Rgb(255, 255, 255),  // highlighttext
    Rgb(212, 208, 200),  // inactiveborder
    Rgb(128, 128, 128),  // inactivecaption
    Rgb(212, 208, 200),  // inactivecaptiontext
    Rgb(255, 255, 225),  // infobackground
    Rgb(0, 0, 0),        // infotext
    Rgb(212, 208, 200),  // menu
    Rgb(0, 0, 0),        // menutext
    Rgb(212, 208, 200),  // scrollbar
    Rgb(64, 64, 64),     // threeddarkshadow
    Rgb(212, 208, 200),  // threedface
    Rgb(255, 255, 255),  // threedhighlight
    Rgb(212, 208, 200),  // threedlightshadow
    Rgb(128, 128, 128),  // threedshadow
    Rgb(255, 255, 255),  // window
    Rgb(0, 0, 0),        // windowframe
    Rgb(0, 0, 0),        // windowtext
};
static_assert(kSystemColors.size() == ((kColorLastSystem - kColorFirstSystem) >> 24) + 1);

constexpr qint32 kNoComponent = -1;
constexpr qint32 kMaxComponent = 255;

// One component of rgb(): an integer, or a whole percentage of 255; -1 for anything
// else. Text after the "%" is not looked at.
qint32 RgbComponent(const QString& aPart) {
  const qsizetype percent = aPart.indexOf(u'%');
  if (percent < 0) return DigitsToIntDef(aPart, kNoComponent);
  const qint32 value = DigitsToIntDef(TrimText(aPart.left(percent)), kNoComponent);
  return value == kNoComponent ? kNoComponent : static_cast<qint32>(qint64{value} * kMaxComponent / 100);
}

TColor RgbFunctionColor(QString aArguments) {
  const qsizetype close = aArguments.indexOf(u')');
  if (close >= 0) aArguments.remove(close, 1);
  const qsizetype firstComma = aArguments.indexOf(u',');
  const qsizetype secondComma = firstComma < 0 ? -1 : aArguments.indexOf(u',', firstComma + 1);
  if (secondComma < 0) return kColorNone;
  const QString parts[3] = {TrimText(aArguments.left(firstComma)),
                            TrimText(aArguments.mid(firstComma + 1, secondComma - firstComma - 1)),
                            TrimText(aArguments.mid(secondComma + 1))};
  TColor color = 0;
  for (int i = 0; i < 3; ++i) {
    if (parts[i].isEmpty()) return kColorNone;
    const qint32 component = RgbComponent(parts[i]);
    if (component == kNoComponent) return kColorNone;
    color |= static_cast<TColor>(qMin(component, kMaxComponent)) << (8 * i);
  }
  return color;
}
}  // namespace

TColor SystemColorOfCode(TColor aCode) {
  if (aCode < kColorFirstSystem || aCode > kColorLastSystem || (aCode & 0x00FFFFFF) != 0) return aCode;
  return kSystemColors[(aCode - kColorFirstSystem) >> 24];
}

TColor StrToColor(const QString& TempString, bool aIsDocModeLoose) {
  if (TempString.isEmpty()) return kColorNone;
  const QString text = AsciiLowerCase(TempString);
  if (text.startsWith(u'#')) return HexToColor(text.mid(1));
  if (text.startsWith(u"rgb(")) return RgbFunctionColor(text.mid(4));
  const TColor named = TColorList::GetTagByName(text);
  if (named <= 0x21FFFFFF) return named;
  if (named >= kColorFirstSystem && named <= kColorLastSystem) return SystemColorOfCode(named);
  return aIsDocModeLoose ? HexToColor(text) : kColorNone;
}

/*
 * Turns the size, color and face attributes into style hints, and into RTF words when the element
 * is written out. Both paths read the attributes afresh and keep no result in the element. The
 * hints join the list of selected rules after the base class's direction rule, while the RTF path
 * looks up font and colour numbers in the lists of the conversion record.
 */
#include "html/elements/uFONT_Element.h"

#include <cmath>
#include <utility>

#include "foundation/uFontConstants.h"
#include "foundation/uTransferRecords.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uColorList.h"
#include "html/css/uPresentationalHints.h"
#include "html/css/uStyle.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uElementHelpers.h"

namespace {
constexpr qint32 kAbsoluteSizePixels[] = {10, 13, 16, 18, 24, 32, 48};

TColor ColorOfAttribute(const TElement& aElement, const QString& aText) {
  const TDocument* const document = aElement.OwnerDoc();
  if (aText.isEmpty() || document == nullptr) return kColorNone;
  return document->StrToColor(aText);
}

// An attribute as its hint's condition reads it: trimmed, and whether it was
// written so.
struct TTrimmedValue {
  QString Text;
  bool AsWritten;
};

TTrimmedValue TrimmedValue(const TElement& aElement, qint32 aNumber) {
  const QString written = RawAttribute(aElement, aNumber);
  QString trimmed = TrimText(written);
  // The comparison must come before the move below empties trimmed. For " red " the text is red
  // and the flag false, and SelectHint then leaves out the score of the attribute condition.
  const bool asWritten = trimmed == written;
  return {std::move(trimmed), asWritten};
}
}  // namespace

qint32 FontSizeCodePixels(quint8 aCode) {
  // Entry 0 belongs to code 102, so code 104 gives kAbsoluteSizePixels[2] = 16; the range must
  // follow the table's seven entries.
  if (aCode < 102 || aCode > 108) return 0;
  return kAbsoluteSizePixels[aCode - 102];
}

void ReadFontAttributeRules(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  const TTrimmedValue size = TrimmedValue(aElement, kAttrSIZE);
  if (const quint8 code = ParseFontSizeAttribute(size.Text); code != 0)
    aElement.SelectHint(SelectedRulesList, {THintKind::FontSize, code}, size.AsWritten);
  const TTrimmedValue color = TrimmedValue(aElement, kAttrCOLOR);
  const TColor value = ColorOfAttribute(aElement, color.Text);
  if (value != kColorNone && value != kColorTransparent && value != kColorInvert)
    aElement.SelectHint(SelectedRulesList, {THintKind::FontColor, static_cast<qint32>(value)}, color.AsWritten);
  TDocument* const document = aElement.OwnerDoc();
  // Size and color are already dealt with, so leaving here drops the face hint alone.
  if (document == nullptr || !aElement.AttributeExistsByTagNumber(kAttrFACE)) return;
  qint32 index = -1;
  if (document->FaceFontIndex(RawAttribute(aElement, kAttrFACE), index))
    aElement.SelectHint(SelectedRulesList, {THintKind::FontFace, index});
}

bool TFONT_Element::UpdateTextDecorationColor() const {
  const TDocument* const document = OwnerDoc();
  return document != nullptr && document->IsDocModeLoose();
}

void TFONT_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  ReadFontAttributeRules(*this, SelectedRulesList);
}

void TFONT_Element::ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) {
  // An ignored or childless element writes nothing, not even braces; the test also keeps the
  // firstChild() call below from a null pointer.
  if (Style->FSp_Ignore || firstChild() == nullptr) return;
  const TDocument* const document = OwnerDoc();
  QString words;
  qint32 font = -1;
  if (document != nullptr && AttributeExistsByTagNumber(kAttrFACE) &&
      document->FontOfFace(RawAttribute(*this, kAttrFACE), font) && aRTFConversionInfo.FontNames != nullptr &&
      font < document->FontNameList.Count()) {
    // The number after \f is the position in FontNames, not the index in the document's list, so
    // the font is looked up by name; a name not found gives no word.
    const qsizetype n = aRTFConversionInfo.FontNames->indexOf(document->FontNameList[font]);
    if (n != -1) words += QStringLiteral("\\f%1").arg(n);
  }
  const QString color = TrimmedAttribute(*this, kAttrCOLOR);
  if (!color.isEmpty() && aRTFConversionInfo.ColorList != nullptr) {
    const TColor value = ColorOfAttribute(*this, color);
    // The colour list is searched by text, eight hexadecimal digits in capitals with leading
    // zeros: a value of 255 is looked up as 000000FF.
    const QString text = QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
    const qsizetype n = aRTFConversionInfo.ColorList->indexOf(text);
    if (n != -1) words += QStringLiteral("\\cf%1").arg(n);
  }
  if (AttributeExistsByTagNumber(kAttrSIZE)) {
    const qint32 pixels = FontSizeCodePixels(ParseFontSizeAttribute(TrimmedAttribute(*this, kAttrSIZE)));
    // Half points, halves away from zero.
    if (pixels != 0) words += QStringLiteral("\\fs%1").arg(std::lround(aFontDim.GetFontSize(pixels) * 2.0f));
  }
  aRTFConversionInfo.ResetParagraph = true;
  // The space ends the last word; without a word it would be text of its own.
  aRTFConversionInfo.Text += u'{' + words + (words.isEmpty() ? QString() : QStringLiteral(" "));
  // The content goes into the same Text, so a colour found at position 2 gives {\cf2 and a space,
  // then the content, then the closing brace.
  firstChild()->ConvertToRTF(aRTFConversionInfo, aFontDim);
  aRTFConversionInfo.Text += u'}';
}

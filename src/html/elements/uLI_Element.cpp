/*
 * Gives a list item its style rules, its number and its RTF. The number goes from the value
 * attribute into the item's TListInfo record, where the RTF conversion later looks for the item
 * numbered 1. RTF output takes two passes over the same conversion record: the font pass must put
 * the bullet font into FontNames before the conversion writes that font's index.
 */
#include "html/elements/uLI_Element.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "foundation/uNumberConversions.h"
#include "foundation/uTransferRecords.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/dom/uListElement.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/layout/uListInfo.h"
#include "html/layout/uTableInfo.h"

namespace {
const QString kBulletFont = QStringLiteral("Symbol");
// How close below 1 a value still counts as 1.
constexpr float kValueTolerance = 0.015f;
}  // namespace

void AddBulletFont(TRTFConversionInfo& aRTFConversionInfo) {
  // Every rendered item comes through here, and the test keeps the font to one entry.
  if (aRTFConversionInfo.FontNames != nullptr && !aRTFConversionInfo.FontNames->contains(kBulletFont))
    aRTFConversionInfo.FontNames->append(kBulletFont);
}

void TLI_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("compact");
  PropertiesSL << (compact ? QStringLiteral("True") : QStringLiteral("False"));
}

void TLI_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  compact = AttributeExistsByTagNumber(kAttrCOMPACT);
  SelectTableUARule(*this, SelectedRulesList, 74);
  SelectListTypeUARule(*this, SelectedRulesList);
  const TDocument* const document = OwnerDoc();
  if (document == nullptr || !document->IsDocModeLoose()) return;
  SelectTableUARule(*this, SelectedRulesList, 75);
  RegisterContextUARules(*this);
}

void TLI_Element::ReadNodeInfoAttributes() {
  const TNodeInfo* const info = NodeInfo.get();
  // A record that exists but is no TListInfo belongs to another display and is left alone. Past
  // the return below, the record is null or a TListInfo, which is what makes the static_cast
  // valid.
  const bool tableInfo = info != nullptr && dynamic_cast<const TListInfo*>(info) == nullptr;
  if (tableInfo) return;
  if (info == nullptr) NodeInfo = std::make_unique<TListInfo>();
  auto& item = static_cast<TListInfo&>(*NodeInfo);
  quint8 valueType = 0;
  float value = 0.0f;
  ParseCSSLength(TrimmedAttribute(*this, kAttrVALUE), valueType, value);
  // A value of 0.99 passes, being 0.01 away from 1, while 0.5 or a px length leaves ItemValue
  // untouched.
  if (valueType != kValueTypeNumber || !(value > 1.0f || std::fabs(value - 1.0f) <= kValueTolerance)) return;
  // Beyond the bound the sum below is no longer a number an item can carry.
  const float bounded = std::min(value, static_cast<float>(kMaxListItemValue));
  // Adding a half and truncating turns 2.5 into 3 and 2.4 into 2. The bound is applied again on
  // the integer because the float sum can end above it.
  item.ItemValue = static_cast<qint32>(std::min<qint64>(TruncSingle(bounded + 0.5f), kMaxListItemValue));
}

void TLI_Element::GetRTFFontColorInfoSubtree(TRTFConversionInfo& aRTFConversionInfo) {
  if (Style->FSp_Ignore) return;
  AddBulletFont(aRTFConversionInfo);
  TElement::GetRTFFontColorInfoSubtree(aRTFConversionInfo);
}

void TLI_Element::ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) {
  if (Style->FSp_Ignore || firstChild() == nullptr) return;
  // The index is written after \f, so FontNames must keep its order between the font pass and this
  // one.
  const qsizetype font = aRTFConversionInfo.FontNames != nullptr ? aRTFConversionInfo.FontNames->indexOf(kBulletFont) : -1;
  QString text = QStringLiteral("{\\pntext\\f%1\\'B7\\tab}").arg(font);
  const auto* const item = dynamic_cast<const TListInfo*>(NodeInfo.get());
  if (item != nullptr && item->ItemValue == 1) {
    if (aRTFConversionInfo.ResetParagraph) text.prepend(QStringLiteral("\\pard"));
    text += QStringLiteral("{\\*\\pn\\pnlvlblt\\pnf%1\\pnindent0{\\pntxtb\\'B7}}\\fi-200\\li200").arg(font);
    // The space after each alignment word ends that control word; with no alignment it ends
    // \li200. Without it the item's text could be read as part of the word.
    switch (Style->Computed.text_align) {
      case kTextAlignCenter:
      case kTextAlignInternalCenter: text += QStringLiteral("\\qc "); break;
      case kTextAlignRight:
      case kTextAlignInternalRight: text += QStringLiteral("\\qr "); break;
      default: text += u' '; break;
    }
  }
  aRTFConversionInfo.Text += text;
  aRTFConversionInfo.ResetParagraph = true;
  firstChild()->ConvertToRTF(aRTFConversionInfo, aFontDim);
  aRTFConversionInfo.Text += QStringLiteral("\\par ");
}

/*
 * Gives the element classes shared steps for reading attributes, choosing user-agent rules,
 * writing RTF, resolving addresses and reducing display values. The attribute readers come first,
 * and the align rule builds on them. The rule helpers add to the caller's list of selected rules,
 * while the RTF helpers append to the text of the conversion record and work together through its
 * ResetParagraph flag. Helpers that need the document cope with an element that has none.
 */
#include "html/elements/uElementHelpers.h"

#include "foundation/uTransferRecords.h"
#include "foundation/uURI.h"
#include "html/css/uCSSRule.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/layout/uElement.h"

QString TrimmedAttribute(const TNode& aNode, qint32 aNumber, const QString& aDefault) {
  QString value;
  // The default comes back untrimmed, so callers should pass it in the form they want to parse.
  if (!aNode.getAttributeByTagNumber(aNumber, aDefault, value)) return aDefault;
  return TrimText(value);
}

bool HasAttribute(const TNode& aNode, qint32 aNumber) {
  QString value;
  return aNode.getAttributeByTagNumber(aNumber, QString(), value);
}

QString RawAttribute(const TNode& aNode, qint32 aNumber) {
  QString value;
  if (!aNode.getAttributeByTagNumber(aNumber, QString(), value)) return {};
  return value;
}

void SelectMonospaceUARule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType) {
  const TDocument* const document = aElement.OwnerDoc();
  if (document == nullptr) return;
  qint32 index = -1;
  // A rule that is already registered proves that the font was found earlier, so the font list is
  // searched only while there is no rule. The index is just the place for the search result and is
  // not used afterwards.
  const bool registered = document->RuleSearchManager()->SearchUARule(aRuleType) >= 0;
  if (!registered && !document->StrToFontName(document->MonospaceFamilyFont, index)) return;
  SelectTableUARule(aElement, SelectedRulesList, aRuleType);
}

void SelectConditionalTableUARule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType,
                                  const QString& aName) {
  const TDocument* const document = aElement.OwnerDoc();
  // The callbacks capture by reference and are valid only during this call. The rule types of the
  // member table end at 122, so the cast to quint8 loses nothing.
  aElement.SelectFixedUARule(
      SelectedRulesList, aRuleType,
      [&](TCSSRule& aRule) { AddUADeclarations(aRule, static_cast<quint8>(aRuleType), document); },
      [&](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(aName, QString(), arExists); });
}

// Left, center and right become internal codes of their own, while justify keeps its ordinary
// code. SelectAlignUARule relies on 0 meaning an unknown word.
quint8 AlignAttributeTextAlign(const QString& aText) {
  switch (ParseAlignAttribute(aText)) {
    case kTextAlignLeft: return kTextAlignInternalLeft;
    case kTextAlignCenter: return kTextAlignInternalCenter;
    case kTextAlignRight: return kTextAlignInternalRight;
    case kTextAlignJustify: return kTextAlignJustify;
    default: return 0;
  }
}

void SelectAlignUARule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, bool aUnknownToo) {
  // Presence is tested apart from the text, since an absent and an empty attribute both read as
  // empty text.
  if (!aElement.AttributeExistsByTagNumber(kAttrALIGN)) return;
  const QString align = TrimmedAttribute(aElement, kAttrALIGN);
  const quint8 textAlign = AlignAttributeTextAlign(align);
  // For align="middle" the code is the internal center and a rule follows; for an unknown word the
  // code is 0 and aUnknownToo decides.
  if (textAlign == 0 && !aUnknownToo) return;
  std::unique_ptr<TCSSRule> rule = aElement.NewUARule(
      [&](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QStringLiteral("align"), align, arEquals); });
  rule->Properties.AddTextAlign(textAlign, false);
  aElement.SelectCustomUARule(SelectedRulesList, std::move(rule));
}

void ConvertWrappedToRTF(TElement& aElement, TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim,
                         const char* aOpen, const char* aClose) {
  // Without content neither word is written, so an opening group never stays without its closing
  // part.
  if (aElement.Style->FSp_Ignore || aElement.firstChild() == nullptr) return;
  // Set before the content is converted, so that a paragraph inside it already finds the flag set
  // and ends with a break.
  aRTFConversionInfo.ResetParagraph = true;
  aRTFConversionInfo.Text += QLatin1String(aOpen);
  aElement.firstChild()->ConvertToRTF(aRTFConversionInfo, aFontDim);
  aRTFConversionInfo.Text += QLatin1String(aClose);
}

void ConvertParagraphToRTF(TElement& aElement, TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) {
  if (aElement.Style->FSp_Ignore || aElement.firstChild() == nullptr) return;
  aElement.firstChild()->ConvertToRTF(aRTFConversionInfo, aFontDim);
  // Tested after the content, because the content itself may set the flag. The space ends the
  // control word: without it a following Text would read as \parText.
  if (aRTFConversionInfo.ResetParagraph) aRTFConversionInfo.Text += QStringLiteral("\\par ");
}

QString ResolveDocumentAddress(const TElement& aElement, const QString& aAddress) {
  const TDocument* const document = aElement.OwnerDoc();
  const TURI* const base = document != nullptr ? document->GetBaseURI() : nullptr;
  if (base == nullptr) return aAddress;
  // The address is parsed before the merge, and into a local object, so the document's base
  // address stays unchanged.
  TURI address;
  address.SetURI(aAddress);
  address.MergeBaseURI(base);
  return address.URI();
}

// A table cell becomes block and an inline table inline-block, so no table layout has to deal with
// an empty element. A code not listed here comes out as inline.
quint8 EmptyElementDisplay(quint8 aDisplay) {
  switch (aDisplay) {
    case kDisplayBlock:
    case kDisplayTable:
    case kDisplayTableRowGroup:
    case kDisplayTableHeaderGroup:
    case kDisplayTableFooterGroup:
    case kDisplayTableRow:
    case kDisplayTableColumnGroup:
    case kDisplayTableColumn:
    case kDisplayTableCell:
    case kDisplayTableCaption:
      return kDisplayBlock;
    case kDisplayListItem:
      return kDisplayListItem;
    case kDisplayInlineBlock:
    case kDisplayInlineTable:
      return kDisplayInlineBlock;
    case kDisplayNone:
      return kDisplayNone;
    default:
      return kDisplayInline;
  }
}

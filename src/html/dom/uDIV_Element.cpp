/*
 * Adds a DIV's style rules after those of its base class and writes its content as RTF. The RTF
 * pass shares one record with the child nodes: text is appended to it, and its ResetParagraph flag
 * tells whether a paragraph reset is still due.
 */
#include "html/dom/uDIV_Element.h"

#include "foundation/uTransferRecords.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"

void TDIV_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  SelectTableUARule(*this, SelectedRulesList, 39);
  SelectAlignUARule(*this, SelectedRulesList, true);
}

quint8 TDIV_Element::GetAttrib_DATAFORMATAS() const {
  return ParseDataFormatAsAttribute(TrimmedAttribute(*this, kAttrDATAFORMATAS, QStringLiteral("plaintext")));
}

QString TDIV_Element::GetAttrib_DATASRC() const { return TrimmedAttribute(*this, kAttrDATASRC); }

QString TDIV_Element::GetAttrib_DATAFLD() const { return TrimmedAttribute(*this, kAttrDATAFLD); }

void TDIV_Element::ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) {
  if (Style->FSp_Ignore || firstChild() == nullptr) return;
  const TDocument* const document = OwnerDoc();
  if (GetAttrib_ID() == u"MsgSig" && (document == nullptr || !document->FIsSignatureHTML)) return;
  if (AttributeExistsByTagNumber(kAttrALIGN)) {
    const quint8 align = ParseAlignAttribute(TrimmedAttribute(*this, kAttrALIGN));
    if (align == kTextAlignCenter || align == kTextAlignRight) {
      // The flag still has the value from before this DIV, so a centred DIV writes "\pard\qc "
      // when it is set and "\qc " when not.
      if (aRTFConversionInfo.ResetParagraph) aRTFConversionInfo.Text += QStringLiteral("\\pard");
      aRTFConversionInfo.Text += align == kTextAlignCenter ? QStringLiteral("\\qc ") : QStringLiteral("\\qr ");
    }
  }
  // Set only after the test above, which needs the old value.
  aRTFConversionInfo.ResetParagraph = true;
  firstChild()->ConvertToRTF(aRTFConversionInfo, aFontDim);
  // If the flag was cleared while the content was written, no closing reset is added.
  if (!aRTFConversionInfo.ResetParagraph) return;
  aRTFConversionInfo.Text += QStringLiteral("\\pard ");
  aRTFConversionInfo.ResetParagraph = false;
}

/*
 * Writes a list's items to RTF through the child chain and registers the bullet font for the font
 * table. Both steps skip an ignored list.
 */
#include "html/elements/uUL_Element.h"

#include "foundation/uTransferRecords.h"
#include "html/css/uStyle.h"
#include "html/elements/uLI_Element.h"

void TUL_Element::ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) {
  if (Style->FSp_Ignore || firstChild() == nullptr) return;
  firstChild()->ConvertToRTF(aRTFConversionInfo, aFontDim);
  // The flag is shared by the whole conversion, so it is cleared once "\pard " is written;
  // otherwise the next reader would reset the paragraph again.
  if (!aRTFConversionInfo.ResetParagraph) return;
  aRTFConversionInfo.Text += QStringLiteral("\\pard ");
  aRTFConversionInfo.ResetParagraph = false;
}

void TUL_Element::GetRTFFontColorInfoSubtree(TRTFConversionInfo& aRTFConversionInfo) {
  if (Style->FSp_Ignore) return;
  AddBulletFont(aRTFConversionInfo);
  TListElement::GetRTFFontColorInfoSubtree(aRTFConversionInfo);
}

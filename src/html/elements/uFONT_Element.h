#pragma once
// The FONT element: its tag, its name, its answers to the content-model tests, the
// rules of its size, color and face attributes and its RTF words.
#include "html/layout/uElement.h"

class TFONT_Element : public TElement {
 public:
  explicit TFONT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 32; }

  QString GetnodeName() const override { return StaticText(u"font"); }
  bool Is_FONT_TAG() const override { return true; }
  // In a loose document a decoration drawn across the element takes its colour.
  bool UpdateTextDecorationColor() const override;

  // The direction rule, then the rules of size, color and face.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

 protected:
  // Font, colour and size words (a space after the last), then the content, inside
  // one RTF group so that they end with the element.
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override;
};

// The rules of the size, color and face attributes of FONT and BASEFONT, each
// conditioned on the attribute's value for aElement's tag, shared by content and
// selected: font-size by its code, a colour other than none, transparent and invert,
// and the first font of the face list that the document knows.
void ReadFontAttributeRules(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList);
// The pixel height of an absolute size code (102 to 108); 0 for other codes.
qint32 FontSizeCodePixels(quint8 aCode);

#pragma once
// The LI element: its tag, its name, its answers to the content-model tests, its
// rules, its number and its RTF.
#include "html/layout/uElement.h"

struct TRTFConversionInfo;

class TLI_Element : public TElement {
 public:
  explicit TLI_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 54; }

  QString GetnodeName() const override { return StaticText(u"li"); }
  bool Is_LI_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // After the element's rows: "compact".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  // The direction rule, the compact mark, the fixed rule 74, the type rule and, in a
  // loose document, the inside-marker rule 75 and the context rule of items in lists.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // An item keeps a list-item record whatever its display (a table display keeps its
  // table record); its number is the value attribute's when that is a plain number
  // above 1 or within 0.015 of 1, rounded half up and held within the bound of item
  // numbers, and unset otherwise.
  void ReadNodeInfoAttributes() override;

  bool compact = false;

 protected:
  // The bullet of every item: its "{\pntext" group, at the item numbered 1 the
  // paragraph-numbering group with the indents and the alignment, then the content
  // and "\par ".
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override;
  // "Symbol" joins the font table for every rendered item, whatever list it is in.
  void GetRTFFontColorInfoSubtree(TRTFConversionInfo& aRTFConversionInfo) override;
};

// Adds "Symbol", the font of the RTF bullets, to the conversion's font table.
void AddBulletFont(TRTFConversionInfo& aRTFConversionInfo);

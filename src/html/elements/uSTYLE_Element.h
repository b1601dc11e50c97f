#pragma once
// The STYLE element: an embedded style sheet, read at its end tag into a style source
// of its document. Hidden; its text keeps its line breaks.
#include "html/layout/uElement.h"

class TSTYLE_Element : public TElement {
 public:
  explicit TSTYLE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 83; }

  QString GetnodeName() const override { return StaticText(u"style"); }
  bool Is_STYLE_TAG() const override { return true; }
  bool IgnoreNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  // After the element's rows: "media" and "StyleType".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  // The direction rule, then the fixed rule 103 (display none).
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // At the end tag: reads media and type, then the element's text as a style sheet
  // of its document when its type is a style sheet's.
  void ReadStyle();
  // The type is empty or "text/css" in any letter case.
  bool MustImportStyle() const;

  // The media bits of the media attribute; 0 until ReadStyle.
  quint32 media = 0;
  // The type attribute, trimmed.
  QString StyleType;
};

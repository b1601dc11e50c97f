#pragma once
// The IFRAME element: a replaced box in the flow showing a document of its own; its
// content shows instead while it has no usable document.
#include "html/elements/uFRAME_SubDocumentHolder.h"
#include "html/layout/uElement.h"

class TIFRAME_Element : public TSubDocumentHolder<TElement> {
 public:
  explicit TIFRAME_Element(TNode* aOwnerDocument) : TSubDocumentHolder(aOwnerDocument, false) { FTagNumber = 46; }

  QString GetnodeName() const override { return StaticText(u"iframe"); }
  bool Is_IFRAME_TAG() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool HandledChildren() const override { return !GetHasSubDocument(); }
  // The fixed rule 57 (a 2 px inset border), the frame's border and margin
  // attributes, size, alignment and spacing, "scrolling", the name, and the first
  // load of "src".
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  void Draw() override;

  QString GetAttrib_SRC() const;
  QString GetAttrib_NAME() const;
};

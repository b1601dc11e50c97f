#pragma once
// The MARQUEE element: shown still, as an inline block that clips its content to one
// line; its animation attributes are only read.
#include "html/layout/uElement.h"

class TMARQUEE_Element : public TElement {
 public:
  explicit TMARQUEE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 58; }

  QString GetnodeName() const override { return StaticText(u"marquee"); }
  bool Is_MARQUEE_TAG() const override { return true; }
  bool IsInlineBlockElement() const override { return true; }
  // As every element, but every child carries the mark that keeps lines from
  // breaking; an origin below takes it away again for its own children.
  void SetParents(TNodeExt* DestNode) override;
  // The direction rule, the fixed rule 78, hspace, vspace, bgcolor, height, width.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  quint8 GetAttrib_DIRECTION() const;
  quint8 GetAttrib_BEHAVIOR() const;
  qint32 GetAttrib_SCROLLDELAY() const;
  qint32 GetAttrib_SCROLLAMOUNT() const;
  qint32 GetAttrib_LOOP() const;
};

#pragma once
// The OPTGROUP element: the label row of a group of options in a SELECT.
#include "html/forms/uSelectChildElement.h"

class TOPTGROUP_Element : public TSelectChildElement {
 public:
  explicit TOPTGROUP_Element(TNode* aOwnerDocument) : TSelectChildElement(aOwnerDocument) { FTagNumber = 68; }

  QString GetnodeName() const override { return StaticText(u"optgroup"); }
  bool Is_OPTGROUP_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // After the element's lines: "Label" (quoted) and "Disabled".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // disabled, the direction rule, the label, the SELECT's row count and the rule of
  // every OPTGROUP.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  bool DrawItem(const TRect& aContentsRect, const TRect& aClipRect, TRect& aItemRect, bool IsClipped) override;
  // The label attribute, trimmed.
  QString GetAttrib_LABEL() const;

 protected:
  // The label's width into the SELECT's, then the group's options.
  void ReadExtraAttributesSubtree() override;
};

#pragma once
// The OPTION element: a choice of a SELECT with its text, value and selection, the
// state a form reset gives back, and its row in a list box.
#include "html/forms/uSelectChildElement.h"

class TOPTION_Element : public TSelectChildElement {
 public:
  explicit TOPTION_Element(TNode* aOwnerDocument) : TSelectChildElement(aOwnerDocument) { FTagNumber = 69; }

  QString GetnodeName() const override { return StaticText(u"option"); }
  bool Is_OPTION_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // After the element's lines: "Label" (quoted), "Selected" and "Disabled".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // disabled, the direction rule, selected, the SELECT's row count and the rule of
  // every OPTION.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // A selected row gets the highlight behind its text.
  bool DrawItem(const TRect& aContentsRect, const TRect& aClipRect, TRect& aItemRect, bool IsClipped) override;

  bool Selected() const { return FSelected; }
  void SetSelected(bool aValue) { FSelected = aValue; }
  // The text a pop-up lists: the shown text, or for an option that is not rendered
  // (and so never measured) its label or content.
  QString ChoiceText() const;
  // The label attribute, trimmed.
  QString GetAttrib_LABEL() const;
  // The value attribute with its character references decoded; empty without it.
  QString GetAttrib_VALUE() const;

  bool FSelected = false;
  // The option carries the selected attribute: its state after a form reset.
  bool FInitSelected = false;

 protected:
  // The shown text (label, else the content) and its width into the SELECT's.
  void ReadExtraAttributesSubtree() override;
  void ResetControlsSubtree() override;
};

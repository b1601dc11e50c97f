#pragma once
// The LEGEND element: the caption of the field set round it, when it is the first
// legend there that is neither floated nor positioned.
#include "html/layout/uElement.h"

// The legend alignment codes.
constexpr quint8 kLegendAlignLeft = 51;
constexpr quint8 kLegendAlignRight = 53;
constexpr quint8 kLegendAlignBottom = 54;
constexpr quint8 kLegendAlignTop = 56;

class TLEGEND_Element : public TElement {
 public:
  explicit TLEGEND_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 53; }

  QString GetnodeName() const override { return StaticText(u"legend"); }
  bool Is_LEGEND_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // The direction rule, the alignment (top when absent or unknown), then rule 72.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // The element's lines, then "Align": "left", "right", or empty for top and
  // bottom.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;

  // Only right changes the layout.
  quint8 Align = kLegendAlignTop;

 protected:
  // Becomes the caption of its field set when that has none yet.
  void ReadExtraAttributesSubtree() override;
};

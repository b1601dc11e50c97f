#pragma once
// The FIELDSET element: the group box round a set of controls, a grooved border
// whose top edge runs through the middle of its legend and leaves the legend's
// place open. The first legend inside it that is neither floated nor positioned is
// its caption.
#include "html/layout/uElement.h"

class TLEGEND_Element;

// The display of a field set or a legend: inline an inline block with the inline
// mark, inline-block and inline-table an inline block, none ignored, anything
// else (unset too) a block.
void SetGroupBoxSpecifiedDisplay(TElement& aElement, quint8 aDisplay);
void SetGroupBoxComputedDisplay(TElement& aElement, quint8 aDisplay);

class TFIELDSET_Element : public TElement {
 public:
  explicit TFIELDSET_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 31; }

  QString GetnodeName() const override { return StaticText(u"fieldset"); }
  bool Is_FIELDSET_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // The direction rule, then the group box's look (rule 43).
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override { SetGroupBoxSpecifiedDisplay(*this, aDisplay); }
  void SetComputedDisplayProperties(quint8 aDisplay) override { SetGroupBoxComputedDisplay(*this, aDisplay); }
  // The element's layout step, then the legend placed.
  void HandleNodeStep(TPrevNodeSet& PrevNodeSet) override;
  // The legend moves up into the top padding, and to the right end for align
  // right.
  void PlaceLegend();

  // The box from the legend's middle down, its borders with the legend's gap in
  // the top edge, then the marker and the text decoration.
  void Draw() override;
  void DrawOutline(const TRect& aBorderRect, const TRect& aClipRect, bool aClipped) override;
  void DrawBorders(const TRect& aBorderRect, const TRect& aClipRect, bool aClipped) override;
  // The border box as painted: its top at the legend's vertical middle.
  TRect FieldSetBorderRect() const;
  // The columns of the top edge left open for the legend (kNoBorderGap both
  // without one).
  void LegendGap(int& aGapStart, int& aGapEnd) const;

  // Not owned; set once by the legend and kept.
  TLEGEND_Element* LegendNode() const { return FLegendNode; }
  void SetLegendNode(TLEGEND_Element* aLegend) { FLegendNode = aLegend; }

 private:
  TLEGEND_Element* FLegendNode = nullptr;
};

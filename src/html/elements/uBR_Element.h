#pragma once
// The BR element: it ends the current line, can clear floats, and is a line break
// in the text and RTF exports. Whatever display the author gives it, it stays an
// inline break (display none removes it).
#include "html/layout/uElement.h"

class TBR_Element : public TElement {
 public:
  explicit TBR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 14; }

  QString GetnodeName() const override { return StaticText(u"br"); }
  bool Is_BR_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  // After the element's rows: "ClearedFloatBottom" and "Selected".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // The direction rule and the clear rule: br[clear=v] with clear both for "all" or
  // "both", left, right or none; any other value adds no rule.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  void ResetConfig() override;
  void Initialize2ndPass() override;
  void InitializeFormResize() override;
  // A break has no margins to collapse.
  float MaxPosTop() const override { return 0.0f; }
  float MinNegTop() const override { return 0.0f; }
  float MaxPosBottom() const override { return 0.0f; }
  float MinNegBottom() const override { return 0.0f; }
  // The line a break closes reaches down to the floats it cleared.
  float GetNodeTop(bool ParentTopCollapses) const override;
  float GetNodeBottom(bool ParentBottomCollapses) const override;
  float GetNodeBottomFloat() const override;
  void HandleNodeStep(TPrevNodeSet& PrevNodeSet) override;

  // The bottom of the lowest float the break cleared; unset when none.
  float ClearedFloatBottom = kUnsetLength;
  bool FSelected = false;

 protected:
  void CalculateNodeBoxSubtree(bool Recalc) override;
  // CR LF, unless the break is not rendered.
  void GetAllTextSubtree(QString& aRsltText) override;
  // A break the drag covers is selected and copies as CR LF (uBR_ElementSelection.cpp).
  void SetSelectionSubtree(const TSetSelectionParams& TempParams) override;
  void ResetSelectionSubtree(qint32 aDocID) override;
  void GetSelectionSubtree(QString& aRsltSelText) override;
  // "\line " inside a list item, "\par " elsewhere.
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override;
};

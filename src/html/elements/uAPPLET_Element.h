#pragma once
// The APPLET element: nothing is fetched or run. Its box holds its fallback content
// in a coordinate system of its own, or shows its alternative text.
#include "html/layout/uElement.h"

class TAPPLET_Element : public TElement {
 public:
  explicit TAPPLET_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 5; }

  QString GetnodeName() const override { return StaticText(u"applet"); }
  bool Is_APPLET_TAG() const override { return true; }
  bool IsReplacedNode() const override { return true; }

  // hspace, vspace, align (without the loose-mode margin of images), height, width,
  // then alt.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  // A box whose width waits for its displayed children; the coordinate and clipping
  // marks play no part.
  void SetDoublePassStatus() override;
  // With alternative text, the auto sizes come from it: its width plus 2, its line
  // plus 2 and the leadings. The box calculation runs it after each copy of the
  // computed sizes.
  void SetImageAspectRatio() override;
  // The children always lie in the box's own rectangle.
  void CalculateChildrenEncl() override;
  // The border box, then the alternative text when there is no content to show.
  void Draw() override;
  void DrawAppletBox();

  QString GetAttrib_NAME() const;
  QString GetAttrib_CODE() const;
  QString GetAttrib_OBJECT() const;
  QString GetAttrib_CODEBASE() const;
  QString GetAttrib_ARCHIVE() const;

  QString alt;
  bool HasAlt = false;

 protected:
  // The sizes from the alternative text, then the children.
  void ReadExtraAttributesSubtree() override;
  // The id or the name, then the fallback content.
  TNode* SearchAnchorNodeSubtree(const QString& aAnchor) override;
};

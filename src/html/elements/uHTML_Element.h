#pragma once
// The HTML element: its tag, its name, its answers to the content-model tests, its
// user-agent rules, and the box of the whole page: its enclosure is the document's,
// it starts the page's coordinate system and lays out its children itself.
#include "html/elements/uDocRoot_Element.h"

class THTML_Element : public TDocRoot_Element {
 public:
  explicit THTML_Element(TNode* aOwnerDocument) : TDocRoot_Element(aOwnerDocument) { FTagNumber = 44; }

  QString GetnodeName() const override { return StaticText(u"html"); }
  bool Is_HTML_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, then the fixed rule of type 56: the document's text colour
  // (when the rule is first built), and a block that neither floats nor is
  // positioned, whatever the page says.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // The "version" attribute with its character references decoded, and the "xmlns"
  // attribute trimmed; empty when missing.
  QString GetAttrib_VERSION() const;
  QString GetAttrib_XMLNS() const;
  // The root is never laid out in two passes.
  void SetDoublePassStatus() override { SetStatus(DOUBLEPASS, false); }

  // The enclosure is the document's children's rectangle.
  void CalculateEnclosure();
  void CalculateNodeBox_BlockNode(bool Recalc) override;
  // The page's content rectangle: the enclosure less the edges, or the used size;
  // the bars the element owns take their room.
  void CalculateChildrenEncl() override;
  // At the top left of the enclosure, centred by auto margins when its width is set.
  void SetBlockPosition(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom) override;
  // The layout of the page's content in the element's own context.
  void HandleCoordSystemOriginNode(TPrevNodeSet& PrevNodeSet) override;
  // The root's style: its box against its enclosure (the view port), its background
  // image, its coordinate context, and clipped only while the page prints. None of the element's table, list or positioning work applies.
  void CalculateStyles() override;
  // The canvas: outline, the background over the document joined with the
  // element's margin box, borders and the bars the element owns
  // (uRootElementsDrawing.cpp).
  void Draw() override;

 protected:
  // The root's rules: always collected (no generated parent above it), its generated
  // boxes whatever it holds, no table or list record; its children start an in-line
  // chain of their own and the root joins none.
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;
  // A page that asked for it (an image that arrived resized a box) gives up its bars
  // and its minimum widths and reads its extra attributes again; otherwise the
  // children look for it. A failure is logged and leaves the page as far as it got.
  void ReprocessChildrenSubtree() override;
  // The box, then the element's own layout step; the root never walks on to a
  // sibling.
  void HandleNodeStep(TPrevNodeSet& PrevNodeSet) override;
  // Final coordinates always start afresh from the root during a recalculation, a
  // scroll or a resize; the root never walks on to a sibling.
  void SetFinalCoordsStep() override;
  // The document gives the root its clip, then the children take theirs.
  void SetAllClippingRectSubtree() override;

 private:
  void DrawRootBox();
};

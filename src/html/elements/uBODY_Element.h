#pragma once
// The BODY element: its tag, its name, its answers to the content-model tests, the
// page's legacy attributes (margins, colours, background) as user-agent rules, and
// the link colours of the page (from the "link", "alink" and "vlink" attributes).
#include "html/elements/uDocRoot_Element.h"

class TBODY_Element : public TDocRoot_Element {
 public:
  // The link colours start as the document's defaults.
  explicit TBODY_Element(TNode* aOwnerDocument);

  QString GetnodeName() const override { return StaticText(u"body"); }
  bool Is_BODY_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule of type 25 (block, not floating, 8 pixel
  // margins), then one rule per legacy attribute that holds a usable value; then the
  // link colour.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // The element's inspector lines, then "link", "ActiveLink" and "VisitedLink" with
  // the colours as text.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // BODY paints its background over the whole canvas when the HTML element has
  // none, and never skips itself for lying outside the view port
  // (uRootElementsDrawing.cpp).
  void Draw() override;

  // The colours of unvisited, active and visited links; "link" colour values
  // resolve to the first.
  TColor FLinkColor = 0xFF0000;
  TColor FActiveLinkColor = 0xFF0000;
  TColor FVisitedLinkColor = 0x000080;

 private:
  void DrawBodyBox();
};

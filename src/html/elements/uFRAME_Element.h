#pragma once
// The FRAME element: one cell of its frame set, showing a document of its own that
// runs on its own engine thread and is copied into the frame's box.
#include "html/elements/uFRAME_SubDocumentHolder.h"
#include "html/elements/uFrameView.h"

class TFRAME_Element : public TSubDocumentHolder<TFrameView> {
 public:
  explicit TFRAME_Element(TNode* aOwnerDocument) : TSubDocumentHolder(aOwnerDocument, false) { FTagNumber = 34; }

  QString GetnodeName() const override { return StaticText(u"frame"); }
  bool Is_FRAME_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  // The fixed rule 47 (a block without borders), the spacing, border and colour
  // attributes, "scrolling", the name, and the first load of "src".
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // A frame never takes a table role: the table displays make it a block (an
  // inline block for inline-table).
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  // The element's box, then its document's picture in the content box.
  void Draw() override;

  QString GetAttrib_SRC() const;
  QString GetAttrib_LONGDESC() const;
  bool GetAttrib_NORESIZE() const;
  QString GetAttrib_NAME() const;
};

// The attribute rules FRAME and IFRAME share: marginwidth and marginheight as
// margins of a plain number above 0.015 px, frameborder "no" or a whole number
// equal to 0 as border widths 0, and (FRAME only) bordercolor as the border colours.
void SelectFrameMarginRules(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList);
void SelectFrameBorderRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList);
void SelectFrameBorderColorRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList);
// Reads "scrolling" and the name (registered with the owner document), then loads
// "src": the end of a frame's attribute reading.
void ReadFrameSource(TElement& aElement, TSubDocumentHost& aHost, const QString& aName, const QString& aSource);

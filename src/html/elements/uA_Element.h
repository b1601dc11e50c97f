#pragma once
// The A element: a link when its href is not empty, which the user-agent rule of
// rule type 16 colours and underlines. It takes the focus like a form control and
// turns a click, Enter or Space, or a context-menu command into a link action on
// the top document; it never navigates by itself.
#include "html/forms/uControlElement.h"

class TA_Element : public TControlElement {
 public:
  explicit TA_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 1; }

  QString GetnodeName() const override { return StaticText(u"a"); }
  bool Is_A_TAG() const override { return true; }
  // The control base's attributes and the direction rule, then the href: trimmed
  // into FHREF; when it is not empty the node is marked INTERNAL_ANYLINK for good
  // and the link rule (a:-internal-AnyLink { color: the link colour;
  // text-decoration: underline }) is selected.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // The control base's lines, then "href" in single quotes.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // The target attribute; when it is empty, the BASE element's target.
  QString GetTargetName() const override;

  bool GetCanOpenLink() const override { return true; }
  // As written, not resolved.
  QString Gethref() const override { return FHREF; }
  // The type attribute, trimmed.
  QString GetContentType() const override;
  // Link action 8 for a scheme of the user's protocol list (checked first), 7 for
  // mailto, a scroll for a fragment of this page, nothing for javascript, else 1.
  void OpenLink() override;
  // As OpenLink, but a fragment opens the full address, and the action is 2 (3
  // in the background) with the link's own target only.
  void OpenLinkNewTab(bool BkgTab) override;
  // Link action 4 with the full address.
  void SaveLinkAs() override;

  // A release over the pressed link opens it: in a new tab outside a browser tab,
  // behind the current one with Ctrl, else in its target.
  void OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) override;
  // Enter and Space press the link on the way down and open it on the way up.
  void OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override;
  void OnKeyUp(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override;

  // The image-map shape code of the shape attribute, "rect" when absent.
  quint8 GetAttrib_SHAPE() const;
  // With its character references decoded, not trimmed.
  QString GetAttrib_NAME() const;

  QString FHREF;

 protected:
  // Found by its id or its name; never while it is not rendered.
  TNode* SearchAnchorNodeSubtree(const QString& aAnchor) override;
  // The children are always entered, whatever their style.
  void UnFocusControlSubtree(qint32 aID) override;

 private:
  // OpenLink (aNewTab false) and OpenLinkNewTab share every step but the last.
  void OpenLinkIn(bool aNewTab, bool aBkgTab);
};

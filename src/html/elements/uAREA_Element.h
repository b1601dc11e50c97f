#pragma once
// The AREA element: kept in the tree but never active. Its user-agent rule hides
// it, so it never joins the tab order; an author rule that shows it gives an empty
// box without link behaviour. Nothing evaluates its shape or coordinates.
#include "html/elements/uElementHelpers.h"
#include "html/forms/uControlElement.h"

// The image-map shape codes: "default" 1, "rect" 2, "circle" 3, "poly" 4 in any
// letter case; anything else 1.
quint8 ParseShapeAttribute(const QString& aText);

class TAREA_Element : public TControlElement {
 public:
  explicit TAREA_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 6; }

  QString GetnodeName() const override { return StaticText(u"area"); }
  bool Is_AREA_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool IgnoreNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  // Never a table part: as the other empty elements.
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override {
    TControlElement::SetSpecifiedDisplayProperties(EmptyElementDisplay(aDisplay));
  }
  void SetComputedDisplayProperties(quint8 aDisplay) override {
    TControlElement::SetComputedDisplayProperties(EmptyElementDisplay(aDisplay));
  }
  // The control base's attributes and the direction rule, then display none (rule
  // type 20).
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // Enter and Space press it; nothing happens on release.
  void OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override;

  // The shape code of the shape attribute, "default" when absent.
  quint8 GetAttrib_SHAPE() const { return ParseShapeAttribute(TrimmedAttribute(*this, kAttrSHAPE, QStringLiteral("default"))); }
  bool GetAttrib_NOHREF() const { return HasAttribute(*this, kAttrNOHREF); }
  QString GetAttrib_HREF() const { return TrimmedAttribute(*this, kAttrHREF); }
  QString GetAttrib_COORDS() const { return TrimmedAttribute(*this, kAttrCOORDS); }
  QString GetAttrib_ALT() const { return TrimmedAttribute(*this, kAttrALT); }
  QString GetAttrib_TARGET() const { return TrimmedAttribute(*this, kAttrTARGET); }

 protected:
  // The children are always entered, whatever their style.
  void UnFocusControlSubtree(qint32 aID) override;
};

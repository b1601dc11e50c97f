#pragma once
// The BUTTON element: a push button whose face holds any HTML content. It lays out
// as a replaced inline block that clips its children and centres them vertically
// when it has a fixed height, paints a native push-button face while the page
// leaves its borders at the built-in button style, and when released submits or
// resets its form.
#include "html/forms/uControlElement.h"
#include "platform/gfx/DeviceContext.h"

// The button type codes (those of the input types).
constexpr quint8 kButtonTypeSubmit = 5;
constexpr quint8 kButtonTypeReset = 6;
constexpr quint8 kButtonTypeButton = 10;

// The themed push-button face; the window layer installs it, and without one the
// classic face is drawn. Rectangles are inclusive. Main thread.
class IButtonThemePainter {
 public:
  virtual ~IButtonThemePainter() = default;
  virtual void DrawButtonBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                             bool IsDisabled, bool IsClicked, bool IsFocused, bool IsHot) = 0;
};
// Not owned; it lives as long as the program. nullptr uninstalls.
void SetButtonThemePainter(IButtonThemePainter* aPainter);

class TBUTTON_Element : public TControlElement {
 public:
  explicit TBUTTON_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 15; }

  QString GetnodeName() const override { return StaticText(u"button"); }
  bool Is_BUTTON_TAG() const override { return true; }
  bool IsInlineBlockElement() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool IsExtendedWidth() const override { return true; }
  bool GetDisabled() const override { return FDisabled; }

  // The control base's attributes, the button's look (rule 26), the grey text of a
  // disabled one (rule 27), its type (submit when absent) and its value.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  const QString& Value() const { return FValue; }
  quint8 ButtonType() const { return FButtonType; }

  // The content never shows outside the padding box.
  bool SetClippedChildren() override { return true; }
  TRect GetChildrenClipRect() const override { return GetChildClipRect(); }
  void SetClippingRect(TElement& aDest) const override;

  // Inline (or unset) is an atomic inline box, inline-block and inline-table an
  // inline block, none ignored, anything else a block.
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  void CalculateChildrenEncl() override { CalculateChildrenEncl_InlineBlock(false); }
  // The element's layout step, then the content centred in a box of fixed height.
  void HandleNodeStep(TPrevNodeSet& PrevNodeSet) override;
  // Moves the children down to the middle of the content box when the box's height
  // does not come from its content.
  void CenterContentVertically();

  // The native face while all four borders keep the button style, else the CSS box
  // with its focus frame; then the marker and the text decoration.
  void Draw() override;

  // A pressed button acts on its release; Enter and Space press it on the way
  // down and act on the way up.
  void OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) override;
  void OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override;
  void OnKeyUp(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override;

  // An enabled, named submit button that started the submission (or, when none
  // did, the first one met: the set takes only the first submit pair).
  bool IsSuccessful(qint32 aButtonID) const override;
  void GetFormDataSet(TFormDataSetList& aFormDataSetList) override;

 protected:
  // The children are always entered, whatever their style.
  void UnFocusControlSubtree(qint32 aID) override;

 private:
  // Submits or resets the nearest form by the type; nothing outside a form.
  void Activate();
  void DrawButtonFace();

  // With character references decoded, not trimmed.
  QString FValue;
  quint8 FButtonType = 0;
  bool FDisabled = false;
};

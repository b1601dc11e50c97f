#pragma once
// The INPUT element: one class for every kind of input field, the kind a small
// number read from the type attribute. It registers the user-agent rules of its
// type, takes its initial value and intrinsic size, edits a single line of text
// (text and password, and the read-only name of the file field), toggles check
// boxes and radio groups, submits or resets its form from a push button, asks the
// document for a file, adds its pairs to a form's data set, and lays itself out and
// paints itself as a replaced inline-block.
//
// The files of the class, by topic: uINPUT_Element.cpp (model, attributes,
// inspector), uINPUT_ElementRules.cpp (user-agent rules), uINPUT_ElementValues.cpp
// (initial values and intrinsic sizes), uINPUT_ElementEditing.cpp (the editor's
// host, keys, mouse and commands), uINPUT_ElementButtons.cpp (checked state, radio
// groups, buttons, the file chooser, reset and form data), uINPUT_ElementLayout.cpp
// and uINPUT_ElementDrawing.cpp.
#include <QString>
#include <QtGlobal>

#include "html/forms/uControlElement.h"
#include "html/forms/uInputTextEditor.h"

class TImageResourceElement;

// The input types, as ParseInputType numbers them.
enum : quint8 {
  kInputText = 1,
  kInputPassword = 2,
  kInputCheckbox = 3,
  kInputRadio = 4,
  kInputSubmit = 5,
  kInputReset = 6,
  kInputFile = 7,
  kInputHidden = 8,
  kInputImage = 9,
  kInputButton = 10,
};

class TINPUT_Element : public TControlElement, private IInputTextHost {
 public:
  explicit TINPUT_Element(TNode* aOwnerDocument);

  QString GetnodeName() const override { return StaticText(u"input"); }
  bool Is_INPUT_TAG() const override { return true; }
  bool IsInlineBlockElement() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  bool IsExtendedWidth() const override { return FIsExtendedWidth; }
  bool GetDisabled() const override { return FDisabled; }
  // The control's lines, then the input's own, in the inspector's order.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  // The type, the attribute fields and the type's rules (uINPUT_ElementRules.cpp);
  // an image input asks for its picture.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  // An image input's used size from its picture's.
  void SetImageAspectRatio() override;

  // The attribute readers: trimmed, the name with its character references decoded.
  QString GetAttrib_ACCEPT() const;
  QString GetAttrib_ACCESSKEY() const;
  QString GetAttrib_USEMAP() const;
  QString GetAttrib_SRC() const;
  bool GetAttrib_ISMAP() const;
  QString GetAttrib_NAME() const;

  // The value and the editor (uINPUT_ElementEditing.cpp).
  const QString& Value() const { return FEditor.FValue; }
  void SetValue(const QString& aValue) { FEditor.SetValue(aValue); }
  qint32 CaretPos() const { return FEditor.FCaretPos; }
  void SetCaretPos(qint32 aValue) { FEditor.SetCaretPos(aValue); }
  QString GetShownValue() const { return FEditor.GetShownValue(); }
  qint32 SelStart() const { return FEditor.FSelStart; }
  qint32 SelEnd() const { return FEditor.FSelEnd; }
  qint32 GetSelLeft() const { return FEditor.GetSelLeft(); }
  qint32 GetSelRight() const { return FEditor.GetSelRight(); }
  qint32 GetPrevWordStart() const { return FEditor.GetPrevWordStart(); }
  qint32 GetNextWordStart() const { return FEditor.GetNextWordStart(); }
  const TInputTextEditor& Editor() const { return FEditor; }
  TInputTextEditor& Editor() { return FEditor; }
  void ClearTextSelection() { FEditor.ClearTextSelection(); }
  bool InsertText(const QString& aText) { return FEditor.InsertText(aText); }
  // FText_Width from the shown value, measured in the element's font on the
  // document's second scratch bitmap; 0 when it cannot be measured.
  void UpdateTextWidth();
  // The text area and the rectangle the shown text takes in it, device pixels.
  TRect GetTextArea() const;
  TRect GetTextRect() const;
  // Keeps the caret inside the text area with a quarter of its width to spare.
  void ScrollCaretIntoView();

  bool GetHasSelectedText() const override { return FEditor.GetHasSelectedText(); }
  QString GetSelectedText() const override { return FEditor.GetSelectedText(); }
  bool GetHasUndoText() const override { return FEditor.GetHasUndoText(); }
  bool GetHasRedoText() const override { return FEditor.GetHasRedoText(); }
  bool GetCanPasteText() const override { return IsEditableType() && !FEditor.FReadOnly; }
  bool GetCanCopyText() const override { return IsSelectableType() && FEditor.GetCanCopy(); }
  bool GetCanCutText() const override { return GetCanPasteText() && FEditor.GetCanCut(); }
  bool GetCanUndoText() const override { return GetCanPasteText(); }
  bool GetCanSelectText() const override { return IsSelectableType(); }
  bool GetCanSelectWord() const override { return IsSelectableType(); }
  bool GetCanRedoText() const override { return GetCanPasteText(); }
  bool GetTabSelectsAllText() const override { return IsSelectableType(); }
  // Only a plain button draws the control's focus frame over an author's box.
  bool GetMustDrawFocus() const override { return FInputType == kInputButton; }
  void SetTextSelectionStart(const TPoint& aMouseDownPt) override;
  void SetTextSelectionEnd(const TPoint& aMouseUpPt) override;
  void SelectWord() override;
  void CopyText() override;
  void CutText() override;
  void PasteText() override;
  void UndoText() override;
  void RedoText() override;
  void SelectAllText() override;
  void DeleteText() override;

  // Keys and the mouse (the editing keys in uINPUT_ElementEditing.cpp, the rest in
  // uINPUT_ElementButtons.cpp).
  void OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override;
  void OnKeyUp(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override;
  void OnKeyPress(quint16 CharCode, qint32 RepeatCount) override;
  void OnLeftMouseButtonDown(TShiftState ShiftState, const TPoint& aViewportPt) override;
  void OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) override;
  bool InsideContentRect(const TPoint& aViewportPt) const override;

  // Check boxes, radio groups, buttons and the file chooser (uINPUT_ElementButtons.cpp).
  bool Checked() const { return FChecked; }
  // A checked radio button unchecks the others of its group.
  void SetChecked(bool aValue);
  void OnClick() override;
  void OnExit() override;
  bool IsSuccessful(qint32 aButtonID) const override;
  void GetFormDataSet(TFormDataSetList& aFormDataSetList) override;
  // The path the user picked in this file field's dialog; empty when none.
  QString UserPickedFile() const { return FUserPicked ? FEditor.FValue : QString(); }
  // The form reset of this element alone.
  void ResetControl();

  // Layout (uINPUT_ElementLayout.cpp): the text's offsets inside the box after each
  // step, the baseline (a field's text, a glyph's bottom, a picture's bottom), and
  // the offsets rounded with the final coordinates.
  void PlaceText();
  // The element measures itself as one run of its own font: its line box, the
  // first line of its coordinate system, and in strict documents and list items
  // the line's minimums weighed against the box's own extent above and below the
  // text's baseline.
  void GetTextNodeMetrics() override;
  void ApplyVerticalAlign(TPrevNodeSet& aPrevNodeSet) override;
  // Every layout step places the text once the box stands (the inline-block step
  // through ApplyVerticalAlign).
  void HandleBlockNode(TPrevNodeSet& PrevNodeSet) override;
  void HandleCoordSystemOriginNode(TPrevNodeSet& PrevNodeSet) override;
  void HandleAbsoluteNode(TPrevNodeSet& PrevNodeSet) override;
  void HandleFloatingNode(TPrevNodeSet& PrevNodeSet) override;
  void SetNodeCoords() override;
  // Painting by type (uINPUT_ElementDrawing.cpp).
  void Draw() override;
  // A push button's own underline, overline and line-through, in loose documents
  // only; nothing for the other types.
  void DrawTextDecoration() override;

  bool GetHasImage() const;
  quint32 GetImageWidth() const override;
  // The image button's picture where downloads go; false when nothing was saved.
  bool SaveImage() override;

  quint8 InputType() const { return FInputType; }
  bool HasValue() const { return FHasValue; }
  const QString& InitValue() const { return FInitValue; }
  const QString& Alt() const { return FAlt; }
  qint32 Size() const { return FSize; }
  qint32 MaxLength() const { return FEditor.FMaxLength; }
  bool ReadOnly() const { return FEditor.FReadOnly; }
  bool IsTextAligned() const { return FIsTextAligned; }
  bool IsCheckboxRadio() const { return FIsCheckboxRadio; }
  bool IsInputButton() const { return FIsInputButton; }
  bool FocusedText() const { return FFocusedText; }
  float TextWidth() const { return FText_Width; }
  float ScrollPos() const { return FScrollPos; }

  // The image of an image input, requested while the attributes were read; not owned.
  TImageResourceElement* FImageElement = nullptr;
  float y_offset_top = 0.0f;
  float x_offset_left = 0.0f;
  qint32 y_offset_top_abs = 0;
  qint32 x_offset_left_abs = 0;

 protected:
  // The initial value and the intrinsic size, each time the document estimates its
  // minimum widths (uINPUT_ElementValues.cpp).
  void ReadExtraAttributesSubtree() override;
  void UncheckRadioButtonsSubtree(const QString& aName, qint32 aID) override;
  void ResetControlsSubtree() override;
  void GetSelectionSubtree(QString& aRsltSelText) override;
  void SetReprocessChildrenSubtree(bool& aNeedsReprocessing, bool& aNeedsRefresh) override;
  void SetImgResourcesProcessedSubtree() override;
  void GetMaxResourceRectSubtree(qint32 aRscID, TRect& aRect) override;

 private:
  // IInputTextHost.
  void ValueSet(bool aChanged) override;
  void CaretSet(bool aChanged) override;
  void StateRestored() override;
  void SetSelectionFlag(bool aValue) override;
  [[nodiscard]] bool ClipboardText(QString& aText) override;
  void PutOnClipboard(const QString& aText) override;

  bool IsEditableType() const { return FInputType == kInputText || FInputType == kInputPassword; }
  bool IsSelectableType() const { return IsEditableType() || FInputType == kInputFile; }
  // The type's own step of ReadAttributes and its rules (uINPUT_ElementRules.cpp).
  void ReadTypeAttributes(TFastList<TSelectedRule>& SelectedRulesList);
  void SelectBaseRules(TFastList<TSelectedRule>& SelectedRulesList);
  void SelectSizeRule(TFastList<TSelectedRule>& SelectedRulesList);
  void SelectImageRules(TFastList<TSelectedRule>& SelectedRulesList);
  void RequestImage();
  // The value the attributes give before any style: the value attribute, a push
  // button's default caption, nothing for a file field.
  QString InitialValue() const;
  // FInitValue from the attribute with the computed text-transform (and small caps).
  void TransformInitValue();
  void SetIntrinsicSize();
  void RedrawIfShown(bool aChanged);
  // The themed edit frame when the document paints with themes and every border
  // keeps the input style, else the control's border box.
  void DrawEditFrame();
  void DrawTextField();
  void DrawCheckBox();
  void DrawPushButton();
  // The border box less the borders, and where a push button's caption stands.
  TRect InnerBorderRect() const;
  TRect CaptionRect() const;
  void DrawFileField();
  void DrawImageButton();
  // The shown text of a field, its selection and its caret, in aArea (device
  // pixels) starting at aTextLeft.
  void DrawFieldText(const TRect& aArea, const TRect& aText, bool aShowCaret);
  // The nearest FORM ancestor; nullptr outside any form.
  class TFORM_Element* ParentForm() const;
  // The file dialog; true when the user picked a file.
  bool RunFileChooser();
  // What a push button, image button or chooser button does when it is let go.
  void Release();
  // The nearest form submits with the pressed button aButtonID (-1: none); nothing
  // outside a form.
  void SubmitForm(qint32 aButtonID);
  // The reset walk over the nearest form, then a redraw of the form.
  void ResetForm();
  // The file field's chooser button: device pixels, and its left edge in reference
  // units (uINPUT_ElementLayout.cpp).
  TRect GetFileButtonRect() const;
  // The strict-mode minimums of GetTextNodeMetrics; the line box from TextInfo
  // alone; aValue raised to an aMinimum that is set and larger, the line box's
  // height (and aHalfLeading) with it.
  void SettleMinimumLineMetrics();
  void SetLineBoxFromTextInfo();
  void RaiseTo(float aMinimum, float& aValue, float* aHalfLeading);
  float FileButtonLeft() const;
  // The picture's line of the inspector; empty without a picture.
  QString ImageInfoString() const;

  TInputTextEditor FEditor{*this};
  // The value attribute as written (character references decoded); the initial
  // value is it with the computed text-transform.
  QString FAttrValue;
  QString FInitValue;
  QString FAlt;
  float FText_Width = 0.0f;
  float FScrollPos = 0.0f;
  qint32 FSize = 0;
  quint8 FInputType = 0;
  bool FHasValue = false;
  bool FChecked = false;
  bool FInitChecked = false;
  bool FDisabled = false;
  bool FIsTextAligned = false;
  bool FIsCheckboxRadio = false;
  bool FIsInputButton = false;
  bool FIsExtendedWidth = false;
  bool FFocusedText = false;
  // The readonly attribute: what a reset restores.
  bool FInitReadOnly = false;
  // The initial value and checked state were taken, once per load: later
  // minimum-width stages keep what the user typed and checked.
  bool FInitialStateTaken = false;
  // The file field's value is a path the user picked in its dialog.
  bool FUserPicked = false;
};

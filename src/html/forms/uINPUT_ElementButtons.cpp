// The INPUT element beyond text editing: the checked state and radio groups, the
// push buttons that submit or reset their form, the file field's two parts and its
// chooser, focus loss, the form reset and the pairs a submission sends.
#include "foundation/uFormDataSet.h"
#include "html/document/uDocument.h"
#include "html/forms/uFORM_Element.h"
#include "html/forms/uINPUT_Element.h"
#include "html/forms/uPickedFiles.h"
#include "html/layout/uFinalRects.h"

using namespace input_keys;

namespace {
// Radio groups compare names with the letters A to Z in either case, nothing else.
bool SameGroupName(const QString& aLeft, const QString& aRight) {
  if (aLeft.size() != aRight.size()) return false;
  for (qsizetype i = 0; i < aLeft.size(); ++i) {
    char16_t l = aLeft[i].unicode();
    char16_t r = aRight[i].unicode();
    if (l >= u'a' && l <= u'z') l = static_cast<char16_t>(l - 32);
    if (r >= u'a' && r <= u'z') r = static_cast<char16_t>(r - 32);
    if (l != r) return false;
  }
  return true;
}
}  // namespace

TFORM_Element* TINPUT_Element::ParentForm() const { return dynamic_cast<TFORM_Element*>(ParentFormNode()); }

void TINPUT_Element::SetChecked(bool aValue) {
  const bool changed = FChecked != aValue;
  FChecked = aValue;
  if (FInputType == kInputRadio) {
    if (TFORM_Element* const form = ParentForm(); form != nullptr && form->firstChild() != nullptr)
      form->firstChild()->UncheckRadioButtons(FName, InternalID);
  }
  RedrawIfShown(changed);
}

void TINPUT_Element::UncheckRadioButtonsSubtree(const QString& aName, qint32 aID) {
  if (FInputType != kInputRadio || InternalID == aID || !FChecked || !SameGroupName(FName, aName)) return;
  FChecked = false;
  Repaint();
}

void TINPUT_Element::OnClick() {
  if (FDisabled) return;
  switch (FInputType) {
    case kInputCheckbox:
      SetChecked(!FChecked);
      SetClicked(true);
      break;
    case kInputRadio:
      SetChecked(true);
      SetClicked(true);
      break;
    case kInputFile:
      if (!FFocusedText) SetClicked(true);
      break;
    default: TControlElement::OnClick(); break;
  }
}

void TINPUT_Element::OnExit() {
  TControlElement::OnExit();
  FFocusedText = false;
  ClearTextSelection();
}

bool TINPUT_Element::InsideContentRect(const TPoint& aViewportPt) const {
  switch (FInputType) {
    case kInputText:
    case kInputPassword: return TNodeExt::InsideContentRect(aViewportPt);
    case kInputFile: return PointInsideNode(aViewportPt) && !InclusiveRectContains(GetFileButtonRect(), aViewportPt);
    default: return false;
  }
}

void TINPUT_Element::OnLeftMouseButtonDown(TShiftState ShiftState, const TPoint& aViewportPt) {
  if (FInputType != kInputFile) {
    TControlElement::OnLeftMouseButtonDown(ShiftState, aViewportPt);
    return;
  }
  if (FDisabled) return;
  // A press on the chooser button presses it; one on the text part starts a
  // selection there, which the document runs.
  if (!InsideContentRect(aViewportPt)) {
    FFocusedText = false;
    OnClick();
  } else {
    FFocusedText = true;
  }
  SetFocused(true);
}

void TINPUT_Element::OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) {
  Q_UNUSED(ShiftState);
  Q_UNUSED(aViewportPt);
  if (FClicked && !FDisabled) Release();
}

void TINPUT_Element::Release() {
  switch (FInputType) {
    case kInputSubmit:
    case kInputImage: SubmitForm(InternalID); break;
    case kInputReset: ResetForm(); break;
    // The chooser button; the text part has no release.
    case kInputFile:
      if (!FFocusedText) (void)RunFileChooser();
      break;
    default: break;
  }
}

void TINPUT_Element::OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  TDocument* const document = OwnerDoc();
  if (document != nullptr) document->StartCaretTimer();
  if (FDisabled) return;
  const quint32 shift = static_cast<quint32>(ShiftState.toInt());
  switch (FInputType) {
    case kInputText:
    case kInputPassword:
      if (FEditor.KeyDown(CharCode, RepeatCount, shift) == TInputTextEditor::TKeyResult::Submit) {
        SubmitForm(-1);
      }
      break;
    case kInputFile:
      if (FFocusedText) {
        (void)FEditor.KeyDown(CharCode, RepeatCount, shift, true);
      } else if (CharCode == kEnter || CharCode == kSpace) {
        OnClick();
      }
      break;
    case kInputCheckbox:
    case kInputRadio:
      if (CharCode == kEnter) {
        SubmitForm(-1);
      } else if (CharCode == kSpace) {
        OnClick();
      }
      break;
    case kInputSubmit:
    case kInputReset:
    case kInputImage:
    case kInputButton:
      if (CharCode == kEnter || CharCode == kSpace) OnClick();
      break;
    default: break;
  }
}

void TINPUT_Element::OnKeyUp(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  Q_UNUSED(RepeatCount);
  Q_UNUSED(ShiftState);
  // As on release, whether or not the key pressed the button.
  if (!FDisabled && (CharCode == kEnter || CharCode == kSpace)) Release();
}

bool TINPUT_Element::RunFileChooser() {
  TDocument* const document = OwnerDoc();
  QString path;
  if (document == nullptr || !document->SelectFile(path)) return false;
  RememberPickedFile(path, document->DocID());
  FUserPicked = true;
  FEditor.FSelStart = -1;
  FEditor.FSelEnd = -1;
  SetValue(path);
  return true;
}

void TINPUT_Element::SubmitForm(qint32 aButtonID) {
  if (TFORM_Element* const form = ParentForm()) form->SubmitValues(aButtonID);
}

void TINPUT_Element::ResetForm() {
  TFORM_Element* const form = ParentForm();
  if (form == nullptr || form->firstChild() == nullptr) return;
  form->firstChild()->ResetControls();
  // The walk redraws nothing itself, and the fields must not go on showing what
  // they held.
  if (TDocument* const document = OwnerDoc(); document != nullptr && !document->IsPrinting())
    document->SetDocStatus_DRAWING(form);
}

void TINPUT_Element::ResetControlsSubtree() {
  if (!Style->FSp_Ignore) ResetControl();
}

void TINPUT_Element::ResetControl() {
  FChecked = FInitChecked;
  // A file field empties: the page never names the file.
  FUserPicked = false;
  FEditor.ResetState(FInitValue);
  FFocusedText = false;
  // What the page made read-only stays so.
  FEditor.FReadOnly = FInitReadOnly;
  ClearTextSelection();
  UpdateTextWidth();
}

bool TINPUT_Element::IsSuccessful(qint32 aButtonID) const {
  const bool enabledNamed = !FDisabled && !FName.isEmpty();
  switch (FInputType) {
    case kInputReset:
    case kInputButton: return false;
    case kInputCheckbox:
    case kInputRadio: return enabledNamed && FChecked;
    // Without a pressed button every enabled, named one offers its pair; the data
    // set takes the first in document order only.
    case kInputSubmit:
    case kInputImage: return enabledNamed && (aButtonID == -1 || aButtonID == InternalID);
    default: return enabledNamed;
  }
}

void TINPUT_Element::GetFormDataSet(TFormDataSetList& aFormDataSetList) {
  switch (FInputType) {
    case kInputSubmit:
    case kInputImage:
      if (aFormDataSetList.HasSubmit) return;
      aFormDataSetList.AddFormDataSet(FName, FEditor.FValue, 0);
      aFormDataSetList.HasSubmit = true;
      break;
    case kInputFile: aFormDataSetList.AddFormDataSet(FName, UserPickedFile(), kFormDataFileValue); break;
    default: aFormDataSetList.AddFormDataSet(FName, FEditor.FValue, 0); break;
  }
}

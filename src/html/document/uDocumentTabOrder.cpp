// The document's tab order: its controls kept in one list rebuilt by every style
// pass, the focused control as the list's current entry, and the Tab key moving
// through it and, past the last control, handing the focus back to the panel.
#include "foundation/uEventThread.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/forms/uControlElement.h"

void TDocument::AddControl(TControlElement* aControl) {
  if (FControls) FControls->AddControl(aControl);
}

void TDocument::NextControl() {
  if (FControls) FControls->NextControl();
}

void TDocument::PrevControl() {
  if (FControls) FControls->PrevControl();
}

void TDocument::ClearControls() {
  if (FControls) FControls->Clear();
}

TControlElement* TDocument::FocusedControl() { return FControls ? FControls->GetFocusedControl() : nullptr; }

void TDocument::SetFocusedControl(TControlElement* aControl) {
  if (FControls) FControls->SetFocusedControl(aControl);
}

void TDocument::UnFocusAllControls() {
  TControlElement* const control = FocusedControl();
  if (TElement* const html = HTMLNode()) html->UnFocusControl(-1);
  SetFocusedControl(nullptr);
  if (control != nullptr) SetDocStatus_DRAWING(control);
}

void TDocument::UnFocusControlSubtree(qint32 aID) {
  if (aID < 0) SetFocusedControl(nullptr);
  TDocumentProcessor::UnFocusControlSubtree(aID);
}

namespace {
// Moves the focus to the control the list now points at; false when it points at
// none.
bool FocusListedControl(TDocument& aDocument) {
  TControlElement* const control = aDocument.FocusedControl();
  if (control == nullptr) return false;
  if (control->GetCanSelectText()) {
    if (control->GetTabSelectsAllText())
      control->SelectAllText();
    else
      control->ShowCaret();
  }
  aDocument.ScrollNodeIntoView(control, false);
  aDocument.StartCaretTimer();
  control->SetFocused(true);
  return true;
}
}  // namespace

void TDocument::NextDocControl() {
  NextControl();
  if (!FocusListedControl(*this)) {
    UnFocusControl(-1);
    (void)SendCompMessage(DOC_FOCUS_NEXT_MSG, 0);
  }
}

void TDocument::PrevDocControl() {
  PrevControl();
  if (!FocusListedControl(*this)) {
    UnFocusControl(-1);
    (void)SendCompMessage(DOC_FOCUS_NEXT_MSG, 0);
  }
}

void TDocument::StartCaretTimer() {
  FShowCaret = true;
  if (FCaretTimerThread) {
    (void)FCaretTimerThread->StopTimer();
    (void)FCaretTimerThread->ResetTickCount();
    (void)FCaretTimerThread->StartBlinking();
  }
  if (TControlElement* const control = FocusedControl()) RedrawNode(control);
}

void TDocument::RedrawNode(TNodeExt* aNode) {
  if (!IsPrinting()) SetDocStatus_DRAWING(aNode);
}

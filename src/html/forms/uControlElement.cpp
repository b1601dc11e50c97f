/*
 * Holds what form controls share: name and tab index, the pressed and focused states, and the
 * subtree walks that style controls, clear those states and gather form data. A state change goes
 * through SetClicked or SetFocused, which ignore a value already set and otherwise ask for a
 * redraw. Focus is exclusive within a document, so gaining it first takes it from the others.
 */
#include "html/forms/uControlElement.h"

#include <QStringList>

#include "foundation/uFormDataSet.h"
#include "foundation/uNumberHelpers.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"

void TControlElement::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  FName = TrimmedAttribute(*this, kAttrNAME);
  // Signs and ten digits or more fall back to 0 rather than being clamped.
  FTabIndex = DigitsToIntRange(TrimmedAttribute(*this, kAttrTABINDEX, QStringLiteral("0")), 0, 0, kMaxTabIndex);
}

void TControlElement::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("Name") << QStringLiteral("TabIndex") << QStringLiteral("Focused");
  PropertiesSL << FName << QString::number(FTabIndex) << (FFocused ? QStringLiteral("True") : QStringLiteral("False"));
}

void TControlElement::RedrawControl() {
  TDocument* const document = OwnerDoc();
  // No redraw is requested while the document is printing.
  if (document != nullptr && !document->IsPrinting()) document->SetDocStatus_DRAWING(this);
}

void TControlElement::SetClicked(bool aValue) {
  if (aValue == FClicked) return;
  FClicked = aValue;
  RedrawControl();
}

void TControlElement::SetFocused(bool aValue) {
  // Also ends the walk early for controls that do not have the focus: no exit call and no redraw.
  if (aValue == FFocused) return;
  FFocused = aValue;
  if (aValue) {
    if (TDocument* const document = OwnerDoc()) {
      // Passes this control's own id so the walk spares it. It runs before the new control is
      // recorded as the focused one.
      document->UnFocusControl(InternalID);
      document->SetFocusedControl(this);
    }
    OnEnter();
  } else {
    OnExit();
  }
  RedrawControl();
}

void TControlElement::OnLeftMouseButtonDown(TShiftState ShiftState, const TPoint& aViewportPt) {
  Q_UNUSED(ShiftState);
  Q_UNUSED(aViewportPt);
  if (GetDisabled()) return;
  OnClick();
  SetFocused(true);
}

void TControlElement::OnClick() {
  if (!GetDisabled()) SetClicked(true);
}

// Losing the focus also releases a pressed control, so a later mouse release does not act.
void TControlElement::OnExit() { SetClicked(false); }

void TControlElement::CalculateAllStylesSubtree() {
  if (Style->FSp_Ignore) return;
  CopyNodeInfo();
  CalculateStyles();
  CreateFixedScrollBars();
  // Disabled controls are styled like the others but not added to the document's controls.
  if (!GetDisabled())
    if (TDocument* const document = OwnerDoc()) document->AddControl(this);
  if (firstChild() != nullptr) firstChild()->CalculateAllStyles();
}

void TControlElement::UnFocusControlSubtree(qint32 aID) {
  if (InternalID != aID) SetFocused(false);
  if (!Style->FSp_Ignore && firstChild() != nullptr) firstChild()->UnFocusControl(aID);
}

void TControlElement::UnClickSubtree() {
  SetClicked(false);
  if (firstChild() != nullptr) firstChild()->UnClick();
}

void TControlElement::CollectFormDataSetSubtree(TFormDataSetList& aFormDataSetList, qint32 aButtonID) {
  // The control's own pair goes in before those of its descendants, which keeps the data in tree
  // order.
  if (IsSuccessful(aButtonID)) GetFormDataSet(aFormDataSetList);
  if (firstChild() != nullptr && HandledChildren()) firstChild()->CollectFormDataSet(aFormDataSetList, aButtonID);
}

// Finds the caret position nearest to a pixel offset: guesses a character count from the average
// width, then measures prefixes one character longer or shorter until the offset is enclosed.
// False leaves aPos at -1.
bool TControlElement::GetTextPosAtX(const QString& aText, qint32 aX, qint32& aPos) const {
  aPos = -1;
  TDocument* const document = OwnerDoc();
  if (document == nullptr || TextInfo == nullptr) return false;
  TTempBitmap& canvas = document->MeasuringBitmap2();
  gfx::TDeviceContext* const dc = canvas.MemDC();
  if (dc == nullptr || !ChangeCanvasFont(canvas)) return false;
  const qint32 length = static_cast<qint32>(aText.size());
  const auto width = [&](qint32 aCount, qint32& aWidth) {
    gfx::SIZE size;
    // An empty prefix has width 0 and needs no measuring.
    if (aCount == 0) {
      aWidth = 0;
      return true;
    }
    if (!dc->GetTextExtentPoint32W(aText.left(aCount), size)) return false;
    aWidth = size.cx;
    return true;
  };
  const float average = TextInfo->AvgCharWidth * document->FPPIRatio;
  // An offset of 50 with an average width of 7 starts the search at 7 characters. The guess
  // affects only the number of measurements.
  qint32 n = average > 0.0f ? static_cast<qint32>(static_cast<float>(aX) / average) : 0;
  if (n == 0) n = 1;
  if (n > length) n = length;
  qint32 w = 0;
  if (!width(n, w)) return false;
  if (w > aX) {
    if (n == 1) {
      // Within the first half of the first character the caret goes before it: for a width of 10,
      // offset 5 gives 0 and offset 6 gives 1.
      if (2 * aX <= w) n = 0;
    } else {
      qint32 d = 0;
      while (w > aX && n > 1) {
        const qint32 wider = w;
        --n;
        if (!width(n, w)) return false;
        // Width of the character just dropped, the one the offset falls in when the loop ends.
        d = wider - w;
      }
      if (w > aX) {
        // Stopped at the first character, still past the offset.
        if (2 * aX <= w) n = 0;
      } else if (2 * (aX - w) > d) {
        // Past the middle, so the caret goes after that character: prefixes of 28 and 36 px and an
        // offset of 33 give 10 > 8.
        ++n;
      }
    }
  } else {
    qint32 d = 0;
    while (aX > w && n < length) {
      const qint32 narrower = w;
      ++n;
      if (!width(n, w)) return false;
      d = w - narrower;
    }
    // The same test from the right: at 36 px with an offset of 30, 12 > 8 steps back. Beyond the
    // end of the text the difference is negative, so the position stays at the end.
    if (d > 0 && 2 * (w - aX) > d) --n;
  }
  if (n < 0 || n > length) return false;
  aPos = n;
  return true;
}

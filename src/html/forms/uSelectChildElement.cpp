/*
 * Gives the entries of a SELECT their shared behaviour: they report their row and text width
 * upwards and paint themselves as list-box rows. The nearest SELECT holds the shared state, a row
 * count that grows by one per call and a widest text that only rises here. Painting works on one
 * row rectangle passed by reference, which each drawn entry hands on moved down by a row.
 */
#include "html/forms/uSelectChildElement.h"

#include <algorithm>

#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/forms/uOPTGROUP_Element.h"
#include "html/forms/uSELECT_Element.h"
#include "html/forms/uThemedControlFaces.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uNodeExt.h"
#include "ui/uDrawFaces.h"

namespace {
// How far an option inside a group stands in from the group's label, reference units.
constexpr float kGroupIndent = 20.0f;

qint32 RoundHalfAway(float aValue) { return static_cast<qint32>(aValue < 0 ? aValue - 0.5f : aValue + 0.5f); }
}  // namespace

void TSelectChildElement::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  FDisabled = HasAttribute(*this, kAttrDISABLED);
}

bool TSelectChildElement::DrawItem(const TRect& aContentsRect, const TRect& aClipRect, TRect& aItemRect,
                                   bool IsClipped) {
  // aItemRect stays where it is here, so an override has to advance it, as DrawItemText does.
  Q_UNUSED(aContentsRect);
  Q_UNUSED(aClipRect);
  Q_UNUSED(aItemRect);
  Q_UNUSED(IsClipped);
  return true;
}

TSELECT_Element* TSelectChildElement::ParentSelect() const {
  return dynamic_cast<TSELECT_Element*>(ParentSelectNode());
}

bool TSelectChildElement::InOptGroup() const { return dynamic_cast<const TOPTGROUP_Element*>(parentNode()) != nullptr; }

void TSelectChildElement::CountSelectRow() {
  // Nothing guards against a repeat, so an element must call this once or the list box gets a row
  // too many.
  if (TSELECT_Element* const select = ParentSelect()) ++select->FRowCount;
}

QString TSelectChildElement::TransformedText(const QString& aText) const {
  QString text = aText;
  ApplyTextTransform(text);
  // Upper-casing comes after text-transform, so small capitals win over a lower-case transform.
  if (Style->Computed.font_variant == kFontVariantSmallCaps) text = text.toUpper();
  return text;
}

void TSelectChildElement::MeasureIntoSelect(float aIndent) {
  TSELECT_Element* const select = ParentSelect();
  if (select == nullptr) return;
  // An empty text counts as 0, without its indent. Otherwise a text of 80 with an indent of 20
  // raises a widest text of 90 to 100.
  const float width = FTextString.isEmpty() ? 0.0f : MeasureTextWidth(FTextString) + aIndent;
  select->FText_Width = std::max(select->FText_Width, width);
}

bool TSelectChildElement::DrawItemText(const TRect& aContentsRect, const TRect& aClipRect, TRect& aItemRect,
                                       bool IsClipped, bool aIndented, bool aSelected) {
  const TRect row = aItemRect;
  const qint32 height = row.Bottom - row.Top;
  // The rectangle moves before any return, so skipped rows still take their place. The bottom is
  // inclusive: 100 to 119 becomes 120 to 139.
  aItemRect.Top = row.Bottom + 1;
  aItemRect.Bottom = aItemRect.Top + height;
  if (aContentsRect.Bottom < row.Top) return false;
  if (row.Bottom < aContentsRect.Top) return true;
  TDocument* const document = OwnerDoc();
  const TRect contents = IsClipped ? IntersectInclusive(aContentsRect, aClipRect) : aContentsRect;
  const bool inside = row.Left >= contents.Left && row.Top >= contents.Top && row.Right <= contents.Right &&
                      row.Bottom <= contents.Bottom;
  // A row that shows only in part is clipped to the contents even when the page sets no clip.
  const bool rowClipped = IsClipped || !inside;
  if (aSelected && document != nullptr && document->GetMemDC() != nullptr) {
    const TSELECT_Element* const select = ParentSelect();
    // The active look needs a focused SELECT, with neither it nor this entry disabled; the plain
    // highlight makes no such difference.
    const bool active = select != nullptr && select->FFocused && !select->GetDisabled() && !FDisabled;
    const std::shared_ptr<IThemedControlFaces> faces = document->FUseThemes ? ThemedControlFaces() : nullptr;
    if (faces) faces->DrawListBoxItemBkg(row, contents, document->GetMemDC(), rowClipped, active);
    else FillHighlightRect(row, contents, document->GetMemDC(), rowClipped);
  }
  TRect text = row;
  // Only the text moves in, by 25 pixels at a ratio of 1.25; the highlight above spans the whole
  // row.
  if (aIndented && document != nullptr) text.Left += RoundHalfAway(document->FPPIRatio * kGroupIndent);
  if (rowClipped && !InclusiveRectsOverlap(row, contents)) return false;
  return DrawTextString(FTextString, text, rowClipped, contents);
}

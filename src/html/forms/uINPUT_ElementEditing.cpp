// The INPUT element as the editor's host: measuring the shown value, the text area
// and where the text stands in it, the caret kept in view, the mouse selection, the
// clipboard and the editing keys of text, password and file fields.
#include <QLoggingCategory>
#include <cmath>

#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlLog.h"
#include "html/forms/uFORM_Element.h"
#include "html/forms/uINPUT_Element.h"
#include "html/layout/uTempBitmap.h"
#include "html/layout/uTextInfo.h"
#include "platform/win/ClipboardService.h"
#include "platform/win/Messages.h"

namespace {
// Half away from zero, as the engine rounds.
qint32 Round(float aValue) { return static_cast<qint32>(std::lround(aValue)); }
}  // namespace

void TINPUT_Element::RedrawIfShown(bool aChanged) {
  TDocument* const document = OwnerDoc();
  if (aChanged && document != nullptr && !document->IsPrinting()) document->SetDocStatus_DRAWING(this);
}

void TINPUT_Element::ValueSet(bool aChanged) {
  UpdateTextWidth();
  RedrawIfShown(aChanged);
}

void TINPUT_Element::CaretSet(bool aChanged) {
  ScrollCaretIntoView();
  RedrawIfShown(aChanged);
}

void TINPUT_Element::StateRestored() {
  UpdateTextWidth();
  ScrollCaretIntoView();
  if (TDocument* const document = OwnerDoc()) document->SetDocStatus_DRAWING(this);
}

void TINPUT_Element::SetSelectionFlag(bool aValue) {
  if (TDocument* const document = OwnerDoc()) document->FHasSelectedNodes = aValue;
}

bool TINPUT_Element::ClipboardText(QString& aText) {
  const std::shared_ptr<IClipboardService> clipboard = ClipboardService();
  bool found = false;
  // The clipboard belongs to the main thread.
  if (clipboard && !win::RunOnMainThread([&] { found = clipboard->GetText(aText); }))
    qCWarning(lcHtml) << "the clipboard could not be read";
  return found;
}

void TINPUT_Element::PutOnClipboard(const QString& aText) {
  const std::shared_ptr<IClipboardService> clipboard = ClipboardService();
  bool done = false;
  if (clipboard && (!win::RunOnMainThread([&] { done = clipboard->SetText(aText); }) || !done))
    qCWarning(lcHtml) << "the field's text could not be copied";
}

void TINPUT_Element::UpdateTextWidth() {
  FText_Width = 0.0f;
  TDocument* const document = OwnerDoc();
  const QString shown = GetShownValue();
  if (shown.isEmpty() || document == nullptr || TextInfo == nullptr) return;
  TTempBitmap& canvas = document->MeasuringBitmap2();
  gfx::TDeviceContext* const dc = canvas.MemDC();
  gfx::SIZE size;
  if (dc == nullptr || !ChangeCanvasFont(canvas) || !dc->GetTextExtentPoint32W(shown, size)) return;
  FText_Width = static_cast<float>(size.cx) / document->FPPIRatio;
}

TRect TINPUT_Element::GetTextArea() const {
  const TActualStyleInfoRecord& a = Style->Actual;
  const TRect content = GetFinalInnerRect();
  TRect area;
  area.Left = content.Left + (a.padding_left == 0 ? 1 : 0);
  area.Right = content.Right - (a.padding_right == 0 ? 1 : 0);
  area.Top = content.Top + y_offset_top_abs;
  area.Bottom = area.Top + a.height - 1;
  return area;
}

TRect TINPUT_Element::GetTextRect() const {
  const TDocument* const document = OwnerDoc();
  const float ratio = document != nullptr ? document->FPPIRatio : 1.0f;
  const TRect area = GetTextArea();
  const qint32 w = Round(FText_Width * ratio);
  const qint32 indent = Style->Actual.text_indent;
  const qint32 scroll = Round(FScrollPos * ratio);
  const qint32 areaWidth = area.Right - area.Left + 1;
  qint32 start = area.Left + indent - scroll;
  if (Style->Has(TStyle::IsCenterAlignedText)) {
    if (w + indent < areaWidth) start = area.Left + (areaWidth + indent - w) / 2;
  } else if (Style->Has(TStyle::IsRightAlignedText)) {
    // Flush right, never scrolled.
    start = area.Right - w + 1;
  }
  TRect rect;
  rect.Left = start;
  rect.Right = start + w - 1;
  rect.Top = area.Top;
  rect.Bottom = area.Top + Round(GetTextLineHeight() * ratio) - 1;
  return rect;
}

void TINPUT_Element::ScrollCaretIntoView() {
  TDocument* const document = OwnerDoc();
  if (document == nullptr || TextInfo == nullptr || FEditor.FCaretPos < 0) return;
  TTempBitmap& canvas = document->MeasuringBitmap2();
  gfx::TDeviceContext* const dc = canvas.MemDC();
  if (dc == nullptr || !ChangeCanvasFont(canvas)) return;
  const TLayoutRectF content = GetUsedInnerRect();
  const float left = content.Left + (Style->Used.padding_left.Value == 0.0f ? 1.0f : 0.0f);
  float right = content.Right - (Style->Used.padding_right.Value == 0.0f ? 1.0f : 0.0f);
  if (FInputType == kInputFile) right = std::min(right, FileButtonLeft() - 2.0f);
  gfx::SIZE size{0, 0};
  const QString prefix = GetShownValue().left(FEditor.FCaretPos);
  if (!prefix.isEmpty() && !dc->GetTextExtentPoint32W(prefix, size)) return;
  const float g = static_cast<float>(size.cx) / document->FPPIRatio;
  const float b = right - left + 1.0f;
  const float d = b / 4.0f;
  const float i = Style->Used.text_indent.Value;
  const float s = left + i - FScrollPos;
  const float m = FText_Width + i - b + 1.0f;
  if (left > s + g) {
    FScrollPos = std::max(0.0f, g + i - d);
  } else if (s + g > right) {
    FScrollPos = std::min(m, g + i - (b - 1.0f) + d);
  }
}

namespace {
// The character position under a point's x in aElement's shown value, from the
// text rectangle: past either end its end; 0 when it cannot be measured.
qint32 PositionAt(const TINPUT_Element& aElement, const TPoint& aPoint) {
  const TRect text = aElement.GetTextRect();
  const QString shown = aElement.GetShownValue();
  if (aPoint.X > text.Right) return static_cast<qint32>(shown.length());
  if (aPoint.X < text.Left) return 0;
  qint32 position = 0;
  if (!aElement.GetTextPosAtX(shown, aPoint.X - text.Left, position)) return 0;
  return aElement.Editor().CharBoundary(position);
}
}  // namespace

void TINPUT_Element::SetTextSelectionStart(const TPoint& aMouseDownPt) {
  TDocument* const document = OwnerDoc();
  if (!GetCanSelectText() || document == nullptr) return;
  FEditor.FSelStart = PositionAt(*this, aMouseDownPt);
  document->FHasSelectedNodes = false;
  FEditor.FSelEnd = -1;
  SetCaretPos(FEditor.FSelStart);
}

void TINPUT_Element::SetTextSelectionEnd(const TPoint& aMouseUpPt) {
  TDocument* const document = OwnerDoc();
  if (!GetCanSelectText() || document == nullptr) return;
  FEditor.FSelEnd = PositionAt(*this, aMouseUpPt);
  document->FHasSelectedNodes = FEditor.GetHasSelectedText();
  SetCaretPos(FEditor.FSelEnd);
}

void TINPUT_Element::SelectWord() {
  if (FDisabled || !GetCanSelectWord()) return;
  FEditor.SelectWord();
}

void TINPUT_Element::CopyText() {
  if (!FDisabled && GetCanCopyText()) FEditor.CopyText();
}

void TINPUT_Element::CutText() {
  if (!FDisabled && GetCanCutText()) FEditor.CutText();
}

void TINPUT_Element::PasteText() {
  if (!FDisabled && GetCanPasteText()) FEditor.PasteText();
}

void TINPUT_Element::UndoText() {
  if (!FDisabled && GetCanUndoText()) FEditor.UndoText();
}

void TINPUT_Element::RedoText() {
  if (!FDisabled && GetCanRedoText()) FEditor.RedoText();
}

void TINPUT_Element::SelectAllText() {
  if (!FDisabled && GetCanSelectText()) FEditor.SelectAllText();
}

void TINPUT_Element::DeleteText() {
  if (!FDisabled && GetCanPasteText()) FEditor.DeleteText();
}

void TINPUT_Element::OnKeyPress(quint16 CharCode, qint32 RepeatCount) {
  TDocument* const document = OwnerDoc();
  if (document != nullptr) document->StartCaretTimer();
  if (FDisabled || !IsEditableType()) return;
  FEditor.TypeChar(CharCode, RepeatCount);
}

void TINPUT_Element::GetSelectionSubtree(QString& aRsltSelText) {
  // A password adds its mask, never its characters.
  if (FEditor.GetHasSelectedText()) aRsltSelText += FEditor.GetSelectedText();
}

// The text node's part of the mouse selection, of the copied and the exported text,
// and of the printer's page-break search.
#include "html/document/uDocument.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uSelectionBox.h"
#include "html/layout/uTempBitmap.h"
#include "html/layout/uTextInfo.h"

namespace {
const QString kLineEnd = QStringLiteral("\r\n");

// Where the text ends its line. A line break right after it writes the line end
// itself, so the text leaves it out rather than doubling it.
bool EndsLine(const TTextNode& aNode) {
  if (aNode.nextSibling() != nullptr && aNode.nextSibling()->Is_BR_TAG()) return false;
  // The last text of the in-line chain ends its line, and the ADDNEWLINE status makes a text end
  // it even when another one follows in the chain.
  return aNode.NextInLineSibling() == nullptr || aNode.HasStatus(TNodeExt::ADDNEWLINE);
}

TDocument* OwnerDocumentOf(const TTextNode& aNode) { return NodeAs<TDocument>(aNode.ownerDocument()); }
}  // namespace

// Guesses a character, then steps one at a time until x lies between the widths of the text before
// it and up to it. With characters 10 pixels wide, x = 27 falls on the third, 7 pixels in and so
// on its right half: a start gives 4, an end gives 3. At x = 23 they give 3 and 2.
bool TTextNode::HitPosition(int x, bool aForStart, qint32& aPosition) const {
  TDocument* const document = OwnerDocumentOf(*this);
  if (document == nullptr || TextInfo == nullptr || FTextString.isEmpty()) return false;
  TTempBitmap& bitmap = document->MeasuringBitmap2();
  gfx::TDeviceContext* const dc = bitmap.MemDC();
  if (dc == nullptr || !ChangeCanvasFont(bitmap)) return false;
  const qint32 length = static_cast<qint32>(FTextString.size());
  // Measures the whole prefix as one string, as DrawTextString does for the edges of the inverted
  // area, instead of adding up single characters.
  const auto widthOf = [dc, this](qint32 aCount, bool& aOk) {
    gfx::SIZE size;
    aOk = dc->GetTextExtentPoint32W(FTextString.left(aCount), size);
    return size.cx;
  };
  // A first guess from the average character width; without one (a failed
  // measurement left it 0) there is nothing to guess from.
  const float average = TextInfo->AvgCharWidth * document->FPPIRatio;
  if (!(average > 0.0f)) return false;
  // An x left of the text gives a guess below 1, so the guess is held between 1 and the length
  // before anything is measured.
  qint32 n = std::max<qint32>(1, static_cast<qint32>(static_cast<float>(x) / average));
  n = std::min(n, length);
  bool ok = true;
  int w = widthOf(n, ok);
  // n ends as the character x falls on: the text before it ends left of x.
  while (ok && w < x && n < length) w = widthOf(++n, ok);
  int before = ok && n > 1 ? widthOf(n - 1, ok) : 0;
  while (ok && n > 1 && x < before) {
    --n;
    w = before;
    before = n > 1 ? widthOf(n - 1, ok) : 0;
  }
  if (!ok) return false;
  const int half = (w - before) / 2;
  const bool rightHalf = x - before > half;
  // At or past the right end an end takes the last character, while a start becomes length + 1,
  // which the range test below turns down.
  if (x >= w && n == length) {
    aPosition = aForStart ? length + 1 : length;
  } else {
    aPosition = aForStart ? (rightHalf ? n + 1 : n) : (rightHalf ? n : n - 1);
  }
  // Turns down 0, an end on the left half of the first character, and length + 1, a start behind
  // the last one. aPosition is written even then, so callers must look at the result first.
  return aPosition >= 1 && aPosition <= length;
}

void TTextNode::SetSelectionSubtree(const TSetSelectionParams& TempParams) {
  if (Style->FSp_Ignore) return;
  // The previous selection goes before the tests below can return, so a text the drag no longer
  // covers does not keep it.
  InitializeSelection();
  TDocument* const document = OwnerDocumentOf(*this);
  if (document == nullptr || !Style->Has(TStyle::Drawn)) return;
  // A RootID of -1 sets no limit; any other value restricts the selection to texts below the node
  // with that ID.
  if (TempParams.RootID != -1 && !HasParentID(TempParams.RootID)) return;
  TRect box = GetFinalMarginRect();
  // The top is moved by the same TextOffset that Draw applies, so the drag is compared with the
  // place where the text is painted.
  box.Top = ClampToInt(qint64{FinalCoords.top} + TextOffset());
  const qint32 length = static_cast<qint32>(FTextString.size());
  // HitPosition expects x from the node's left edge. Taking the smaller and the larger x makes the
  // result independent of the direction of the drag.
  const int xmin = std::min(TempParams.StartPt.X, TempParams.EndPt.X) - box.Left;
  const int xmax = std::max(TempParams.StartPt.X, TempParams.EndPt.X) - box.Left;
  qint32 from = 0;
  qint32 to = 0;
  switch (SelectionSpanOf(box, TempParams.StartPt, TempParams.EndPt)) {
    case TSelectionSpan::None: return;
    case TSelectionSpan::Whole:
      from = 1;
      to = length;
      break;
    case TSelectionSpan::FromStartToEnd:
      if (!HitPosition(TempParams.StartPt.X - box.Left, true, from)) return;
      to = length;
      break;
    case TSelectionSpan::FromMinToEnd:
      if (!HitPosition(xmin, true, from)) return;
      to = length;
      break;
    case TSelectionSpan::FromBeginningToEnd:
      from = 1;
      if (!HitPosition(TempParams.EndPt.X - box.Left, false, to)) return;
      to = std::max(to, 1);
      break;
    case TSelectionSpan::FromBeginningToMax:
      from = 1;
      if (!HitPosition(xmax, false, to)) return;
      to = std::max(to, 1);
      break;
    case TSelectionSpan::Between:
      // A drag within half a character selects nothing. With characters 10 pixels wide, a drag
      // from 21 to 24 gives start 3 and end 2, so to is less than from.
      if (!(xmin < xmax) || !HitPosition(xmin, true, from) || !HitPosition(xmax, false, to) || to < from) return;
      break;
  }
  // Of the cases above, Whole can arrive here with an empty text, giving 1 to 0; the others need
  // HitPosition, which refuses an empty text.
  if (length == 0) return;
  SetSelStart(from);
  SetSelEnd(to);
  document->FHasSelectedNodes = true;
}

void TTextNode::ResetSelectionSubtree(qint32 aDocID) {
  Q_UNUSED(aDocID);
  if (FSelStart <= 0 && FSelEnd <= 0) return;
  InitializeSelection();
  Repaint();
}

void TTextNode::GetSelectionSubtree(QString& aRsltSelText) {
  if (Style->FSp_Ignore || FSelStart <= 0 || FSelEnd <= 0) return;
  aRsltSelText += FTextString.mid(FSelStart - 1, SelLength());
  // The trimmed space and the line end come after the last character, so they are copied only when
  // the selection reaches it.
  if (FSelEnd < FTextString.size()) return;
  if (FTrimmedRight) aRsltSelText += u' ';
  if (EndsLine(*this)) aRsltSelText += kLineEnd;
}

void TTextNode::GetAllTextSubtree(QString& aRsltText) {
  if (Style->FSp_Ignore) return;
  aRsltText += FTextString;
  if (FTrimmedRight) aRsltText += u' ';
  if (EndsLine(*this)) aRsltText += kLineEnd;
}

bool TTextNode::SearchPageBreakSubtree(TSearchPageBreakParams& TempParams) {
  if (Style->FSp_Ignore || TextInfo == nullptr) return false;
  const TActualStyleInfoRecord& a = Style->Actual;
  const qint32 offset = TextOffset();
  const qint64 textTop = qint64{FinalCoords.top} + a.margin_top + offset;
  const qint64 bottom = textTop + a.border_top_width + a.padding_top + a.height + a.padding_bottom +
                        a.border_bottom_width + offset;
  // A text that starts above the page's bottom and reaches it pulls the break up to its own top,
  // but not down. With PageBottom and PageBreak at 1000, a text from 990 to 1010 moves the break
  // to 990; a later one starting at 995 leaves it there. A bottom exactly at PageBottom counts as
  // reaching it.
  if (textTop < TempParams.PageBottom && bottom >= TempParams.PageBottom && textTop < TempParams.PageBreak) {
    TempParams.PageBreak = ClampToInt(textTop);
    return true;
  }
  return false;
}

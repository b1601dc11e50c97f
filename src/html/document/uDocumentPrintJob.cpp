/*
 * Runs one print job for a document, from taking over its screen values to giving them back.
 * GetPrinterInfo opens the printer on the main thread and swaps in the page's size, resolution and
 * drawing surface. PrintElements can then work out the page breaks and paint page after page, with
 * FPageBreakArrayIdx naming the page that the placing, clipping and header code work on.
 * ResetPrinting comes last: it puts the saved values back and posts a message that has the main
 * thread close the printer and report the end.
 */
#include "html/document/uDocumentPrintJob.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <algorithm>

#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uPrintLayout.h"
#include "html/layout/uElement.h"
#include "html/layout/uTempBitmap.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "platform/win/WinTypes.h"

namespace {

// The record's message types.
constexpr int kPrintStarted = 1;
constexpr int kPrintEnded = 2;
// Sent when no printer could be had or it refused the job. No end report follows, because
// FSwitched was never set.
constexpr int kPrintError = 3;
// Posted to the job's window: the printer ends the job on the main thread.
constexpr win::UINT PRINT_JOB_END_MSG = win::WM_APP + 1;
// Translation slot of the job name an untitled document prints under.
constexpr int kUntitledJobSlot = 204;

}  // namespace

TDocumentPrintJob::TDocumentPrintJob(TDocument& aDocument, IDocumentPrintHost& aHost)
    : FDocument(aDocument), FHost(aHost) {}

TDocumentPrintJob::~TDocumentPrintJob() {
  // The window's handler captures this, so the window goes before the members the handler uses.
  if (FWindow != 0) (void)win::DestroyWindow(FWindow);
  // A job still open when the document goes is closed, so the printer is not left
  // with half a job.
  if (FPrinter && FPrinter->Printing()) FPrinter->EndDoc();
}

// The call waits, so callers may let aCall write to their own locals by reference.
bool TDocumentPrintJob::OnMainThread(const std::function<void()>& aCall) { return win::RunOnMainThread(aCall); }

// --- The start of a job

bool TDocumentPrintJob::GetPrinterInfo() {
  // Saved here because Printer_BeginDoc overwrites both with the printer's page size.
  FPrevDCWidth = FDocument.FDCWidth;
  FPrevDCHeight = FDocument.FDCHeight;
  bool started = false;
  // Either failure, a call that could not run or a printer that refused, returns before the media
  // type changes.
  if (!OnMainThread([this, &started] { started = Printer_BeginDoc(); }) || !started) return false;
  FDocument.FMediaType = kDocumentMediaPrint;
  FPageBreakArrayIdx = 0;
  FDocument.UpdateViewPortSize(false);
  // Scales the control records by FPPIRatio, so it has to come after Printer_BeginDoc has set the
  // printer's ratio.
  FDocument.UpdateControlData();
  ReportStatus(kPrintStarted, QString());
  return true;
}

bool TDocumentPrintJob::Printer_BeginDoc() {
  // The end of the previous job may still wait in the queue behind this call.
  Printer_EndDoc();
  if (FWindow == 0) {
    FWindow = win::CreateMessageWindow([this](win::UINT aMsg, win::WPARAM, win::LPARAM) {
      if (aMsg == PRINT_JOB_END_MSG) Printer_EndDoc();
      return win::LRESULT{0};
    });
  }
  FSettings = FHost.PrintSettings();
  FPrinter = FHost.NewPrinter();
  QString title = FDocument.DocTitleStr();
  if (title.isEmpty()) title = Tr(kUntitledJobSlot);
  QString error;
  if (!FPrinter) error = QStringLiteral("No printer is available.");
  if (!FPrinter || !FPrinter->BeginDoc(title, std::max(1, FSettings.Copies), error)) {
    // Nothing of the document has been changed at this point, so a failed start needs no
    // restoring, only the printer dropped.
    FPrinter.reset();
    ReportStatus(kPrintError, error);
    return false;
  }
  FInitialMediaType = FDocument.FMediaType;
  FInitialPixelsPerInch = FDocument.FUsedPPI;
  FInitialPPIRatio = FDocument.FPPIRatio;
  FInitialMemDC = std::move(FDocument.DrawingBitmap);
  // A printer that reports no resolution leaves the screen's values in force. At 600 pixels per
  // inch the ratio becomes 600 / 96 = 6.25.
  if (const int ppi = FPrinter->Resolution(); ppi > 0) {
    FDocument.FUsedPPI = ppi;
    FDocument.FPPIRatio = static_cast<float>(ppi) / 96.0f;
  }
  const TSize page = FPrinter->PageSize();
  FDocument.FDCWidth = page.cx;
  FDocument.FDCHeight = page.cy;
  // The pages are painted on a surface of the page's size, which then goes onto
  // the printer's canvas.
  FDocument.DrawingBitmap = std::make_unique<TTempBitmap>(FDocument.DefaultFont, std::max(1, page.cx),
                                                          std::max(1, page.cy));
  FDocument.DrawingBitmap->AfterConstruction();
  FDocument.FPrintBackgrounds = FSettings.PrintBackground;
  FDocument.FPrinterMargins = FSettings.Margins;
  // Set last, once the screen's values are stored in the FInitial fields, since ResetPrinting
  // takes it as leave to copy them back.
  FSwitched.store(true);
  return true;
}

void TDocumentPrintJob::UpdateCanvas() { FDocument.UpdateCanvas(); }

// --- The pages

float TDocumentPrintJob::SearchPageBreak(float aPageTop, float aProposedBreak) {
  // The layout searches in device pixels, the caller counts in reference units. With a ratio of
  // 6.25 a proposed break at 1000 is searched as 6250, and an answer of 6200 goes back as 992.
  // Without a root element, or when both searches find nothing, the proposed break is returned
  // unchanged.
  TElement* const html = FDocument.HTMLNode();
  if (html == nullptr) return aProposedBreak;
  const float ratio = FDocument.FPPIRatio;
  TSearchPageBreakParams params;
  params.PageTop = RoundToInteger(aPageTop * ratio);
  params.PageBottom = RoundToInteger(aProposedBreak * ratio);
  params.PageBreak = params.PageBottom;
  if (!html->SearchFixedPageBreak(params) && !html->SearchPageBreak(params)) return aProposedBreak;
  return static_cast<float>(params.PageBreak) / ratio;
}

QList<float> TDocumentPrintJob::CalculatePageBreaks() {
  const float ratio = FDocument.FPPIRatio;
  FContentHeight = FDocument.FDocHeight / ratio;
  // The leading :: picks the free function; without it the name would mean this method.
  return ::CalculatePageBreaks(FContentHeight, FDocument.ChildrenEncl.height, FDocument.top,
                               [this](float aTop, float aProposed) { return SearchPageBreak(aTop, aProposed); });
}

float TDocumentPrintJob::CurrentPageBreak() const {
  // While the array is empty or the index lies outside it, the document's top stands in for the
  // break.
  return FPageBreakArrayIdx >= 0 && FPageBreakArrayIdx < FPageBreakArray.size() ? FPageBreakArray[FPageBreakArrayIdx]
                                                                                : FDocument.top;
}

float TDocumentPrintJob::NextPageBreak() const {
  return FPageBreakArrayIdx >= 0 && FPageBreakArrayIdx + 1 < FPageBreakArray.size()
             ? FPageBreakArray[FPageBreakArrayIdx + 1]
             : 0.0f;
}

TRect TDocumentPrintJob::GetPrintClipRect() const {
  const float ratio = FDocument.FPPIRatio;
  // The last page has no following break to end at, so its clip takes the full height of the
  // content instead.
  const bool last = FPageBreakArrayIdx + 1 >= FPageBreakArray.size();
  const float height = last ? FDocument.ChildrenEncl.height : NextPageBreak() - CurrentPageBreak();
  TRect clip;
  clip.Left = FDocument.FinalCoords.left;
  clip.Top = FDocument.FinalCoords.top;
  clip.Right = clip.Left + RoundToInteger(FDocument.ChildrenEncl.width * ratio) - 1;
  // Right and Bottom are the last pixels inside, hence the - 1. With breaks at 48 and 1008, a
  // ratio of 6.25 and the box's top at pixel 300, the height is 6000 and Bottom is 6299.
  clip.Bottom = clip.Top + RoundToInteger(height * ratio) - 1;
  return clip;
}

void TDocumentPrintJob::PlaceDocumentBox() {
  // The document's box stands inside the printer margins on every page.
  const float ratio = FDocument.FPPIRatio;
  FDocument.FinalCoords.left_double = FDocument.left * ratio;
  FDocument.FinalCoords.top_double = FDocument.top * ratio;
  FDocument.FinalCoords.left = RoundToInteger(FDocument.FinalCoords.left_double);
  FDocument.FinalCoords.top = RoundToInteger(FDocument.FinalCoords.top_double);
}

void TDocumentPrintJob::MoveToCurrentPage() {
  // The breaks are kept in reference units, while the document's CurrentPageBreak is in device
  // pixels.
  FDocument.CurrentPageBreak = RoundToInteger(CurrentPageBreak() * FDocument.FPPIRatio);
  FDocument.FClipRect = GetPrintClipRect();
  FDocument.SetChildrenFinalCoords();
}

bool TDocumentPrintJob::PrintElements() {
  FPrintedPages.clear();
  FLastPageBreaks.clear();
  FTotalPages = 0;
  const float ratio = FDocument.FPPIRatio;
  const TRect& margins = FSettings.Margins;
  FDocMargins = TRect{RoundToInteger(static_cast<float>(margins.Left) * ratio),
                      RoundToInteger(static_cast<float>(margins.Top) * ratio),
                      RoundToInteger(static_cast<float>(margins.Right) * ratio),
                      RoundToInteger(static_cast<float>(margins.Bottom) * ratio)};
  // Margins that use up the whole page leave no room for content: nothing is printed, the page
  // count stays 0 and the result still counts as success.
  if (FDocMargins.Left + FDocMargins.Right >= FDocument.FViewPortWidth_orig ||
      FDocMargins.Top + FDocMargins.Bottom >= FDocument.FViewPortHeight_orig)
    return true;
  FPageBreakArray.clear();
  // Turns the 1-based setting into an index: 0 and 1 both start at the first page, 3 starts at
  // index 2.
  FPageBreakArrayIdx = std::max(0, FSettings.PrintFrom - 1);
  FInitialFinalCoords = FDocument.FinalCoords;
  PlaceDocumentBox();
  // The nodes are placed as for the first page before the breaks are searched.
  FDocument.CurrentPageBreak = RoundToInteger(FDocument.top * ratio);
  FDocument.SetChildrenFinalCoords();
  FDocTitle = FDocument.DocTitleStr();
  if (FDocTitle.isEmpty()) FDocTitle = FDocument.URI();
  // Taken once per job, so every page carries the same time.
  FDocTime = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  FPageBreakArray = CalculatePageBreaks();
  FLastPageBreaks = FPageBreakArray;
  FTotalPages = static_cast<int>(FPageBreakArray.size());
  const int last = LastPrintedPage(FTotalPages, FSettings.PrintTo);
  bool ok = true;
  // A range that starts beyond the last page skips the loop and returns true with no page printed.
  while (FPageBreakArrayIdx < last) {
    MoveToCurrentPage();
    // The header and footer go first because PrintDocInfo clears the surface; PrintStackedElements
    // then paints the content over it and hands the finished page to the printer.
    ok = OnMainThread([this] { PrintDocInfo(); }) && OnMainThread([this] { PrintStackedElements(); });
    if (!ok) break;
    FPrintedPages.append(FPageBreakArrayIdx + 1);
    ++FPageBreakArrayIdx;
    // Leaves before Printer_NewPage, so no blank page follows the last one.
    if (FPageBreakArrayIdx >= last) break;
    bool goOn = false;
    ok = OnMainThread([this, &goOn] {
      Printer_NewPage();
      goOn = FPrinter && FPrinter->Printing() && !FPrinter->Aborted();
    });
    // An abort stops the loop but leaves ok true; only a main-thread call that could not run makes
    // the result false.
    if (!goOn) break;
  }
  FPageBreakArray.clear();
  FPageBreakArrayIdx = 0;
  FDocument.FinalCoords = FInitialFinalCoords;
  return ok;
}

void TDocumentPrintJob::ResetCanvasStatus() {
  if (FDocument.DrawingBitmap) FDocument.DrawingBitmap->CanvasStatus = TCanvasStatus{};
}

void TDocumentPrintJob::PrintDocInfo() {
  TTempBitmap* const page = FDocument.DrawingBitmap.get();
  if (page == nullptr || page->MemDC() == nullptr) return;
  page->ClearBitmap();
  ResetCanvasStatus();
  // The total counts the whole document, not the chosen range: printing only page 3 of 12 gives "3
  // / 12".
  const QString pageText = QStringLiteral("%1 / %2").arg(FPageBreakArrayIdx + 1).arg(FTotalPages);
  const TSize pageSize{FDocument.FViewPortWidth_orig, FDocument.FViewPortHeight_orig};
  const std::pair<const QString*, quint8> texts[] = {{&FDocTitle, FSettings.TitlePosition},
                                                     {&FDocTime, FSettings.TimePosition},
                                                     {&pageText, FSettings.PageNumberPosition}};
  // The document node has no font of its own: the texts take the root element's,
  // the page's default font and colour.
  TNodeExt* const writer = FDocument.HTMLNode();
  if (writer == nullptr) return;
  TTempBitmap& scratch = FDocument.MeasuringBitmap();
  for (const auto& [text, position] : texts) {
    if (position == kPrintNowhere || text->isEmpty()) continue;
    gfx::SIZE extent;
    (void)writer->ChangeCanvasFont(scratch);
    // The text is measured on the scratch bitmap with the font just set there; one that cannot be
    // measured is left out and the others still print.
    if (scratch.MemDC() == nullptr || !scratch.MemDC()->GetTextExtentPoint32W(*text, extent)) continue;
    TRect rect;
    if (DocInfoTextRect(position, TSize{extent.cx, extent.cy}, pageSize, FDocMargins, rect))
      (void)writer->DrawTextString(*text, rect, false, rect);
  }
}

void TDocumentPrintJob::PrintStackedElements() {
  FDocument.PaintStackedElements();
  const gfx::TDeviceContext* const dc = FDocument.GetMemDC();
  QPainter* const canvas = FPrinter ? FPrinter->Canvas() : nullptr;
  // The surface was created in the printer's page size, so it is drawn at the origin without
  // scaling.
  if (canvas != nullptr && dc != nullptr && dc->Surface() != nullptr) canvas->drawImage(0, 0, *dc->Surface());
}

void TDocumentPrintJob::Printer_NewPage() {
  // The result is dropped here; PrintElements asks the printer itself whether the job still runs.
  if (FPrinter && FPrinter->Printing()) (void)FPrinter->NewPage();
}

void TDocumentPrintJob::Printer_EndDoc() {
  if (FPrinter) {
    if (FPrinter->Printing()) FPrinter->EndDoc();
    FPrinter.reset();
  }
  // Reading and clearing the flag in one step gives one end report for each request, however often
  // this runs.
  if (FReportEnd.exchange(false)) ReportStatus(kPrintEnded, QString());
}

// --- The end of a job

void TDocumentPrintJob::ResetPrinting(bool aSendStatusMsgs) {
  // The status machine calls this holding the document's status lock, which the main
  // thread takes too: nothing here waits for the main thread. The pages are painted
  // only in calls the engine thread makes, so the screen's surface comes back here.
  if (FSwitched.exchange(false)) {
    // A repeated call finds FSwitched already cleared and skips this block, so the emptied
    // FInitialMemDC cannot replace the screen's surface.
    FDocument.DrawingBitmap = std::move(FInitialMemDC);
    FDocument.FUsedPPI = FInitialPixelsPerInch;
    FDocument.FPPIRatio = FInitialPPIRatio;
    FDocument.FDCWidth = FPrevDCWidth;
    FDocument.FDCHeight = FPrevDCHeight;
    FDocument.FPrintBackgrounds = false;
    FDocument.FMediaType = FInitialMediaType;
    ResetCanvasStatus();
    FDocument.UpdateViewPortSize(false);
    FDocument.UpdateControlData();
    // Stored before the message is posted, so that Printer_EndDoc finds it set when the message
    // arrives.
    FReportEnd.store(aSendStatusMsgs);
  }
  // The printer closes the job on the main thread, and the panel learns of the end
  // once the file or the printer has all of it.
  if (FWindow != 0) (void)win::PostMessage(FWindow, PRINT_JOB_END_MSG, 0, 0);
}

void TDocumentPrintJob::ReportStatus(int aMsgType, const QString& aStatusMsg) {
  // The record is written before the message goes out, so whoever receives it can already fetch
  // the matching text with CopyPrinterStatusMsg.
  FDocument.SetPrinterStatusMsg(aMsgType, FDocument.DocID(), FDocument.URI(), aStatusMsg);
  (void)FDocument.SendCompMessage(DOC_PRINTER_STATUS_MSG, aMsgType);
}

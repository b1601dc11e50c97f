#pragma once
// A document's printing: it switches the document to print media, the printer's
// page as view port and the printer's resolution, lets the ordinary stages lay it
// out again and, in the drawing stage, paints page after page with a header and a
// footer; afterwards the document goes back to the screen. The engine thread runs
// the page loop and the page breaks; every printer call and every page's painting
// runs on the main thread through a synchronous call, so the printer is touched
// only there and the tree does not change while a page is painted.
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "html/document/uDocumentNeighbours.h"
#include "html/document/uDocumentPrinter.h"
#include "html/layout/uNodeExt.h"
#include "platform/win/WinTypes.h"

class TDocument;
class TTempBitmap;

// The media bit style sheets print with.
constexpr quint32 kDocumentMediaPrint = 0x08;

class TDocumentPrintJob final : public IDocumentPrinting {
 public:
  // Both outlive the job (the document owns it; the host is its creator).
  TDocumentPrintJob(TDocument& aDocument, IDocumentPrintHost& aHost);
  ~TDocumentPrintJob() override;
  TDocumentPrintJob(const TDocumentPrintJob&) = delete;
  TDocumentPrintJob& operator=(const TDocumentPrintJob&) = delete;

  // Engine thread: starts the job and takes the printer's page and resolution;
  // false (nothing to lay out for) when the job could not start.
  bool GetPrinterInfo() override;
  // Main thread: the canvas's text state into its device context.
  void UpdateCanvas() override;
  // Engine thread: prints every page of the range; false when a step threw.
  bool PrintElements() override;
  // The screen's values back at once, and the job closed on the main thread after
  // this returns; aSendStatusMsgs also tells the panel then that the job ended. Any
  // thread; never waits for the main thread.
  void ResetPrinting(bool aSendStatusMsgs) override;

  // What the last PrintElements found, for the job's end and tests: the number of
  // pages, the pages it printed (1-based) and where each page started.
  int TotalPages() const { return FTotalPages; }
  const QList<int>& PrintedPages() const { return FPrintedPages; }
  const QList<float>& LastPageBreaks() const { return FLastPageBreaks; }
  // The height of the printed content, reference units.
  float ContentHeight() const { return FContentHeight; }
  // The header texts of the last job.
  const QString& DocTitle() const { return FDocTitle; }
  const QString& DocTime() const { return FDocTime; }

 private:
  // Runs aCall on the main thread and waits for it; false when it could not run.
  bool OnMainThread(const std::function<void()>& aCall);
  bool Printer_BeginDoc();
  void Printer_NewPage();
  void Printer_EndDoc();
  // The page breaks of the laid-out document, reference units.
  QList<float> CalculatePageBreaks();
  // The layout's preferred break (device pixels there), reference units here.
  float SearchPageBreak(float aPageTop, float aProposedBreak);
  float CurrentPageBreak() const;
  float NextPageBreak() const;
  // The document's own box at its place on the printed page; engine thread.
  void PlaceDocumentBox();
  // Moves the document's nodes onto the page FPageBreakArrayIdx; engine thread.
  void MoveToCurrentPage();
  TRect GetPrintClipRect() const;
  void PrintDocInfo();
  void PrintStackedElements();
  // Sets the record and tells the panel (1 started, 2 ended, 3 error).
  void ReportStatus(int aMsgType, const QString& aStatusMsg);
  void ResetCanvasStatus();

  TDocument& FDocument;
  IDocumentPrintHost& FHost;
  // Main thread only: the printer of the running job, and the window through which
  // the job's end reaches the main thread (made with the first job).
  std::unique_ptr<IDocumentPrinter> FPrinter;
  win::HWND FWindow = 0;
  // The job's end is to be told to the panel once the printer closed it.
  std::atomic<bool> FReportEnd{false};
  // The settings of the running job, taken when it starts.
  TDocumentPrintSettings FSettings;
  // The screen's values while the job runs: its drawing surface, media, resolution
  // and canvas size.
  std::unique_ptr<TTempBitmap> FInitialMemDC;
  quint32 FInitialMediaType = 0;
  qint32 FInitialPixelsPerInch = 96;
  float FInitialPPIRatio = 1.0f;
  qint32 FPrevDCWidth = 0;
  qint32 FPrevDCHeight = 0;
  // The job changed the document's values (FInitial* hold the screen's).
  std::atomic<bool> FSwitched{false};
  QList<float> FPageBreakArray;
  int FPageBreakArrayIdx = 0;
  int FTotalPages = 0;
  QList<int> FPrintedPages;
  QList<float> FLastPageBreaks;
  float FContentHeight = 0.0f;
  QString FDocTitle;
  QString FDocTime;
  // The document box's place on the screen while it is placed on the pages.
  TFinalCoords FInitialFinalCoords;
  // The printer margins in device pixels.
  TRect FDocMargins;
};

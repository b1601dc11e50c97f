#pragma once
// The printer a document prints through, the user's print settings, and what
// printing asks of the document's creator. Every call of the printer runs on the
// main thread; the program's printer is a QPrinter with its painter (the document
// panel's), tests record the pages.
#include <QString>
#include <QtGlobal>
#include <memory>

#include "platform/win/Types.h"

class QPainter;

class IDocumentPrinter {
 public:
  virtual ~IDocumentPrinter() = default;
  // Starts the job named aTitle, portrait, with aCopies copies; false with the
  // printer's reason in aError.
  [[nodiscard]] virtual bool BeginDoc(const QString& aTitle, int aCopies, QString& aError) = 0;
  // Moves on to the next page; false when the printer refused.
  [[nodiscard]] virtual bool NewPage() = 0;
  // Ends the job; nothing when none runs.
  virtual void EndDoc() = 0;
  // A job runs: BeginDoc succeeded and EndDoc was not called yet.
  virtual bool Printing() const = 0;
  // The job was aborted, by the user or the printer: no page follows.
  virtual bool Aborted() const = 0;
  // What paints the current page; nullptr while no job runs.
  virtual QPainter* Canvas() = 0;
  // The page's printable area in device pixels, and the device pixels per inch.
  virtual TSize PageSize() const = 0;
  virtual int Resolution() const = 0;
};

// Where the page number, the title or the time is printed: 0 not at all, 1 to 3
// top left, centre and right, 4 to 6 bottom left, centre and right.
enum TPrintPosition : quint8 {
  kPrintNowhere = 0,
  kPrintTopLeft = 1,
  kPrintTopCentre = 2,
  kPrintTopRight = 3,
  kPrintBottomLeft = 4,
  kPrintBottomCentre = 5,
  kPrintBottomRight = 6,
};

// What the user set for the next print job.
struct TDocumentPrintSettings {
  // Reference units on each side of the page.
  TRect Margins{50, 50, 50, 50};
  // 1-based page range; PrintTo below 1 prints to the last page.
  int PrintFrom = 0;
  int PrintTo = 0;
  int Copies = 1;
  bool PrintBackground = false;
  quint8 TitlePosition = kPrintTopLeft;
  quint8 TimePosition = kPrintTopRight;
  quint8 PageNumberPosition = kPrintBottomCentre;
};

// The creator's side of printing (the document panel's): the settings of the job
// and a printer for it; nullptr when there is none. Main thread.
class IDocumentPrintHost {
 public:
  virtual ~IDocumentPrintHost() = default;
  virtual TDocumentPrintSettings PrintSettings() = 0;
  virtual std::unique_ptr<IDocumentPrinter> NewPrinter() = 0;
};

#pragma once
// The print preview of a page, for the tabs whose engine shows none of its own on
// this desktop. The preview's page-setup button sets the paper, orientation and
// margins, which every later preview of the run starts from; printing from the
// preview prints what it shows.
//
// It is asked of the screen's dialog service: a service that answers it itself
// (a test's, which records) is used as it is, the program's own shows Qt's
// preview, and without a service nothing shows, as for the service's boxes.
#include <QString>
#include <memory>

#include "platform/win/WinTypes.h"

class QPrinter;

struct TPreviewedPage {
  QString Title;   // the document's name, on the window and for the printer
  QString URI;
  QString Source;  // the page's HTML as its engine keeps it
};

class IPagePrintDialogs {
 public:
  virtual ~IPagePrintDialogs() = default;
  // Modal over aOwner's window; returns once the user closed it. False when no
  // preview could be shown.
  virtual bool PrintPreview(win::HWND aOwner, const TPreviewedPage& aPage) = 0;
};

// The print dialogs of the installed dialog service; null when it has none.
std::shared_ptr<IPagePrintDialogs> PagePrintDialogs();

// The page as the preview lays it out on aPrinter's pages: its source as rich
// text, numbered pages, nothing fetched or read from disk for it (the page's
// pictures stay out).
void PrintPreviewedPage(const TPreviewedPage& aPage, QPrinter& aPrinter);

#include "web/common/uPagePrintPreview.h"

#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QVariant>
#include <optional>

#include "platform/vcl/Controls.h"
#include "platform/vcl/QtDialogService.h"
#include "platform/win/DialogService.h"

namespace {

// The pages are laid out at the screen's 96 pixels per inch, the size pages are
// designed at, and scaled to the printer's.
constexpr qreal kScreenPointsToPixels = 96.0 / 72.0;

// A page's source names its pictures and style sheets by addresses of the web and
// of the disk; the preview shows the text and reads none of them. A picture gets
// an empty one of a pixel: for a missing one the layout would read the named
// path itself.
class TUnfetchedDocument final : public QTextDocument {
 public:
  QVariant loadResource(int aType, const QUrl&) override {
    if (aType != QTextDocument::ImageResource) return QString();
    QImage Blank(1, 1, QImage::Format_ARGB32);
    Blank.fill(Qt::transparent);
    return Blank;
  }
};

class TDesktopPagePrintDialogs final : public IPagePrintDialogs {
 public:
  bool PrintPreview(win::HWND aOwner, const TPreviewedPage& aPage) override {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
    QPrinter Printer(QPrinter::HighResolution);
    if (FLayout) Printer.setPageLayout(*FLayout);
    Printer.setDocName(aPage.Title.isEmpty() ? aPage.URI : aPage.Title);
    TWinControl* Owner = TWinControl::FindControl(aOwner);
    QPrintPreviewDialog Dialog(&Printer, Owner != nullptr ? Owner->Widget()->window() : nullptr);
    Dialog.setWindowTitle(Printer.docName());
    QObject::connect(&Dialog, &QPrintPreviewDialog::paintRequested,
                     [&aPage](QPrinter* aPrinter) { PrintPreviewedPage(aPage, *aPrinter); });
    (void)Dialog.exec();
    // What the user set up stays for the next page, printed or not.
    FLayout = Printer.pageLayout();
    return true;
  }

 private:
  // The paper, orientation and margins of the last preview; main thread only.
  std::optional<QPageLayout> FLayout;
};

}  // namespace

std::shared_ptr<IPagePrintDialogs> PagePrintDialogs() {
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (auto Own = std::dynamic_pointer_cast<IPagePrintDialogs>(Service)) return Own;
  // Only the program's own screen shows Qt's dialogs: a test's service that has no
  // preview must never meet a modal window.
  if (!std::dynamic_pointer_cast<TQtDialogService>(Service)) return nullptr;
  static TDesktopPagePrintDialogs Desktop;
  return std::shared_ptr<IPagePrintDialogs>(Service, &Desktop);
}

void PrintPreviewedPage(const TPreviewedPage& aPage, QPrinter& aPrinter) {
  TUnfetchedDocument Document;
  // Laid out on pages of the printer's shape, the document prints itself: an
  // unpaginated one would print through a plain copy that reads what the page names.
  Document.setPageSize(aPrinter.pageLayout().paintRect(QPageLayout::Point).size() * kScreenPointsToPixels);
  Document.setHtml(aPage.Source);
  Document.print(&aPrinter);
}

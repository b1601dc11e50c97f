#include "platform/runtimes/qtwebengine/uQtPrinting.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineView>
#include <memory>

namespace qtengine {

void PrintWithDialog(QWebEngineView& aView, const std::optional<QPageLayout>& aLayout) {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  if (aLayout && aLayout->isValid()) printer->setPageLayout(*aLayout);
  QPrintDialog* dialog = std::make_unique<QPrintDialog>(printer.get(), &aView).release();  // the view owns it
  dialog->setObjectName(QLatin1String(CPrintDialogName));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  const QPointer<QWebEngineView> view(&aView);
  // The connection goes with the dialog, and the printer with the last of the two.
  QObject::connect(dialog, &QDialog::finished, dialog, [view, printer](int aResult) {
    if (aResult != QDialog::Accepted || !view) return;
    // The printer stays until the view has printed on it.
    QObject::connect(view, &QWebEngineView::printFinished, view, [printer](bool) {}, Qt::SingleShotConnection);
    view->print(printer.get());
  });
  dialog->open();
}

}  // namespace qtengine

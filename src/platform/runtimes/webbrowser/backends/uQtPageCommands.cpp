#include "platform/runtimes/webbrowser/backends/uQtPageCommands.h"

#include "platform/runtimes/qtwebengine/uQtFindBar.h"
#include "platform/runtimes/qtwebengine/uQtPrinting.h"
#include "platform/runtimes/webbrowser/library/uRuntime.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <memory>

namespace webbrowser::runtime {
namespace {

// The longest name kept, in the file system's bytes: the suffix still fits its limit.
constexpr qsizetype kMaxFileNameBytes = 200;

// What the view's commands keep between two of them: the page set-up and the find bar.
class TViewCommands final : public QObject {
 public:
  static constexpr const char* kName = "QuillPageCommands";

  // The view's own, made when first asked for.
  static TViewCommands& Of(QWebEngineView& aView) {
    if (auto* found = aView.findChild<TViewCommands*>(QLatin1String(kName), Qt::FindDirectChildrenOnly)) return *found;
    return *std::make_unique<TViewCommands>(aView).release();  // the view owns it
  }
  explicit TViewCommands(QWebEngineView& aView) : QObject(&aView) { setObjectName(QLatin1String(kName)); }

  std::optional<QPageLayout> Layout;
  QPointer<qtengine::TQtFindBar> FindBar;
};

void SetUpPage(QWebEngineView& aView) {
  TViewCommands& commands = TViewCommands::Of(aView);
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  if (commands.Layout) printer->setPageLayout(*commands.Layout);
  auto* dialog = std::make_unique<QPageSetupDialog>(printer.get(), &aView).release();  // the view owns it
  dialog->setObjectName(QLatin1String(kPageSetupDialogName));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QDialog::finished, &commands, [commands = &commands, printer](int aResult) {
    if (aResult == QDialog::Accepted) commands->Layout = printer->pageLayout();
  });
  dialog->open();
}

// The engine writes the page through a save-page download of its own, which is ours
// to let go on (the host's download list takes every other download).
void SaveTo(QWebEngineView& aView, const QString& aPath) {
  QWebEnginePage& page = *aView.page();
  const bool archive = aPath.endsWith(QLatin1String(".mht"), Qt::CaseInsensitive) ||
                       aPath.endsWith(QLatin1String(".mhtml"), Qt::CaseInsensitive);
  const auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(page.profile(), &QWebEngineProfile::downloadRequested, &page,
                                 [connection, page = &page](QWebEngineDownloadRequest* aDownload) {
                                   if (aDownload == nullptr || !aDownload->isSavePageDownload() ||
                                       aDownload->page() != page)
                                     return;
                                   QObject::disconnect(*connection);
                                   // Nobody else hears of a page that could not be written.
                                   QObject::connect(aDownload, &QWebEngineDownloadRequest::stateChanged, aDownload,
                                                    [aDownload](QWebEngineDownloadRequest::DownloadState aState) {
                                                      if (aState == QWebEngineDownloadRequest::DownloadInterrupted)
                                                        qCWarning(lcWebBrowser, "the page was not saved: %s",
                                                                  qUtf8Printable(aDownload->interruptReasonString()));
                                                    });
                                   aDownload->accept();
                                 });
  page.save(aPath, archive ? QWebEngineDownloadRequest::MimeHtmlSaveFormat
                           : QWebEngineDownloadRequest::CompleteHtmlSaveFormat);
}

void SaveAs(QWebEngineView& aView) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  auto* dialog = std::make_unique<QFileDialog>(&aView).release();  // the view owns it
  dialog->setObjectName(QLatin1String(kSaveAsDialogName));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setNameFilters({QStringLiteral("Web page, complete (*.htm *.html)"),
                          QStringLiteral("Web archive, single file (*.mht *.mhtml)")});
  dialog->setDefaultSuffix(QStringLiteral("htm"));
  dialog->setDirectory(folder);
  dialog->selectFile(PageFileName(aView.page()->title()) + QStringLiteral(".htm"));
  const QPointer<QWebEngineView> view(&aView);
  QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [view](const QString& aPath) {
    if (view && !aPath.isEmpty()) SaveTo(*view, aPath);
  });
  dialog->open();
}

void Find(QWebEngineView& aView) {
  TViewCommands& commands = TViewCommands::Of(aView);
  // The view owns the bar.
  if (!commands.FindBar) commands.FindBar = std::make_unique<qtengine::TQtFindBar>(aView).release();
  commands.FindBar->Open();
}

}  // namespace

bool IsDialogCommand(TPageCommand aCommand) {
  switch (aCommand) {
    case TPageCommand::Print: case TPageCommand::PrintPreview: case TPageCommand::PageSetup:
    case TPageCommand::SaveAs: case TPageCommand::Find:
      return true;
    default:
      return false;
  }
}

void RunDialogCommand(QWebEngineView& aView, TPageCommand aCommand) {
  switch (aCommand) {
    // The engine paints a page for a printer only as it prints: the print dialog is the preview.
    case TPageCommand::Print: case TPageCommand::PrintPreview:
      qtengine::PrintWithDialog(aView, TViewCommands::Of(aView).Layout);
      break;
    case TPageCommand::PageSetup: SetUpPage(aView); break;
    case TPageCommand::SaveAs: SaveAs(aView); break;
    case TPageCommand::Find: Find(aView); break;
    default: break;
  }
}

QString PageFileName(const QString& aTitle) {
  static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
  QString name;
  qsizetype bytes = 0;
  // Whole characters only: a pair of surrogates stays together or goes.
  for (qsizetype at = 0; at < aTitle.size();) {
    const bool pair = aTitle.at(at).isHighSurrogate() && at + 1 < aTitle.size() && aTitle.at(at + 1).isLowSurrogate();
    const QString each = aTitle.mid(at, pair ? 2 : 1);
    at += each.size();
    const bool refused = !pair && (each.at(0).category() == QChar::Other_Control || each.at(0).isSurrogate() ||
                                   kRefused.contains(each.at(0)));
    const QString kept = refused ? QStringLiteral("_") : each;
    bytes += kept.toUtf8().size();
    if (bytes > kMaxFileNameBytes) break;
    name.append(kept);
  }
  name = name.trimmed();
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  return name.isEmpty() ? QStringLiteral("page") : name;
}

}  // namespace webbrowser::runtime

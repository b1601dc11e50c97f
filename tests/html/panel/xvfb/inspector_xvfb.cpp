// The DOM inspector on a real page on a virtual X screen: the program's service
// object starts in a temporary folder, the quill_docview window shows a page that
// nginx serves on loopback, xdotool opens the context menu on the page and picks
// its last item, "Inspect element", and the inspector window fills its node tree,
// the chosen node's details and the statistics from the page's engine thread.
// With QUILL_INSPECTOR_SHOT set, the node tree with the details beside the
// statistics page is saved there (docs/engine/dom-inspector.png).
// Run under xvfb-run; exit code 0 when every step held.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "DocViewXvfb.h"
#include "XvfbProgram.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uTabbedForm.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "html/panel/uDOMInspector.h"
#include "html/panel/uHTMLDocPanel.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/StdCtrls.h"
#include "support/NginxServer.h"
#include "uDocViewForm.h"

namespace {

constexpr const char* kName = "inspector-xvfb";

}  // namespace

int main(int, char** argv) {
  TDocViewXvfb Run(kName);
  if (!Run.Prepare(argv)) return 1;
  const QByteArray Html =
      "<html><head><title>Inspected page</title>"
      "<style>body { margin: 0; font-family: sans-serif; background: #f8f4e8 }"
      " .note { margin: 24px; padding: 12px; border: 3px solid #406080; background: #e0ecf8 }"
      " h1 { margin: 0; padding: 16px; background: #304860; color: white }</style></head>"
      "<body><h1>A page for the DOM inspector</h1>"
      "<div class=\"note\" style=\"color: #203040\">This box is inspected: its rules, its style values"
      " at four stages and its box model show in the inspector.</div>"
      "<p style=\"margin: 24px\">Another paragraph.</p></body></html>";
  if (!Run.Write("index.html", Html)) return XvfbFail(kName, "the page could not be written");
  if (!Run.Start()) return 1;
  TNginxServer& Server = Run.Server();
  TDocViewForm* const View = &Run.View();
  View->Show();
  View->Widget()->window()->raise();
  View->Widget()->window()->activateWindow();
  XvfbPump(300);
  if (View->Open(Server.Url(QStringLiteral("/index.html"))).isEmpty()) return XvfbFail(kName, "no address");
  if (!XvfbWaitFor(
          [&] {
            const TDocument* Document = View->Panel()->Document();
            return Document != nullptr && Document->DocStatus() == 0;
          },
          30000))
    return XvfbFail(kName, "the page was not shown");
  XvfbPump(500);

  // A right click on the inspected box opens the context menu, which runs its own
  // loop; from inside it the pointer moves to "Inspect element" and clicks.
  bool MenuShown = false;
  QTimer Chooser;
  Chooser.setInterval(200);
  QObject::connect(&Chooser, &QTimer::timeout, [&] {
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (Menu == nullptr || MenuShown) return;

    for (QAction* Action : Menu->actions()) {
      if (!Action->text().endsWith(QLatin1String("Inspect element")) || !Action->isVisible()) continue;
      MenuShown = true;
      const QPoint At = Menu->mapToGlobal(Menu->actionGeometry(Action).center());
      (void)QProcess::startDetached(QStringLiteral("xdotool"),
                                    {QStringLiteral("mousemove"), QString::number(At.x()), QString::number(At.y()),
                                     QStringLiteral("sleep"), QStringLiteral("0.4"), QStringLiteral("click"),
                                     QStringLiteral("1")});
    }
  });
  Chooser.start();
  const QPoint Box = View->Panel()->Widget()->mapToGlobal(QPoint(120, 100));
  QStringList Steps;
  AddPointerMove(Steps, Box, "0.4");
  Steps << QStringLiteral("click") << QStringLiteral("3");
  if (!RunXdotool(Steps)) return XvfbFail(kName, "xdotool failed");
  if (!XvfbWaitFor([&] { return MenuShown; }, 10000)) return XvfbFail(kName, "no context menu with \"Inspect element\"");
  Chooser.stop();
  auto* Helper = dynamic_cast<TDevHelper*>(View->Panel()->DevHelper().get());
  if (Helper == nullptr || !XvfbWaitFor([&] { return Helper->FormShowing(); }, 10000))
    return XvfbFail(kName, "\"Inspect element\" did not open the inspector");
  TDOMInspector* Inspector = Helper->DOMInspector();
  if (!XvfbWaitFor([&] { return Inspector->StatisticsGrid->RowCount() == 136; }, 20000))
    return XvfbFail(kName, "the statistics did not arrive");
  if (!XvfbWaitFor([&] { return Inspector->NodeNamePanel->Caption().contains(QLatin1String(" - ID : ")); }, 10000))
    return XvfbFail(kName, "the chosen node's details did not arrive");
  if (Inspector->TreeView1->Items().Count() < 5 || Inspector->TreeView1->Selected() == nullptr)
    return XvfbFail(kName, "the node tree does not show the chosen node");
  if (Inspector->SpecifiedStringGrid->Cells(0, 0).isEmpty() || Inspector->ActualStringGrid->Cells(0, 0).isEmpty())
    return XvfbFail(kName, "the style stages are empty");

  // The window as the screen shows it whole (the virtual screen is 800 high).
  Inspector->SetBounds(0, 0, Inspector->Width(), 760);
  Inspector->Widget()->window()->raise();
  Inspector->PageControl2->SetActivePageIndex(5);  // "Computed"
  XvfbPump(600);
  const QImage Tree = XvfbGrab(*Inspector->Widget());
  Inspector->PageControl1->SetActivePageIndex(3);  // "Statistics"
  XvfbPump(600);
  const QImage Statistics = XvfbGrab(*Inspector->Widget());
  if (const QByteArray Shot = qgetenv("QUILL_INSPECTOR_SHOT"); !Shot.isEmpty()) {
    // The node tree with the details, and beside it the statistics' columns.
    const QImage Columns = Statistics.copy(0, 0, 380, Statistics.height());
    QImage Both(Tree.width() + 8 + Columns.width(), Tree.height(), QImage::Format_RGB32);
    Both.fill(Qt::white);
    QPainter Painter(&Both);
    Painter.drawImage(0, 0, Tree);
    Painter.drawImage(Tree.width() + 8, 0, Columns);
    Painter.end();
    (void)Both.save(QString::fromLocal8Bit(Shot));
  }

  // Closing the window drops the highlight of the inspected node.
  Inspector->Close();
  if (!XvfbWaitFor([&] { return Helper->DOMInspector() == nullptr; }, 5000))
    return XvfbFail(kName, "the inspector was not freed after closing");
  Run.Finish();
  std::puts("inspector-xvfb: 1 passed, 0 failed");
  return 0;
}

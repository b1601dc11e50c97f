// The document panel in a real window on a virtual X screen: the program's service
// object starts in a temporary folder, the quill_docview window shows a page that
// nginx serves on loopback, xdotool clicks its link, which navigates, and presses
// the browser Back key, and Back shows the kept document with no new request in
// nginx's log. The window is grabbed after each step; with QUILL_DOCVIEW_SHOT
// set, the first grab is saved there (docs/engine/document-panel.png).
// Run under xvfb-run; exit code 0 when every step held.
#include <QImage>
#include <QWidget>
#include <cstdio>

#include "DocViewXvfb.h"
#include "XvfbProgram.h"
#include "html/document/uDocument.h"
#include "html/panel/uHTMLDocPanel.h"
#include "uDocViewForm.h"

namespace {

constexpr const char* kName = "docview-xvfb";

qsizetype Requests(const TNginxServer& aServer, const char* aPath) {
  return aServer.AccessLogLines().filter(QString::fromLatin1(aPath)).size();
}

}  // namespace

int main(int, char** argv) {
  TDocViewXvfb Run(kName);
  if (!Run.Prepare(argv)) return 1;
  TNginxServer& Server = Run.Server();
  Server.EnableAccessLog();
  if (!Run.Write("index.html",
                 "<html><head><title>Document panel</title></head>"
                 "<body style=\"margin: 0; background: #f4f0e0; font-family: sans-serif\">"
                 "<h1 style=\"margin: 0; padding: 16px; background: #304860; color: white\">"
                 "<a href=\"second.html\" style=\"color: #ffd860\">Go to the second page</a></h1>"
                 "<p style=\"margin: 16px\">A page served by nginx on loopback, shown by the engine's document "
                 "panel. The link above navigates; Back shows this page again from memory.</p>"
                 "<ul style=\"margin: 16px\"><li>laid out and painted on its engine thread</li>"
                 "<li>into the panel's back buffer</li><li>copied to the window</li></ul></body></html>") ||
      !Run.Write("second.html",
                 "<html><body style=\"margin: 0; background: #20a040; color: white\">"
                 "<h1 style=\"margin: 16px\">The second page</h1></body></html>"))
    return XvfbFail(kName, "the pages could not be written");
  if (!Run.Start()) return 1;
  TDocViewForm* const View = &Run.View();
  int Processed = 0;
  View->Panel()->OnDocProcessed = [&](TObject*) { ++Processed; };
  View->Show();
  View->Widget()->window()->raise();
  View->Widget()->window()->activateWindow();
  XvfbPump(300);
  if (View->Open(Server.Url(QStringLiteral("/index.html"))).isEmpty()) return XvfbFail(kName, "no address");
  const auto Shown = [&](const char* aPath) {
    const TDocument* Document = View->Panel()->Document();
    return Document != nullptr && Document->DocStatus() == 0 && Document->OriginalURI().endsWith(QLatin1String(aPath));
  };
  if (!XvfbWaitFor([&] { return Processed >= 1 && Shown("/index.html"); }, 30000))
    return XvfbFail(kName, "the first page was not shown");
  XvfbPump(500);
  const QImage FirstShot = XvfbGrab(*View->Widget());
  if (const QByteArray Shot = qgetenv("QUILL_DOCVIEW_SHOT"); !Shot.isEmpty())
    (void)FirstShot.save(QString::fromLocal8Bit(Shot));

  // A click on the link in the heading: the panel hands it to the engine thread,
  // the link stores its action and the panel follows it.
  bool Pressed = false;
  View->Panel()->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { Pressed = true; };
  const QPoint Link = View->Panel()->Widget()->mapToGlobal(QPoint(60, 30));
  QStringList Steps;
  AddPointerMove(Steps, Link, "0.4");
  Steps << QStringLiteral("click") << QStringLiteral("1");
  if (!RunXdotool(Steps) || !XvfbWaitFor([&] { return Pressed; }, 5000))
    return XvfbFail(kName, "the click did not reach the panel");
  if (!XvfbWaitFor([&] { return Shown("/second.html"); }, 20000)) return XvfbFail(kName, "the link did not navigate");
  XvfbPump(500);
  const QImage Second = XvfbGrab(*View->Widget());
  if (Second.pixel(400, 400) == FirstShot.pixel(400, 400)) return XvfbFail(kName, "the second page was not drawn");

  // The browser Back key, to the window that has the focus.
  if (!RunXdotool({QStringLiteral("key"), QStringLiteral("XF86Back")}))
    return XvfbFail(kName, "xdotool failed to press Back");
  if (!XvfbWaitFor([&] { return Shown("/index.html"); }, 20000)) return XvfbFail(kName, "Back did not show the page");
  XvfbPump(800);
  const QImage Back = XvfbGrab(*View->Widget());
  if (Back.pixel(400, 400) != FirstShot.pixel(400, 400)) return XvfbFail(kName, "Back did not draw the kept page");
  if (Requests(Server, "/index.html") != 1) return XvfbFail(kName, "Back asked the server again");

  Run.Finish();
  std::puts("docview-xvfb: 1 passed, 0 failed");
  return 0;
}

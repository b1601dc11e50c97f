// The document panel's scrolling, resizing and shared sheets in a real window on a
// virtual X screen, pages from nginx on loopback: the mouse wheel over a paragraph
// scrolls the page, a click on the scroll bar's track repaints at once, a wider
// window lays the page out again, and a page whose sheet @imports another stays
// styled after a link to a page that links the same sheet.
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

constexpr const char* kName = "panel-scroll-xvfb";

// Bands of 200 pixels in colours of their own, with a paragraph in each, and a
// box that keeps to the right edge of the page.
QByteArray LongPage() {
  QByteArray page = "<html><head><title>Long</title></head><body style=\"margin: 0\">"
                    "<div style=\"float: right; width: 40px; height: 40px; background: #ff00ff\"></div>";
  const char* const colours[] = {"#c00000", "#00c000", "#0000c0", "#c0c000", "#00c0c0", "#c000c0",
                                 "#804000", "#008040", "#400080", "#808080"};
  for (const char* colour : colours)
    page += QByteArray("<div style=\"height: 200px; background: ") + colour +
            "\"><p style=\"margin: 0; padding: 8px; color: white\">A paragraph in a band.</p></div>";
  return page + "</body></html>";
}

QRgb Colour(QWidget& aPanel, const QPoint& aAt) {
  const QImage shot = XvfbGrab(aPanel);
  const QPoint at = aPanel.mapTo(aPanel.window(), aAt);
  return shot.valid(at) ? shot.pixel(at) & 0xFFFFFF : 0;
}

}  // namespace

int main(int, char** argv) {
  TDocViewXvfb Run(kName);
  if (!Run.Prepare(argv)) return 1;
  const QByteArray styled = "<html><head><link rel=stylesheet href=\"main.css\"></head><body>"
                            "<p><a href=\"second.html\">the second page</a></p></body></html>";
  if (!Run.Write("long.html", LongPage()) || !Run.Write("main.css", "@import \"colours.css\";\np { margin: 16px }\n") ||
      !Run.Write("colours.css", "body { background: #20a040 }\n") || !Run.Write("first.html", styled) ||
      !Run.Write("second.html", QByteArray(styled).replace("the second page", "the first page")))
    return XvfbFail(kName, "the pages could not be written");
  if (!Run.Start()) return 1;
  TNginxServer& Server = Run.Server();
  TDocViewForm* const View = &Run.View();
  View->Show();
  View->Widget()->window()->resize(800, 600);
  View->Widget()->window()->raise();
  View->Widget()->window()->activateWindow();
  XvfbPump(300);
  QWidget& Panel = *View->Panel()->Widget();
  const auto Shown = [&](const char* aPath) {
    const TDocument* Document = View->Panel()->Document();
    return Document != nullptr && Document->DocStatus() == 0 && Document->OriginalURI().endsWith(QLatin1String(aPath));
  };
  if (View->Open(Server.Url(QStringLiteral("/long.html"))).isEmpty()) return XvfbFail(kName, "no address");
  if (!XvfbWaitFor([&] { return Shown("/long.html"); }, 30000)) return XvfbFail(kName, "the long page was not shown");
  XvfbPump(500);
  const QPoint Probe(300, 100);
  const QRgb Top = Colour(Panel, Probe);
  if (Top != 0xc00000) return XvfbFail(kName, "the first band was not drawn");

  // A wider window, dragged wider in steps as a user does: the box on the right
  // keeps to the new right edge.
  for (int width = 820; width <= 1000; width += 20) {
    View->Widget()->window()->resize(width, 600);
    XvfbPump(15);
  }
  if (!XvfbWaitFor([&] { return Panel.width() > 900; }, 3000)) return XvfbFail(kName, "the window did not grow");
  const int Bar = 20;
  if (!XvfbWaitFor([&] { return Colour(Panel, QPoint(Panel.width() - Bar - 20, 20)) == 0xff00ff; }, 3000))
    return XvfbFail(kName, "the wider window was not laid out again");

  // The wheel over a paragraph, which cannot scroll: the page does.
  QStringList Steps;
  AddPointerMove(Steps, Panel.mapToGlobal(QPoint(100, 20)), "0.3");
  Steps << QStringLiteral("click") << QStringLiteral("--repeat") << QStringLiteral("3") << QStringLiteral("5");
  if (!RunXdotool(Steps)) return XvfbFail(kName, "xdotool failed to turn the wheel");
  if (!XvfbWaitFor([&] { return Colour(Panel, Probe) != Top; }, 3000))
    return XvfbFail(kName, "the wheel did not scroll the page");
  const QRgb Wheeled = Colour(Panel, Probe);

  // A click on the scroll bar's track below the thumb: a page down, drawn at once.
  Steps.clear();
  AddPointerMove(Steps, Panel.mapToGlobal(QPoint(Panel.width() - 6, Panel.height() - 30)), "0.3");
  Steps << QStringLiteral("click") << QStringLiteral("1");
  if (!RunXdotool(Steps)) return XvfbFail(kName, "xdotool failed to click the scroll bar");
  if (!XvfbWaitFor([&] { return Colour(Panel, Probe) != Wheeled; }, 1500))
    return XvfbFail(kName, "the scroll bar's click did not repaint the page");

  // The sheet that @imports the colours: styled on the first page and after the link.
  const QPoint Paper(200, 300);
  if (View->Open(Server.Url(QStringLiteral("/first.html"))).isEmpty()) return XvfbFail(kName, "no address");
  if (!XvfbWaitFor([&] { return Shown("/first.html") && Colour(Panel, Paper) == 0x20a040; }, 20000))
    return XvfbFail(kName, "the first page did not take the imported colours");
  Steps.clear();
  AddPointerMove(Steps, Panel.mapToGlobal(QPoint(40, 24)), "0.4");
  Steps << QStringLiteral("click") << QStringLiteral("1");
  if (!RunXdotool(Steps) || !XvfbWaitFor([&] { return Shown("/second.html"); }, 20000))
    return XvfbFail(kName, "the link did not navigate");
  if (!XvfbWaitFor([&] { return Colour(Panel, Paper) == 0x20a040; }, 5000))
    return XvfbFail(kName, "the page after the link lost the imported colours");

  Run.Finish();
  std::puts("panel-scroll-xvfb: 1 passed, 0 failed");
  return 0;
}

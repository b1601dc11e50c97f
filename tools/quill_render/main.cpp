// Renders a page offscreen and prints what painting and hit testing see:
//   quill_render page.html --width W [--zoom k] [--font fixed|dejavu] [--scroll x,y]
//                [--hit x,y] [--select x1,y1,x2,y2] [--page] [--picture-only] --out page.png
// lays the page out as quill_layoutdump does, places the positioned boxes, gives
// every box its final coordinates, clip and stacking list, paints it into a picture
// of the view port (of the whole page with --page) and writes it as PNG; prints the
// final coordinates and actual values, the stacking lists, the node under the --hit
// point and the text selected by dragging over --select (see uPageRender.h).
// A page neither scrolled nor selected in is pictured as the program paints it: through a real document on its engine threads
// and a headless panel (see uEngineRender.h), with the pictures of data: and file: addresses and those beside the page.
// --picture-only writes that picture and nothing else: the page is not laid out a second time for the printout, so
// the run is the program's own from start to a painted first screen.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "platform/win/Messages.h"
#include "uEngineRender.h"
#include "uPageRender.h"

namespace {
int Usage() {
  std::fprintf(stderr,
               "usage: quill_render page.html --width W [--zoom k] [--font fixed|dejavu] [--scroll x,y] [--hit x,y] "
               "[--select x1,y1,x2,y2] [--page] [--picture-only] --out page.png\n");
  return 2;
}

bool TakeOption(QStringList& aArguments, const QString& aOption, QString& aValue) {
  const qsizetype at = aArguments.indexOf(aOption);
  if (at < 0) return true;
  if (at + 1 >= aArguments.size()) return false;
  aValue = aArguments[at + 1];
  aArguments.remove(at, 2);
  return true;
}

// "a,b,..." as aCount whole numbers; false for anything else.
bool Numbers(const QString& aText, qsizetype aCount, QList<int>& aValues) {
  const QStringList parts = aText.split(u',');
  if (parts.size() != aCount) return false;
  for (const QString& part : parts) {
    bool ok = false;
    aValues << part.trimmed().toInt(&ok);
    if (!ok) return false;
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The document's engine threads post their drawing requests to the main thread's
  // queue; without it they are lost and the panel stays white.
  win::InitMainThread();
  QGuiApplication application(argc, argv);
  QStringList arguments = application.arguments().mid(1);
  RegisterHtmlGlobalLists();
  RegisterCSSReaders();
  CreateGlobalLookupLists(QString());
  CreateMimeTypeLists();
  QString width, zoom = QStringLiteral("1"), font = QStringLiteral("fixed"), scroll, hit, select, out;
  for (const auto& [option, value] : {std::pair{QStringLiteral("--width"), &width}, {QStringLiteral("--zoom"), &zoom},
                                      {QStringLiteral("--font"), &font}, {QStringLiteral("--scroll"), &scroll},
                                      {QStringLiteral("--hit"), &hit}, {QStringLiteral("--select"), &select},
                                      {QStringLiteral("--out"), &out}})
    if (!TakeOption(arguments, option, *value)) return Usage();
  TRenderOptions options;
  options.WholePage = arguments.removeAll(QStringLiteral("--page")) > 0;
  const bool pictureOnly = arguments.removeAll(QStringLiteral("--picture-only")) > 0;
  bool widthOk = false;
  bool zoomOk = false;
  options.Layout.Width = width.toFloat(&widthOk);
  options.Layout.Zoom = zoom.toFloat(&zoomOk);
  options.Layout.FixedFont = font != QStringLiteral("dejavu");
  QList<int> scrollValues, hitValues, selectValues;
  if (arguments.size() != 1 || !widthOk || !zoomOk || !(options.Layout.Zoom > 0.0f) || out.isEmpty() ||
      (font != QStringLiteral("fixed") && font != QStringLiteral("dejavu")) ||
      (!scroll.isEmpty() && !Numbers(scroll, 2, scrollValues)) || (!hit.isEmpty() && !Numbers(hit, 2, hitValues)) ||
      (!select.isEmpty() && !Numbers(select, 4, selectValues)) ||
      (pictureOnly && (!scroll.isEmpty() || !hit.isEmpty() || !select.isEmpty())))
    return Usage();
  if (!scrollValues.isEmpty()) options.Scroll = QPointF(scrollValues[0], scrollValues[1]);
  if (options.Layout.FixedFont && !RegisterBoxFont()) {
    std::fprintf(stderr, "quill_render: the box font cannot be read\n");
    return 1;
  }
  QFile file(arguments[0]);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "quill_render: cannot read %s\n", qPrintable(arguments[0]));
    return 1;
  }
  const QByteArray bytes = file.readAll();
  std::unique_ptr<TDocument> document;
  QString text;
  if (!pictureOnly) {
    document = MakeRenderedDocument(QString::fromUtf8(bytes), options);
    text = DumpRendering(*document, options);
  }
  if (!hitValues.isEmpty()) text += DumpHit(*document, QPoint(hitValues[0], hitValues[1]));
  if (!selectValues.isEmpty()) {
    const QString selected =
        SelectAndRepaint(*document, QPoint(selectValues[0], selectValues[1]), QPoint(selectValues[2], selectValues[3]));
    text += QStringLiteral("selected: \"%1\"\n").arg(selected);
  }
  QImage picture;
  if (options.Scroll.isNull() && selectValues.isEmpty()) {
    TEngineRenderOptions engine;
    engine.Width = static_cast<int>(options.Layout.Width);
    engine.Zoom = options.Layout.Zoom;
    engine.BoxFont = options.Layout.FixedFont;
    engine.WholePage = options.WholePage;
    engine.PageFolder = QFileInfo(arguments[0]).absolutePath();
    QString error;
    picture = RenderThroughEngine(QString::fromUtf8(bytes), engine, error);
    if (picture.isNull()) {
      std::fprintf(stderr, "quill_render: %s\n", qPrintable(error));
      return 1;
    }
  } else {
    picture = RenderedImage(*document);
  }
  if (!picture.save(out, "PNG")) {
    std::fprintf(stderr, "quill_render: cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::fputs(text.toUtf8().constData(), stdout);
  return 0;
}

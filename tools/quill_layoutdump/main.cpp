// Shows the layout state of a page's nodes:
//   quill_layoutdump page.html --width W [--zoom k] [--font fixed|dejavu] [--tables|--table-layout]
// parses the page, runs the style stages and the preparation of the layout at a view
// port W reference units wide, measures every rendered node's font (the box font of
// the tests by default, DejaVu on request) and prints, per node, its number, name,
// flags, rectangles, line-box metrics and inspector line (see uLayoutDump.h). With
// --tables it prints the prepared tree's table structure instead (DumpTables);
// --table-layout the same after a layout run, with each node's place.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "uLayoutDump.h"

namespace {
int Usage() {
  std::fprintf(stderr, "usage: quill_layoutdump page.html --width W [--zoom k] [--font fixed|dejavu] [--tables|--table-layout]\n");
  return 2;
}

// The value after aOption, removed with it; false when the option is there without
// a value.
bool TakeOption(QStringList& aArguments, const QString& aOption, QString& aValue) {
  const qsizetype at = aArguments.indexOf(aOption);
  if (at < 0) return true;
  if (at + 1 >= aArguments.size()) return false;
  aValue = aArguments[at + 1];
  aArguments.remove(at, 2);
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  // Fonts are measured without a screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  QStringList arguments = application.arguments().mid(1);
  RegisterHtmlGlobalLists();
  RegisterCSSReaders();
  CreateGlobalLookupLists(QString());
  CreateMimeTypeLists();
  QString width;
  QString zoom = QStringLiteral("1");
  QString font = QStringLiteral("fixed");
  const bool tableLayout = arguments.removeAll(QStringLiteral("--table-layout")) > 0;
  const bool tables = arguments.removeAll(QStringLiteral("--tables")) > 0 || tableLayout;
  if (!TakeOption(arguments, QStringLiteral("--width"), width) ||
      !TakeOption(arguments, QStringLiteral("--zoom"), zoom) || !TakeOption(arguments, QStringLiteral("--font"), font))
    return Usage();
  TLayoutDumpOptions options;
  bool widthOk = false;
  bool zoomOk = false;
  options.Width = width.toFloat(&widthOk);
  options.Zoom = zoom.toFloat(&zoomOk);
  if (!widthOk || options.Width <= 0 || !zoomOk || options.Zoom <= 0 || arguments.size() != 1) return Usage();
  if (font != QStringLiteral("fixed") && font != QStringLiteral("dejavu")) return Usage();
  options.FixedFont = font == QStringLiteral("fixed");
  options.TableLayout = tableLayout;
  if (options.FixedFont && !RegisterBoxFont()) {
    std::fprintf(stderr, "quill_layoutdump: cannot load the box font\n");
    return 1;
  }
  const QString output =
      tables ? DumpTablesOfFile(arguments[0], options) : DumpLayoutOfFile(arguments[0], options);
  if (output.isEmpty()) {
    std::fprintf(stderr, "quill_layoutdump: cannot read %s\n", qPrintable(arguments[0]));
    return 1;
  }
  std::fputs(output.toUtf8().constData(), stdout);
  return 0;
}

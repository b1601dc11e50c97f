// Shows the styles of a page's nodes:
//   quill_styledump [--quirks] [--media LIST] [--node N[,N...]] [--rules] [--ua] page.html
// parses the page (loose with --quirks, whatever its document type), runs the style
// stages and prints, per node, its selected rules (kind, score, path, rule) and the
// specified, computed, used and actual texts of the DOM inspector (see uStyleDump.h).
// --node N,... prints those nodes alone, --rules the rule lists alone; --ua first lists the
// user-agent rules the page's elements registered (index, rule type, selector,
// declarations). The sheets the page names are served from the page's folder by
// their file names.
#include <QCoreApplication>
#include <cstdio>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "uStyleDump.h"

namespace {
int Usage() {
  std::fprintf(stderr, "usage: quill_styledump [--quirks] [--media LIST] [--node N[,N...]] [--rules] [--ua] page.html\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList arguments = application.arguments().mid(1);
  RegisterHtmlGlobalLists();
  RegisterCSSReaders();
  CreateGlobalLookupLists(QString());
  // LINK types are told by the MIME tables, which the central service makes.
  CreateMimeTypeLists();
  TStyleDumpOptions options;
  options.Quirks = arguments.removeAll(QStringLiteral("--quirks")) > 0;
  options.RulesOnly = arguments.removeAll(QStringLiteral("--rules")) > 0;
  options.UARules = arguments.removeAll(QStringLiteral("--ua")) > 0;
  const qsizetype mediaAt = arguments.indexOf(QStringLiteral("--media"));
  if (mediaAt >= 0) {
    if (mediaAt + 1 >= arguments.size()) return Usage();
    options.Media = ParseMediaList(arguments[mediaAt + 1]);
    arguments.remove(mediaAt, 2);
  }
  const qsizetype nodeAt = arguments.indexOf(QStringLiteral("--node"));
  if (nodeAt >= 0) {
    bool ok = false;
    if (nodeAt + 1 >= arguments.size()) return Usage();
    for (const QString& number : arguments[nodeAt + 1].split(u',')) {
      options.Nodes << number.toInt(&ok);
      if (!ok || options.Nodes.last() <= 0) return Usage();
    }
    arguments.remove(nodeAt, 2);
  }
  if (arguments.size() != 1) return Usage();
  const QString output = DumpStylesOfFile(arguments[0], options);
  if (output.isEmpty()) {
    std::fprintf(stderr, "quill_styledump: cannot read %s\n", qPrintable(arguments[0]));
    return 1;
  }
  std::fputs(output.toUtf8().constData(), stdout);
  return 0;
}

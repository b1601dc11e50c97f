// Shows a document's rule search tree:
//   quill_cssrules [--quirks] [--media print] FILE.css|FILE.html
// reads the sheet (as a LINK of an empty document, loose with --quirks) or the page
// and prints every source in order with its status and media, and every rule with
// its chains, their specificity and its declarations (see uCSSRulesDump.h). The
// sheets the file names are served from the file's folder by their file names.
#include <QCoreApplication>
#include <cstdio>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uAttributeKeywords.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "uCSSRulesDump.h"

namespace {
int Usage() {
  std::fprintf(stderr, "usage: quill_cssrules [--quirks] [--media LIST] FILE.css|FILE.html\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList arguments = application.arguments().mid(1);
  RegisterHtmlGlobalLists();
  CreateGlobalLookupLists(QString());
  TRuleDumpOptions options;
  options.Quirks = arguments.removeAll(QStringLiteral("--quirks")) > 0;
  const qsizetype mediaAt = arguments.indexOf(QStringLiteral("--media"));
  if (mediaAt >= 0) {
    if (mediaAt + 1 >= arguments.size()) return Usage();
    options.Media = ParseMediaList(arguments[mediaAt + 1]);
    arguments.remove(mediaAt, 2);
  }
  if (arguments.size() != 1) return Usage();
  const QString output = DumpRulesOfFile(arguments[0], options);
  if (output.isEmpty()) {
    std::fprintf(stderr, "quill_cssrules: cannot read %s\n", qPrintable(arguments[0]));
    return 1;
  }
  std::fputs(output.toUtf8().constData(), stdout);
  return 0;
}

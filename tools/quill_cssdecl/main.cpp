// Shows what the declaration reader makes of CSS declaration blocks:
//   quill_cssdecl [--loose] [--score N] 'block' ...
// prints each block's declarations and then the specified style of all blocks merged
// in order (see uCSSDeclDump.h); the document is strict unless --loose is given and
// the blocks are read with score N (default 0).
//   quill_cssdecl --page FILE
// reads an HTML file (as UTF-8) and prints the declarations of every style attribute
// and STYLE block with their counts.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "uCSSDeclDump.h"

namespace {
int Usage() {
  std::fprintf(stderr, "usage: quill_cssdecl [--loose] [--score N] 'block' ...\n       quill_cssdecl --page FILE\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList arguments = application.arguments().mid(1);
  RegisterHtmlGlobalLists();
  CreateGlobalLookupLists(QString());
  QString output;
  if (arguments.value(0) == QLatin1String("--page")) {
    if (arguments.size() != 2) return Usage();
    QFile file(arguments[1]);
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "quill_cssdecl: cannot read %s\n", qPrintable(arguments[1]));
      return 1;
    }
    TDocument document;
    (void)document.ParseString(QString::fromUtf8(file.readAll()));
    output = DumpPageDeclarations(document);
  } else {
    const bool loose = arguments.removeAll(QStringLiteral("--loose")) > 0;
    qint32 score = 0;
    const qsizetype scoreAt = arguments.indexOf(QStringLiteral("--score"));
    if (scoreAt >= 0) {
      bool valid = false;
      score = arguments.value(scoreAt + 1).toInt(&valid);
      if (!valid) return Usage();
      arguments.remove(scoreAt, 2);
    }
    output = DumpDeclarationBlocks(arguments, loose, score);
  }
  FreeGlobalLookupLists();
  QTextStream(stdout) << output;
  return 0;
}

// Shows the tree the engine's parser builds from an HTML file, one node per line:
// quill_htmldump FILE. The bytes are decoded as the engine decodes a download (byte
// order mark, then UTF-8 detection, else the platform's code page); a META element
// that names another code page makes the parser ask for a second decoding, which is
// done and said on the first line.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "resources/elements/uTextResourceElement.h"
#include "uHtmlTreeDump.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: quill_htmldump FILE\n");
    return 2;
  }
  RegisterHtmlGlobalLists();
  CreateGlobalLookupLists(QString());
  CreateMimeTypeLists();

  TTextResourceElement resource(1);
  // A file is read as HTML: its DOCTYPE decides the mode.
  resource.SetContentType(QStringLiteral("text/html"));
  if (!resource.LoadFromFile(arguments.at(1)) || !resource.DecodeText()) {
    std::fprintf(stderr, "quill_htmldump: cannot read %s\n", qPrintable(arguments.at(1)));
    FreeGlobalLookupLists();
    return 1;
  }
  QString dump;
  {
    TDocument document;
    document.ResourceElement = &resource;
    const bool completed = document.ParseString(resource.TextString());
    if (!completed) {
      // The document's reload after a code-page change.
      document.DestroyChildNodes();
      document.DestroyDocType();
      document.InitializeVars();
      if (resource.ReDecodeText()) (void)document.ParseString(resource.TextString());
    }
    dump = DumpDocument(document, !completed);
  }
  FreeGlobalLookupLists();
  QTextStream(stdout) << dump;
  return 0;
}

// Shows the tree the engine's parser builds from an HTML file, one node per line:
// quill_htmldump [--utf8] FILE. The bytes are decoded as the engine decodes a
// download (byte order mark, then UTF-8 detection, else the platform's code page);
// a META element that names another code page makes the parser ask for a second
// decoding, which is done and said on the first line. With --utf8 the bytes are
// read as UTF-8 and nothing else, as the fuzzer and the dump tests read them.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "resources/elements/uTextResourceElement.h"
#include "uHtmlTreeDump.h"

namespace {
// The document's load and, after a code-page change, its reload.
QString ParseResource(const QString& aFileName, bool& aRead) {
  TTextResourceElement resource(1);
  // A file is read as HTML: its DOCTYPE decides the mode.
  resource.SetContentType(QStringLiteral("text/html"));
  aRead = resource.LoadFromFile(aFileName) && resource.DecodeText();
  if (!aRead) return {};
  TDocument document;
  document.ResourceElement = &resource;
  const bool completed = document.ParseString(resource.TextString());
  if (!completed) {
    document.DestroyChildNodes();
    document.DestroyDocType();
    document.InitializeVars();
    if (resource.ReDecodeText()) (void)document.ParseString(resource.TextString());
  }
  return DumpDocument(document, !completed);
}

QString ParseUtf8(const QString& aFileName, bool& aRead) {
  QFile file(aFileName);
  aRead = file.open(QIODevice::ReadOnly);
  if (!aRead) return {};
  TDocument document;
  const bool completed = document.ParseString(QString::fromUtf8(file.readAll()));
  return DumpDocument(document, !completed);
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList arguments = application.arguments();
  const bool utf8 = arguments.removeAll(QStringLiteral("--utf8")) > 0;
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: quill_htmldump [--utf8] FILE\n");
    return 2;
  }
  RegisterHtmlGlobalLists();
  CreateGlobalLookupLists(QString());
  CreateMimeTypeLists();
  bool read = false;
  const QString dump = utf8 ? ParseUtf8(arguments.at(1), read) : ParseResource(arguments.at(1), read);
  FreeGlobalLookupLists();
  if (!read) {
    std::fprintf(stderr, "quill_htmldump: cannot read %s\n", qPrintable(arguments.at(1)));
    return 1;
  }
  QTextStream(stdout) << dump;
  return 0;
}

// Drives a page's links and controls and prints what they did:
//   quill_formdemo page.html --script 'click #q; key Tab; key Space; key Enter' --dump
// The page is the body of a strict document whose base address is
// http://127.0.0.1/dir/page.html (see uFormDemo.h for the steps and the dump).
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "uFormDemo.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  QStringList arguments = application.arguments().mid(1);
  RegisterHtmlGlobalLists();
  RegisterCSSReaders();
  CreateGlobalLookupLists(QString());
  CreateMimeTypeLists();
  QString script;
  if (const qsizetype at = arguments.indexOf(QStringLiteral("--script")); at >= 0) {
    if (at + 1 >= arguments.size()) return 2;
    script = arguments[at + 1];
    arguments.remove(at, 2);
  }
  const bool dump = arguments.removeAll(QStringLiteral("--dump")) > 0;
  if (arguments.size() != 1) {
    std::fprintf(stderr, "usage: quill_formdemo page.html [--script 'click #id; key Tab; ...'] [--dump]\n");
    return 2;
  }
  QFile file(arguments[0]);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "quill_formdemo: cannot read %s\n", qPrintable(arguments[0]));
    return 1;
  }
  TFormDemo demo(QString::fromUtf8(file.readAll()));
  QString error;
  if (!demo.RunScript(script, error)) {
    std::fprintf(stderr, "quill_formdemo: %s\n", qPrintable(error));
    return 1;
  }
  if (dump) std::fputs(demo.Dump().toUtf8().constData(), stdout);
  return 0;
}

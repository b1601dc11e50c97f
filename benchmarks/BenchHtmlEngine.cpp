#include "BenchHtmlEngine.h"

#include <QGuiApplication>
#include <memory>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/dom/uHtmlGlobalLists.h"

void StartHtmlEngine() {
  // The fonts need a GUI application, and the application needs no display.
  static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_html";
  static char* argv[] = {name, nullptr};
  static const std::unique_ptr<QGuiApplication> application =
      offscreen ? std::make_unique<QGuiApplication>(argc, argv) : nullptr;
  static const bool ready = [] {
    RegisterHtmlGlobalLists();
    RegisterCSSReaders();
    CreateGlobalLookupLists(QString());
    return true;
  }();
  (void)ready;
}

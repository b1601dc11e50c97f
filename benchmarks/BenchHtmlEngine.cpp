/*
 * Does the start-up in steps held by function-local statics, so the first call runs them in order
 * and later calls pass them by. The platform variable is set before the application that reads it
 * is made.
 */
#include "BenchHtmlEngine.h"

#include "BenchProgramEnd.h"

#include <QGuiApplication>
#include <memory>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/dom/uHtmlGlobalLists.h"

void StartHtmlEngine() {
  // The fonts need a GUI application, and the application needs no display.
  static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to these arguments, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "bench_html";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QGuiApplication> application = [] {
    auto made = offscreen ? std::make_unique<QGuiApplication>(argc, argv) : nullptr;
    AtBenchProgramEnd([] { application.reset(); });
    return made;
  }();
  static const bool ready = [] {
    RegisterHtmlGlobalLists();
    RegisterCSSReaders();
    CreateGlobalLookupLists(QString());
    return true;
  }();
  (void)ready;
}

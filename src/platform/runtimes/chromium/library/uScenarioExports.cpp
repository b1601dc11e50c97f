// The scripted copy's control exports: load a scenario and read what it played. The
// program's copy has none of them.
#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "platform/runtimes/chromium/data/uCefLog.h"

CEF_EXPORT int quill_cef_scenario_load(const char* path) {
  if (path == nullptr) return 0;
  engine::TScenario scenario;
  QString error;
  if (!engine::ReadScenarioFile(QString::fromUtf8(path), scenario, error)) {
    qCWarning(lcRuntimeChromium).noquote() << "scenario refused:" << error;
    return 0;
  }
  if (!cef::UseScenario(std::move(scenario))) {
    qCWarning(lcRuntimeChromium) << "a scenario cannot be loaded while browsers are open";
    return 0;
  }
  return 1;
}

CEF_EXPORT int quill_cef_scenario_played(int only_answered) {
  int count = 0;
  for (const engine::TStepRecord& record : cef::PlayedSteps())
    if (only_answered == 0 || (record.Delivered && record.AnswerMatched)) ++count;
  return count;
}

// The scripted copy's control exports: load a scenario and read what it played. The
// program's copy has none of them.
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdlib>
#include <cstring>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefLateCalls.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace {

// The caller is C: the text lives in malloc'd memory it gives back to us.
char* MallocCopy(const QByteArray& aText) {
  auto* copy = static_cast<char*>(std::malloc(size_t(aText.size()) + 1));
  if (copy != nullptr) std::memcpy(copy, aText.constData(), size_t(aText.size()) + 1);
  return copy;
}

}  // namespace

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
  // A const copy: iterating it never detaches (and so never copies records another
  // thread's list still shares).
  const QList<engine::TStepRecord> played = cef::PlayedSteps();
  for (const engine::TStepRecord& record : played)
    if (only_answered == 0 || (record.Delivered && record.AnswerMatched)) ++count;
  return count;
}

CEF_EXPORT char* quill_cef_scenario_record(void) {
  QJsonArray steps;
  const QList<engine::TStepRecord> played = cef::PlayedSteps();
  for (const engine::TStepRecord& record : played)
    steps.append(QJsonObject{{"browser", record.Browser},
                             {"family", record.Family},
                             {"member", record.Member},
                             {"delivered", record.Delivered},
                             {"answer", record.Answer.isUndefined() ? QJsonValue() : record.Answer},
                             {"out", record.Out},
                             {"matched", record.AnswerMatched},
                             {"later", record.Later},
                             {"unanswered", record.Unanswered}});
  return MallocCopy(QJsonDocument(steps).toJson(QJsonDocument::Compact));
}

CEF_EXPORT char* quill_cef_callbacks_fired(void) {
  QStringList names = engine::CallbacksFired().values();
  names.sort();
  return MallocCopy(names.join(QLatin1Char('\n')).toUtf8());
}

CEF_EXPORT void quill_cef_callbacks_forget(void) { engine::ForgetCallbacksFired(); }
CEF_EXPORT int quill_cef_scenario_callback_fired(const char* name) {
  return name != nullptr && engine::CallbacksFired().contains(QString::fromUtf8(name)) ? 1 : 0;
}

CEF_EXPORT int quill_cef_fire_late(int browser, const char* step_json, int delay_ms) {
  if (step_json == nullptr || delay_ms < 0 || delay_ms > engine::CMaxScenarioWaitMs) return 0;
  const QJsonObject json = QJsonDocument::fromJson(QByteArray(step_json)).object();
  engine::TScenarioStep step;
  step.Family = json.value(QLatin1String("family")).toString();
  step.Member = json.value(QLatin1String("member")).toString();
  step.Arguments = json.value(QLatin1String("arguments")).toObject();
  const QString thread = json.value(QLatin1String("thread")).toString(QStringLiteral("UI"));
  const bool knownThread = thread == QLatin1String("UI") || thread == QLatin1String("IO");
  if (step.Family.isEmpty() || step.Member.isEmpty() || !knownThread) {
    qCWarning(lcRuntimeChromium) << "a late call needs a family, a member and the thread UI or IO";
    return 0;
  }
  step.Thread = thread == QLatin1String("IO") ? engine::TStepThread::IO : engine::TStepThread::UI;
  return cef::FireLate(browser, std::move(step), delay_ms) ? 1 : 0;
}

CEF_EXPORT int quill_cef_late_calls_done(void) { return cef::LateCallsDone(); }

CEF_EXPORT int quill_cef_browser_focus_frame(int browser, int64_t frame) {
  const auto data = cef::Backend()->Browsers().Find(browser);
  if (!data || (frame > 0 && data->Frame(frame) == nullptr) || frame < -1) return 0;
  return cef::Backend()->Browsers().Change(browser, [frame](engine::TBrowserData& aData) {
    if (frame == -1)
      aData.FocusedFrame.reset();
    else
      aData.FocusedFrame = frame;
  }) ? 1 : 0;
}

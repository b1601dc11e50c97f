#pragma once
// The scenario this runtime's browsers play: the engine's scripted backend with the
// steps of each declared browser, delivered one after another as tasks on the loop
// of the thread that set the scenario, each raising on its core web view what the
// step names. A step whose event is answered later (a deferral) notes the answer in
// its record when it comes.
#include "platform/runtimes/engine/uScriptedBackend.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>

namespace webview2::runtime {

class TCoreWebView;

// One step as its core web view receives it.
class TStepCall {
 public:
  TStepCall(const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord,
            std::weak_ptr<engine::TScriptedBackend> aBackend)
      : fStep(aStep), fRecord(aRecord), fBackend(std::move(aBackend)) {}

  [[nodiscard]] const QJsonObject& Arguments() const { return fStep.Arguments; }
  [[nodiscard]] const QString& Member() const { return fStep.Member; }
  // What the step gives back at once (its record's "out").
  void Out(const QString& aName, const QJsonValue& aValue) { fRecord.Out.insert(aName, aValue); }
  // Notes in the step's record what came later ({"callback", "call", ...}); the first
  // such note lets a step that waits for it go on. Callable after the step returned.
  [[nodiscard]] std::function<void(const QJsonObject&)> Later() const;

 private:
  const engine::TScenarioStep& fStep;
  engine::TStepRecord& fRecord;
  const std::weak_ptr<engine::TScriptedBackend> fBackend;
};

// Plays the scenario file aPath from now on (empty: none); E_INVALIDARG for a file
// that is none, E_FAIL without a message loop on the calling thread.
[[nodiscard]] HRESULT UseScenario(const QString& aPath);
// A core web view is made: its browser number in the scenario, 0 when none plays.
[[nodiscard]] int JoinScenario(TCoreWebView* aView);
// The view closed: nothing more is delivered to it.
void LeaveScenario(int aBrowser, const TCoreWebView* aView);
// The browser's steps begin; false when the view plays none of the present scenario.
[[nodiscard]] bool PlaySteps(int aBrowser, const TCoreWebView* aView);
// aBrowser when the view plays it in the present scenario, else 0.
[[nodiscard]] int ScenarioBrowserOf(int aBrowser, const TCoreWebView* aView);
// Every step delivered so far, as the test export gives them.
[[nodiscard]] QJsonArray ScenarioRecord();

}  // namespace webview2::runtime

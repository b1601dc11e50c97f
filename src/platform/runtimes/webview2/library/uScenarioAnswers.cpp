#include "platform/runtimes/webview2/library/uScenarioAnswers.h"


#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <mutex>

namespace webview2::runtime {

namespace {

constexpr char kScript[] = "script";
constexpr char kDevTools[] = "devtools";
constexpr char kWebMessage[] = "web_message";

struct TAnswerTable {
  std::mutex lock;  // guards scenario
  engine::TScenario scenario;
};

TAnswerTable& Table() {
  static TAnswerTable table;
  return table;
}

[[nodiscard]] bool IsStep(const engine::TScenarioStep& aStep, const char* aFamily, const char* aMember) {
  return aStep.Family == QLatin1String(aFamily) && aStep.Member == QLatin1String(aMember);
}

[[nodiscard]] TCannedAnswer AnswerOf(const engine::TScenarioStep& aStep) {
  TCannedAnswer answer;
  answer.value = aStep.Answer;
  // A code the scenario wants the call to fail with, as a number (negative or not).
  const QJsonValue error = aStep.Arguments.value(QLatin1String("error"));
  if (error.isDouble()) answer.error = static_cast<HRESULT>(static_cast<std::uint32_t>(error.toInteger()));
  return answer;
}

}  // namespace

std::optional<TCannedAnswer> TBrowserAnswers::Find(const char* aFamily, const char* aMember, const char* aKey,
                                                   const QString& aValue) const {
  std::optional<TCannedAnswer> fallback;
  for (const engine::TScenarioStep& step : fSteps) {
    if (!IsStep(step, aFamily, aMember)) continue;
    const QJsonValue key = step.Arguments.value(QLatin1String(aKey));
    if (key.isUndefined()) {
      if (!fallback) fallback = AnswerOf(step);
    } else if (key.toString() == aValue) {
      return AnswerOf(step);
    }
  }
  return fallback;
}

std::optional<TCannedAnswer> TBrowserAnswers::Script(const QString& aScript) const {
  return Find(kScript, "execute_script", "script", aScript);
}

std::optional<TCannedAnswer> TBrowserAnswers::DevToolsMethod(const QString& aMethod) const {
  return Find(kDevTools, "call_method", "method", aMethod);
}

qsizetype TBrowserAnswers::WebMessageReplies(const QJsonValue& aMessage) const {
  return std::count_if(fSteps.cbegin(), fSteps.cend(), [&](const engine::TScenarioStep& aStep) {
    const QJsonValue expected = aStep.Arguments.value(QLatin1String("message"));
    return IsStep(aStep, kWebMessage, "reply") && (expected.isUndefined() || expected == aMessage);
  });
}

qsizetype TBrowserAnswers::DevToolsEvents(const QString& aName) const {
  return std::count_if(fSteps.cbegin(), fSteps.cend(), [&](const engine::TScenarioStep& aStep) {
    return IsStep(aStep, kDevTools, "event") && aStep.Arguments.value(QLatin1String("event")).toString() == aName;
  });
}

void SetScenarioAnswers(const engine::TScenario& aScenario) {
  TAnswerTable& table = Table();
  const std::lock_guard guard(table.lock);
  table.scenario = aScenario;
}

TBrowserAnswers ScenarioAnswers(int aBrowser) {
  TAnswerTable& table = Table();
  const std::lock_guard guard(table.lock);
  const qsizetype index = aBrowser - 1;
  if (index < 0 || index >= table.scenario.Browsers.size()) return {};
  QList<engine::TScenarioStep> steps;
  for (const engine::TScenarioStep& step : table.scenario.StepsOf(table.scenario.Browsers.at(index).Name))
    if (step.Family == QLatin1String(kScript) || step.Family == QLatin1String(kDevTools) ||
        step.Family == QLatin1String(kWebMessage))
      steps.append(step);
  return TBrowserAnswers(std::move(steps));
}

QString JsonText(const QJsonValue& aValue) {
  if (aValue.isUndefined()) return QStringLiteral("null");
  // A document holds only objects and arrays: a scalar goes inside a list and comes back out.
  const QByteArray list = QJsonDocument(QJsonArray{aValue}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(list.mid(1, list.size() - 2));
}

}  // namespace webview2::runtime

#pragma once
// What a scripted page answers back: the canned results a scenario gives one browser
// for its scripts, its DevTools calls and the messages posted to it, and the DevTools
// events it raises. The scenario's steps of the families "script", "devtools" and
// "web_message" hold them, looked up when the owner calls; a view plays the answers of
// the scenario browser it plays the steps of.
#include "platform/runtimes/engine/uScenario.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace webview2::runtime {

// One canned answer: the JSON the completion carries, or a failure code.
struct TCannedAnswer {
  QJsonValue value;  // undefined: the step gave none ("null" is sent)
  HRESULT error = 0;  // S_OK, or the code the completion reports
};

class TBrowserAnswers {
 public:
  TBrowserAnswers() = default;
  explicit TBrowserAnswers(QList<engine::TScenarioStep> aSteps) : fSteps(std::move(aSteps)) {}

  // The answer set for this script text (a step without "script": every other script).
  [[nodiscard]] std::optional<TCannedAnswer> Script(const QString& aScript) const;
  // The answer set for this DevTools method (a step without "method": any method).
  [[nodiscard]] std::optional<TCannedAnswer> DevToolsMethod(const QString& aMethod) const;
  // How many messages the page posts back when the owner posts aMessage (its JSON
  // form; the replies go to the owner unread, so a step names the message alone).
  [[nodiscard]] qsizetype WebMessageReplies(const QJsonValue& aMessage) const;
  // How many events of that name the page raises once someone subscribes to it (the
  // arguments go to the owner unread, so a step names the event alone).
  [[nodiscard]] qsizetype DevToolsEvents(const QString& aName) const;

 private:
  [[nodiscard]] std::optional<TCannedAnswer> Find(const char* aFamily, const char* aMember, const char* aKey,
                                                  const QString& aValue) const;

  QList<engine::TScenarioStep> fSteps;
};

// Answers from aScenario's steps from now on (an empty one: the defaults only).
void SetScenarioAnswers(const engine::TScenario& aScenario);
// The answers of the scenario's aBrowser-th declared browser (1 for the first; 0, or a
// number past the list: the defaults only).
[[nodiscard]] TBrowserAnswers ScenarioAnswers(int aBrowser);

// The text of a JSON value as a completion carries it ("null" for undefined).
[[nodiscard]] QString JsonText(const QJsonValue& aValue);
// A text as a handler gets it: zero-terminated UTF-16, alive as long as aText.
[[nodiscard]] inline LPCWSTR Wide(const QString& aText) { return reinterpret_cast<LPCWSTR>(aText.utf16()); }

}  // namespace webview2::runtime

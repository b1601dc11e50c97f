#pragma once
// A scenario: the browsers a scripted backend expects to be asked for and the steps
// it plays for each of them, read from a JSON file. Each step names its browser, the
// runtime thread it runs on, the handler family and member (as the runtime's header
// spells them), the member's arguments and the answer the receiver must give.
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include "platform/runtimes/engine/uBrowserData.h"
#include "platform/runtimes/engine/uScenarioPages.h"
#include "platform/runtimes/engine/uStoreScript.h"

namespace engine {

enum class TStepThread { UI, IO };

struct TScenarioStep {
  QString Browser;  // the declared browser's name
  TStepThread Thread = TStepThread::UI;
  QString Family;
  QString Member;
  QJsonObject Arguments;
  QJsonValue Answer;  // undefined: any answer is taken
  // Up to this long the next step waits for a call on a callback the step handed the
  // owner (0: it does not wait); a step never answered is recorded as such.
  int WaitMs = 0;
};

struct TScenarioBrowser {
  QString Name;
  QList<TFrameDeclaration> Frames;
  bool RenderHost = false;  // "render_host": the browser's pages run in a render host
};

struct TScenario {
  // In the order the browsers are created: the n-th browser created plays the n-th.
  QList<TScenarioBrowser> Browsers;
  QList<TScenarioStep> Steps;
  QList<TScenarioPage> Pages;
  TStoreScript Stores;  // what the stores answer (the file's "stores")

  [[nodiscard]] QList<TScenarioStep> StepsOf(const QString& aBrowser) const;
  // The page served at aUrl, or null.
  [[nodiscard]] const TScenarioPage* PageAt(const QString& aUrl) const;
};

// Bounds of what a scenario may hold: a file past them is refused, not cut.
constexpr qint64 CMaxScenarioBytes = 1 << 20;
constexpr int CMaxScenarioBrowsers = 64;
constexpr int CMaxScenarioSteps = 4096;
constexpr int CMaxScenarioNameLength = 256;
constexpr int CMaxScenarioWaitMs = 60000;
constexpr int CMaxScenarioUrlLength = 4096;

// Reads a scenario; false with a text naming the file, the step and the fault.
[[nodiscard]] bool ParseScenario(const QByteArray& aJson, TScenario& aScenario, QString& aError);
[[nodiscard]] bool ReadScenarioFile(const QString& aPath, TScenario& aScenario, QString& aError);

}  // namespace engine

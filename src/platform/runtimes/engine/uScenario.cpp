/*
 * Turns a scenario's JSON into a TScenario and refuses the whole of it at the first fault found.
 * Browsers are read before steps, because a step is accepted only when it names a browser declared
 * in the same scenario. Fault texts grow on the way out: a helper names the fault, ParseScenario
 * adds the place where it is missing, and the file reader adds the path. A refusal in
 * ParseScenario leaves the scenario empty, so no half-read one reaches the caller.
 */
#include "platform/runtimes/engine/uScenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <algorithm>

namespace engine {
namespace {

// A family or member name: lower-case words joined by underscores.
bool IsMemberName(const QString& aName) {
  // Compiled once and kept for later calls. The pattern needs a first letter, so an empty name
  // fails; "on_load2" passes, "2nd" and "OnLoad" do not.
  static const QRegularExpression pattern(QStringLiteral("^[a-z][a-z0-9_]*$"));
  return aName.size() <= CMaxScenarioNameLength && pattern.match(aName).hasMatch();
}

bool IsName(const QString& aName) { return !aName.isEmpty() && aName.size() <= CMaxScenarioNameLength; }

bool ReadFrames(const QJsonValue& aValue, TScenarioBrowser& aBrowser, QString& aError) {
  if (aValue.isUndefined()) return true;
  if (!aValue.isArray()) {
    aError = QStringLiteral("\"frames\" is not a list");
    return false;
  }
  const QJsonArray frames = aValue.toArray();
  // The bound itself is refused too: at most CMaxFrames - 1 declared frames pass, which is the
  // number the text gives.
  if (frames.size() >= TBrowserTable::CMaxFrames) {
    aError = QStringLiteral("more than %1 frames").arg(TBrowserTable::CMaxFrames - 1);
    return false;
  }
  for (const QJsonValue& entry : frames) {
    // An entry that is not an object reads as an empty one, so it is refused below for its missing
    // name.
    const QJsonObject frame = entry.toObject();
    const QString name = frame.value(QLatin1String("name")).toString();
    if (!IsName(name)) {
      aError = QStringLiteral("a frame has no usable name");
      return false;
    }
    aBrowser.Frames.append(
        {name, frame.value(QLatin1String("parent")).toString(), frame.value(QLatin1String("url")).toString()});
  }
  return true;
}

bool ReadStep(const QJsonValue& aValue, const TScenario& aScenario, TScenarioStep& aStep, QString& aError) {
  if (!aValue.isObject()) {
    aError = QStringLiteral("not an object");
    return false;
  }
  const QJsonObject step = aValue.toObject();
  aStep.Browser = step.value(QLatin1String("browser")).toString();
  // Needs the browsers already read into aScenario. A step without a browser gets the empty name,
  // which matches none, since IsName refuses empty names at declaration.
  const bool declared = std::any_of(aScenario.Browsers.cbegin(), aScenario.Browsers.cend(),
                                    [&](const TScenarioBrowser& b) { return b.Name == aStep.Browser; });
  if (!declared) {
    aError = QStringLiteral("unknown browser \"%1\"").arg(aStep.Browser.left(CMaxScenarioNameLength));
    return false;
  }
  // A thread that is absent or not a string counts as UI; another string than the two known ones
  // is refused.
  const QString thread = step.value(QLatin1String("thread")).toString(QStringLiteral("UI"));
  if (thread != QLatin1String("UI") && thread != QLatin1String("IO")) {
    aError = QStringLiteral("unknown thread \"%1\"").arg(thread.left(CMaxScenarioNameLength));
    return false;
  }
  aStep.Thread = thread == QLatin1String("UI") ? TStepThread::UI : TStepThread::IO;
  aStep.Family = step.value(QLatin1String("family")).toString();
  aStep.Member = step.value(QLatin1String("member")).toString();
  if (!IsMemberName(aStep.Family) || !IsMemberName(aStep.Member)) {
    aError = QStringLiteral("no usable family and member");
    return false;
  }
  const QJsonValue arguments = step.value(QLatin1String("arguments"));
  if (!arguments.isUndefined() && !arguments.isObject()) {
    aError = QStringLiteral("\"arguments\" is not an object");
    return false;
  }
  aStep.Arguments = arguments.toObject();
  // Stays undefined when the key is absent, which is distinct from an explicit null.
  aStep.Answer = step.value(QLatin1String("answer"));
  const QJsonValue wait = step.value(QLatin1String("wait"));
  // Checked as a double, before the conversion to int. Both ends are allowed: 0 and 60000 pass, -1
  // and 60001 do not. An absent wait passes and becomes 0.
  if (!wait.isUndefined() && (!wait.isDouble() || wait.toDouble() < 0 || wait.toDouble() > CMaxScenarioWaitMs)) {
    aError = QStringLiteral("\"wait\" is not a number of milliseconds up to %1").arg(CMaxScenarioWaitMs);
    return false;
  }
  aStep.WaitMs = wait.toInt();
  return true;
}

}  // namespace

QList<TScenarioStep> TScenario::StepsOf(const QString& aBrowser) const {
  QList<TScenarioStep> steps;
  for (const TScenarioStep& step : Steps)
    if (step.Browser == aBrowser) steps.append(step);
  return steps;
}

bool ParseScenario(const QByteArray& aJson, TScenario& aScenario, QString& aError) {
  aScenario = {};
  // Tested before parsing, so that an oversized text costs no parse; exactly 1048576 bytes still
  // pass.
  if (aJson.size() > CMaxScenarioBytes) {
    aError = QStringLiteral("larger than %1 bytes").arg(CMaxScenarioBytes);
    return false;
  }
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(aJson, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    aError = QStringLiteral("not JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString());
    return false;
  }
  if (!document.isObject()) {
    aError = QStringLiteral("not a JSON object");
    return false;
  }
  const QJsonObject root = document.object();
  // A missing key or a value that is not a list gives an empty array, so the one test below
  // refuses these as well as an empty list.
  const QJsonArray browsers = root.value(QLatin1String("browsers")).toArray();
  if (browsers.isEmpty() || browsers.size() > CMaxScenarioBrowsers) {
    aError = QStringLiteral("\"browsers\" must list 1 to %1 browsers").arg(CMaxScenarioBrowsers);
    return false;
  }
  for (qsizetype i = 0; i < browsers.size(); ++i) {
    const QJsonObject entry = browsers.at(i).toObject();
    TScenarioBrowser browser;
    browser.Name = entry.value(QLatin1String("name")).toString();
    browser.RenderHost = entry.value(QLatin1String("render_host")).toBool();
    QString fault;
    if (!IsName(browser.Name))
      fault = QStringLiteral("no usable name");
    else if (std::any_of(aScenario.Browsers.cbegin(), aScenario.Browsers.cend(),
                         [&](const TScenarioBrowser& b) { return b.Name == browser.Name; }))
      fault = QStringLiteral("the name \"%1\" twice").arg(browser.Name);
    else
      (void)ReadFrames(entry.value(QLatin1String("frames")), browser, fault);
    // The fault text alone decides here, which is why the result of ReadFrames can be dropped:
    // each of its failures sets a text. A new failure there must do the same, or the browser would
    // be accepted.
    if (!fault.isEmpty()) {
      aError = QStringLiteral("browser %1: %2").arg(i + 1).arg(fault);
      aScenario = {};
      return false;
    }
    aScenario.Browsers.append(browser);
  }
  if (QString fault; !ReadScenarioPages(root.value(QLatin1String("pages")), aScenario.Pages, fault)) {
    aError = fault;
    aScenario = {};
    return false;
  }
  const QJsonValue steps = root.value(QLatin1String("steps"));
  // Unlike "pages", the key must be present, but its list may be empty.
  if (!steps.isArray() || steps.toArray().size() > CMaxScenarioSteps) {
    aError = QStringLiteral("\"steps\" must be a list of at most %1 steps").arg(CMaxScenarioSteps);
    aScenario = {};
    return false;
  }
  const QJsonArray stepList = steps.toArray();
  for (qsizetype i = 0; i < stepList.size(); ++i) {
    TScenarioStep step;
    QString fault;
    if (!ReadStep(stepList.at(i), aScenario, step, fault)) {
      // Places count from 1: a third step with the thread "GPU" gives: step 3: unknown thread
      // "GPU".
      aError = QStringLiteral("step %1: %2").arg(i + 1).arg(fault);
      aScenario = {};
      return false;
    }
    aScenario.Steps.append(step);
  }
  if (QString fault; !ParseStoreScript(root.value(QLatin1String("stores")), aScenario.Stores, fault)) {
    aError = QStringLiteral("stores: %1").arg(fault);
    aScenario = {};
    return false;
  }
  return true;
}

bool ReadScenarioFile(const QString& aPath, TScenario& aScenario, QString& aError) {
  QFile file(aPath);
  // A file that cannot be opened leaves aScenario as it was; it is emptied only once ParseScenario
  // runs.
  if (!file.open(QIODevice::ReadOnly)) {
    aError = QStringLiteral("%1: cannot be read: %2").arg(aPath, file.errorString());
    return false;
  }
  // One byte past the bound tells a file that is too large from one that just fits.
  const QByteArray json = file.read(CMaxScenarioBytes + 1);
  if (!ParseScenario(json, aScenario, aError)) {
    // Both texts go in with one arg call, so a "%2" that happens to stand in the path is not taken
    // for a placeholder.
    aError = QStringLiteral("%1: %2").arg(aPath, aError);
    return false;
  }
  return true;
}

}  // namespace engine

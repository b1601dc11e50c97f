/*
 * Collects the switches that runtimes offer, then fixes them once for the whole process. OfferFlag
 * fills the list until PrepareEngine writes it to the environment and sets Prepared; from then on
 * offers are Late and EngineStartFlags returns the stored list. The switch and proxy state sits in
 * one TSharedState, and each function that touches it takes its Lock for the whole call. The held
 * page count is a separate atomic, outside that lock.
 */
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <atomic>
#include <cstdlib>
#include <mutex>

Q_LOGGING_CATEGORY(lcQtEngineShared, "quill.runtime.qtengine")

namespace qtengine {
namespace {

// Names and Values hold the same set of switches: OfferFlag adds to both together, and Names
// exists because a QHash keeps no order.
struct TSharedState {
  std::mutex Lock;  // guards every member below
  QStringList Names;            // in the order taken
  QHash<QString, QString> Values;  // name -> value ("" for a bare switch)
  QStringList Runtimes;
  QSet<QString> Warned;  // switch names whose conflict or lateness was logged
  bool Prepared = false;
  QStringList Started;  // what the engine was prepared with
  QString ProxyRefusal;
};

// Changed and read on the main thread only; atomic so that a reader elsewhere sees a whole count.
std::atomic<int> gHeldPages{0};

// Built on first use, and the language makes that initialisation safe when several threads arrive
// at once.
TSharedState& State() {
  static TSharedState state;
  return state;
}

// For example, name "a" with value "1" gives "--a=1", and with an empty value "--a". The
// two-argument arg() fills both places in one pass, so a "%1" inside a name is not replaced again.
QString Spelled(const QString& aName, const QString& aValue) {
  return aValue.isEmpty() ? QStringLiteral("--") + aName : QStringLiteral("--%1=%2").arg(aName, aValue);
}

}  // namespace

TFlagOutcome OfferFlag(const QString& aRuntime, const QString& aName, const QString& aValue) {
  TSharedState& state = State();
  const std::lock_guard lock(state.Lock);
  // A runtime is listed even when its switch is then refused as late or conflicting.
  if (!state.Runtimes.contains(aRuntime)) state.Runtimes.append(aRuntime);
  TFlagOutcome outcome = TFlagOutcome::Taken;
  // Tested before the value is compared, so after preparation even a repeat of a taken switch is
  // Late, not Same.
  if (state.Prepared) {
    outcome = TFlagOutcome::Late;
  } else if (const auto found = state.Values.constFind(aName); found != state.Values.constEnd()) {
    // With "a" taken as "1", a second offer of "1" is Same and an offer of "2" is Conflict; Values
    // keeps "1" either way.
    outcome = *found == aValue ? TFlagOutcome::Same : TFlagOutcome::Conflict;
  } else {
    state.Names.append(aName);
    state.Values.insert(aName, aValue);
  }
  // Both outcomes share one set, so a name logged for a conflict is not logged again when it is
  // later offered too late.
  if ((outcome == TFlagOutcome::Late || outcome == TFlagOutcome::Conflict) && !state.Warned.contains(aName)) {
    state.Warned.insert(aName);
    if (outcome == TFlagOutcome::Late)
      qCWarning(lcQtEngineShared) << "the web engine has started already; switch ignored:" << aRuntime
                                  << Spelled(aName, aValue);
    else
      qCWarning(lcQtEngineShared) << "switch" << Spelled(aName, aValue) << "of" << aRuntime
                                  << "conflicts with" << Spelled(aName, state.Values.value(aName)) << "; ignored";
  }
  return outcome;
}

QStringList CollectedFlags() {
  TSharedState& state = State();
  const std::lock_guard lock(state.Lock);
  QStringList flags;
  for (const QString& name : std::as_const(state.Names)) flags.append(Spelled(name, state.Values.value(name)));
  return flags;
}

QStringList OfferingRuntimes() {
  TSharedState& state = State();
  const std::lock_guard lock(state.Lock);
  return state.Runtimes;
}

namespace {

// The caller holds aState.Lock. Once prepared, the stored list is the answer: the environment
// variable then contains the collected switches already, and reading it again would list them
// twice.
QStringList StartFlagsOf(const TSharedState& aState) {
  if (aState.Prepared) return aState.Started;
  QStringList flags = QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")).split(u' ', Qt::SkipEmptyParts);
  for (const QString& name : aState.Names) flags.append(Spelled(name, aState.Values.value(name)));
  return flags;
}

}  // namespace

bool PrepareEngine(uid_t aUser, bool aNoSandboxAsked) {
  TSharedState& state = State();
  const std::lock_guard lock(state.Lock);
  if (state.Prepared) return false;
  // Must come before Prepared is set, or StartFlagsOf would return the still empty Started. With
  // "--a" in the environment and b=1 collected, the result is "--a --b=1".
  const QStringList flags = StartFlagsOf(state);
  state.Prepared = true;
  state.Started = flags;
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.join(u' ').toLocal8Bit());
  if (aUser == 0)
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  else if (aNoSandboxAsked)
    qCInfo(lcQtEngineShared) << "the engine's sandbox stays on for a user's process";
  // A runtime that never noted its start still gets shared contexts where Qt allows it.
  if (QCoreApplication::instance() == nullptr) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return true;
}

void NoteRuntimeStart(const QString& aRuntime) {
  if (QCoreApplication::instance() != nullptr)
    qCWarning(lcQtEngineShared) << aRuntime << "starts after the application object was made: its views"
                                << "may not share OpenGL contexts";
  else
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool EnginePrepared() {
  TSharedState& state = State();
  const std::lock_guard lock(state.Lock);
  return state.Prepared;
}

// Before preparation this is worked out anew on each call and can still grow; afterwards it stays
// fixed.
QStringList EngineStartFlags() {
  TSharedState& state = State();
  const std::lock_guard lock(state.Lock);
  return StartFlagsOf(state);
}

void SetProxyRefusal(const QString& aReason) {
  TSharedState& state = State();
  const std::lock_guard lock(state.Lock);
  state.ProxyRefusal = aReason;
}

QString ProxyRefusal() {
  TSharedState& state = State();
  const std::lock_guard lock(state.Lock);
  return state.ProxyRefusal;
}

// aChange is a signed step added to the count, so each page noted as held needs an equal negative
// step when it is taken or goes.
void NoteHeldPage(int aChange) { gHeldPages.fetch_add(aChange); }

int HeldPages() { return gHeldPages.load(); }

}  // namespace qtengine

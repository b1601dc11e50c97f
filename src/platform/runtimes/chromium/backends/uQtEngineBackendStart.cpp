// The program's copy: its browsers are pages of the web engine, which starts with the
// switches of the rewritten command line that it understands.
#include <QRegularExpression>

#include "platform/runtimes/chromium/browser/uCefBackendStart.h"
#include "platform/runtimes/chromium/library/uWindowResolver.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"
#include "platform/runtimes/qtwebengine/uQtWebEngineBackend.h"

namespace {

// "--name=value" or "--name" (one dash too); the program and every argument left out.
QList<qtengine::TSwitch> SwitchesOf(const QStringList& aCommandLine) {
  QList<qtengine::TSwitch> switches;
  for (qsizetype i = 1; i < aCommandLine.size(); ++i) {
    QString word = aCommandLine.at(i);
    if (!word.startsWith(u'-') || word == QLatin1String("--")) continue;
    word.remove(QRegularExpression(QStringLiteral("^--?")));
    const qsizetype equals = word.indexOf(u'=');
    if (equals == 0 || word.isEmpty()) continue;
    switches.append(equals < 0 ? qtengine::TSwitch{word, QString()}
                               : qtengine::TSwitch{word.left(equals), word.mid(equals + 1)});
  }
  return switches;
}

}  // namespace

std::shared_ptr<engine::IBrowserBackend> cef::StartedBackend(const TBackendStart& aStart,
                                                             engine::IStepReceiver& aReceiver,
                                                             engine::IStepThreads& aThreads) {
  const QString runtime = QStringLiteral("chromium");
  const qtengine::TEngineSwitches switches = qtengine::EngineSwitches(SwitchesOf(aStart.CommandLine));
  qtengine::OfferSwitches(runtime, switches);
  qtengine::NoteRuntimeStart(runtime);
  return std::make_shared<qtengine::TQtWebEngineBackend>(aReceiver, aThreads, WindowResolverSlot(),
                                                         switches.AutomaticMediaGrant, aStart.NoSandboxAsked);
}

// The program's copy: its browsers are pages of the web engine, which starts with the
// switches of the rewritten command line that it understands.
#include "platform/runtimes/chromium/browser/uCefBackendStart.h"
#include "platform/runtimes/chromium/library/uWindowResolver.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"
#include "platform/runtimes/qtwebengine/uQtWebEngineBackend.h"

std::shared_ptr<engine::IBrowserBackend> cef::StartedBackend(const TBackendStart& aStart,
                                                             engine::IStepReceiver& aReceiver,
                                                             engine::IStepThreads& aThreads) {
  const QString runtime = QStringLiteral("chromium");
  const qtengine::TEngineSwitches switches = qtengine::EngineSwitches(qtengine::SwitchesOf(aStart.CommandLine.mid(1)));
  qtengine::OfferSwitches(runtime, switches);
  qtengine::NoteRuntimeStart(runtime);
  return std::make_shared<qtengine::TQtWebEngineBackend>(aReceiver, aThreads, WindowResolverSlot(),
                                                         switches.AutomaticMediaGrant, aStart.NoSandboxAsked,
                                                         aStart.UserAgent);
}

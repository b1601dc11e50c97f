/*
 * Registers the engines and the Chromium runtime, then either runs the process as a sub-process or
 * leaves it to start the main runtime, which takes what the registration left in BrowserRuntime().
 */
#include "uToolRuntime.h"

#include <QFile>
#include <QStringList>

#include "app/uChromiumRuntimeLink.h"
#include "app/uTabPanelFactories.h"
#include "foundation/uProcessType.h"

std::optional<int> RunToolSubProcess(int argc, char** argv) {
  InitializeProcessFlags();
  RegisterBrowserEngineBindings();
  // The tool's executable has no runtime folder beside it.
  RegisterChromiumRuntime(QStringLiteral(QUILL_TOOL_RUNTIME_DIR));
  QStringList Parameters;
  for (int I = 1; I < argc; ++I) Parameters << QFile::decodeName(argv[I]);
  if (!IsChromiumSubProcess(Parameters)) return std::nullopt;
  return RunChromiumSubProcess(Parameters);
}

std::unique_ptr<TQuillmereProcess> StartToolRuntime(QString& aError) {
  auto Process = std::make_unique<TQuillmereProcess>(BrowserRuntime());
  if (Process->CreateGlobalCEFApp(TCefProcessType::ptBrowser) && Process->Runtime()->StartMainProcess())
    return Process;
  // The message is copied out before the global objects are finalized; without a runtime there is
  // none to ask, hence the fixed text.
  aError = Process->Runtime() != nullptr ? Process->Runtime()->LastErrorMessage()
                                         : QStringLiteral("No browser runtime is registered.");
  Process->FinalizeGlobalObjects();
  return nullptr;
}

// The tests' copies: the scripted backend stays through the start.
#include "platform/runtimes/chromium/browser/uCefBackendStart.h"

std::shared_ptr<engine::IBrowserBackend> cef::StartedBackend(const TBackendStart&, engine::IStepReceiver&,
                                                             engine::IStepThreads&) {
  return nullptr;
}

#pragma once
// What the runtime keeps for the whole process: the host's message loops, the count
// of its live objects, the log of the calls made into it and the pages it serves.
#include "platform/runtimes/com/uMessageLoops.h"
#include "platform/runtimes/engine/uCallLog.h"
#include "platform/runtimes/engine/uScenarioPages.h"

#include <QList>

#include <atomic>
#include <cstdint>

namespace webview2::runtime {

void SetMessageLoops(com::IMessageLoops* aLoops);
// The installed loops, or nullptr.
[[nodiscard]] com::IMessageLoops* MessageLoops();

// A member of every runtime object: counts it while it lives.
class TLiveObject {
 public:
  TLiveObject();
  ~TLiveObject();
  TLiveObject(const TLiveObject&) = delete;
  TLiveObject& operator=(const TLiveObject&) = delete;
};
[[nodiscard]] std::int32_t LiveObjects();

[[nodiscard]] engine::TCallLog& CallLog();

// The pages a load may show (the scripted scenario's); none until one is set.
void SetPages(QList<engine::TScenarioPage> aPages);
[[nodiscard]] QList<engine::TScenarioPage> Pages();

}  // namespace webview2::runtime

#pragma once
// What a scripted runtime library keeps for the whole process, whichever runtime it
// stands in for: the count of its live objects (the tests' leak check), the log of
// the calls made into it and the pages it serves. Each library links its own copy.
#include <QList>
#include <cstdint>

#include "platform/runtimes/engine/uCallLog.h"
#include "platform/runtimes/engine/uScenarioPages.h"

namespace engine {

// A member of every object of the library: counts it while it lives.
class TLiveObject {
 public:
  TLiveObject();
  ~TLiveObject();
  TLiveObject(const TLiveObject&) = delete;
  TLiveObject& operator=(const TLiveObject&) = delete;
};
[[nodiscard]] std::int32_t LiveObjects();

[[nodiscard]] TCallLog& CallLog();

// The pages a load may show (the scripted scenario's); none until one is set.
void SetPages(QList<TScenarioPage> aPages);
[[nodiscard]] QList<TScenarioPage> Pages();

}  // namespace engine

// A second runtime library on the engine's shared state, opened with RTLD_LOCAL as the
// binding opens ours: it offers the switches it is given as a runtime of its own name.
#include <QString>

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"

extern "C" __attribute__((visibility("default"))) int quill_test_offer_switch(const char* aName, const char* aValue) {
  return static_cast<int>(qtengine::OfferFlag(QStringLiteral("test-runtime"), QString::fromUtf8(aName),
                                              QString::fromUtf8(aValue)));
}

#include "platform/gfx/ControlThemePainter.h"

#include <atomic>

namespace {
// Constant-initialised, so a painter installed by a static initialiser elsewhere
// is never overwritten.
constinit std::atomic<IControlThemePainter*> gPainter{nullptr};
}  // namespace

void SetControlThemePainter(IControlThemePainter* aPainter) { gPainter.store(aPainter); }

IControlThemePainter* ControlThemePainter() { return gPainter.load(); }

#pragma once
// Which face a document's form controls paint: the window layer's themed one, or
// the classic one.
#include "platform/gfx/ControlThemePainter.h"

class TDocument;

// The installed themed painter when the document paints with themes; nullptr for
// the classic faces: while printing (the style may only be asked on the main
// thread, and printing paints off it), when the document paints classic, or when
// no window layer installed a painter.
IControlThemePainter* ThemePainterOf(const TDocument& aDocument);

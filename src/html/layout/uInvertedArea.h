#pragma once
// The engine's highlight: the pixels of an inclusive rectangle inverted with a white
// pattern (the inspector's mark and the text selection).
#include "platform/gfx/DeviceContext.h"
#include "platform/win/Types.h"

// Nothing for an empty rectangle; the device context's brush is given back.
void InvertArea(gfx::TDeviceContext& aDC, const TRect& aArea);

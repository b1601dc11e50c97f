#pragma once
// A speed-dial cell's icon drawn into a rectangle of a drawing context: the
// icon's bytes (the cell's FavIcon stream) decoded, in any picture format the
// drawing layer reads, and fitted into the rectangle keeping its proportions,
// centred. It takes the bytes rather than the cell, which lives in a layer
// above this one.
#include <QByteArray>

#include "platform/gfx/DeviceContext.h"
#include "platform/win/Types.h"

// Nothing is drawn for an empty icon or one that is no picture. True when the
// icon was drawn.
bool DrawFavIcon(const QByteArray& aFavIcon, gfx::HDC aDestHDC, const TRect& aDestRect);

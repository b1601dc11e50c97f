#pragma once
// The drawing routines every painter of the program uses, on a device context:
// colour shades, fills, lines, gradients, bitmap copies, border edges, classic
// control faces, glyphs and text. They keep no state; any thread may call them
// on a device context and bitmaps that it alone uses at the time.
#include "ui/uDrawBitmaps.h"
#include "ui/uDrawBorders.h"
#include "ui/uDrawColors.h"
#include "ui/uDrawFaces.h"
#include "ui/uDrawFills.h"
#include "ui/uDrawGlyphs.h"
#include "ui/uDrawGradients.h"
#include "ui/uDrawLines.h"
#include "ui/uDrawScrollBars.h"
#include "ui/uDrawText.h"

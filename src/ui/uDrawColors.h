#pragma once
// Darker shades of a colour, each channel alike; system colours are turned into
// RGB first and the results have 0 in the high byte.
#include "platform/gfx/Colors.h"

// Each channel c becomes c - rnd(c / 10 x 4.5): the dark shade of the 3D
// border styles.
TColor DarkenColor45(TColor color);
// Each channel c becomes c - rnd(c / 10).
TColor DarkenColor10(TColor color);
// Each channel c becomes c - rnd(c x factor), kept within 0 to 255.
TColor DarkenColorBy(TColor color, float factor);

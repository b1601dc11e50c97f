#pragma once
// The side of a tab strip, in the program's own order.
enum TTabPosition { tpLeft, tpTop, tpRight, tpBottom };

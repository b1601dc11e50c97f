#pragma once
// The measured metrics of a native control of a document, in reference units.
#include <QSizeF>

struct TControlDataF {
  // For the scroll bar: the width of a vertical and the height of a horizontal bar.
  QSizeF Size;
};

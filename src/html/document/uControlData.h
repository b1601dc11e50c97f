#pragma once
// The measured metrics of a native control of a document, in reference units.
#include <QSizeF>
#include <QtGlobal>

// The room a native control keeps between its border and its content, per side.
struct TControlPadding {
  qint32 cxLeftWidth = 0;
  qint32 cxRightWidth = 0;
  qint32 cyTopHeight = 0;
  qint32 cyBottomHeight = 0;
};

struct TControlDataF {
  // For the scroll bar: the width of a vertical and the height of a horizontal bar;
  // for check boxes and radio buttons the glyph.
  QSizeF Size;
  TControlPadding Padding;
  // The width of the border on every side.
  qint32 Border = 0;
};

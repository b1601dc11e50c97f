#pragma once
// The measured metrics of a native control of a document: reference units in the
// _refr records, whole device pixels in the _modf ones.
#include <QSizeF>
#include <QtGlobal>

// The room a control keeps between its border and its content, on each side.
struct TControlPadding {
  qint32 cxLeftWidth = 0;
  qint32 cxRightWidth = 0;
  qint32 cyTopHeight = 0;
  qint32 cyBottomHeight = 0;
};

struct TControlDataF {
  // For the scroll bar: the width of a vertical and the height of a horizontal bar;
  // for a check box or radio button: its box.
  QSizeF Size{0.0, 0.0};
  TControlPadding Padding;
  qint32 Border = 0;
};

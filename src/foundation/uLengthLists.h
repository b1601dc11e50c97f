#pragma once
// The comma-separated length lists of a frameset's rows and columns.
#include <QList>
#include <QString>

#include "foundation/uCSSLengths.h"

using TDoubleTypeStyleArray = QList<TDoubleTypeStyle>;

// One entry per comma-separated item, each trimmed and read by ParseFramesetLength;
// an item it refuses is type 0 with number 0. An empty text is one empty item.
TDoubleTypeStyleArray ParseLengthList(const QString& aText);
// Each entry by CSSLengthToStr, joined with "," and no spaces.
QString LengthListToStr(const TDoubleTypeStyleArray& aList);

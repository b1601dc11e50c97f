#pragma once
// A byte count shown as text with a binary unit, as the editors, the FTP lists and
// the download window show sizes.
#include <QString>
#include <QtGlobal>

// 0 for a count of 0 or less; otherwise the largest unit the count reaches, at most
// 6 ("EiB").
quint8 GetByteUnitIndex(qint64 aBytes);
// "B", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB", "ZiB"; "YiB" for any other index.
QString ByteUnitToStr(quint8 aUnitIndex);
// The count in its unit with two decimals and the user locale's separators, a space
// and the unit ("1,023.00 B", "1.50 KiB"); "0 B" for nothing; empty for a negative
// count unless aAllowNegative.
QString BytesToStr(qint64 aBytes, bool aAllowNegative);

#pragma once
// Two small readers of attribute and property values. Pure; any thread.
#include <QString>
#include <QtGlobal>

// An image value: "none" (aResult 1), "url(address)" with or without closing
// parenthesis and quotes (aResult 2, the bare address in aURL, as written), or
// anything else (aResult 0). aValue is left trimmed, and for an address without
// its "url(" and ")".
void ParseNoneOrURL(QString& aValue, QString& aURL, quint8& aResult);
// The input type number of an INPUT type attribute (ASCII case ignored): 1 "text"
// to 10 "button"; 0 for any other text. Callers trim the value first.
qint32 ParseInputType(const QString& aText);

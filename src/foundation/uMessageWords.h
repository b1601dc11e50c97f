#pragma once
// Packing of event data into the two parameter words of posted messages, so that
// a panel on the main thread and its document on the engine thread agree bit for
// bit; and the rectangle-overlap test of layout and drawing.
#include <QtGlobal>

#include "platform/win/Types.h"
#include "platform/win/UITypes.h"
#include "platform/win/WinTypes.h"

// X in bits 0-15, Y in bits 16-31, each cut to 16 bits; the 32-bit word is
// sign-extended into the parameter.
win::LPARAM PointToLParam(const TPoint& aPoint);
TPoint LParamToPoint(win::LPARAM aValue);

// The engine's compact key flags: 1 Shift, 2 Ctrl. Alt does not travel.
quint16 FromEngineKeyFlags(TShiftState aShift);
TShiftState ToEngineKeyFlags(quint16 aFlags);

// The low 16 bits of the key data (its repeat count), with Shift in bit 27, Ctrl in
// bit 28 and Alt in bit 29.
win::LPARAM ShiftStateToKeyMessage(TShiftState aShift, win::LPARAM aKeyData);
TShiftState KeyMessageToShiftState(win::LPARAM aValue);

// Document id (21 bits), SELECT node id (21 bits) and option index (22 bits) in
// two 32-bit words, each sign-extended into its parameter. Higher bits are lost.
void PackOptionSelection(int aDocID, int aNodeID, int aOptionIndex, win::LPARAM& aFirst,
                         win::LPARAM& aSecond);
void UnpackOptionSelection(win::LPARAM aFirst, win::LPARAM aSecond, int& aDocID, int& aNodeID,
                           int& aOptionIndex);

// Both rectangles inclusive (see TRect): rectangles that only touch still
// intersect.
bool RectsIntersect(const TRect& a, const TRect& b);

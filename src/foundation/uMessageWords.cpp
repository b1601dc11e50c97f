#include "foundation/uMessageWords.h"

namespace {

constexpr quint32 kKeyShift = 0x08000000;
constexpr quint32 kKeyCtrl = 0x10000000;
constexpr quint32 kKeyAlt = 0x20000000;

constexpr quint16 kEngineShift = 1;
constexpr quint16 kEngineCtrl = 2;

// A 32-bit word travels in a 64-bit parameter as a signed value.
win::LPARAM SignExtend(quint32 Word) { return static_cast<win::LPARAM>(static_cast<qint32>(Word)); }

quint32 LowWord32(win::LPARAM Value) { return static_cast<quint32>(Value); }

}  // namespace

win::LPARAM PointToLParam(const TPoint& aPoint) {
  const quint32 Word = (static_cast<quint32>(aPoint.Y) << 16) | (static_cast<quint32>(aPoint.X) & 0xFFFFu);
  return SignExtend(Word);
}

TPoint LParamToPoint(win::LPARAM aValue) {
  const quint32 Word = LowWord32(aValue);
  return TPoint{static_cast<qint16>(Word & 0xFFFFu), static_cast<qint16>(Word >> 16)};
}

quint16 FromEngineKeyFlags(TShiftState aShift) {
  quint16 Flags = 0;
  if (aShift.testFlag(ssShift)) Flags |= kEngineShift;
  if (aShift.testFlag(ssCtrl)) Flags |= kEngineCtrl;
  return Flags;
}

TShiftState ToEngineKeyFlags(quint16 aFlags) {
  TShiftState Shift;
  if (aFlags & kEngineShift) Shift |= ssShift;
  if (aFlags & kEngineCtrl) Shift |= ssCtrl;
  return Shift;
}

win::LPARAM ShiftStateToKeyMessage(TShiftState aShift, win::LPARAM aKeyData) {
  quint32 Word = LowWord32(aKeyData) & 0xFFFFu;
  if (aShift.testFlag(ssShift)) Word |= kKeyShift;
  if (aShift.testFlag(ssCtrl)) Word |= kKeyCtrl;
  if (aShift.testFlag(ssAlt)) Word |= kKeyAlt;
  return SignExtend(Word);
}

TShiftState KeyMessageToShiftState(win::LPARAM aValue) {
  const quint32 Word = LowWord32(aValue);
  TShiftState Shift;
  if (Word & kKeyShift) Shift |= ssShift;
  if (Word & kKeyCtrl) Shift |= ssCtrl;
  if (Word & kKeyAlt) Shift |= ssAlt;
  return Shift;
}

void PackOptionSelection(int aDocID, int aNodeID, int aOptionIndex, win::LPARAM& aFirst,
                         win::LPARAM& aSecond) {
  const quint32 DocID = static_cast<quint32>(aDocID);
  const quint32 NodeID = static_cast<quint32>(aNodeID);
  const quint32 OptionIndex = static_cast<quint32>(aOptionIndex);
  // The node id is split at bit 10: its top 11 bits ride with the document id.
  aFirst = SignExtend(((DocID & 0x1FFFFFu) << 11) | ((NodeID & 0x1FFC00u) >> 10));
  aSecond = SignExtend(((NodeID & 0x3FFu) << 22) | (OptionIndex & 0x3FFFFFu));
}

void UnpackOptionSelection(win::LPARAM aFirst, win::LPARAM aSecond, int& aDocID, int& aNodeID,
                           int& aOptionIndex) {
  const quint32 First = LowWord32(aFirst);
  const quint32 Second = LowWord32(aSecond);
  aDocID = static_cast<int>((First >> 11) & 0x1FFFFFu);
  aNodeID = static_cast<int>(((First << 10) & 0x1FFC00u) | ((Second >> 22) & 0x3FFu));
  aOptionIndex = static_cast<int>(Second & 0x3FFFFFu);
}

bool RectsIntersect(const TRect& a, const TRect& b) {
  return a.Right >= b.Left && a.Left <= b.Right && a.Bottom >= b.Top && a.Top <= b.Bottom;
}

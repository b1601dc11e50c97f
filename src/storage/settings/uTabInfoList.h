#pragma once
// The descriptions of a window's tabs (page type, address, position, colour and
// window), carried to the settings database when a window closes and back when the
// program starts again. A plain data list: its owner guards it.
#include <QString>

#include "foundation/uFastList.h"

// The colour of a tab that has none of its own.
constexpr qint32 kTabColorNone = 0x1FFFFFFF;

class TTabInfoItem {
 public:
  // Copies the six fields; false for a missing source.
  [[nodiscard]] bool CopyFromItem(const TTabInfoItem* aSrcItem);

  int ID = -1;  // row id of the saved tab; -1 for one never stored
  int PageType = 0;
  int PageIndex = 0;
  QString URI;
  qint32 Color = kTabColorNone;
  int FormID = 0;
};

// Owns its items.
class TTabInfoList : public TFastObjectList<TTabInfoItem> {
 public:
  TTabInfoList() = default;

  bool AddItem(int aID, int aPageType, int aPageIndex, const QString& aURI, qint32 aColor, int aFormID);
  // Empties the list (freeing its items), then copies the source's items in order;
  // false without a source, the list then empty.
  [[nodiscard]] bool CopyFrom(const TTabInfoList* aSrcList);
};

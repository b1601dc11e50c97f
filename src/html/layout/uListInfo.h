#pragma once
// The list information of a list item, as far as the style stages read it: the
// image of its list-style-image once requested, and the item's number. The list
// layout adds its own fields.
#include <QtGlobal>

#include "html/layout/uNodeInfo.h"

class TImageResourceElement;

// The number of an item that has none yet.
constexpr qint32 kUnsetItemValue = -2097152;

class TListInfo : public TNodeInfo {
 public:
  // Requested through the central service; not owned.
  TImageResourceElement* ImageElement = nullptr;
  // The item's number: its value attribute's, or the one its list gives it.
  qint32 ItemValue = kUnsetItemValue;
};

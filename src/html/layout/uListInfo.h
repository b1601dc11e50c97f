#pragma once
// The list information of a list item, as far as the style stages read it: the
// image of its list-style-image once requested. The list layout adds its own fields.
#include "html/layout/uNodeInfo.h"

class TImageResourceElement;

class TListInfo : public TNodeInfo {
 public:
  // Requested through the central service; not owned.
  TImageResourceElement* ImageElement = nullptr;
};

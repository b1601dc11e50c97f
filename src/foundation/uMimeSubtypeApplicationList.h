#pragma once
// The registered subtypes of the top-level type 0 "application"; a subtype's id is its
// position in the list and is stored, so it never changes.
#include "foundation/uMimeTypeList.h"

class TMimeSubtypeApplicationList : public TMimeSearchList {
 public:
  TMimeSubtypeApplicationList() : TMimeSearchList(MimeSubtypeApplicationNames, kMimeSubtypeApplicationCount) {}
};

#pragma once
// The registered subtypes of the top-level type 8 "video"; a subtype's id is its
// position in the list and is stored, so it never changes.
#include "foundation/uMimeTypeList.h"

class TMimeSubtypeVideoList : public TMimeSearchList {
 public:
  TMimeSubtypeVideoList() : TMimeSearchList(MimeSubtypeVideoNames, kMimeSubtypeVideoCount) {}
};

#pragma once
// The registered subtypes of the top-level type 3 "image"; a subtype's id is its
// position in the list and is stored, so it never changes.
#include "foundation/uMimeTypeList.h"

class TMimeSubtypeImageList : public TMimeSearchList {
 public:
  TMimeSubtypeImageList() : TMimeSearchList(MimeSubtypeImageNames, kMimeSubtypeImageCount) {}
};

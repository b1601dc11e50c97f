#pragma once
// The registered subtypes of the top-level type 5 "model"; a subtype's id is its
// position in the list and is stored, so it never changes.
#include "foundation/uMimeTypeList.h"

class TMimeSubtypeModelList : public TMimeSearchList {
 public:
  TMimeSubtypeModelList() : TMimeSearchList(MimeSubtypeModelNames, kMimeSubtypeModelCount) {}
};

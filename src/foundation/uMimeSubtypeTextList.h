#pragma once
// The registered subtypes of the top-level type 7 "text"; a subtype's id is its
// position in the list and is stored, so it never changes.
#include "foundation/uMimeTypeList.h"

class TMimeSubtypeTextList : public TMimeSearchList {
 public:
  TMimeSubtypeTextList() : TMimeSearchList(MimeSubtypeTextNames, kMimeSubtypeTextCount) {}
};

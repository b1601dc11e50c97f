#pragma once
// The registered subtypes of the top-level type 6 "multipart"; a subtype's id is its
// position in the list and is stored, so it never changes.
#include "foundation/uMimeTypeList.h"

class TMimeSubtypeMultipartList : public TMimeSearchList {
 public:
  TMimeSubtypeMultipartList() : TMimeSearchList(MimeSubtypeMultipartNames, kMimeSubtypeMultipartCount) {}
};

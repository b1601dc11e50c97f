#pragma once
// The registered subtypes of the top-level type 4 "message"; a subtype's id is its
// position in the list and is stored, so it never changes.
#include "foundation/uMimeTypeList.h"

class TMimeSubtypeMessageList : public TMimeSearchList {
 public:
  TMimeSubtypeMessageList() : TMimeSearchList(MimeSubtypeMessageNames, kMimeSubtypeMessageCount) {}
};

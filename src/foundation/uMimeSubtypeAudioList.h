#pragma once
// The registered subtypes of the top-level type 1 "audio"; a subtype's id is its
// position in the list and is stored, so it never changes.
#include "foundation/uMimeTypeList.h"

class TMimeSubtypeAudioList : public TMimeSearchList {
 public:
  TMimeSubtypeAudioList() : TMimeSearchList(MimeSubtypeAudioNames, kMimeSubtypeAudioCount) {}
};

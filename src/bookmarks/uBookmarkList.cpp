#include "bookmarks/uBookmarkList.h"

void TBookmarkList::SortBookmarks() {
  Sort([](const TCommonBookmark* aLeft, const TCommonBookmark* aRight) {
    // Empty slots sort first, so a walk over the runs never meets one inside a run.
    if (aLeft == nullptr || aRight == nullptr) return aLeft == aRight ? 0 : (aLeft == nullptr ? -1 : 1);
    if (aLeft->ParentID() != aRight->ParentID()) return aLeft->ParentID() < aRight->ParentID() ? -1 : 1;
    if (aLeft->Position() != aRight->Position()) return aLeft->Position() < aRight->Position() ? -1 : 1;
    return 0;
  });
}

bool TBookmarkList::AddBookmarkItems(const TFastList<TCommonBookmark>* aSource) {
  if (aSource == nullptr) return false;
  for (int I = 0; I < aSource->Count(); ++I) {
    const TCommonBookmark* Entry = (*aSource)[I];
    if (Entry == nullptr) continue;
    auto Copy = std::make_unique<TCommonBookmark>();
    Copy->CopyBookmark(Entry);
    Add(Copy.release());  // the list owns its copies
  }
  return Count() > 0;
}

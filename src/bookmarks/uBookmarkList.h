#pragma once
// A flat bookmark collection, or every folder of one, sorted by parent id and then
// position, so that the children of one folder form one run in position order.
// Whether it owns its entries is its user's choice: lists built by copying entries
// own them and are emptied with ClearAndFree.
#include "bookmarks/uCommonBookmark.h"

class TBookmarkList : public TFastList<TCommonBookmark> {
 public:
  // By ParentID, then Position; entries equal in both keep no defined order.
  void SortBookmarks();
  // Appends a plain TCommonBookmark copy of every entry of aSource (common fields
  // only); true when the list then holds at least one entry.
  bool AddBookmarkItems(const TFastList<TCommonBookmark>* aSource);
};

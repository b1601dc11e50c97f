#pragma once
// A loaded bookmark tree as the service object holds it for one kind: a root of
// that kind carrying the database root's id, whose children are the loaded
// folders' entries. Freeing it frees the whole tree. Main thread.
#include <memory>

#include "bookmarks/uCommonBookmark.h"
#include "service/manager/uBookmarkDBThreadLinks.h"

class TBookmarkTree final : public IBookmarkTree {
 public:
  // Takes the root (a fresh object of the kind; it becomes a root with aRootID).
  TBookmarkTree(std::unique_ptr<TCommonBookmark> aRoot, int aRootID);

  TCommonBookmark& Root() override { return *FRoot; }
  int RootID() override { return FRoot->ID(); }
  TCommonBookmark* SearchChildBookmark(int aID) override;
  bool ReplaceChildBookmark(const TCommonBookmark& aBookmark, bool& aFound, bool& aHasChildren) override;

 private:
  std::unique_ptr<TCommonBookmark> FRoot;
};

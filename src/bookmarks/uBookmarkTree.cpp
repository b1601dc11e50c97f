/*
 * Wraps one root entry and passes searches and replacements on to it; a null root is replaced by
 * an empty common entry, so FRoot is set after construction.
 */
#include "bookmarks/uBookmarkTree.h"

TBookmarkTree::TBookmarkTree(std::unique_ptr<TCommonBookmark> aRoot, int aRootID) : FRoot(std::move(aRoot)) {
  if (!FRoot) FRoot = std::make_unique<TCommonBookmark>();
  FRoot->SetRoot();
  FRoot->SetID(aRootID);
}

TCommonBookmark* TBookmarkTree::SearchChildBookmark(int aID) {
  TCommonBookmark* Found = nullptr;
  return FRoot->SearchChildBookmark(aID, Found) ? Found : nullptr;
}

bool TBookmarkTree::ReplaceChildBookmark(const TCommonBookmark& aBookmark, bool& aFound, bool& aHasChildren) {
  return FRoot->ReplaceChildBookmark(&aBookmark, aFound, aHasChildren);
}

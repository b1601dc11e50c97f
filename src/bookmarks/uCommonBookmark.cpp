#include "bookmarks/uCommonBookmark.h"

#include "foundation/uDateTime.h"

TCommonBookmark::TCommonBookmark() = default;

TCommonBookmark::~TCommonBookmark() { FChildren.ClearAndFree(); }

void TCommonBookmark::Initialize() {
  FID = 0;
  FBookmarkType = BOOKMARK_TYPE_BOOKMARK;
  FName.clear();
  FParentID = 0;
  FLastModified = 0;
  FPosition = 0;
}

void TCommonBookmark::SetRoot() {
  FID = 0;
  FBookmarkType = BOOKMARK_TYPE_ROOT;
  FName = QStringLiteral("root");
  FParentID = -1;
  FLastModified = NowUTC();
  FPosition = -1;
}

void TCommonBookmark::CopyBookmark(const TCommonBookmark* aSource) {
  if (aSource == nullptr) return;
  FID = aSource->FID;
  FBookmarkType = aSource->FBookmarkType;
  FName = aSource->FName;
  FParentID = aSource->FParentID;
  FLastModified = aSource->FLastModified;
  FPosition = aSource->FPosition;
}

std::unique_ptr<TCommonBookmark> TCommonBookmark::Clone() const {
  auto Copy = std::make_unique<TCommonBookmark>();
  Copy->CopyBookmark(this);
  return Copy;
}

bool TCommonBookmark::ReplaceChildBookmark(const TCommonBookmark* aSource, bool& aFound, bool& aHasChildren) {
  if (aSource == nullptr) return false;
  bool Result = false;
  for (int I = 0; I < FChildren.Count() && !aFound; ++I) {
    TCommonBookmark* Child = FChildren[I];
    if (Child == nullptr) continue;
    if (Child->FID != aSource->FID) {
      if (Child->HasChildren()) Result = Child->ReplaceChildBookmark(aSource, aFound, aHasChildren);
      continue;
    }
    aFound = true;
    if (aSource->FLastModified > Child->FLastModified) {
      Child->CopyBookmark(aSource);
      Result = false;
    } else {
      aHasChildren = Child->HasChildren();
      Result = true;
    }
  }
  return Result;
}

bool TCommonBookmark::SearchChildBookmark(int aID, TCommonBookmark*& aResult) {
  for (int I = 0; I < FChildren.Count(); ++I) {
    TCommonBookmark* Child = FChildren[I];
    if (Child == nullptr) continue;
    if (Child->FID == aID) {
      aResult = Child;
      return true;
    }
    if (Child->HasChildren() && Child->SearchChildBookmark(aID, aResult)) return true;
  }
  return false;
}

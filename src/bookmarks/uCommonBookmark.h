#pragma once
// One entry of a bookmark collection of any kind: the root, a folder or a
// bookmark. A collection is a tree: every entry names its folder by parent id and
// its place among its siblings by a zero-based position. A folder object that
// stands for a loaded folder holds its child entries and owns them.
#include <QString>
#include <memory>

#include "foundation/uFastList.h"
#include "foundation/uRecordTypes.h"

constexpr int BOOKMARK_TYPE_ROOT = 0;
constexpr int BOOKMARK_TYPE_FOLDER = 1;
constexpr int BOOKMARK_TYPE_BOOKMARK = 2;

class TCommonBookmark {
 public:
  TCommonBookmark();
  TCommonBookmark(const TCommonBookmark&) = delete;
  TCommonBookmark& operator=(const TCommonBookmark&) = delete;
  // Frees every child.
  virtual ~TCommonBookmark();

  int ID() const { return FID; }
  void SetID(int aValue) { FID = aValue; }
  int BookmarkType() const { return FBookmarkType; }
  void SetBookmarkType(int aValue) { FBookmarkType = aValue; }
  const QString& Name() const { return FName; }
  void SetName(const QString& aValue) { FName = aValue; }
  int ParentID() const { return FParentID; }
  void SetParentID(int aValue) { FParentID = aValue; }
  // UTC day count; 0 when not set.
  TDateTime LastModified() const { return FLastModified; }
  void SetLastModified(TDateTime aValue) { FLastModified = aValue; }
  int Position() const { return FPosition; }
  void SetPosition(int aValue) { FPosition = aValue; }
  TFastList<TCommonBookmark>& Children() { return FChildren; }
  const TFastList<TCommonBookmark>& Children() const { return FChildren; }
  bool HasChildren() const { return FChildren.Count() > 0; }
  bool HasContent() const { return GetHasContent(); }

  // Id 0, a bookmark (type 2) without name, parent 0, no date, position 0.
  virtual void Initialize();
  // Turns the object into a root: type 0, named "root", parent -1, position -1,
  // dated now (UTC).
  virtual void SetRoot();
  // The common fields of the source; nothing for a null source, never children.
  virtual void CopyBookmark(const TCommonBookmark* aSource);
  // A new object of this one's own kind with a copy of its fields (no children).
  virtual std::unique_ptr<TCommonBookmark> Clone() const;

  // Frees every child; the list stays.
  void FreeChildren() { FChildren.ClearAndFree(); }
  // Depth first in list order: the entry with aSource's id takes aSource's data
  // when aSource is newer (result false), or is current (result true, aHasChildren
  // its own). aFound tells whether the id was met at all.
  bool ReplaceChildBookmark(const TCommonBookmark* aSource, bool& aFound, bool& aHasChildren);
  // Depth first in list order over the descendants (not this object itself).
  bool SearchChildBookmark(int aID, TCommonBookmark*& aResult);

 protected:
  virtual bool GetHasContent() const { return !FName.isEmpty(); }

 private:
  int FID = 0;
  int FBookmarkType = BOOKMARK_TYPE_BOOKMARK;
  QString FName;
  int FParentID = 0;
  TDateTime FLastModified = 0;
  int FPosition = 0;
  TFastList<TCommonBookmark> FChildren;
};

#pragma once
// The folder selector of web bookmarks, and its launcher: the window the
// bookmark-this-page action opens.
#include <memory>

#include "bookmarks/uBookmark.h"
#include "bookmarks/ui/uCommonBookmarkFolderSelectorForm.h"

class TBookmarkFolderSelectorThread;
class TBookmarkServiceLink;
class TCustomForm;

class TBookmarkFolderSelectorForm : public TCommonBookmarkFolderSelectorForm {
 public:
  explicit TBookmarkFolderSelectorForm(TComponent* AOwner);
  ~TBookmarkFolderSelectorForm() override;

  bool CopyItem(TBookmark& aBookmark) override;

 protected:
  void CreateThread() override;
  void CreateBookmark() override;
  void ShowBookmarkInfo() override;
  void AddFolderNodes(TTreeNode* aParentNode, int aParentID, int aFirstIndex) override;
  bool GetFolderInfo() override;
  void SaveBookmarkInfo() override;

 private:
  std::unique_ptr<TBookmarkServiceLink> FServiceLink;
};

class TBookmarkFolderSelectorLauncher : public TCommonBookmarkFolderSelectorLauncher {
 public:
  // Shows the window modally over aParentForm for a copy of aBookmark; true when
  // the bookmark was stored.
  bool Execute(TCustomForm* aParentForm, const TBookmark& aBookmark);
};

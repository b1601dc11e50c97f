/*
 * Adapts the common explorer's popup menu to the type of the selected entry and asks for a
 * folder's new name. The template in the header runs the rename on its own copy of the entry and
 * stores that copy only after a true result.
 */
#include "bookmarks/ui/uProfileBookmarkExplorer.h"

#include "i18n/uTranslations.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

constexpr int kSlotName = 104;
constexpr int kSlotEditFolder = 481;

}  // namespace

void TProfileBookmarkExplorerBase::UpdatePopupMenuItems() {
  TCommonBookmarkExplorer::UpdatePopupMenuItems();
  FOpenBookmarkBkgMI->SetVisible(false);
  FEditBookmarkMI->SetEnabled(true);
  FDeleteBookmarkMI->SetEnabled(true);
  // With no row selected the template's lookup answers BOOKMARK_TYPE_BOOKMARK, so "Open link" is
  // enabled then too.
  const int Type = GetSelectedBookmarkType();
  if (Type == BOOKMARK_TYPE_FOLDER)
    FOpenBookmarkMI->SetEnabled(false);
  else if (Type == BOOKMARK_TYPE_BOOKMARK)
    FOpenBookmarkMI->SetEnabled(true);
}

bool TProfileBookmarkExplorerBase::AskFolderName(TCommonBookmark& aFolder) {
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(GlobalTranslations().GetItem(kSlotEditFolder));
  Viewer.SetLabel1(GlobalTranslations().GetItem(kSlotName));
  Viewer.SetText1(aFolder.Name());
  Viewer.SetShowSecondInput(false);
  if (!Viewer.Execute(GetParentForm(this)) || Viewer.ResultStr1().isEmpty()) return false;
  aFolder.SetName(Viewer.ResultStr1());
  return true;
}

#include "media/ui/uMPBookmarkExplorer.h"

#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

constexpr int kSlotAddBookmark = 1181;
constexpr int kSlotBookmark = 2001;
constexpr int kSlotName = 104;
constexpr int kSlotOpenURI = 1220;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

bool TMPFolderService::SelectParentBookmark(int aFolderID, TMPBookmark& aFolder, bool& aReplaced) {
  return BookmarkDatabaseCalls(&FManager)->MPBookmark_SelectParentBookmark(aFolderID, aFolder, aReplaced);
}

bool TMPFolderService::GetFullBookmarkPath(int aFolderID, QString& aPath) {
  return BookmarkDatabaseCalls(&FManager)->MPBookmark_GetFullBookmarkPath(aFolderID, aPath);
}

QString TMPBookmarkExplorer::GetAddItemCaption() { return T(kSlotAddBookmark); }

int TMPBookmarkExplorer::RootID(TDownloadManager& aManager) {
  return BookmarkDatabaseCalls(&aManager)->MPBookmark_RootBookmarkID();
}

void TMPBookmarkExplorer::DeleteEntry(TDownloadManager& aManager, int aID) {
  BookmarkDatabaseCalls(&aManager)->MPBookmark_DeleteBookmark(aID, Handle());
}

bool TMPBookmarkExplorer::UpdateEntry(TDownloadManager& aManager, const TMPBookmark& aEntry) {
  return BookmarkDatabaseCalls(&aManager)->MPBookmark_UpdateBookmark(aEntry, Handle());
}

bool TMPBookmarkExplorer::EditEntry(TMPBookmark& aEntry) { return EditMediaBookmark(GetParentForm(this), aEntry); }

bool EditMediaBookmark(TComponent* aOwner, TMPBookmark& aEntry) {
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(T(kSlotBookmark));
  Viewer.SetLabel1(T(kSlotName));
  Viewer.SetLabel2(T(kSlotOpenURI));
  Viewer.SetText1(aEntry.Name());
  Viewer.SetText2(aEntry.URI());
  Viewer.SetMinLength1(0);
  Viewer.SetMinLength2(0);
  Viewer.SetShowSecondInput(true);
  if (!Viewer.Execute(aOwner)) return false;
  aEntry.SetName(Viewer.ResultStr1());
  aEntry.SetURI(Viewer.ResultStr2());
  return true;
}

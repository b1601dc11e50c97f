// The label rules as the header list and its menu ask for them, and the label
// menu's command.
#include "mail/ui/uMessageEnumerator.h"
#include "news/uNNTPMessages.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/Bitmap.h"
#include "service/ui/uFlagBitmaps.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"

namespace {

bool InUse(const TArticlesFlagsCfg& aRule) { return aRule.Field != 0 && !aRule.SearchStr.isEmpty(); }

}  // namespace

QString TNNTPPanel::GetArtFlagDescription(int aIndex) {
  if (aIndex < 0 || aIndex >= kLabelCount) return {};
  const TCSGuard Guard(ArtFlagsCS.get());
  return Guard ? FArtFlags[static_cast<size_t>(aIndex)].Description : QString();
}

bool TNNTPPanel::GetArtFlagUsed(int aIndex) {
  if (aIndex < 0 || aIndex >= kLabelCount) return false;
  const TCSGuard Guard(ArtFlagsCS.get());
  return Guard && InUse(FArtFlags[static_cast<size_t>(aIndex)]);
}

int TNNTPPanel::GetArtFlagImage(int aIndex) {
  if (aIndex < 0 || aIndex >= kLabelCount) return -1;
  const TCSGuard Guard(ArtFlagsCS.get());
  if (!Guard) return -1;
  const TArticlesFlagsCfg& Rule = FArtFlags[static_cast<size_t>(aIndex)];
  return InUse(Rule) ? Rule.ImageIdx : -1;
}

void TNNTPPanel::UpdateArtFlagMenuItem(TMenuItemEx* aItem) {
  if (aItem == nullptr) return;
  const int Index = static_cast<int>(aItem->Tag());
  bool Shown = false;
  if (DownloadManager() != nullptr && GetArtFlagUsed(Index)) {
    TBitmap& Bitmap = aItem->Bitmap();
    if (CopyFlagBitmap(*DownloadManager(), Bitmap, GetArtFlagImage(Index))) {
      Bitmap.SetTransparentColor(clWhite);
      Bitmap.SetTransparent(true);
      aItem->SetCaption(GetArtFlagDescription(Index));
      Shown = true;
    }
  }
  aItem->SetVisible(Shown);
}

bool TNNTPPanel::PrepareLabelMenu() {
  if (FPopupMenu == nullptr || FMessageEnumerator == nullptr || FMessageEnumerator->ListSelCount() < 1) return false;
  for (TMenuItemEx* Item : FCustomFlagMI) UpdateArtFlagMenuItem(Item);
  return true;
}

void TNNTPPanel::EnumeratorListMouseUp(TMouseButton aButton) {
  TPoint At;
  if (aButton == mbRight && PrepareLabelMenu() && GetMouseCursorPos(At)) FPopupMenu->PopupEx(At.X, At.Y);
}

void TNNTPPanel::FlagMIClick(int aTag) {
  const TNNTPShownTarget Target = FModel.ShownTarget();
  if (FThread && (!Target.MessageID.isEmpty() || Target.ArticleID != 0))
    PostCommand(NNTP_TASK_TOGGLE_FLAGS, NNTP_TOGGLE_FLAGS_MSG, GetLocalFolderSelected() ? 1 : 0,
                static_cast<win::LPARAM>(aTag));
  RefreshSequence();
}

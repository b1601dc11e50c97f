// The working copy of the URL-scheme rules that the Links page edits, and the
// drawing of its rows.
#include "foundation/uCriticalSectionWrapper.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FrameControls.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "storage/settings/uProtocolList.h"
#include "web/chromium/uCEFConfigDlg.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kSlotDefault = 873, kSlotDefaultApplication = 1982, kSlotCustom = 1046;
constexpr unsigned kDrawEntire = 0x1, kDrawSelect = 0x2, kDrawFocus = 0x4;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Holds the list's lock for a scope; Held() false when it was refused.
class TProtocolLock {
 public:
  explicit TProtocolLock(TCriticalSectionWrapper* aLock) : FLock(aLock), FHeld(aLock != nullptr && aLock->Enter()) {}
  ~TProtocolLock() {
    if (FHeld) FLock->Leave();
  }
  TProtocolLock(const TProtocolLock&) = delete;
  TProtocolLock& operator=(const TProtocolLock&) = delete;
  bool Held() const { return FHeld; }

 private:
  TCriticalSectionWrapper* FLock;
  bool FHeld;
};

}  // namespace

void TCEFConfigDlg::ClearProtocolList() {
  const TProtocolLock Lock(ProtocolListCS.get());
  if (Lock.Held()) FProtocolList.reset();
}

bool TCEFConfigDlg::CopyProtocolList() {
  IBrowserConfigCalls* Manager = Calls();
  const TProtocolLock Lock(ProtocolListCS.get());
  return Lock.Held() && Manager != nullptr && Manager->CopyToProtocolList(FProtocolList);
}

int TCEFConfigDlg::GetProtocolCount() {
  const TProtocolLock Lock(ProtocolListCS.get());
  return Lock.Held() && FProtocolList ? FProtocolList->Count() : 0;
}

bool TCEFConfigDlg::GetProtocolInfo(int aIndex, QString& aScheme, QString& aPath, QString& aAction) {
  aScheme.clear();
  aPath.clear();
  const TProtocolLock Lock(ProtocolListCS.get());
  if (!Lock.Held() || !FProtocolList || aIndex < 0 || aIndex >= FProtocolList->Count()) return false;
  const TProtocolItem& Rule = *(*FProtocolList)[aIndex];
  aScheme = Rule.SchemeStr();
  aPath = Rule.Path.isEmpty() ? T(kSlotDefault) : Rule.Path;
  switch (Rule.Action) {
    case 1: aAction = QStringLiteral("Quillmere"); break;
    case 2: aAction = T(kSlotCustom); break;
    default: aAction = T(kSlotDefaultApplication); break;
  }
  return true;
}

bool TCEFConfigDlg::GetProtocolItem(int aIndex, TProtocolItem& aItem) {
  const TProtocolLock Lock(ProtocolListCS.get());
  if (!Lock.Held() || !FProtocolList || aIndex < 0 || aIndex >= FProtocolList->Count()) return false;
  return aItem.CopyFromItem((*FProtocolList)[aIndex]);
}

bool TCEFConfigDlg::AddProtocol(const TProtocolItem& aItem) {
  bool Added = false;
  {
    const TProtocolLock Lock(ProtocolListCS.get());
    if (Lock.Held() && FProtocolList && FProtocolList->SearchScheme(aItem.Scheme, aItem.SchemeStr()) < 0) {
      auto Copy = std::make_unique<TProtocolItem>();
      if (Copy->CopyFromItem(&aItem)) {
        FProtocolList->Add(Copy.release());
        FProtocolList->SortList();
        Added = true;
      }
    }
  }
  RefreshProtocolsLb();
  return Added;
}

bool TCEFConfigDlg::UpdateProtocol(int aIndex, const TProtocolItem& aItem) {
  bool Stored = false;
  {
    const TProtocolLock Lock(ProtocolListCS.get());
    if (Lock.Held() && FProtocolList && aIndex >= 0 && aIndex < FProtocolList->Count()) {
      const int Found = FProtocolList->SearchScheme(aItem.Scheme, aItem.SchemeStr());
      if (Found < 0 || Found == aIndex) Stored = (*FProtocolList)[aIndex]->CopyFromItem(&aItem);
    }
  }
  RefreshProtocolsLb();
  return Stored;
}

void TCEFConfigDlg::DeleteProtocol(int aIndex) {
  {
    const TProtocolLock Lock(ProtocolListCS.get());
    if (Lock.Held() && FProtocolList && aIndex >= 0 && aIndex < FProtocolList->Count()) {
      const std::unique_ptr<TProtocolItem> Rule((*FProtocolList)[aIndex]);
      FProtocolList->Delete(aIndex);
      FModifiedProtList = true;
    }
  }
  RefreshProtocolsLb();
}

int TCEFConfigDlg::SearchProtocol(const QString& aScheme) {
  const TProtocolLock Lock(ProtocolListCS.get());
  return Lock.Held() && FProtocolList ? FProtocolList->SearchScheme(aScheme) : -1;
}

void TCEFConfigDlg::RefreshProtocolsLb() {
  ProtocolsLb->SetCount(GetProtocolCount());
  if (ProtocolsLb->Showing()) ProtocolsLb->Invalidate();
}

void TCEFConfigDlg::DrawProtocolItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  if (ProtocolsLb == nullptr) return;
  TCanvasLock Lock(ProtocolsLb->Canvas());
  if ((aAction & (kDrawEntire | kDrawSelect)) != 0) DrawProtocolItemText(aIndex, aRect, aState, aAction);
  const bool Focus = ProtocolsLb->ShowFocusRect() && (aAction & kDrawFocus) != 0 &&
                     static_cast<int>(aAction) >= 0 && (aState & odNoFocusRect) == 0 && (aState & odFocused) != 0;
  if (Focus) (void)gfx::DrawFocusRect(ProtocolsLb->Canvas().Handle(), aRect);
}

void TCEFConfigDlg::DrawProtocolItemText(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  bool Selected = false;
  if (!ProtocolsLb->HideSelection()) {
    if ((aAction & kDrawSelect) != 0)
      Selected = (aState & odSelected) != 0;
    else
      Selected = ProtocolsLb->MultiSelect() ? ProtocolsLb->Selected(aIndex) : aIndex == ProtocolsLb->ItemIndex();
  }
  TColor Main = clMenuText;
  TColor Secondary = clGrayText;
  DrawProtocolItemBkg(aRect, Selected, Main, Secondary);
  QString Scheme;
  QString Path;
  QString Action;
  if (!GetProtocolInfo(aIndex, Scheme, Path, Action)) return;
  const int Width = aRect.Right - aRect.Left + 1;
  const int Third = Width / 3;
  DrawWebRowText(*ProtocolsLb, Scheme, TRect{aRect.Left + 1, aRect.Top + 1, aRect.Left + Third - 1, aRect.Bottom - 1},
                 Main, gfx::DT_LEFT, true);
  DrawWebRowText(*ProtocolsLb, Action, TRect{aRect.Left + Third + 1, aRect.Top + 1, aRect.Right - 1, aRect.Bottom - 1},
                 Secondary, gfx::DT_LEFT);
}

void TCEFConfigDlg::DrawProtocolItemBkg(const TRect& aRect, bool aSelected, TColor& aMainColor,
                                        TColor& aSecondaryColor) {
  TRect Shrunk = aRect;
  Shrunk.Right -= 1;
  Shrunk.Bottom -= 1;
  const TWebRowColors Colors = DrawWebRowBackground(*ProtocolsLb, Shrunk, aSelected, UseThemes());
  aMainColor = Colors.Text;
  aSecondaryColor = Colors.Secondary;
}

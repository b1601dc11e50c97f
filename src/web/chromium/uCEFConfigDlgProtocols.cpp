// The working copy of the URL-scheme rules that the Links page edits, and the
// drawing of its rows.
#include "i18n/uTranslations.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FrameControls.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "storage/settings/uProtocolList.h"
#include "web/chromium/uCEFConfigDlg.h"
#include "web/common/uProtocolListCopy.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kSlotDefault = 873;
constexpr unsigned kDrawEntire = 0x1, kDrawSelect = 0x2, kDrawFocus = 0x4;

}  // namespace

// Wraps the dialog's lock and list anew for each use. The lock is passed as a raw pointer and
// stays the dialog's, so a result must not be kept beyond the dialog's life.
TProtocolListCopy TCEFConfigDlg::Rules() { return {ProtocolListCS.get(), FProtocolList}; }

void TCEFConfigDlg::ClearProtocolList() { Rules().Clear(); }

bool TCEFConfigDlg::CopyProtocolList() { return Rules().CopyFrom(Calls()); }

int TCEFConfigDlg::GetProtocolCount() { return Rules().Count(); }

bool TCEFConfigDlg::GetProtocolInfo(int aIndex, QString& aScheme, QString& aPath, QString& aAction) {
  aPath.clear();
  if (!Rules().Info(aIndex, aScheme, aAction)) return false;
  TProtocolItem Rule;
  // A rule with no path, or one the second lookup does not find, is reported with the translated
  // default text instead.
  aPath = Rules().Item(aIndex, Rule) && !Rule.Path.isEmpty() ? Rule.Path : GlobalTranslations().GetItem(kSlotDefault);
  return true;
}

bool TCEFConfigDlg::GetProtocolItem(int aIndex, TProtocolItem& aItem) { return Rules().Item(aIndex, aItem); }

bool TCEFConfigDlg::AddProtocol(const TProtocolItem& aItem) {
  const bool Added = Rules().Add(aItem);
  RefreshProtocolsLb();
  return Added;
}

bool TCEFConfigDlg::UpdateProtocol(int aIndex, const TProtocolItem& aItem) {
  const bool Stored = Rules().Update(aIndex, aItem);
  RefreshProtocolsLb();
  return Stored;
}

void TCEFConfigDlg::DeleteProtocol(int aIndex) {
  // The flag is what SaveLinksPage goes by, so a failed delete leaves it as it was and causes no
  // write.
  if (Rules().Delete(aIndex)) FModifiedProtList = true;
  RefreshProtocolsLb();
}

int TCEFConfigDlg::SearchProtocol(const QString& aScheme) { return Rules().Search(aScheme); }

void TCEFConfigDlg::RefreshProtocolsLb() {
  // The count goes in first: the list has no strings of its own, and a repaint with the old count
  // would ask for rows that are gone.
  ProtocolsLb->SetCount(GetProtocolCount());
  if (ProtocolsLb->Showing()) ProtocolsLb->Invalidate();
}

void TCEFConfigDlg::DrawProtocolItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  if (ProtocolsLb == nullptr) return;
  TCanvasLock Lock(ProtocolsLb->Canvas());
  // A call for the focus alone (4) leaves the row as it is and goes on to the rectangle; 1 or 2
  // paints background and text first.
  if ((aAction & (kDrawEntire | kDrawSelect)) != 0) DrawProtocolItemText(aIndex, aRect, aState, aAction);
  const bool Focus = ProtocolsLb->ShowFocusRect() && (aAction & kDrawFocus) != 0 &&
                     static_cast<int>(aAction) >= 0 && (aState & odNoFocusRect) == 0 && (aState & odFocused) != 0;
  if (Focus) (void)gfx::DrawFocusRect(ProtocolsLb->Canvas().Handle(), aRect);
}

void TCEFConfigDlg::DrawProtocolItemText(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  bool Selected = false;
  if (!ProtocolsLb->HideSelection()) {
    // On a selection change the passed state decides; otherwise the list itself is asked.
    if ((aAction & kDrawSelect) != 0)
      Selected = (aState & odSelected) != 0;
    else
      Selected = ProtocolsLb->MultiSelect() ? ProtocolsLb->Selected(aIndex) : aIndex == ProtocolsLb->ItemIndex();
  }
  TColor Main = clMenuText;
  TColor Secondary = clGrayText;
  // Comes before the lookup, so a row with no rule still gets its background, and it hands back
  // the two text colours.
  DrawProtocolItemBkg(aRect, Selected, Main, Secondary);
  QString Scheme;
  QString Path;
  QString Action;
  if (!GetProtocolInfo(aIndex, Scheme, Path, Action)) return;
  // The right edge counts as part of the row, hence + 1. For a row from 0 to 299 the width is 300
  // and a third 100: the scheme gets 1 to 99 and the action 101 to 298.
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

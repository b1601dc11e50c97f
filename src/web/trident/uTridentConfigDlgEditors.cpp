// What the dialog's lists and buttons do while it is open: the start-up page
// and URL-scheme rule editors, the rows of the rule list and the database
// actions that answer by message.
#include <algorithm>

#include "foundation/uURIChecks.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/Canvas.h"
#include "service/manager/uBrowserSettingsCalls.h"
#include "storage/settings/uProtocolList.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "web/common/uProtocolListCopy.h"
#include "web/common/uWebDialogLook.h"
#include "web/trident/uTridentConfigDlg.h"

namespace {

constexpr int kSlotOnStartup = 1636, kSlotAddress = 388;
constexpr int kSlotDuplicateScheme = 1106;
// Bits of the draw action: a row is painted when at least one of them is set, and the second one
// also decides where the selected state comes from.
constexpr unsigned kDrawEntire = 0x1, kDrawSelect = 0x2;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// New items with nothing selected, sorted in any letter case.
void ReplaceItems(TListBox& aList, QStringList aItems) {
  // The list was passed by value, so sorting leaves the caller's copy alone. The sort is not
  // stable: entries that differ only in letter case may end up in either order.
  std::sort(aItems.begin(), aItems.end(),
            [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
  // Selection goes by row number, and sorting moves pages to other rows, so the old selection is
  // dropped before the new items go in.
  for (int I = 0; I < aList.Count(); ++I) aList.SetSelected(I, false);
  aList.SetItemIndex(-1);
  aList.SetItems(aItems);
}

}  // namespace

QString TridentStartupAddress(const QString& aAddress) {
  const QString Address = aAddress.trimmed();
  const qsizetype Scheme = Address.indexOf(QStringLiteral("://"));
  // Without a scheme separator there is no telling host from path, so the whole text is
  // lower-cased.
  if (Scheme < 0) return Address.toLower();
  // Starts at the full length, so an address with nothing after its host is lower-cased to the
  // end.
  qsizetype HostEnd = Address.size();
  // The nearest of the three marks ends the host. The search begins after the separator, whose own
  // slashes would otherwise match first. With a scheme of five letters and a host of eleven,
  // Scheme is 5, the search starts at 8 and a following slash sets HostEnd to 19.
  for (const QChar End : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')})
    if (const qsizetype At = Address.indexOf(End, Scheme + 3); At >= 0) HostEnd = std::min(HostEnd, At);
  return Address.left(HostEnd).toLower() + Address.mid(HostEnd);
}

// --- Start-up pages.

bool TTridentConfigDlg::AskStartupPage(const QString& aInitial, QString& aAnswer) {
  // Uses the two-field input box with its second field hidden. Callers may use aAnswer only after
  // a true result, as it is also filled when the address turns out to be a duplicate.
  TDoubleInputBoxViewer Box;
  Box.SetFormCaption(T(kSlotOnStartup));
  Box.SetLabel1(T(kSlotAddress));
  Box.SetText1(aInitial);
  Box.SetShowSecondInput(false);
  // Checks the trimmed text because the answer is trimmed later as well, so blanks around a good
  // address do not make it fail.
  Box.OnCheckValue1 = [](TObject*, const QString& aValue, bool& aResult) { aResult = IsFullURI(aValue.trimmed()); };
  if (!Box.Execute(this)) return false;
  // Normalized before the duplicate test, so that it is compared in its stored form. Confirming an
  // edit without a change finds the page itself in the list and returns false, which leaves the
  // list unmodified.
  aAnswer = TridentStartupAddress(Box.ResultStr1());
  // Duplicates compare as the addresses are stored: a path in other letters is
  // another page.
  return !aAnswer.isEmpty() && !StartupPagesLb->Items().contains(aAnswer);
}

void TTridentConfigDlg::AddStartupBtnClick(TObject*) {
  QString Page;
  if (!AskStartupPage(QString(), Page)) return;
  QStringList Items = StartupPagesLb->Items();
  Items.append(Page);
  ReplaceItems(*StartupPagesLb, Items);
  FModifiedStartupPages = true;
}

void TTridentConfigDlg::EditStartupBtnClick(TObject*) {
  const int Index = StartupPagesLb->ItemIndex();
  // Covers the -1 of a list with no current item. The list allows several selected rows, but only
  // the current one is edited.
  if (Index < 0 || Index >= StartupPagesLb->Items().size()) return;
  QString Page;
  if (!AskStartupPage(StartupPagesLb->Items()[Index], Page)) return;
  QStringList Items = StartupPagesLb->Items();
  Items[Index] = Page;
  ReplaceItems(*StartupPagesLb, Items);
  FModifiedStartupPages = true;
}

void TTridentConfigDlg::RemoveStartupBtnClick(TObject*) {
  QStringList Items = StartupPagesLb->Items();
  bool Removed = false;
  // Runs from the end so that a removal does not shift rows still to be visited. With rows 1 and 3
  // selected, 3 goes first and 1 keeps its place. The list box itself is unchanged until
  // ReplaceItems, so Selected still matches the original numbers.
  for (int I = Items.size() - 1; I >= 0; --I)
    if (StartupPagesLb->Selected(I) || (!StartupPagesLb->MultiSelect() && I == StartupPagesLb->ItemIndex())) {
      Items.removeAt(I);
      Removed = true;
    }
  if (!Removed) return;
  ReplaceItems(*StartupPagesLb, Items);
  FModifiedStartupPages = true;
}

// --- The working copy of the URL-scheme rules.

TProtocolListCopy TTridentConfigDlg::Rules() { return {ProtocolListCS.get(), FProtocolList}; }

void TTridentConfigDlg::ClearProtocolList() { Rules().Clear(); }

bool TTridentConfigDlg::CopyProtocolList() { return Rules().CopyFrom(Calls()); }

int TTridentConfigDlg::GetProtocolCount() { return Rules().Count(); }

bool TTridentConfigDlg::GetProtocolInfo(int aIndex, QString& aScheme, QString& aAction) {
  return Rules().Info(aIndex, aScheme, aAction);
}

bool TTridentConfigDlg::GetProtocolItem(int aIndex, TProtocolItem& aItem) { return Rules().Item(aIndex, aItem); }

bool TTridentConfigDlg::AddProtocol(const TProtocolItem& aItem) {
  // The result is returned without touching FModifiedProtList: for adding and updating the button
  // handlers set the flag, while DeleteProtocol sets it itself.
  const bool Added = Rules().Add(aItem);
  RefreshProtocolsLb();
  return Added;
}

bool TTridentConfigDlg::UpdateProtocol(int aIndex, const TProtocolItem& aItem) {
  const bool Stored = Rules().Update(aIndex, aItem);
  RefreshProtocolsLb();
  return Stored;
}

void TTridentConfigDlg::DeleteProtocol(int aIndex) {
  if (Rules().Delete(aIndex)) FModifiedProtList = true;
  RefreshProtocolsLb();
}

int TTridentConfigDlg::SearchProtocol(const QString& aScheme) { return Rules().Search(aScheme); }

void TTridentConfigDlg::RefreshProtocolsLb() {
  ProtocolsLb->SetCount(GetProtocolCount());
  // An edited rule leaves the row count as it was, so a new count alone would not be enough to
  // have the rows repainted.
  if (ProtocolsLb->Showing()) ProtocolsLb->Invalidate();
}

void TTridentConfigDlg::AddProtocolBtnClick(TObject*) {
  TProtocolItem Rule;
  // The rule is edited in a local object, and cancelling leaves the working copy untouched. The
  // last argument is false for a new rule and true for an existing one.
  if (!EditProtocolRule(this, Rule, false)) return;
  if (AddProtocol(Rule))
    FModifiedProtList = true;
  else
    ShowErrorMsg(Caption(), T(kSlotDuplicateScheme));
}

void TTridentConfigDlg::EditProtocolBtnClick(TObject*) {
  const int Index = ProtocolsLb->ItemIndex();
  TProtocolItem Rule;
  // The editor works on a copy taken from the list, which goes back under the same index only
  // after it was confirmed.
  if (!GetProtocolItem(Index, Rule) || !EditProtocolRule(this, Rule, true)) return;
  if (UpdateProtocol(Index, Rule))
    FModifiedProtList = true;
  else
    ShowErrorMsg(Caption(), T(kSlotDuplicateScheme));
}

void TTridentConfigDlg::RemoveProtocolBtnClick(TObject*) {
  const int Index = ProtocolsLb->ItemIndex();
  if (Index >= 0) DeleteProtocol(Index);
}

// A row: the scheme in bold in the first third, the action in the rest; the
// focus rectangle is never drawn.
void TTridentConfigDlg::DrawProtocolItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  if (ProtocolsLb == nullptr || (aAction & (kDrawEntire | kDrawSelect)) == 0) return;
  TCanvasLock Lock(ProtocolsLb->Canvas());
  bool Selected = false;
  if (!ProtocolsLb->HideSelection()) {
    // A selection change brings the new state with it; a full draw compares the row with the
    // list's current item instead. When the list hides its selection, every row is drawn as
    // unselected.
    if ((aAction & kDrawSelect) != 0)
      Selected = (aState & odSelected) != 0;
    else
      Selected = aIndex == ProtocolsLb->ItemIndex();
  }
  TRect Shrunk = aRect;
  Shrunk.Right -= 1;
  Shrunk.Bottom -= 1;
  const TWebRowColors Colors = DrawWebRowBackground(*ProtocolsLb, Shrunk, Selected, UseThemes());
  QString Scheme;
  QString Action;
  // The background is painted by now, so a row whose rule is gone appears blank and does not keep
  // old pixels.
  if (!GetProtocolInfo(aIndex, Scheme, Action)) return;
  // For a row from 0 to 442 this is 443 / 3 = 147: the scheme runs from 1 to 146 and the action
  // from 148 to 441, so the two texts never touch.
  const int Third = (aRect.Right - aRect.Left + 1) / 3;
  DrawWebRowText(*ProtocolsLb, Scheme, TRect{aRect.Left + 1, aRect.Top + 1, aRect.Left + Third - 1, aRect.Bottom - 1},
                 Colors.Text, gfx::DT_LEFT, true);
  DrawWebRowText(*ProtocolsLb, Action, TRect{aRect.Left + Third + 1, aRect.Top + 1, aRect.Right - 1, aRect.Bottom - 1},
                 Colors.Secondary, gfx::DT_LEFT);
}

// The wrapper's own context menu, shown in place of the control's: 33 items in a
// fixed order with their translation slots, shown or enabled at each opening from
// what lies under the point and what the owner answers, and the speed-dial cells
// rebuilt every time.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "ui/controls/uPopupMenuEx.h"
#include "web/trident/uTridentLog.h"
#include "web/trident/uWebBrowserEx2.h"

// Items 1 to 33 in their order, the interface sub-menu's items (30.1 to 30.4) after
// their parent; a slot of 0 is a separator.
const TWebBrowserEx2::TMenuRow TWebBrowserEx2::kMenuRows[kMenuRowCount] = {
    {&TWebBrowserEx2::FOpenLinkTabMI, 650, &TWebBrowserEx2::OnOpenLinkTabMIClick, false},
    {&TWebBrowserEx2::FOpenLinkTabBkgMI, 651, &TWebBrowserEx2::OnOpenLinkTabBkgMIClick, false},
    {&TWebBrowserEx2::FOpenLinkTabPrivMI, 1623, &TWebBrowserEx2::OnOpenLinkTabPrivMIClick, false},
    {&TWebBrowserEx2::FCopyLinkMI, 652, &TWebBrowserEx2::OnCopyLinkMIClick, false},
    {&TWebBrowserEx2::FSaveLinkMI, 653, &TWebBrowserEx2::OnSaveLinkMIClick, false},
    {&TWebBrowserEx2::FGoToMI, 1341, &TWebBrowserEx2::OnGoToMIClick, false},
    {&TWebBrowserEx2::FSendEmailMI, 1472, &TWebBrowserEx2::OnSendEmailMIClick, false},
    {&TWebBrowserEx2::FSearchMI, 656, &TWebBrowserEx2::OnSearchMIClick, false},
    {&TWebBrowserEx2::FSearchInternetMI, 1342, &TWebBrowserEx2::OnSearchInternetMIClick, false},
    {&TWebBrowserEx2::FPrintMI, 657, &TWebBrowserEx2::OnPrintMIClick, false},
    {&TWebBrowserEx2::FPrintPreviewMI, 1309, &TWebBrowserEx2::OnPrintPreviewMIClick, false},
    {&TWebBrowserEx2::FHyphen1MI, 0, nullptr, false},
    {&TWebBrowserEx2::FCopyTextMI, 659, &TWebBrowserEx2::OnCopyTextMIClick, false},
    {&TWebBrowserEx2::FCutTextMI, 660, &TWebBrowserEx2::OnCutTextMIClick, false},
    {&TWebBrowserEx2::FPasteTextMI, 661, &TWebBrowserEx2::OnPasteTextMIClick, false},
    {&TWebBrowserEx2::FUndoTextMI, 662, &TWebBrowserEx2::OnUndoTextMIClick, false},
    {&TWebBrowserEx2::FRedoTextMI, 663, &TWebBrowserEx2::OnRedoTextMIClick, false},
    {&TWebBrowserEx2::FHyphen2MI, 0, nullptr, false},
    {&TWebBrowserEx2::FSelectAllTextMI, 664, &TWebBrowserEx2::OnSelectAllTextMIClick, false},
    {&TWebBrowserEx2::FHyphen3MI, 0, nullptr, false},
    {&TWebBrowserEx2::FOpenMI, 1311, &TWebBrowserEx2::OnOpenMIClick, false},
    {&TWebBrowserEx2::FSaveAsMI, 1310, &TWebBrowserEx2::OnSaveAsMIClick, false},
    {&TWebBrowserEx2::FHyphen4MI, 0, nullptr, false},
    {&TWebBrowserEx2::FViewSourceMI, 666, &TWebBrowserEx2::OnViewSourceMIClick, false},
    {&TWebBrowserEx2::FSaveSourceMI, 667, &TWebBrowserEx2::OnSaveSourceMIClick, false},
    {&TWebBrowserEx2::FSaveImageMI, 669, &TWebBrowserEx2::OnSaveImageMIClick, false},
    {&TWebBrowserEx2::FSaveBkgImageMI, 671, &TWebBrowserEx2::OnSaveBkgImageMIClick, false},
    {&TWebBrowserEx2::FSaveAsImageMI, 1312, &TWebBrowserEx2::OnSaveAsImageMIClick, false},
    {&TWebBrowserEx2::FHyphen5MI, 0, nullptr, false},
    {&TWebBrowserEx2::FInterfaceMI, 1361, nullptr, false},
    {&TWebBrowserEx2::FFullScreenMI, 1362, &TWebBrowserEx2::OnFullScreenMIClick, true},
    {&TWebBrowserEx2::FShowAddressBarMI, 1363, &TWebBrowserEx2::OnShowAddressBarMIClick, true},
    {&TWebBrowserEx2::FShowStatusBarMI, 1364, &TWebBrowserEx2::OnShowStatusBarMIClick, true},
    {&TWebBrowserEx2::FShowTabsMI, 1365, &TWebBrowserEx2::OnShowTabsMIClick, true},
    {&TWebBrowserEx2::FShowCertificateMI, 1313, &TWebBrowserEx2::OnShowCertificateMIClick, false},
    {&TWebBrowserEx2::FHyphen6MI, 0, nullptr, false},
    {&TWebBrowserEx2::FAddToSpeedDialMI, 1632, nullptr, false},
};

namespace {

// "name@host.example", or a complete mailto address.
bool LooksLikeMailAddress(const QString& aText) {
  if (aText.isEmpty()) return false;
  TURI uri;
  // The URI reader decides first, which lets a complete mailto address through; the plain form is
  // judged by hand below.
  uri.SetURI(aText);
  if (uri.IsCompleteMailTo()) return true;
  const qsizetype at = aText.indexOf(u'@');
  // Refuses a text without "@", one that starts with it and one whose first "@" is the last
  // character.
  if (at <= 0 || at >= aText.size() - 1) return false;
  // A dot after the "@" that does not end the text.
  return QStringView(aText).mid(at + 1, aText.size() - at - 2).contains(u'.');
}

// A complete address, or a word with an inner dot that does not end with one.
bool LooksLikeAddress(const QString& aText) {
  // Surrounding blanks are trimmed before any test, so a selection that caught a space beside the
  // address still counts.
  const QString text = TrimURIText(aText);
  if (text.isEmpty()) return false;
  TURI uri;
  uri.SetURI(text);
  if (uri.IsComplete()) return true;
  // "example.org" passes with its dot at index 7. ".net" fails because the dot is at 0, and "end."
  // fails because the dot is last, which keeps the last word of a sentence from looking like an
  // address.
  return !text.contains(u' ') && text.indexOf(u'.') > 0 && !text.endsWith(u'.');
}

// Any format on the clipboard enables Paste; without formats, a text does.
bool ClipboardHasContent() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  const QMimeData* data = clipboard->mimeData();
  if (data && !data->formats().isEmpty()) return true;
  return !clipboard->text().isEmpty();
}

}  // namespace

// The caption "-" makes a menu item a separator line. Construction and UpdateTranslation both come
// through here, so separators keep their dash when the language changes.
QString TWebBrowserEx2::MenuRowCaption(const TMenuRow& aRow) {
  return aRow.Slot == 0 ? QStringLiteral("-") : Tr(aRow.Slot);
}

void TWebBrowserEx2::AfterConstruction() {
  TCustomWebBrowser::AfterConstruction();
  // The menu is owned by this component, and the items are owned by the menu. The item fields
  // filled below are plain pointers into it.
  FPopupMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  for (const TMenuRow& row : kMenuRows) {
    auto item = std::make_unique<TMenuItem>(nullptr);
    item->SetCaption(MenuRowCaption(row));
    // Rows without an event are the separators and the two parents of sub-menus, which get no
    // click handler.
    if (const auto event = row.Event) {
      // The owner learns which item was chosen: the item is the sender.
      item->OnClick = [this, event](TObject* aSender) {
        // The event member is looked up at the click, not at construction. The owner can therefore
        // set or replace its handler later, and a click after RemoveBrowserEvents has cleared the
        // event does nothing.
        if (this->*event) (this->*event)(aSender);
      };
    }
    // The interface row must stand before its sub-items in the table, because FInterfaceMI is
    // dereferenced here as their parent.
    TMenuItem& parent = row.InInterface ? *FInterfaceMI : FPopupMenu->Items();
    // Add takes the item over and hands back the pointer that the field keeps for later changes.
    // The order of the table is the order in the menu.
    this->*row.Field = parent.Add(std::move(item));
  }
}

void TWebBrowserEx2::UpdateTranslation() {
  // Only the fixed rows are renewed. The speed-dial cells take their captions from the owner at
  // each opening, so they need nothing here.
  for (const TMenuRow& row : kMenuRows)
    if (TMenuItem* item = this->*row.Field) item->SetCaption(MenuRowCaption(row));
}

void TWebBrowserEx2::ShowCustomPopUpMenu(const TPoint& aPoint, bool aSecureSite) {
  if (!FPopupMenu) return;
  // aPoint is in screen coordinates, as PopupEx needs it, while the page queries want client
  // coordinates. With the client area's corner at (200, 100), the point (500, 400) becomes (300,
  // 300).
  const TPoint origin = ClientToScreen(TPoint{0, 0});
  const TPoint client{aPoint.X - origin.X, aPoint.Y - origin.Y};

  // Only the yes or no of the three queries matters here. The text is shared between them, which
  // works because each query clears it first.
  QString address;
  const bool link = GetLinkPartialURI(address, client);
  for (TMenuItem* item : {FOpenLinkTabMI, FOpenLinkTabBkgMI, FCopyLinkMI, FSaveLinkMI}) item->SetVisible(link);
  FSaveImageMI->SetVisible(GetImagePartialURI(address, client));
  FSaveBkgImageMI->SetVisible(GetBkgImagePartialURI(address, client));

  FPasteTextMI->SetEnabled(ClipboardHasContent());
  FShowCertificateMI->SetVisible(aSecureSite);

  // The text is read only for a real text selection, since TextSelection would also read it for
  // the type "None".
  const bool text = HasTextSelection();
  const QString selected = text ? TextSelection() : QString();
  const bool mail = text && LooksLikeMailAddress(selected);
  FCopyTextMI->SetEnabled(text);
  FCutTextMI->SetEnabled(text);
  FSearchInternetMI->SetVisible(text);
  FSendEmailMI->SetVisible(mail);
  FGoToMI->SetVisible(!mail && text && LooksLikeAddress(selected));

  // The owner's handler fills these by reference. Without a handler they stay false: the bar items
  // are shown unchecked and the full-screen item is unchecked.
  bool fullScreen = false, addressBar = false, statusBar = false, tabs = false, popup = false;
  if (OnPopupMenuShow) OnPopupMenuShow(this, fullScreen, addressBar, statusBar, tabs, popup);
  FFullScreenMI->SetChecked(fullScreen);
  for (auto [item, shown] : {std::pair{FShowAddressBarMI, addressBar}, std::pair{FShowStatusBarMI, statusBar},
                             std::pair{FShowTabsMI, tabs}}) {
    // A popup window hides the three bar items, whose check marks are then left as they were. The
    // full-screen item is not affected.
    item->SetVisible(!popup);
    if (!popup) item->SetChecked(shown);
  }

  // Not offered when this browser is already in private mode or private mode is not allowed.
  FOpenLinkTabPrivMI->SetVisible(AllowPrivateMode() && !PrivateMode());

  RebuildSpeedDialItems();
  if (trident::lcTrident().isDebugEnabled()) {
    // The menu is drawn by the window layer: a run under a test X server reads what it offers here.
    QStringList shown;
    for (int i = 0; i < FPopupMenu->Items().Count(); ++i)
      if (const TMenuItem* item = FPopupMenu->Items().Items(i); item->Visible() && !item->IsLine())
        shown << item->Caption();
    qCDebug(trident::lcTrident, "the context menu shows: %s", qPrintable(shown.join(QStringLiteral(" | "))));
  }
  // Opened last, once the items and the speed-dial cells have their state for this opening, and
  // with the screen point, not the client one.
  FPopupMenu->PopupEx(aPoint.X, aPoint.Y);
}

void TWebBrowserEx2::RebuildSpeedDialItems() {
  // Last first, as the cells were added.
  while (FAddToSpeedDialMI->Count() > 0)
    (void)FAddToSpeedDialMI->Remove(FAddToSpeedDialMI->Items(FAddToSpeedDialMI->Count() - 1));
  int count = 0;
  // The old cells are already gone at this point, so without a handler the sub-menu stays empty
  // instead of showing outdated cells.
  if (!OnSpeedDialCount) return;
  OnSpeedDialCount(this, count);
  if (!OnSpeedDialCaption) return;
  // The count starts at 0, so a handler that leaves it alone, or sets a negative number, adds no
  // cells.
  for (int index = 0; index < count; ++index) {
    QString caption;
    OnSpeedDialCaption(this, index, caption);
    auto item = std::make_unique<TMenuItem>(nullptr);
    item->SetCaption(caption);
    // The tag carries the cell's index to the click handler, which reads it back from the sender.
    // It is the number the owner was asked about, counted from 0.
    item->SetTag(index);
    item->OnClick = [this](TObject* aSender) {
      if (OnSpeedDialMIClick) OnSpeedDialMIClick(aSender, static_cast<int>(static_cast<TMenuItem*>(aSender)->Tag()));
    };
    (void)FAddToSpeedDialMI->Add(std::move(item));
  }
}

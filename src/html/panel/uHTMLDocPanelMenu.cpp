// The document panel's context menu: its items, which of them a right click
// shows, and what each sends.
#include <array>

#include "foundation/uURI.h"
#include "html/document/uEngineMessages.h"
#include "html/panel/uHTMLDocPanel.h"
#include "html/panel/uHTMLDocPanelMenuItems.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Menus.h"
#include "platform/win/DialogService.h"
#include "ui/controls/uMenuItemEx.h"

namespace {

// The texts of the slots; "Inspect element" is not translated.
QString SlotText(int aSlot) {
  return aSlot > 0 ? GlobalTranslations().GetItem(aSlot) : QStringLiteral("Inspect element");
}

}  // namespace

// Rows, items and visibility flags share one index: item i comes from kDocPanelMenu[i] and stays
// at FMenuItems[i], which UpdateTranslation, ShowContextMenu and PopupCommand rely on.
void THTMLDocPanel::CreatePopupMenus() {
  // A filled FMenuItems tells UpdateTranslation and ShowContextMenu that the menu exists; both
  // return early while it is empty.
  FMenuItems.assign(kDocPanelMenuItemCount, nullptr);
  FPopupMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  FComboBoxPopUp = TComponent::CreateOwned<TPopupMenu>(*this);
  for (int i = 0; i < kDocPanelMenuItemCount; ++i) {
    const TDocPanelMenuRow& row = kDocPanelMenu[i];
    auto item = std::make_unique<TMenuItemEx>(nullptr);
    item->SetCaption(row.Separator ? QStringLiteral("-") : SlotText(row.ShortSlot));
    // The handler holds its own copy of the index, so each click finds its row after the loop has
    // ended. Separators get no handler.
    const int index = i;
    if (!row.Separator) item->OnClick = [this, index](TObject*) { PopupCommand(index); };
    // The menu takes over the item, and FMenuItems keeps only a plain pointer to it.
    FMenuItems[static_cast<size_t>(i)] = static_cast<TMenuItemEx*>(FPopupMenu->Items().Add(std::move(item)));
  }
}

// Puts every translated caption back to its short form. The rows with a long form get the right
// one again at the next ShowContextMenu, so the order of the two calls does not matter.
void THTMLDocPanel::UpdateTranslation() {
  if (FMenuItems.empty()) return;
  for (int i = 0; i < kDocPanelMenuItemCount; ++i) {
    const TDocPanelMenuRow& row = kDocPanelMenu[i];
    TMenuItemEx* item = FMenuItems[static_cast<size_t>(i)];
    if (item != nullptr && !row.Separator && row.ShortSlot > 0) item->SetCaption(SlotText(row.ShortSlot));
  }
}

void THTMLDocPanel::ShowContextMenu(qint32 aDocID, win::LPARAM aFlags) {
  if (FPopupMenu == nullptr || FDownloadManager == nullptr || FMenuItems.empty()) return;
  const TDocPanelMenuState state{static_cast<quint32>(aFlags), InsideBrowserTab(), FSettings.ShowDeveloperTools};
  const std::array<bool, kDocPanelMenuItemCount> visible = DocPanelMenuVisibility(state);
  const bool askForFolder = FDownloadManager->AskForDownloadDir();
  for (int i = 0; i < kDocPanelMenuItemCount; ++i) {
    TMenuItemEx* item = FMenuItems[static_cast<size_t>(i)];
    const TDocPanelMenuRow& row = kDocPanelMenu[i];
    item->SetVisible(visible[static_cast<size_t>(i)]);
    // Chosen anew at each right click because the setting may have changed: the save-link row
    // shows slot 654 when the user is asked for a folder and slot 653 otherwise.
    if (row.LongSlot > 0) item->SetCaption(SlotText(askForFolder ? row.LongSlot : row.ShortSlot));
    if (row.Click == TDocPanelMenuClick::AllowRefresh) item->SetChecked(FDownloadManager->RefreshDocs());
  }
  // Kept before the menu opens, since PopupCommand gets only the item's index and takes the
  // document from here.
  FPopupMenuDocID = aDocID;
  const std::shared_ptr<IDialogService> service = DialogService();
  TPoint cursor;
  if (service && service->CursorPos(cursor)) FPopupMenu->Popup(cursor.X, cursor.Y);
}

// Rows marked Command go to the engine thread with the row's number, so a click on item 12, copy
// text, posts 8. The other kinds are carried out by the panel itself.
void THTMLDocPanel::PopupCommand(int aIndex) {
  const TDocPanelMenuRow& row = kDocPanelMenu[aIndex];
  switch (row.Click) {
    case TDocPanelMenuClick::Command:
      (void)PostEWThreadMessage(EW_POPUP_COMMAND_MSG, static_cast<win::WPARAM>(row.Command), FPopupMenuDocID);
      break;
    case TDocPanelMenuClick::GoTo:
      GoToSelectedText();
      break;
    case TDocPanelMenuClick::SendEmail:
      SendEmailToSelectedText();
      break;
    case TDocPanelMenuClick::SearchInternet:
      if (IDocPanelHost* host = TabContentsParent()) host->SearchQuery(TextString(), false);
      break;
    case TDocPanelMenuClick::Print:
      PrintDocument(FPopupMenuDocID);
      break;
    case TDocPanelMenuClick::AllowRefresh:
      if (FDownloadManager != nullptr) FDownloadManager->SetRefreshDocs(!FDownloadManager->RefreshDocs());
      break;
    case TDocPanelMenuClick::ViewDownloads:
      if (FDownloadManager != nullptr) FDownloadManager->ShowDownloadDlg();
      break;
    case TDocPanelMenuClick::None:
      break;
  }
}

void THTMLDocPanel::GoToSelectedText() {
  IDocPanelHost* host = TabContentsParent();
  if (FDownloadManager == nullptr || host == nullptr) return;
  const QString uri = FixURI(TextString(), kSchemeHttp);
  if (uri.isEmpty()) return;
  // Page type 1 without a question holds unless the panel sits in a message viewer or a feed tab.
  // Those use the default browser's page type, and only the message viewer may ask first.
  int pageType = 1;
  bool ask = false;
  if (InsideMsgViewerTab()) {
    pageType = DefaultWebBrowserPageType();
    ask = FDownloadManager->AskOpenLink();
  } else if (InsideFeedTab()) {
    pageType = DefaultWebBrowserPageType();
  }
  (void)host->RequestNewTab_Web(pageType, uri, QString(), QString(), true, ask, false, -1);
}

void THTMLDocPanel::SendEmailToSelectedText() {
  IDocPanelHost* host = TabContentsParent();
  if (FDownloadManager == nullptr || host == nullptr) return;
  QString address = TextString().trimmed();
  if (address.isEmpty()) return;
  TURI uri;
  uri.SetURI(address);
  // A bare user@host goes out as mailto:user@host, while a complete mailto address is passed on as
  // it is.
  if (!uri.IsCompleteMailTo()) address.prepend(QStringLiteral("mailto:"));
  (void)host->RequestNewTab_EmailMessageEditor(address, false);
}

// The WebView2 tab's own entries in the page's context menu: actions on the selected
// text, the ad blocker for an image's host, zoom, full screen, save as image, find and
// mute. The runtime reports a chosen entry by the command id it gave the entry when
// the menu was built; the ids are forgotten after each choice and before each menu,
// so an entry of an older menu never matches. Main thread, as the browser's events.
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "ui/pages/uBrowserTabPage.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "web/common/uSelectionTexts.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2ContextMenuItem.h"
#include "webview2/uWVCoreWebView2ContextMenuItemCollection.h"
#include "webview2/uWVCoreWebView2ContextMenuTarget.h"
#include "webview2/uWVCoreWebView2Environment.h"

namespace {

// The entries, by their place in the id table.
enum TMenuEntry : std::size_t {
  // The number of an entry is its index in FContextMenuCommandIDs: AddMenuItem writes the
  // runtime's id there and CustomItemSelected turns the found index back into one of these names.
  // The last index is 11, so the table needs at least 12 places, and a new entry needs one more.
  kSendEmail = 0,
  kGoTo,
  kSearchInternet,
  kAdBlockHost,
  kZoomIn,
  kZoomOut,
  kZoomDefault,
  kFullScreen,
  kSaveAsImage,
  kFindInPage,
  kMuteAudio,
  kUnmuteAudio,
};

constexpr int kSlotSendEmail = 1472;       // "Send email message"
constexpr int kSlotGoTo = 1341;            // "Go to..."
constexpr int kSlotSearchInternet = 1342;  // "Search in Internet..."
constexpr int kSlotAdBlockHost = 1596;     // "Add this host to the Ad Blocker"
constexpr int kSlotZoom = 1465;            // "Zoom"
constexpr int kSlotZoomIn = 1489;          // "Increment"
constexpr int kSlotZoomOut = 1490;         // "Decrement"
constexpr int kSlotZoomDefault = 873;      // "Default"
constexpr int kSlotFullScreen = 1362;      // "Full screen"
constexpr int kSlotSaveAsImage = 1312;     // "Save as image..."
constexpr int kSlotFindInPage = 656;       // "Search in this page..."
constexpr int kSlotMuteAudio = 1743;       // "Mute audio"
constexpr int kSlotUnmuteAudio = 1744;     // "Unmute audio"

using TMenuItems = webview2::ICoreWebView2ContextMenuItemCollection;

}  // namespace

// An entry that a menu does not offer keeps kWV2NoMenuCommandID in its place, which
// CustomItemSelected refuses as a choice.
void THTTPWV2Panel::ResetContextMenuIDs() { FContextMenuCommandIDs.fill(kWV2NoMenuCommandID); }

// True only when there is an environment, the call succeeded and aItem holds an object, so callers
// use aItem without a further test.
bool THTTPWV2Panel::CreateMenuItem(const QString& aLabel, webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND aKind,
                                   com::TComPtr<webview2::ICoreWebView2ContextMenuItem>& aItem) {
  TCoreWebView2Environment* Environment = FWebBrowser ? FWebBrowser->CoreWebView2Environment() : nullptr;
  return Environment != nullptr && Environment->CreateContextMenuItem(aLabel, nullptr, aKind, aItem) && aItem;
}

// Separators take no place in the id table, since they cannot be chosen.
void THTTPWV2Panel::AddSeparatorItem(TMenuItems* aItems) {
  com::TComPtr<webview2::ICoreWebView2ContextMenuItem> Item;
  if (CreateMenuItem(QString(), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SEPARATOR, Item))
    (void)TCoreWebView2ContextMenuItemCollection(aItems).AppendValue(Item.Get());
}

// Makes the entry, notes its id under aEntry, subscribes to its choice and appends it to aItems,
// which is the menu itself or a submenu's children.
bool THTTPWV2Panel::AddMenuItem(TMenuItems* aItems, const QString& aCaption,
                                webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND aKind, bool aChecked, std::size_t aEntry) {
  com::TComPtr<webview2::ICoreWebView2ContextMenuItem> Made;
  // An entry the environment cannot make is left out and its id stays unused.
  if (!FWebBrowser || !CreateMenuItem(aCaption, aKind, Made)) return false;
  TCoreWebView2ContextMenuItem Item(Made.Get());
  // aChecked counts for check boxes only; the other kinds ignore it.
  if (aKind == webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_CHECK_BOX) Item.SetIsChecked(aChecked);
  // The id exists as soon as the item does. If the runtime gives the zoom-in entry 57, place 4
  // holds 57, and a later choice of 57 is found at index 4 again.
  FContextMenuCommandIDs[aEntry] = Item.CommandId();
  // The choice is reported per item, so without this subscription the entry would be shown but
  // CustomItemSelected would not hear of it.
  if (!Item.AddCustomItemSelectedEvent(*FWebBrowser))
    qCDebug(lcWebWebView2) << "the runtime does not report the choice of" << aCaption;
  return TCoreWebView2ContextMenuItemCollection(aItems).AppendValue(Made.Get());
}

// Offers at most one entry: the first test that fits wins, e-mail before address before search. A
// selection of blanks only trims to nothing and adds just the separator.
void THTTPWV2Panel::AddSelectionItems(TMenuItems* aItems, const QString& aSelection) {
  AddSeparatorItem(aItems);
  // Kept in a field because the choice arrives in a later event, when the menu's target is no
  // longer at hand.
  FSelectedText = aSelection.trimmed();
  if (LooksLikeEmail(FSelectedText))
    (void)AddMenuItem(aItems, Tr(kSlotSendEmail), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, false,
                      kSendEmail);
  else if (LooksLikeAddress(FSelectedText))
    (void)AddMenuItem(aItems, Tr(kSlotGoTo), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, false, kGoTo);
  else if (!FSelectedText.isEmpty())
    (void)AddMenuItem(aItems, Tr(kSlotSearchInternet), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, false,
                      kSearchInternet);
}

// The caption shows only the decoded host, while the whole image address is kept for the choice
// and handed to AddNewAdBlockHosts.
void THTTPWV2Panel::AddAdBlockHostItem(TMenuItems* aItems, const QString& aImageURI) {
  AddSeparatorItem(aItems);
  FPendingAddHostToAdBlock = aImageURI;
  (void)AddMenuItem(aItems, Tr(kSlotAdBlockHost) + QStringLiteral(" : ") + DecodedHostOfURI(aImageURI),
                    webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, false, kAdBlockHost);
}

void THTTPWV2Panel::AddZoomItems(TMenuItems* aItems) {
  AddSeparatorItem(aItems);
  com::TComPtr<webview2::ICoreWebView2ContextMenuItem> Submenu;
  if (!CreateMenuItem(Tr(kSlotZoom), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SUBMENU, Submenu)) return;
  // The three zoom entries go into the submenu's own collection but share the panel's id table.
  // The submenu itself gets no id, as it only opens.
  const com::TComPtr<TMenuItems> Children = TCoreWebView2ContextMenuItem(Submenu.Get()).Children();
  if (Children) {
    (void)AddMenuItem(Children.Get(), Tr(kSlotZoomIn), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, false,
                      kZoomIn);
    (void)AddMenuItem(Children.Get(), Tr(kSlotZoomOut), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, false,
                      kZoomOut);
    (void)AddMenuItem(Children.Get(), Tr(kSlotZoomDefault), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND,
                      false, kZoomDefault);
  }
  (void)TCoreWebView2ContextMenuItemCollection(aItems).AppendValue(Submenu.Get());
}

void THTTPWV2Panel::ContextMenuRequested(webview2::ICoreWebView2ContextMenuRequestedEventArgs* aArgs) {
  // Comes before the checks below, so a request that ends early also leaves no ids of the previous
  // menu behind.
  ResetContextMenuIDs();
  if (aArgs == nullptr || Leaving() || !FWebBrowser) return;
  const TCoreWebView2ContextMenuRequestedEventArgs Args(aArgs);
  // This is the runtime's own list: the entries are appended after those it already holds.
  const com::TComPtr<TMenuItems> Items = Args.MenuItems();
  if (!Items) return;
  const TCoreWebView2ContextMenuTarget Target(Args.ContextMenuTarget().Get());
  // The selection and the image are tested separately, so a target with both gets both groups.
  if (Target.Initialized() && Target.HasSelection()) AddSelectionItems(Items.Get(), Target.SelectionText());
  if (Target.Initialized() && Target.HasSourceUri() &&
      Target.Kind() == webview2::COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_IMAGE)
    AddAdBlockHostItem(Items.Get(), Target.SourceUri());
  AddZoomItems(Items.Get());
  AddSeparatorItem(Items.Get());
  // The check mark is taken from the page's state each time a menu is built, so it needs no update
  // when full screen changes.
  const TBrowserTabPage* Page = ParentBrowserPage();
  (void)AddMenuItem(Items.Get(), Tr(kSlotFullScreen), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_CHECK_BOX,
                    Page != nullptr && Page->IsFullScreen(), kFullScreen);
  AddSeparatorItem(Items.Get());
  (void)AddMenuItem(Items.Get(), Tr(kSlotSaveAsImage), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, false,
                    kSaveAsImage);
  AddSeparatorItem(Items.Get());
  (void)AddMenuItem(Items.Get(), Tr(kSlotFindInPage), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, false,
                    kFindInPage);
  AddSeparatorItem(Items.Get());
  // Only one of the two entries is offered, so the place of the other keeps kWV2NoMenuCommandID.
  if (FWebBrowser->IsMuted())
    (void)AddMenuItem(Items.Get(), Tr(kSlotUnmuteAudio), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, false,
                      kUnmuteAudio);
  else
    (void)AddMenuItem(Items.Get(), Tr(kSlotMuteAudio), webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, false,
                      kMuteAudio);
}

// Finds the entry by its id, clears the table, then acts on the index found; the texts and
// addresses come from the fields filled while the menu was built.
void THTTPWV2Panel::CustomItemSelected(webview2::ICoreWebView2ContextMenuItem* aItem) {
  const std::int32_t Chosen = TCoreWebView2ContextMenuItem(aItem).CommandId();
  // When no place matches, Entry stops at the table's size and the switch falls to its default,
  // which does nothing.
  std::size_t Entry = 0;
  while (Entry < FContextMenuCommandIDs.size() && FContextMenuCommandIDs[Entry] != Chosen) ++Entry;
  // Whatever was chosen, the ids of this menu are done with.
  ResetContextMenuIDs();
  // The marker has to be refused here because it matches the first unused place: in a menu without
  // a selection that is place 0, and the choice would pass for kSendEmail.
  if (aItem == nullptr || Leaving() || Chosen == kWV2NoMenuCommandID) return;
  switch (Entry) {
    case kSendEmail: PendingTaskSendEmail(MakeMailtoURI(FSelectedText)); break;
    // An address opens behind the current tab, whereas the search below comes to the front.
    case kGoTo: PendingTaskOpenURI(FSelectedText.trimmed(), TWV2Disposition::NewBackgroundTab, -1); break;
    case kSearchInternet:
      PendingTaskOpenURI(SearchQueryURL(FSelectedText), TWV2Disposition::NewForegroundTab, -1);
      break;
    case kAdBlockHost:
      if (FCalls) (void)FCalls->AddNewAdBlockHosts(FPendingAddHostToAdBlock);
      break;
    case kZoomIn: PendingTaskIncZoom(); break;
    case kZoomOut: PendingTaskDecZoom(); break;
    case kZoomDefault: PendingTaskResetZoom(); break;
    case kFullScreen: PendingTaskFullScreen(); break;
    case kSaveAsImage: PendingTaskSaveAsImage(); break;
    // Sent to the browser directly; the button bar's search instead posts a message first and
    // moves the focus to the browser's container.
    case kFindInPage:
      if (FWebBrowser && !FWebBrowser->KeyboardShortcutSearch())
        qCDebug(lcWebWebView2) << "the runtime did not take the find key";
      break;
    case kMuteAudio:
      if (FWebBrowser) FWebBrowser->SetIsMuted(true);
      break;
    case kUnmuteAudio:
      if (FWebBrowser) FWebBrowser->SetIsMuted(false);
      break;
    default: break;
  }
}

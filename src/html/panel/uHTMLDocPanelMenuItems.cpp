/*
 * Describes the context menu as data and works out which of its items apply to a right click. An
 * item is known by its position alone: the enum value, the table row and the index in the returned
 * array must all agree. The table supplies caption and click action, while the visibility function
 * combines the engine's flags with the state of the tab. That function reads nothing but its
 * argument and the positions, so equal states give equal menus.
 */
#include "html/panel/uHTMLDocPanelMenuItems.h"

namespace {

using C = TDocPanelMenuClick;

// Item positions, for the visibility rules.
enum : int {
  // The order must follow kDocPanelMenu row by row, from OpenLinkTab at 0 to InspectElem at 29.
  // The compiler does not notice two swapped names; the rules would then show or hide the wrong
  // items. A new item needs its place here, its row and a higher kDocPanelMenuItemCount together.
  OpenLinkTab, OpenLinkTabBkg, CopyLink, SaveLink, GoTo, SendEmail, OpenFrameTab, Search, SearchInternet, Print,
  AllowDocRefresh, Hyphen1, CopyText, CutText, PasteText, UndoText, RedoText, Hyphen3, SelectAllText, Hyphen4,
  DeleteText, Hyphen5, ViewSource, SaveSource, SaveImage, SaveBkgImage, ViewDownloads, Hyphen2, ServerInfo,
  InspectElem
};

}  // namespace

// A row left out would be filled with zeros at the end of the table and appear as a second
// "Inspect element" that does nothing. Command numbers do not follow the row order: FSaveImageMI
// is row 24 but sends 1.
const TDocPanelMenuRow kDocPanelMenu[kDocPanelMenuItemCount] = {
    {"FOpenLinkTabMI", 650, 0, C::Command, 3, false},
    {"FOpenLinkTabBkgMI", 651, 0, C::Command, 4, false},
    {"FCopyLinkMI", 652, 0, C::Command, 5, false},
    {"FSaveLinkMI", 653, 654, C::Command, 2, false},
    {"FGoToMI", 1341, 0, C::GoTo, 0, false},
    {"FSendEmailMI", 1472, 0, C::SendEmail, 0, false},
    {"FOpenFrameTabMI", 655, 0, C::Command, 18, false},
    {"FSearchMI", 656, 0, C::Command, 19, false},
    {"FSearchInternetMI", 1342, 0, C::SearchInternet, 0, false},
    {"FPrintMI", 657, 0, C::Print, 0, false},
    {"FAllowDocRefreshMI", 658, 0, C::AllowRefresh, 0, false},
    {"FHyphen1MI", 0, 0, C::None, 0, true},
    {"FCopyTextMI", 659, 0, C::Command, 8, false},
    {"FCutTextMI", 660, 0, C::Command, 9, false},
    {"FPasteTextMI", 661, 0, C::Command, 10, false},
    {"FUndoTextMI", 662, 0, C::Command, 11, false},
    {"FRedoTextMI", 663, 0, C::Command, 12, false},
    {"FHyphen3MI", 0, 0, C::None, 0, true},
    {"FSelectAllTextMI", 664, 0, C::Command, 13, false},
    {"FHyphen4MI", 0, 0, C::None, 0, true},
    {"FDeleteTextMI", 665, 0, C::Command, 14, false},
    {"FHyphen5MI", 0, 0, C::None, 0, true},
    {"FViewSourceMI", 666, 0, C::Command, 15, false},
    {"FSaveSourceMI", 667, 668, C::Command, 7, false},
    {"FSaveImageMI", 669, 670, C::Command, 1, false},
    {"FSaveBkgImageMI", 671, 672, C::Command, 6, false},
    {"FViewDownloadsMI", 673, 0, C::ViewDownloads, 0, false},
    {"FHyphen2MI", 0, 0, C::None, 0, true},
    {"FServerInfoMI", 674, 0, C::Command, 16, false},
    {"FInspectElemMI", 0, 0, C::Command, 17, false},
};

std::array<bool, kDocPanelMenuItemCount> DocPanelMenuVisibility(const TDocPanelMenuState& aState) {
  const auto has = [&aState](quint32 aFlag) { return (aState.Flags & aFlag) != 0; };
  const bool web = aState.InsideBrowserTab;
  // Everything starts hidden, so an item without a rule below does not show.
  std::array<bool, kDocPanelMenuItemCount> v{};
  v[CopyText] = v[SearchInternet] = has(kMenuHasSelection);
  v[CutText] = has(kMenuCanCut);
  v[PasteText] = has(kMenuCanPaste);
  v[UndoText] = has(kMenuCanUndo);
  v[RedoText] = has(kMenuCanRedo);
  v[SelectAllText] = has(kMenuCanSelectAll);
  v[DeleteText] = has(kMenuCanDelete);
  v[ServerInfo] = has(kMenuServerInfo) && web;
  v[CopyLink] = v[SaveLink] = has(kMenuLink);
  v[OpenLinkTab] = v[OpenLinkTabBkg] = has(kMenuLink) && web;
  v[SaveImage] = has(kMenuImage);
  v[SaveBkgImage] = has(kMenuBkgImage);
  v[OpenFrameTab] = has(kMenuFrame) && web;
  v[Search] = v[Print] = has(kMenuDocument);
  v[SaveSource] = has(kMenuDocument) && web;
  // The e-mail flag wins: flags 0x6000 show SendEmail and hide GoTo, while 0x2000 alone shows
  // GoTo.
  v[GoTo] = has(kMenuAddress) && !has(kMenuEmailAddress);
  v[SendEmail] = has(kMenuEmailAddress);
  v[ViewDownloads] = v[AllowDocRefresh] = web;
  v[ViewSource] = v[InspectElem] = aState.ShowDeveloperTools && web;
  // The separators come last because they read the items' results. With only kMenuLink set outside
  // a browser tab, CopyLink, SaveLink and Hyphen1 show and nothing else.
  v[Hyphen1] = v[OpenLinkTab] || v[OpenLinkTabBkg] || v[CopyLink] || v[SaveLink] || v[OpenFrameTab] || v[Search] ||
               v[Print] || v[AllowDocRefresh] || v[GoTo] || v[SendEmail];
  v[Hyphen3] = v[CopyText] || v[CutText] || v[PasteText] || v[UndoText] || v[RedoText] || v[SearchInternet];
  v[Hyphen4] = v[SelectAllText];
  v[Hyphen5] = v[DeleteText];
  v[Hyphen2] = v[ViewSource] || v[SaveSource] || v[SaveImage] || v[SaveBkgImage] || v[ViewDownloads];
  return v;
}

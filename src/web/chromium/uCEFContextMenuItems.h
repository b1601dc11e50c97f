#pragma once
// The program's own items in the page's context menu of a Chromium tab or popup
// window, added to the runtime's menu model in the same order and with the same
// ids, texts and accelerators; false when the runtime refused an item. Runtime
// UI thread.
#include <QString>
#include <initializer_list>

class ICefContextMenuParams;
class ICefMenuModel;

[[nodiscard]] QString CEFMenuItemText(int aCommand);
// Items in order at the end of the menu.
[[nodiscard]] bool CEFAddMenuItems(ICefMenuModel& aModel, std::initializer_list<int> aCommands);
// The languages item after the runtime's spelling items, else at the end.
[[nodiscard]] bool CEFAddSpellLanguagesItem(ICefMenuModel& aModel);
// The selection's one item (mail, go to, search) after a separator.
[[nodiscard]] bool CEFAddSelectionItem(ICefMenuModel& aModel, const QString& aTrimmedSelection);
// Save and copy items of the clicked image, video, audio or file; an image's
// ad-block item names aDecodedSourceHost.
[[nodiscard]] bool CEFAddMediaItems(ICefContextMenuParams& aParams, ICefMenuModel& aModel,
                                    const QString& aDecodedSourceHost);
// The link's open, copy and save items at the top, without the private ones in a
// private window.
[[nodiscard]] bool CEFAddLinkItems(ICefMenuModel& aModel, bool aPrivateMode);
// The zoom submenu, the full-screen check item, save as image (aOfferSaveAsImage),
// find and mute or unmute.
[[nodiscard]] bool CEFAddPageItems(ICefMenuModel& aModel, bool aFullScreen, bool aOfferSaveAsImage, bool aMuted);

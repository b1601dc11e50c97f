/*
 * Adds the program's labelled items to a menu model, group by group. Labels come from one table
 * that pairs command ids with translation slots, so a new command needs an entry there to get a
 * text. Most groups are appended behind a separator; the link items go to the top, and the
 * spelling item goes next to the runtime's own spelling entries when they are shown. Each adding
 * function returns false at the first item the model refuses and leaves the earlier ones in place.
 */
#include "web/chromium/uCEFContextMenuItems.h"

#include "chromium/wrappers/uCEFContextMenuParams.h"
#include "chromium/wrappers/uCEFMenuModel.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/VclTypes.h"
#include "web/chromium/uHTTPCEFPanelContextMenu.h"

namespace {

struct TMenuItemText {
  int Command;
  int Slot;
};
// The translation slot of each item's label.
constexpr TMenuItemText kItemTexts[] = {
    {CM_OPEN_LINK_NEW_TAB, 650},       {CM_OPEN_LINK_BACKGROUND_TAB, 651}, {CM_OPEN_LINK_PRIVATE_TAB, 1623},
    {CM_COPY_LINK, 652},               {CM_SAVE_LINK, 653},                {CM_INSPECT_ELEMENT, 1480},
    {CM_SEARCH_SELECTION, 1342},       {CM_SAVE_IMAGE, 669},               {CM_SAVE_VIDEO, 1469},
    {CM_SAVE_AUDIO, 1470},             {CM_SAVE_FILE, 1471},               {CM_GO_TO_SELECTION, 1341},
    {CM_SEND_EMAIL, 1472},             {CM_OPEN_IMAGE_NEW_TAB, 1475},      {CM_COPY_IMAGE_LINK, 1476},
    {CM_COPY_VIDEO_LINK, 1477},        {CM_COPY_AUDIO_LINK, 1478},         {CM_COPY_FILE_LINK, 1479},
    {CM_ZOOM_IN, 1489},                {CM_ZOOM_OUT, 1490},                {CM_ZOOM_RESET, 873},
    {CM_ZOOM_MENU, 1465},              {CM_FULL_SCREEN, 1362},             {CM_AD_BLOCK_HOST, 1596},
    {CM_SAVE_AS_IMAGE, 1312},          {CM_SPEED_DIAL_MENU, 1632},         {CM_FIND_IN_PAGE, 656},
    {CM_MUTE_AUDIO, 1743},             {CM_UNMUTE_AUDIO, 1744},            {CM_COPY_IMAGE, 1884},
    {CM_OPEN_LINK_NEW_WINDOW, 1952},   {CM_OPEN_LINK_PRIVATE_WINDOW, 1953}, {CM_SPELL_LANGUAGES, 1666},
};

// Puts the commands at the top in the order given, pushing existing items down. Five commands take
// positions 0 to 4 and the separator 5, which divides them from what was there before.
bool InsertItems(ICefMenuModel& aModel, std::initializer_list<int> aCommands) {
  std::size_t Index = 0;
  for (const int Command : aCommands)
    if (!aModel.InsertItemAt(Index++, Command, CEFMenuItemText(Command))) return false;
  return aModel.InsertSeparatorAt(Index);
}

// A negative index means the model lacks the item, so visibility is asked only for one that
// exists.
bool IsShownItem(ICefMenuModel& aModel, int aCommand) {
  return aModel.GetIndexOf(aCommand) >= 0 && aModel.IsVisible(aCommand);
}

}  // namespace

// An id that is not in the table gives an empty label, not an error.
QString CEFMenuItemText(int aCommand) {
  for (const TMenuItemText& Item : kItemTexts)
    if (Item.Command == aCommand) return Tr(Item.Slot);
  return {};
}

bool CEFAddMenuItems(ICefMenuModel& aModel, std::initializer_list<int> aCommands) {
  for (const int Command : aCommands)
    if (!aModel.AddItem(Command, CEFMenuItemText(Command))) return false;
  return true;
}

// The candidates are tried in the order listed and the first one shown becomes the anchor: found
// at index 4, it puts the new item at 5. With none shown, the item is appended behind a separator.
bool CEFAddSpellLanguagesItem(ICefMenuModel& aModel) {
  const QString Label = CEFMenuItemText(CM_SPELL_LANGUAGES) + QStringLiteral("...");
  for (const int After : {kMenuIdAddToDictionary, kMenuIdNoSpellingSuggestions, kMenuIdSpellSuggestionLast})
    if (IsShownItem(aModel, After))
      return aModel.InsertItemAt(static_cast<std::size_t>(aModel.GetIndexOf(After)) + 1, CM_SPELL_LANGUAGES, Label);
  return aModel.AddSeparator() && aModel.AddItem(CM_SPELL_LANGUAGES, Label);
}

// A command of 0 means no item suits the selection; the separator is added even then.
bool CEFAddSelectionItem(ICefMenuModel& aModel, const QString& aTrimmedSelection) {
  const int Command = SelectionMenuCommand(aTrimmedSelection);
  return aModel.AddSeparator() && (Command == 0 || CEFAddMenuItems(aModel, {Command}));
}

// True also covers the cases that add nothing, since only a refusal by the model counts as
// failure.
bool CEFAddMediaItems(ICefContextMenuParams& aParams, ICefMenuModel& aModel, const QString& aDecodedSourceHost) {
  switch (aParams.GetMediaType()) {
    case CEF_CM_MEDIATYPE_IMAGE:
      // An image without contents gets no items and no separator, because this test comes before
      // both.
      if (!aParams.HasImageContents()) return true;
      return aModel.AddSeparator() &&
             CEFAddMenuItems(aModel, {CM_OPEN_IMAGE_NEW_TAB, CM_SAVE_IMAGE, CM_COPY_IMAGE_LINK, CM_COPY_IMAGE}) &&
             aModel.AddItem(CM_AD_BLOCK_HOST, CEFMenuItemText(CM_AD_BLOCK_HOST) + QStringLiteral(" : ") +
                                                  aDecodedSourceHost);
    case CEF_CM_MEDIATYPE_VIDEO:
      return aModel.AddSeparator() && CEFAddMenuItems(aModel, {CM_SAVE_VIDEO, CM_COPY_VIDEO_LINK});
    case CEF_CM_MEDIATYPE_AUDIO:
      return aModel.AddSeparator() && CEFAddMenuItems(aModel, {CM_SAVE_AUDIO, CM_COPY_AUDIO_LINK});
    case CEF_CM_MEDIATYPE_FILE:
      return aModel.AddSeparator() && CEFAddMenuItems(aModel, {CM_SAVE_FILE, CM_COPY_FILE_LINK});
    default:
      return true;
  }
}

// In private mode the two items that force a private tab or window are left out, which gives five
// items instead of seven.
bool CEFAddLinkItems(ICefMenuModel& aModel, bool aPrivateMode) {
  return aPrivateMode ? InsertItems(aModel, {CM_OPEN_LINK_NEW_TAB, CM_OPEN_LINK_BACKGROUND_TAB,
                                             CM_OPEN_LINK_NEW_WINDOW, CM_COPY_LINK, CM_SAVE_LINK})
                      : InsertItems(aModel, {CM_OPEN_LINK_NEW_TAB, CM_OPEN_LINK_BACKGROUND_TAB,
                                             CM_OPEN_LINK_PRIVATE_TAB, CM_OPEN_LINK_NEW_WINDOW,
                                             CM_OPEN_LINK_PRIVATE_WINDOW, CM_COPY_LINK, CM_SAVE_LINK});
}

// The three flags only shape the items; the caller supplies the window's state at the time the
// menu opens.
bool CEFAddPageItems(ICefMenuModel& aModel, bool aFullScreen, bool aOfferSaveAsImage, bool aMuted) {
  if (!aModel.AddSeparator()) return false;
  const TRefPtr<ICefMenuModel> Zoom = aModel.AddSubMenu(CM_ZOOM_MENU, CEFMenuItemText(CM_ZOOM_MENU));
  // The chain stops at the first refusal. Each zoom item is inserted before its accelerator is
  // set, because the accelerator is attached by command id. The three booleans stand for Shift,
  // Ctrl and Alt, so the keys are Ctrl with numpad plus, numpad minus and 0; the character '0'
  // equals the virtual key code of that digit key.
  if (!Zoom || !Zoom->InsertItemAt(0, CM_ZOOM_IN, CEFMenuItemText(CM_ZOOM_IN)) ||
      !Zoom->InsertItemAt(1, CM_ZOOM_OUT, CEFMenuItemText(CM_ZOOM_OUT)) ||
      !Zoom->InsertItemAt(2, CM_ZOOM_RESET, CEFMenuItemText(CM_ZOOM_RESET)) ||
      !Zoom->SetAccelerator(CM_ZOOM_IN, win::VK_ADD, false, true, false) ||
      !Zoom->SetAccelerator(CM_ZOOM_OUT, win::VK_SUBTRACT, false, true, false) ||
      !Zoom->SetAccelerator(CM_ZOOM_RESET, '0', false, true, false))
    return false;
  // The check item must exist before its mark can be set through its id.
  if (!aModel.AddSeparator() || !aModel.AddCheckItem(CM_FULL_SCREEN, CEFMenuItemText(CM_FULL_SCREEN)) ||
      !aModel.SetChecked(CM_FULL_SCREEN, aFullScreen))
    return false;
  if (aOfferSaveAsImage && !CEFAddMenuItems(aModel, {CM_SAVE_AS_IMAGE})) return false;
  // Only one of the two audio items is offered, the one that reverses the current state; its id
  // alone later tells the command which way to switch.
  return CEFAddMenuItems(aModel, {CM_FIND_IN_PAGE, aMuted ? CM_UNMUTE_AUDIO : CM_MUTE_AUDIO});
}

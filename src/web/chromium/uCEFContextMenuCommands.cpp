/*
 * Fills the page's context menu and later carries out the command picked from it. Building turns
 * the type flags of the click into groups of items, while running maps a command id to a call on
 * the window, the panel calls or the browser. Both read the clicked element from the same kind of
 * parameters, so an item's command finds the link, source or selection that made the item appear.
 * Differences between tab and popup stay behind ICEFMenuWindow.
 */
#include "web/chromium/uCEFContextMenuCommands.h"

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFContextMenuParams.h"
#include "chromium/wrappers/uCEFMenuModel.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "web/chromium/uCEFContextMenuItems.h"
#include "web/chromium/uHTTPCEFPanelContextMenu.h"
#include "web/common/uSelectionTexts.h"

// Built carries the first refusal through to the end: later groups are then skipped, but items
// already added stay in the model. The flags are tested one by one, not as alternatives, so an
// image inside a link gets both the media and the link items.
bool CEFBuildPageMenu(ICEFMenuWindow& aWindow, ICefContextMenuParams& aParams, ICefMenuModel& aModel,
                      bool aPrivateMode) {
  aWindow.EndFindSession();
  const TCefContextMenuTypeFlags Flags = aParams.GetTypeFlags();
  bool Built = true;
  if ((Flags & CEF_CM_TYPEFLAG_EDITABLE) != 0 || aParams.IsEditable()) Built = CEFAddSpellLanguagesItem(aModel);
  if (Built && (Flags & CEF_CM_TYPEFLAG_SELECTION) != 0)
    Built = CEFAddSelectionItem(aModel, aParams.GetSelectionText().trimmed());
  // The media commands all work on the source address, so without one their items are left out.
  // The link group below treats an empty link the same way.
  if (Built && (Flags & CEF_CM_TYPEFLAG_MEDIA) != 0 && !aParams.GetSourceUrl().isEmpty())
    Built = CEFAddMediaItems(aParams, aModel, aWindow.DecodedSourceHost(aParams.GetSourceUrl()));
  // Although called after the media group, this one inserts at the top of the menu instead of
  // appending.
  if (Built && (Flags & CEF_CM_TYPEFLAG_LINK) != 0 && !aParams.GetLinkUrl().isEmpty())
    Built = CEFAddLinkItems(aModel, aPrivateMode);
  if (Built) Built = aWindow.AddPageItems(aModel);
  if (Built) Built = aWindow.AddSpeedDialMenu(aModel);
  // The separator is added only together with the inspect item, so hidden items leave no stray
  // line at the end.
  if (Built && !aWindow.DevToolsShown()) Built = aModel.AddSeparator() && CEFAddMenuItems(aModel, {CM_INSPECT_ELEMENT});
  return Built;
}

// True means the id was recognised, not that its work is done: most cases only queue a task on the
// window.
bool CEFRunMenuCommand(ICEFMenuWindow& aWindow, ICefContextMenuParams& aParams, int aCommandId,
                       IHTTPCEFPanelCalls* aCalls, TChromium* aBrowser) {
  const QString Link = aParams.GetLinkUrl();
  const QString Source = aParams.GetSourceUrl();
  // Trimmed just as when the menu was built, so the command acts on the text by which its item was
  // chosen.
  const QString Selection = aParams.GetSelectionText().trimmed();
  switch (aCommandId) {
    case CM_OPEN_LINK_NEW_TAB:
      aWindow.PendingTaskOpenURI(Link, WOD_NEW_FOREGROUND_TAB, false, -1);
      break;
    case CM_OPEN_LINK_BACKGROUND_TAB:
      aWindow.PendingTaskOpenURI(Link, WOD_NEW_BACKGROUND_TAB, false, -1);
      break;
    case CM_OPEN_LINK_PRIVATE_TAB:
      aWindow.PendingTaskOpenURI(Link, WOD_NEW_FOREGROUND_TAB, true, -1);
      break;
    case CM_OPEN_LINK_NEW_WINDOW:
      aWindow.PendingTaskOpenURI(Link, WOD_NEW_WINDOW, false, -1);
      break;
    case CM_OPEN_LINK_PRIVATE_WINDOW:
      aWindow.PendingTaskOpenURI(Link, WOD_NEW_WINDOW, true, -1);
      break;
    case CM_COPY_LINK:
      CEFCopyText(aWindow, Link);
      break;
    case CM_SAVE_LINK:
      // A link has no media type of its own, so its name is requested as for a plain file; the
      // media cases below pass their own command id instead.
      aWindow.SaveLinkAs(Link, aWindow.SuggestedFileName(Link, aParams.GetTitleText(), CM_SAVE_FILE));
      break;
    case CM_INSPECT_ELEMENT:
      aWindow.PendingTaskShowDevTools(aParams.GetXCoord(), aParams.GetYCoord());
      break;
    case CM_SEARCH_SELECTION:
      aWindow.PendingTaskOpenURI(aWindow.SelectionSearchURL(Selection), WOD_NEW_FOREGROUND_TAB, false, -1);
      break;
    case CM_SAVE_IMAGE:
    case CM_SAVE_VIDEO:
    case CM_SAVE_AUDIO:
    case CM_SAVE_FILE:
      aWindow.SaveLinkAs(Source, aWindow.SuggestedFileName(Source, aParams.GetTitleText(), aCommandId));
      break;
    case CM_GO_TO_SELECTION:
      aWindow.PendingTaskOpenURI(Selection, WOD_NEW_BACKGROUND_TAB, false, -1);
      break;
    case CM_SEND_EMAIL:
      aWindow.PendingTaskSendEmail(MakeMailtoURI(Selection));
      break;
    case CM_OPEN_IMAGE_NEW_TAB:
      aWindow.PendingTaskOpenURI(Source, WOD_NEW_FOREGROUND_TAB, false, -1);
      break;
    case CM_COPY_IMAGE_LINK:
    case CM_COPY_VIDEO_LINK:
    case CM_COPY_AUDIO_LINK:
    case CM_COPY_FILE_LINK:
      CEFCopyText(aWindow, Source);
      break;
    case CM_ZOOM_IN:
      aWindow.PendingTaskIncZoom();
      break;
    case CM_ZOOM_OUT:
      aWindow.PendingTaskDecZoom();
      break;
    case CM_ZOOM_RESET:
      aWindow.PendingTaskResetZoom();
      break;
    case CM_FULL_SCREEN:
      aWindow.PendingTaskFullScreen();
      break;
    case CM_AD_BLOCK_HOST:
      // Without aCalls nothing is added, yet the command still counts as handled.
      if (aCalls != nullptr) (void)aCalls->AddNewAdBlockHosts(Source);
      break;
    case CM_SAVE_AS_IMAGE:
      aWindow.PendingTaskSaveAsImage();
      break;
    case CM_FIND_IN_PAGE:
      aWindow.PostShowFindBar();
      break;
    case CM_MUTE_AUDIO:
    case CM_UNMUTE_AUDIO:
      // One call serves both ids: the mute command passes true, the unmute command false.
      if (aBrowser != nullptr) aBrowser->SetAudioMuted(aCommandId == CM_MUTE_AUDIO);
      break;
    case CM_COPY_IMAGE:
      // The image comes back through the window's image-download event.
      if (aBrowser != nullptr) aBrowser->DownloadImage(Source, false, 0, false);
      break;
    case CM_SPELL_LANGUAGES:
      (void)aWindow.ShowDictionarySelector();
      break;
    default:
      // The range test comes first, so the window only sees cells counted from 0: the id
      // CM_SPEED_DIAL_FIRST + 3 asks for cell 3. An id outside the range gives false and goes back
      // to the runtime.
      return aCommandId >= CM_SPEED_DIAL_FIRST && aCommandId <= CM_SPEED_DIAL_LAST &&
             aWindow.UpdateSpeedDialCell(aCommandId - CM_SPEED_DIAL_FIRST);
  }
  return true;
}

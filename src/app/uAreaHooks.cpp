/*
 * Runs the areas' installers one after another, so a single call at start-up plugs their windows
 * in.
 */
#include "app/uAreaHooks.h"

#include "editors/composers/uMsgEditorHTMLLoader.h"
#include "ftp/ui/uFTPSiteDialogs.h"
#include "irc/ui/uChatBookmarkDialogs.h"
#include "mail/ui/uContactsManagerInstall.h"

void InstallAreaHooks() {
  InstallFTPSiteDialogs();
  InstallChatBookmarkDialogs();
  InstallMsgEditorHTMLLoader();
  InstallContactsManagerLauncher();
}

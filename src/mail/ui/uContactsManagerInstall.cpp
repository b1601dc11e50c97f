/*
 * Registers a function-local static launcher, which outlives the call because the link doesn't own
 * it.
 */
#include "mail/ui/uContactsManagerInstall.h"

#include "contacts/ui/uContactsManager.h"
#include "mail/ui/uContactsManagerLink.h"

void InstallContactsManagerLauncher() {
  static TContactsManagerLauncherAs<IContactsManagerLauncher> Launcher;
  SetContactsManagerLauncher(&Launcher);
}

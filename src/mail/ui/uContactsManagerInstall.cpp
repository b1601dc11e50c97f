// The message viewer's "Add contact" opens the address book. Only the program,
// which links this library whole, installs it; tests install their own.
#include "contacts/ui/uContactsManager.h"
#include "mail/ui/uContactsManagerLink.h"

namespace {
TContactsManagerLauncherAs<IContactsManagerLauncher> Launcher;
const bool kInstalled = (SetContactsManagerLauncher(&Launcher), true);
}  // namespace

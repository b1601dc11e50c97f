/*
 * Keeps the one launcher pointer, null until set, so callers must check it.
 */
#include "mail/ui/uContactsManagerLink.h"

namespace {
IContactsManagerLauncher* Installed = nullptr;
}  // namespace

void SetContactsManagerLauncher(IContactsManagerLauncher* aLauncher) { Installed = aLauncher; }

IContactsManagerLauncher* ContactsManagerLauncher() { return Installed; }

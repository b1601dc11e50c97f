#pragma once
// What the message viewer asks of the address book: its contacts manager,
// opened modally over a form with a new contact prefilled from a name and an
// address; true when the user confirmed. The address book installs its
// launcher; without one the viewer's "Add contact" does nothing.
//
// Main thread only.
#include <QString>

class TCustomForm;

class IContactsManagerLauncher {
 public:
  virtual ~IContactsManagerLauncher() = default;
  virtual bool Execute(TCustomForm* aParentForm, const QString& aName, const QString& aAddress) = 0;
};

// The installed launcher; nullptr removes it. Not owned.
void SetContactsManagerLauncher(IContactsManagerLauncher* aLauncher);
IContactsManagerLauncher* ContactsManagerLauncher();

#pragma once
// What the areas' windows plug into one another and only the program sets up:
// the FTP and chat tabs' site dialogs, the composers' HTML loader (which the
// signature editors use too) and the address book behind the message viewer's
// "Add contact". Installed once at start-up, beside the tab panels' factories.
//
// Main thread only.
void InstallAreaHooks();

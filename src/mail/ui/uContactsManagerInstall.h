#pragma once
// The message viewer's "Add contact" opens the address book. Only the program
// installs it, at start-up; tests install their own.
void InstallContactsManagerLauncher();

#pragma once
// Passwords and the few other private texts the databases keep (saved tab and
// start-up page addresses) are never written as typed: every database thread runs
// a value through EncryptStoredPassword before it binds it into an INSERT or
// UPDATE, and through DecryptStoredPassword after it reads the column back.
//
// - Installed: the value is protected for the current user (uProtectedData.h)
//   under a fixed entropy text; only this user's key opens it.
// - Portable, data folder writable: the value is enciphered under the pass phrase
//   of the setting "PortablePassPhrase" (a built-in phrase while it is not set) in
//   the salted container of uSaltedCipher.h, so it moves with the program folder.
//   The pass phrase travels in the same folder, so this only obfuscates: whoever
//   copies the folder can read the values (the README says so to users).
// - Portable on a read-only folder: the databases live in memory only and are
//   never written, so the value is kept as it is.
//
// The stored form is upper-case hexadecimal text. An empty value stays empty in
// every mode. Nothing here throws; every routine may run on several threads.
#include <QString>

// The setting that holds the pass phrase of portable mode.
inline const QString kPortablePassPhraseSetting = QStringLiteral("PortablePassPhrase");

// The text to store for aPlain. False, with aStored empty, when the value cannot
// be protected: the caller must then fail the save and tell the user, never store
// anything in its place.
[[nodiscard]] bool EncryptStoredPassword(const QString& aPlain, QString& aStored);
// The plain text of a stored value; empty for a value that does not open (damaged,
// protected for another user or under another pass phrase, or not protected at
// all), so a stored value is never taken for the password itself.
QString DecryptStoredPassword(const QString& aStored);

// The entropy text of the installed mode, rebuilt for every call.
QString BuildStoredPasswordEntropy();
// The pass phrase of portable mode: the setting, or the built-in phrase while the
// setting is empty.
QString StoredPasswordPassPhrase();

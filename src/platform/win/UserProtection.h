#pragma once
// Protection of small secrets for the current user, the service the data
// protection interface gives on Windows. A value is sealed with AES-256-GCM under a
// random 256-bit key that lives in a file only this user may read (mode 0600, in
// a folder of mode 0700), made on first use. A key file owned by anyone else is
// refused; group or other permission bits on ours are taken away before it is used. The caller's entropy is bound to the value as associated data,
// so it must be given again to open the value; every call draws a fresh nonce, so
// sealing the same value twice gives two different blobs.
//
// Nothing here throws. A failure answers false, leaves the output empty and sets a
// code for GetLastError.
#include <QByteArray>
#include <QString>

#include "platform/win/WinTypes.h"

namespace win {

// The blob is damaged, was sealed under another key, or the entropy differs.
constexpr DWORD ERROR_INVALID_DATA = 13;

// The key file is made (with its folder) when it does not exist yet; a key file
// that exists but cannot be read as a key is an error, never replaced, because
// replacing it would make every value sealed so far unreadable.
[[nodiscard]] bool CryptProtectData(const QByteArray& aData, const QByteArray& aEntropy, QByteArray& aProtected);
[[nodiscard]] bool CryptUnprotectData(const QByteArray& aProtected, const QByteArray& aEntropy, QByteArray& aData);

// The key file: by default "Quillmere/user-protection.key" in the XDG data home.
// Tests point it elsewhere; an empty text restores the default.
void SetUserProtectionKeyFile(const QString& aPath);
QString UserProtectionKeyFile();

}  // namespace win

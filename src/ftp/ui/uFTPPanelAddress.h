#pragma once
// ftp:// addresses as the FTP tab opens them: host, port (21 when none or 0),
// user name and password percent-decoded, the path kept as written as the
// start folder; without a user part an anonymous login with the placeholder
// password. Query and fragment are ignored.
#include <QString>

class TFTPBookmark;

// The password an anonymous login gives, a neutral address that reaches no one.
inline const QString kFTPAnonymousPassword = QStringLiteral("guest@example.invalid");
inline const QString kFTPAnonymousUser = QStringLiteral("anonymous");

// False (aSite untouched) unless the address is ftp and names a host.
bool ParseFTPAddress(const QString& aAddress, TFTPBookmark& aSite);

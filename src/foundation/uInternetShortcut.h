#pragma once
// Internet shortcut files (".url"): an INI-format file whose section
// "InternetShortcut" holds the address as the value "URL". Read and written by
// hand because other programs' files keep values as they stand (no escaping).
#include <QByteArray>
#include <QString>

// The "URL" value of the "InternetShortcut" section of the file's text; empty
// when there is none. Section and key names are compared without regard to
// case.
QString InternetShortcutURL(const QByteArray& aBytes);
// The address of a shortcut file; false when the file cannot be read or holds
// none.
[[nodiscard]] bool ReadInternetShortcut(const QString& aFileName, QString& aURL);
// Writes aURL as the file's "URL" value, keeping the file's other lines; false
// for an empty name or address, an address with a line break, or a failed
// write.
[[nodiscard]] bool WriteInternetShortcut(const QString& aFileName, const QString& aURL);

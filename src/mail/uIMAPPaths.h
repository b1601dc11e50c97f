#pragma once
// The small computations of the IMAP thread's folder and message commands: mailbox
// paths joined or renamed with the server's separator and the UID set of a command.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Parent path, separator and name; the name alone when either is empty.
QString JoinMailBoxPath(const QString& aParentPath, const QString& aSeparator, const QString& aName);
// The path a rename gives: the old path's parent (up to its last separator) joined
// with the new name; the new name alone when the separator is empty or absent.
QString RenamedMailBoxPath(const QString& aOldPath, const QString& aSeparator, const QString& aNewName);

// "4,7,9" for a UID SEARCH, STORE, COPY or MOVE. Every UID must be a number above
// 0: a stored UID that is not is refused (false), since it would otherwise go out
// as part of the command.
[[nodiscard]] bool UidSet(const QStringList& aUIDs, QByteArray& aSet);

#pragma once
// The .eml files of the e-mail folder export: each message gets a new file named
// from its subject, sender and date, never one that overwrites another.
#include <QByteArray>
#include <QString>

#include "foundation/uRecordTypes.h"

// The longest file name the file systems take, in bytes.
constexpr int kMaxFileNameBytes = 255;

// The name's stem: subject, sender and date (the user's date and time, with "-"
// between the date parts and "." between the time parts) joined by blanks, cleaned
// of the characters no file name may hold; "message" when nothing is left.
QString EmlFileStem(const QString& aSubject, const QString& aSender, TDateTime aDate);

// Creates the file aStem + ".eml" in aDirectory, or, while that name is taken,
// aStem + " (1).eml", " (2).eml" and so on, and writes aText into it. The stem is
// shortened (never inside a character) so that each name fits kMaxFileNameBytes of
// UTF-8. A file is only ever created, never opened when it exists, and links are
// not followed. The path written, or empty when no file could be written.
QString WriteNewEmlFile(const QString& aDirectory, const QString& aStem, const QByteArray& aText);

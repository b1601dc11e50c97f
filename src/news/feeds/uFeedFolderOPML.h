#pragma once
// The feed folder tree as an OPML 1.0 file, written for other feed readers and read
// from theirs.
#include <QString>

class TFeedFolder;

// Writes aFolder, its sub-folders and their subscriptions (the user information
// of an address left out); true when the whole file was written.
[[nodiscard]] bool SaveFeedFolderAsFile(const TFeedFolder& aFolder, const QString& aFileName);
// Reads the outlines of the file's body into aFolder: outlines with an xmlUrl become
// subscriptions named by their text (else title, else the address; 30 minutes,
// colour 0, panel announcer), other outlines with a text and type "folder" or none
// become sub-folders. False for a file that
// cannot be read, is larger than kMaxFeedDocumentSize, is not XML, or has no OPML
// document element with a body.
[[nodiscard]] bool LoadFeedFolderFromFile(TFeedFolder& aFolder, const QString& aFileName);

// aAddress without user name and password.
QString AddressWithoutUserInfo(const QString& aAddress);

#pragma once
// Every field of an FTP site, IRC server or media bookmark as one line of text, so
// a test compares whole profiles and a failure shows which field differs; and
// profiles with every field away from its default.
#include <QString>

#include "bookmarks/uFTPBookmark.h"
#include "bookmarks/uIRCBookmark.h"
#include "bookmarks/uMPBookmark.h"

// The common fields: id, type, name, parent, position and date.
QString DumpCommon(const TCommonBookmark& aBookmark);
// The kind's own fields only, in declaration order.
QString DumpSite(const TFTPBookmark& aSite);
QString DumpServer(const TIRCBookmark& aServer);
QString DumpMedia(const TMPBookmark& aMedia);

// Sets every field of the kind to a value no default has; aSeed varies the texts
// and numbers so that two filled profiles differ in every field.
void FillSite(TFTPBookmark& aSite, int aSeed);
void FillServer(TIRCBookmark& aServer, int aSeed);

#pragma once
// The links a drag from another program can carry onto the main window's tab
// strip, in the three formats the program registers: "text/x-moz-url" (UTF-16,
// the address, a line break and the title), "UniformResourceLocator" (an 8-bit
// text in code page 1252) and "UniformResourceLocatorW" (UTF-16). A file list
// or plain text is not a link. What is read is untrusted: it only becomes an
// address to parse.
//
// Stateless; any thread.
#include <QByteArray>
#include <QString>

class QMimeData;

// The formats, as the drag names them.
extern const char* const kMozURLFormatName;
extern const char* const kAnsiURLFormatName;
extern const char* const kUnicodeURLFormatName;

struct TDroppedLink {
  QString URL;
  QString Title;
};

// The data offers at least one of the three formats.
bool OffersDroppedLink(const QMimeData* aData);
// The first of the data's formats, in the order it offers them, that reads as a
// link; false when none does.
bool ReadDroppedLink(const QMimeData* aData, TDroppedLink& aLink);
// One format's bytes as a link; false for another format or empty content.
bool ReadDroppedLinkFormat(const QString& aFormat, const QByteArray& aBytes, TDroppedLink& aLink);
// The moz-url text split at its last carriage return, else at its last line
// feed: the link before, the title after; without either both are the text.
TDroppedLink SplitMozURL(const QString& aText);

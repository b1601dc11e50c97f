#pragma once
// The links a drag from another program can carry, in the formats browsers and
// desktops offer them: "text/x-moz-url" (the address, a line break and the
// title; UTF-16 as browsers give it, UTF-8 from programs that do not),
// "text/uri-list" (the first address of the list), "UniformResourceLocator"
// (an 8-bit text in code page 1252) and "UniformResourceLocatorW" (UTF-16).
// Plain text and files are not links. Each drop target takes the formats it
// registers and refuses what its rules say; what is read is untrusted: it only
// becomes an address to parse.
//
// Stateless; any thread.
#include <QByteArray>
#include <QString>

class QMimeData;

// The formats, as the drag names them.
extern const char* const kMozURLFormatName;
extern const char* const kURIListFormatName;
extern const char* const kAnsiURLFormatName;
extern const char* const kUnicodeURLFormatName;

// The formats a drop target takes, as bits.
enum TDroppedLinkFormat : unsigned {
  dlfMozURL = 1,
  dlfURIList = 2,
  dlfAnsiURL = 4,
  dlfUnicodeURL = 8,
};

struct TDroppedLinkRules {
  unsigned Formats = 0;  // TDroppedLinkFormat bits
  // A moz-url entry without the line break before its title is refused (else
  // its whole text is address and title).
  bool MozURLNeedsTitle = false;
};

struct TDroppedLink {
  QString URL;
  QString Title;
  // The entry had a title of its own (only a moz-url entry can).
  bool Titled = false;
};

// The data offers at least one of the formats.
[[nodiscard]] bool OffersDroppedLink(const QMimeData* aData, unsigned aFormats);
// The first of the data's formats, in the order it offers them, that the rules
// take and that reads as a link; false when none does.
[[nodiscard]] bool ReadDroppedLink(const QMimeData* aData, const TDroppedLinkRules& aRules, TDroppedLink& aLink);
// One format's bytes as a link; false for another format, no address, or a
// local file.
[[nodiscard]] bool ReadDroppedLinkFormat(const QString& aFormat, const QByteArray& aBytes, TDroppedLink& aLink);

#pragma once
// The links the web explorer files as bookmarks: what browsers offer, a
// "text/x-moz-url" entry with its title (filed under it) or a "text/uri-list"
// (filed under its address). A moz-url entry without a title is not what a
// browser offers and its text is not trusted as an address; plain text and
// files are not links.
#include "ui/uDroppedLinks.h"

inline constexpr TDroppedLinkRules kExplorerLinks{dlfMozURL | dlfURIList, true};

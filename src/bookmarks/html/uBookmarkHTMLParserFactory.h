#pragma once
// The bookmark importer's HTML reader over the engine's own parser, for the
// program to hand to the bookmark manager window.
#include <memory>

#include "bookmarks/uBookmarkHTMLParser.h"

std::unique_ptr<IBookmarkHTMLParser> CreateBookmarkHTMLParser();

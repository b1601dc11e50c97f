/*
 * Supplies the engine-backed bookmark parser through its interface, owned by the caller.
 */
#include "bookmarks/html/uBookmarkHTMLParserFactory.h"

#include "bookmarks/html/uBookmarkHTMLDocument.h"

std::unique_ptr<IBookmarkHTMLParser> CreateBookmarkHTMLParser() { return std::make_unique<TBookmarkHTMLDocument>(); }

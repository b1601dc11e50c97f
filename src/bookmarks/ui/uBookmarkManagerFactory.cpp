/*
 * Builds the concrete launcher and gives the caller sole ownership of it.
 */
#include "bookmarks/ui/uBookmarkManagerFactory.h"

#include "bookmarks/ui/uBookmarkManager.h"

std::unique_ptr<IBookmarkManagerViewer> CreateBookmarkManagerViewer(IBookmarkHTMLParser* aHTMLParser) {
  return std::make_unique<TBookmarkManagerViewer>(aHTMLParser);
}

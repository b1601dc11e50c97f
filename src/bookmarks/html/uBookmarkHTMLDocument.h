#pragma once
// The bookmark importer's HTML reader over the engine's own parser: a parse-only
// document, whose BODY (or FRAMESET) is handed over as the plain element tree the
// importer walks.
#include "bookmarks/uBookmarkHTMLParser.h"

class TBookmarkHTMLDocument final : public IBookmarkHTMLParser {
 public:
  std::unique_ptr<TBookmarkMarkupNode> ParseBookmarkDocument(const QString& aText) override;
};

#pragma once
// What the bookmark importer needs of an HTML parser to read a bookmark file in
// the layout browsers export (DL lists of DT entries, H3 folders, A links, DD
// descriptions): the element tree below the document's BODY (or FRAMESET when it
// has no BODY). The HTML engine lies above the bookmarks layer, so the engine's
// side implements this and the manager's opener hands it in.
#include <QString>
#include <memory>
#include <vector>

struct TBookmarkMarkupNode {
  // Lower-case element name; empty for a node that is no element.
  QString Tag;
  // All text below the element (for A and H3).
  QString Text;
  // The HREF attribute of an A element.
  QString HRef;
  std::vector<std::unique_ptr<TBookmarkMarkupNode>> Children;
};

class IBookmarkHTMLParser {
 public:
  virtual ~IBookmarkHTMLParser() = default;
  // The BODY (or FRAMESET) element of aText parsed as a document; nullptr when
  // the document has neither. Called on the importer's thread.
  virtual std::unique_ptr<TBookmarkMarkupNode> ParseBookmarkDocument(const QString& aText) = 0;
};

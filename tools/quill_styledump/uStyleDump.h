#pragma once
// The text form of the styles of a document's nodes, which a reviewer reads instead
// of the code:
//
//   document STRICT, media screen, view port 800 x 600
//   node 2 <html>                          each handled node, indented by depth
//     rules                                the element's selected rules in order:
//       normal -2097052 [0, 3] html (initial)   kind, score, path and the rule
//     specified                            the four stage texts of the inspector
//       Ignore: False
//       ...
//     computed / used / actual
//   node 3 #text 'Hello'
//
// Actual values are those at the node's position before layout (the origin).
#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>

class IDocumentResourceRequests;
class TDocument;

struct TStyleDumpOptions {
  // Loose mode whatever the page's document type says.
  bool Quirks = false;
  // A media set; 0 leaves the document's (screen).
  quint32 Media = 0;
  // Only the nodes of these numbers; empty for all.
  QList<qint32> Nodes;
  // Only the rule lists, no stage texts.
  bool RulesOnly = false;
  // The document's user-agent rules before the nodes (DumpUARules).
  bool UARules = false;
};

// The dump of a document whose stages have run (uStyleStages.h).
QString DumpStyles(const TDocument& aDocument, const TStyleDumpOptions& aOptions);
// The user-agent rules the document's elements registered, in index order, each as
//   ua 3 type 48 h1 (initial)
//       display: block
// (index, rule type, selector text and media, then the declarations of the DOM
// inspector, one a line).
QString DumpUARules(const TDocument& aDocument);
// Reads page.html as a page at the sheet server's base, its sheets served from the
// file's folder (uSheetServer.h), runs the stages and dumps. Empty when the file
// cannot be read.
QString DumpStylesOfFile(const QString& aFileName, const TStyleDumpOptions& aOptions);
// Parses aText into a new document with the fonts of the declaration tool's sample
// document, the options' mode and medium and its sheets requested from aServer (which
// must outlive the document's use of it; nullptr loads none), and runs the stages.
// With Quirks the first document type is dropped, so the page is loose.
std::unique_ptr<TDocument> MakeStyledDocument(const QString& aText, const TStyleDumpOptions& aOptions,
                                              IDocumentResourceRequests* aServer);

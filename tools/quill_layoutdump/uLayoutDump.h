#pragma once
// The text form of the layout state of a document's nodes, which a reviewer reads
// instead of the code:
//
//   document STRICT, view port 400 x 600, zoom 1, font fixed
//   node 5 div DOUBLEPASS SINGLE_PASS HASCHILDREN [COLLAPSETHROUGH]
//     Enclosure (0, 0, 0, 0) ChildrenEncl (0, 0, 400, 600)
//     LineBox 16 = 12 + 4, leading 0 + 0, half 0; min unset unset unset unset
//     Place line 3, left 8, top 0, width 384, height 40, baseline 31
//     Collapse top 16 0, bottom 16 0
//     DIV (top:0, left:0, ...) :
//
// Place is the box after layout (the margin box in its root's coordinates, the line
// it starts); Collapse gives, for elements, the largest positive and the most
// negative margin that collapse at its top and at its bottom.
// One block per node of the tree in document order (the document's own first),
// indented by depth; flags by their inspector labels in status order, then the
// marks of the style in brackets.
#include <QString>
#include <memory>

class IDocumentResourceRequests;
class TDocument;

struct TLayoutDumpOptions {
  // View port width in reference units.
  float Width = 800.0f;
  // Device pixels per reference unit.
  float Zoom = 1.0f;
  // The box font of the tests (every glyph an em square), else DejaVu.
  bool FixedFont = true;
  // The size of the drawn scroll bars, reference units; boxes that scroll give them
  // room. 0 leaves them without room (the layout dumps).
  float ScrollBarSize = 0.0f;
  // Where the document's pictures come from; none asked for without it.
  IDocumentResourceRequests* Resources = nullptr;
  // The table form after a layout run, each part with its place.
  bool TableLayout = false;
  // The controls as with visual styles: their themed metrics, and their themed
  // faces wherever the window layer installed its painter.
  bool Themes = false;
};

// Registers the box font with the GUI application (once); false when it cannot be
// read. The fixed dumps need it.
[[nodiscard]] bool RegisterBoxFont();
// The family name the box font registers.
QString BoxFontFamily();

// Parses aText into a new document with the options' fonts and zoom and runs the
// document's own stages without a thread at the options' width: rule selection
// (white-space clean-up, ignored spaces, anonymous table boxes, numbering, table
// grids, the styles and the document's box, collapse-through marks and the line-box
// metrics of every rendered node) and the minimum widths with the extra attributes
// (list markers); then one layout run from the HTML element with the view port as
// the document's rectangle.
std::unique_ptr<TDocument> MakeLayoutDocument(const QString& aText, const TLayoutDumpOptions& aOptions);
// The same without the layout run: the document as the preparation leaves it.
std::unique_ptr<TDocument> MakePreparedDocument(const QString& aText, const TLayoutDumpOptions& aOptions);
// The table form (--tables): the prepared tree in document order with anonymous
// table boxes marked, each node's specified table role, and for every table, row,
// row group, cell and column element the inspector lines of its table information.
// With TableLayout set the document is expected laid out, and each node also
// shows its place (left, top, width x height, in its root's coordinates).
QString DumpTables(const TDocument& aDocument, const TLayoutDumpOptions& aOptions);
QString DumpLayout(const TDocument& aDocument, const TLayoutDumpOptions& aOptions);
// Reads and dumps a page; empty when the file cannot be read.
QString DumpLayoutOfFile(const QString& aFileName, const TLayoutDumpOptions& aOptions);
QString DumpTablesOfFile(const QString& aFileName, const TLayoutDumpOptions& aOptions);

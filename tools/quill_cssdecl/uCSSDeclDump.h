#pragma once
// The text form of what the declaration reader makes of blocks, which a reviewer
// reads instead of the code:
//
//   mode STRICT, score 0                     the document mode, the blocks' score
//   block 1 "color: red; COLOR: Blue"        each block as given (C-style escapes)
//     color: blue                            its declarations, name and CSS text
//   specified                                all blocks merged in their order
//     background-attachment:                 the 78 stored properties, inspector text
//     ...
//
// The blocks are read as a style sheet's are (comments removed, control characters
// made spaces), each into its own list with the score given, against the base
// address http://quill.test/styles/page.html, in a document that knows the fonts of
// MakeSampleDocument.
#include <QString>
#include <QStringList>
#include <memory>

class TDocument;
class TElement;

// A document in loose or strict mode with a fixed, sorted font list: Arial, Courier
// New, DejaVu Sans, DejaVu Serif, O'Neil Script, Times New Roman, Verdana; the
// default font and the serif family Times New Roman, sans-serif Arial, monospace
// Courier New, cursive O'Neil Script, the dialog fonts DejaVu Sans; no fantasy
// font.
std::unique_ptr<TDocument> MakeSampleDocument(bool aLoose);
// The font names and family fonts of the sample document, for documents made
// elsewhere.
void SetSampleFonts(TDocument& aDocument);

QString DumpDeclarationBlocks(const QStringList& aBlocks, bool aLoose, qint32 aScore);
// The declarations of an element's style attribute, one "name: value" per line
// indented by aIndent; nothing for an element without.
QString DumpInlineStyle(const TElement& aElement, const TDocument* aDocument, const QString& aIndent);
// A parsed page: each element's style attribute with its declarations, each STYLE
// element's blocks, and the counts of blocks and declarations.
QString DumpPageDeclarations(const TDocument& aDocument);

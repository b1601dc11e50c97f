#pragma once
// The text form of a document's rule search tree, which a reviewer reads instead of
// the code:
//
//   document STRICT, media screen            the mode and the medium laid out for
//   User Agent [ok]                          each source, indented by its depth
//   <style  [ok]>
//     rule 0: p (initial)                    each rule: its index and text
//       chain 1: p (1)                       its chains with their specificity
//       color: red                           its declarations
//   @import 'http://...' print [ok]
//
// Sheets come from a TSheetServer over one folder (uSheetServer.h).
#include <QString>

class TDocument;
class TParentRuleSearchNode;

QString DumpRuleTree(const TDocument& aDocument);
// What every tree must be: the children of each source numbered 0, 1, 2, ... in
// order, each source's level one below its parent's, every status one of idle, ok
// and error once parsing is over, every rule found again by its path. Empty when the
// tree is sound, else the first fault found.
QString CheckRuleTree(const TDocument& aDocument);

struct TRuleDumpOptions {
  bool Quirks = false;
  // A media set; 0 leaves the document's (screen).
  quint32 Media = 0;
};

// Reads FILE.css as the sheet of a LINK (at SheetServerBase() + its name) of an
// empty document, or FILE.html as a page at that base, with the sheets it names
// served from the file's folder, and dumps the tree. An .html page keeps the mode
// its document type gives; --quirks only makes the document of a sheet loose.
// Empty when the file cannot be read.
QString DumpRulesOfFile(const QString& aFileName, const TRuleDumpOptions& aOptions);

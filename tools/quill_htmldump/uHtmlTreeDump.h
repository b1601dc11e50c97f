#pragma once
// The text form of a parsed document that a reviewer reads instead of the code: one
// node per line, indented two spaces a level.
//
//   restart requested                      only when ParseString returned false
//   mode STRICT                            the document mode
//   10 #document-type name="html" subtype="PUBLIC" public="..." system="..."
//     13 #element name="x" value="(#PCDATA)"         declarations of the subset
//   9 #document
//     1 p [0] class#26="a" data-x#0="1" (unknown!)   type, name, InternalID, attributes
//       3 #TextInfo "text"                           text with C-style escapes
//       5 amp =38                                    entity reference and its number
//     1 span [1] style#130="color: red"
//       style color: red                             declarations of a style attribute
//
// Elements of a name the tag table lacks show tag=102.
#include <QString>

class TDocumentProcessor;

QString DumpDocument(const TDocumentProcessor& aDocument, bool aRestartRequested);
// Text in double quotes: backslash, quote, TAB, LF and CR escaped C-style, other
// controls, invisible and unpaired surrogate code units as \uXXXX.
QString DumpQuoted(const QString& aText);

#pragma once
// The style engine's side of the STYLE and LINK elements: each becomes a style
// source of its document's rule search tree. One instance serves the process; it
// keeps no state, so every engine thread may use it.
#include "html/elements/uStyleSheetReader.h"

class TCSSStyleSheetReader : public TStyleSheetReader {
 public:
  // With the media and type the element has read (the type empty or "text/css"):
  // the text is the element's own, or else that of its text and comment children; an
  // empty text makes no source. The source ends parsed (status 2), or in error (3)
  // when nothing was there to parse.
  void ReadStyle(TSTYLE_Element& aElement) override;
  // With the href, type, rel and media the element has read: a non-empty href whose
  // type is a style-sheet type, or without a type a rel that names a style sheet,
  // becomes a LINK source with the element's media, whose sheet is requested at once.
  void ReadLinkStyle(TLINK_Element& aElement) override;
};

#pragma once
// What the STYLE and LINK elements need of the style engine: reading a STYLE
// element's text, at its end tag, and requesting a LINK element's sheet, once its
// start tag is complete, as style sources of the element's document. The style
// engine implements it and registers its instance once at start-up, before any
// document is parsed; from then on it is only read, from every engine thread.
class TLINK_Element;
class TSTYLE_Element;

class TStyleSheetReader {
 public:
  virtual ~TStyleSheetReader() = default;

  // Reads the element's text into a new style source of the element's document,
  // with the media and type the element has read.
  virtual void ReadStyle(TSTYLE_Element& aElement) = 0;
  // A LINK to a style sheet becomes a new source of the element's document whose
  // sheet is requested at once.
  virtual void ReadLinkStyle(TLINK_Element& aElement) = 0;
};

// nullptr unregisters. The reader must outlive every document that reads styles.
void RegisterStyleSheetReader(TStyleSheetReader* aReader);
TStyleSheetReader* RegisteredStyleSheetReader();

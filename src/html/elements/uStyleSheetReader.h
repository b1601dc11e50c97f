#pragma once
// What a STYLE element needs of the style engine at its end tag: reading its text as
// a style sheet of its document. The style engine implements it and registers its
// instance once at start-up, before any document is parsed; from then on it is only
// read, from every engine thread.
class TSTYLE_Element;

class TStyleSheetReader {
 public:
  virtual ~TStyleSheetReader() = default;

  // Reads the element's media and type attributes and its text into a new style
  // source of the element's document.
  virtual void ReadStyle(TSTYLE_Element& aElement) = 0;
};

// nullptr unregisters. The reader must outlive every document that reads styles.
void RegisterStyleSheetReader(TStyleSheetReader* aReader);
TStyleSheetReader* RegisteredStyleSheetReader();

#pragma once
// What reading an element's style attribute needs of the style engine: the clean-up
// of style text and the declaration reader. The style engine implements it and
// registers its instance once at start-up, before any document is parsed; from then
// on it is only read, from every engine thread.
#include <QString>
#include <QtGlobal>

class TInlineStyle;
class TNode;
class TURI;

class TInlineStyleReader {
 public:
  virtual ~TInlineStyleReader() = default;

  // Control characters become spaces and comments outside strings go.
  virtual QString NormalizeCSSText(const QString& aText) const = 0;
  // Parses the declarations of aText into aInlineStyle, each with aScore (an
  // important one above it); url() values resolve against aBaseURI when given.
  virtual void ReadProperties(TInlineStyle& aInlineStyle, const QString& aText, const TURI* aBaseURI, qint32 aScore,
                              TNode* aOwnerDocument) = 0;
};

// nullptr unregisters. The reader must outlive every document that reads styles.
void RegisterInlineStyleReader(TInlineStyleReader* aReader);
TInlineStyleReader* RegisteredInlineStyleReader();

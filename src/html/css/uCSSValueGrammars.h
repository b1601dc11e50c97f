#pragma once
// The value grammars of the stored properties: each reads the value text of one
// declaration (trimmed, escapes decoded, "!important" and "inherit" already taken
// off) into the keyword code, colour, number with value type, number pair, font index
// or text with kind that its declaration stores, or refuses it. The declaration
// reader applies the results; the shorthand grammars share the readers below. Pure
// apart from reading the document; called on the thread that reads the style.
#include <QString>
#include <QtGlobal>

#include "foundation/uCSSLengths.h"
#include "foundation/uRecordTypes.h"

class TCSSStyleProperty;
class TDocument;
class TURI;

// Content kinds of "content" (the value type of its declarations).
constexpr quint8 kContentNone = 1;
constexpr quint8 kContentNormal = 2;
constexpr quint8 kContentString = 3;
constexpr quint8 kContentURL = 4;
constexpr quint8 kContentCounter = 5;
constexpr quint8 kContentAttr = 6;
constexpr quint8 kContentOpenQuote = 7;
constexpr quint8 kContentCloseQuote = 8;
constexpr quint8 kContentNoOpenQuote = 9;
constexpr quint8 kContentNoCloseQuote = 10;

// Image kinds of background-image and list-style-image.
constexpr quint8 kImageNone = 1;
constexpr quint8 kImageURL = 2;

// What a value depends on besides its text: the base address of url() values and
// the document, which gives the mode, the colour reader and the font names. Without
// a document the text is read as in a strict document that knows no fonts.
class TCSSReadContext {
 public:
  TCSSReadContext(const TURI* aBaseURI, const TDocument* aDocument);

  const TURI* BaseURI() const { return FBaseURI; }
  bool Loose() const { return FLoose; }
  // The document's colour of the text; 0x1FFFFFFF for no colour and for the empty
  // text.
  TColor StrToColor(const QString& aText) const;
  // The 0-based entry of the document's font-name list that the family list names.
  [[nodiscard]] bool StrToFontName(const QString& aText, qint32& aFontIndex) const;
  // The entry of the font-name list; empty outside it.
  QString FontName(qint32 aFontIndex) const;
  QString DefaultFont() const;

 private:
  const TURI* FBaseURI;
  const TDocument* FDocument;
  bool FLoose;
};

// One value as a grammar reads it, before it is written into a declaration: the
// fields that the property's declaration class stores are meaningful, the others
// keep their defaults.
struct TCSSValue {
  quint8 Code = 0;                // keyword code or bit set
  TColor Color = 0x1FFFFFFF;      // stored with value type 1
  qint32 FontIndex = 0;           // 1 + the entry of the font-name list
  TDoubleTypeStyle Number;        // a number; the horizontal one of a pair
  TDoubleTypeStyle NumberV;       // the vertical number of a pair
  QString Text;                   // address, string, counter or attribute name
  quint8 TextType = 0;            // image or content kind
  const TURI* Referer = nullptr;  // base address of the text, not owned
};

// Reads aValue by the grammar of stored property aPropertyNumber; false when the
// grammar refuses it (or the number is no stored property).
[[nodiscard]] bool ReadLonghandValue(quint8 aPropertyNumber, const QString& aValue, const TCSSReadContext& aContext,
                                     TCSSValue& aResult);
// Writes a value into a declaration of its property's class (colours with value
// type 1). A declaration of another class is left as it is.
void WriteValue(TCSSStyleProperty& aTarget, const TCSSValue& aValue);

// Named readers that several grammars share.
// A negative number is one below -0.015, and a number within 0.015 of 0 counts as 0.
bool IsNegativeNumber(float aNumber);
bool IsZeroNumber(float aNumber);
// One or two position items (lengths, left, right, center, top, bottom) from the front
// of aText into the pair, which the caller starts at its default; keywords become
// percentages. aCharsRead: the characters taken, with the space after each item.
// False when a number without unit that is not 0 stands outside loose mode, or when
// neither value type of the pair is set. A first item of no kind leaves the pair.
[[nodiscard]] bool ParsePositionPair(const QString& aText, TDoubleTypeStyle& aHorizontal, TDoubleTypeStyle& aVertical,
                                     int& aCharsRead, bool aLoose);
// 50 for the two centres (52, 55), 100 for right (53) and bottom (54), 0 otherwise.
qint32 PositionKeywordToPercent(quint8 aCode);
// A font-size: its keywords (value types 101 to 107, 123, 124) or a length; a
// negative one, or a number without unit that is not 0 when it is negative or the
// document is not in loose mode, gives value type 0 and number 0.
void ParseFontSizeValue(const QString& aText, quint8& aValueType, float& aValue, bool aLoose);
// A content value: the content kind, 0 when refused, and its text.
quint8 ParseContentValue(const QString& aText, QString& aContentText);
// The address made absolute against aBaseURI (as written without a base); empty when
// it cannot be read.
QString ResolveURL(const QString& aText, const TURI* aBaseURI);

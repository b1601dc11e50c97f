#pragma once
// The control words that stand for text (\tab, \bullet, the dashes and quotes, \u),
// the fallback count \uc, and the break words \par, \line, \page and \sect.
#include "editors/rtf/uRTFContolWord.h"

// A word that stands for one character; it writes its HTML text itself.
class TRTFCharacterTextWord : public TRTFKnownControlWord {
 public:
  using TRTFKnownControlWord::TRTFKnownControlWord;
  QString GetAsString() const override;
  QString GetAsHTMLString() const override;
  QString GetRawText() const override;
  void Process(TProcessingInfo& aProcessingInfo) override;
  void ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const override;
};

// \uN: the UTF-16 code unit N (negative N for units above 32767), followed by the
// fallback characters that readers without Unicode show instead. A character beyond
// the BMP is two words, its high and its low surrogate half.
class TRTFUControlWord : public TRTFCharacterTextWord {
 public:
  using TRTFCharacterTextWord::TRTFCharacterTextWord;
  const QString& Extra() const { return FExtra; }
  void SetExtra(const QString& aExtra) { FExtra = aExtra; }
  QString GetAsRTFString() const override;
  QString GetAsString() const override;
  QString GetAsHTMLString() const override;
  // The character the word stands for: a high half followed by its low half is the
  // one character of the pair, and that low half stands for none (0); a half
  // without its partner is U+FFFD. 0 also for a word without a number.
  char32_t CodePoint() const;

 private:
  QString FExtra;  // the skipped fallback, kept to write the RTF back
};

// \ucN: the number of fallback characters after each \u of its group.
class TRTFUCControlWord : public TRTFKnownControlWord {
 public:
  using TRTFKnownControlWord::TRTFKnownControlWord;
  void SetParameter(qint32 aValue) override;
};

// \cell and \row, the ends of a table cell and of a table row: a tab and a line end
// in text (no tab for the last cell of a row), the closing of the cell or row in HTML.
class TRTFTableEndControlWord : public TRTFKnownControlWord {
 public:
  using TRTFKnownControlWord::TRTFKnownControlWord;
  QString GetAsString() const override;
  QString GetRawText() const override;
  void Process(TProcessingInfo& aProcessingInfo) override;
  void ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const override;
};

// \par, \line, \page, \sect: a line break inside whatever is open ("\par" inside a
// list writes nothing: the next item starts its own line).
class TRTFBreakControlWord : public TRTFKnownControlWord {
 public:
  using TRTFKnownControlWord::TRTFKnownControlWord;
  QString GetAsHTMLString() const override;
  void Process(TProcessingInfo& aProcessingInfo) override;
  void ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const override;
};

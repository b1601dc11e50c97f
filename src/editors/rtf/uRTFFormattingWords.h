#pragma once
// The control words that change the state of the processing pass: document settings,
// character and paragraph formatting, the font and colour tables and the paragraph
// numbering. Each family applies the word its tag names; none writes HTML but \pard.
#include "editors/rtf/uRTFContolWord.h"

// \ansi, \ansicpg, \mac, \pc, \pca, \deff, \deflang, \deftab: set the document's defaults.
class TRTFDocumentSettingWord : public TRTFKnownControlWord {
 public:
  using TRTFKnownControlWord::TRTFKnownControlWord;
  void Process(TProcessingInfo& aProcessingInfo) override;
};

// \b, \i, \ul, \ulnone, \strike, \f, \fs, \cf, \cb, \lang.
class TRTFCharacterFormatWord : public TRTFKnownControlWord {
 public:
  using TRTFKnownControlWord::TRTFKnownControlWord;
  void Process(TProcessingInfo& aProcessingInfo) override;
};

// \plain: the document's character defaults.
class TRTFPLAINControlWord : public TRTFKnownControlWord {
 public:
  using TRTFKnownControlWord::TRTFKnownControlWord;
  void Process(TProcessingInfo& aProcessingInfo) override;
};

// \ql, \qr, \qj, \qc, \fi, \li, \ri, and \intbl and \trowd, which put the paragraph in a table.
class TRTFParagraphFormatWord : public TRTFKnownControlWord {
 public:
  using TRTFKnownControlWord::TRTFKnownControlWord;
  void Process(TProcessingInfo& aProcessingInfo) override;
};

// \pard: the document's paragraph defaults. It never records the state, so in the
// conversion it compares the initial state with what is open and closes it all.
class TRTFPARDControlWord : public TRTFKnownControlWord {
 public:
  using TRTFKnownControlWord::TRTFKnownControlWord;
  void Process(TProcessingInfo& aProcessingInfo) override;
  void ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const override;
};

// \fnil … \fbidi, \fcharset, \red, \green, \blue: the entries of the font and
// colour tables.
class TRTFTableEntryWord : public TRTFKnownControlWord {
 public:
  using TRTFKnownControlWord::TRTFKnownControlWord;
  void Process(TProcessingInfo& aProcessingInfo) override;
};

// \pnlvlbody, \pnlvlblt, \pnlvlcont, \pnql, \pnqr, \pnqc: only inside a numbering group.
class TRTFNumberingWord : public TRTFKnownControlWord {
 public:
  using TRTFKnownControlWord::TRTFKnownControlWord;
  void Process(TProcessingInfo& aProcessingInfo) override;
};

// The code page of an \fcharset character set; false for a set without one.
bool CharsetToCodePage(qint32 aCharset, qint32& aCodePage);

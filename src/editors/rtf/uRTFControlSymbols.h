#pragma once
// The control symbols that stand for text: "\'hh" (one byte of the code page), "\~"
// (a space), "\\", "\{", "\}" and the hyphens "\-" and "\_".
#include "editors/rtf/uRTFContolSymbol.h"

// A symbol whose text joins the text of its neighbours.
class TRTFTextControlSymbol : public TRTFContolSymbol {
 public:
  using TRTFContolSymbol::TRTFContolSymbol;
  void Process(TProcessingInfo& aProcessingInfo) override;
  void ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const override;
};

class TRTFHexControlSymbol : public TRTFTextControlSymbol {
 public:
  using TRTFTextControlSymbol::TRTFTextControlSymbol;
  QString GetAsRTFString() const override;
  QString GetAsHTMLString() const override;
  QString GetAsString() const override;
  QString GetRawText() const override;
};

class TRTFTildeControlSymbol : public TRTFTextControlSymbol {
 public:
  using TRTFTextControlSymbol::TRTFTextControlSymbol;
  QString GetAsHTMLString() const override;
  QString GetAsString() const override;
  QString GetRawText() const override;
};

class TRTFDelimeterControlSymbol : public TRTFTextControlSymbol {
 public:
  using TRTFTextControlSymbol::TRTFTextControlSymbol;
  QString GetAsHTMLString() const override;
  QString GetAsString() const override;
  QString GetRawText() const override;
};

class TRTFHyphenControlSymbol : public TRTFTextControlSymbol {
 public:
  using TRTFTextControlSymbol::TRTFTextControlSymbol;
  QString GetAsHTMLString() const override;
  QString GetAsString() const override;
  QString GetRawText() const override;
};

#pragma once
// A run of plain text, exactly as it stood in the RTF (line breaks included).
#include "editors/rtf/uRTFNode.h"

class TRTFText : public TRTFNode {
 public:
  TRTFText(TRTFDocument* aOwnerDocument, const QString& aText);

  const QString& Text() const { return FText; }
  void SetText(const QString& aText) { FText = aText; }

  QString GetAsRTFString() const override;
  QString GetAsHTMLString() const override;
  QString GetAsString() const override;
  QString GetRawText() const override;
  void Process(TProcessingInfo& aProcessingInfo) override;
  void ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const override;

 private:
  QString FText;
};

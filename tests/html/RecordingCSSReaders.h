#pragma once
// Stand-ins for the style engine's readers: they record what the node tree hands
// over. Each takes the place of the registered reader for its lifetime and then
// gives it back.
#include <QString>
#include <vector>

#include "html/elements/uStyleSheetReader.h"
#include "html/layout/uInlineStyleReader.h"

class TRecordingInlineStyleReader : public TInlineStyleReader {
 public:
  struct TCall {
    TInlineStyle* Style;
    QString Text;
    const TURI* BaseURI;
    qint32 Score;
    TNode* OwnerDocument;
  };

  TRecordingInlineStyleReader() : FPrevious(RegisteredInlineStyleReader()) { RegisterInlineStyleReader(this); }
  ~TRecordingInlineStyleReader() override { RegisterInlineStyleReader(FPrevious); }

  // Marks the text, so a test sees that the reader got the normalised form.
  QString NormalizeCSSText(const QString& aText) const override { return QStringLiteral("normalized:") + aText; }
  void ReadProperties(TInlineStyle& aInlineStyle, const QString& aText, const TURI* aBaseURI, qint32 aScore,
                      TNode* aOwnerDocument) override {
    Calls.push_back({&aInlineStyle, aText, aBaseURI, aScore, aOwnerDocument});
  }

  std::vector<TCall> Calls;

 private:
  TInlineStyleReader* const FPrevious;
};

class TRecordingStyleSheetReader : public TStyleSheetReader {
 public:
  TRecordingStyleSheetReader() : FPrevious(RegisteredStyleSheetReader()) { RegisterStyleSheetReader(this); }
  ~TRecordingStyleSheetReader() override { RegisterStyleSheetReader(FPrevious); }

  void ReadStyle(TSTYLE_Element& aElement) override { Elements.push_back(&aElement); }
  void ReadLinkStyle(TLINK_Element& aElement) override { Links.push_back(&aElement); }

  std::vector<TSTYLE_Element*> Elements;
  std::vector<TLINK_Element*> Links;

 private:
  TStyleSheetReader* const FPrevious;
};

#pragma once
// The stage work of a page load as far as the engine has it below layout: the real
// parser and the real rule selection and styles (the style harness's stages) run on
// the engine thread; minimum widths, layout, background positions and drawing stay
// recorded, and so is what the engine's parse does around the parser (favicons,
// history, the page flags). Every stage notes itself with the status the document
// is in when it runs ("SelectRules 6"), so a test reads the status sequence of a load.
#include "DocumentTestDoubles.h"

class TDocument;

class TParsingStages final : public TRecordingStages {
 public:
  // The document whose stages these are; it must not outlive them.
  explicit TParsingStages(TDocument& aDocument) : FDocument(aDocument) {}

  // Parses the downloaded text; a META element naming another character set asks
  // for the text to be decoded again (aStop), as the engine's parse does.
  bool ParseHTMLText(bool& aStop) override;
  bool SelectRulesPass() override;
  bool RerunSelectRulesPass() override;
  bool EstimateMinWidthsPass() override;
  bool ReprocessPass() override;
  bool ProcessHTML() override;
  bool CalculateBkgPos() override;
  void DrawElements() override;

  QStringList Steps() const { return FSteps.Calls(); }

 private:
  void Step(const char* aName);
  TDocument& FDocument;
  TNotedCalls FSteps;
};

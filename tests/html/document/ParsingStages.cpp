/*
 * Each stage first records its name with the document's status at that moment, so the status seen
 * is the one before the stage's work. Parsing then works on the document itself, the two rule
 * passes run the style stages before the recording base class supplies their result, and the other
 * stages go straight to that base class.
 */
#include "ParsingStages.h"

#include "html/document/uDocument.h"
#include "html/document/uEngineMessages.h"
#include "resources/elements/uTextResourceElement.h"
#include "uStyleStages.h"

void TParsingStages::Step(const char* aName) {
  FSteps.Note(QStringLiteral("%1 %2").arg(QLatin1StringView(aName)).arg(FDocument.DocStatus()));
}

bool TParsingStages::ParseHTMLText(bool& aStop) {
  Step("ParseHTMLText");
  Note(QStringLiteral("ParseHTMLText"));
  aStop = false;
  const TTextResourceElement* const text = FDocument.ResourceElement;
  // With no text resource the stage fails but leaves aStop false.
  if (text == nullptr) return false;
  if (FDocument.ParseString(text->TextString().trimmed())) return true;
  // When the parser returns false, aStop goes out true and the result tells only whether the
  // re-decoding request was posted.
  aStop = true;
  return FDocument.SendEWThreadMessage(EW_REDECODE_TEXT_MSG, 0, 0);
}

bool TParsingStages::SelectRulesPass() {
  Step("SelectRules");
  RunStyleStages(FDocument, FDocument.FViewPortWidth_refr);
  return TRecordingStages::SelectRulesPass();
}

bool TParsingStages::RerunSelectRulesPass() {
  Step("RerunSelectRules");
  RerunStyleStages(FDocument);
  return TRecordingStages::RerunSelectRulesPass();
}

bool TParsingStages::EstimateMinWidthsPass() {
  Step("EstimateMinWidths");
  return TRecordingStages::EstimateMinWidthsPass();
}

bool TParsingStages::ReprocessPass() {
  Step("Reprocess");
  return TRecordingStages::ReprocessPass();
}

bool TParsingStages::ProcessHTML() {
  Step("ProcessHTML");
  return TRecordingStages::ProcessHTML();
}

bool TParsingStages::CalculateBkgPos() {
  Step("CalculateBkgPos");
  return TRecordingStages::CalculateBkgPos();
}

void TParsingStages::DrawElements() {
  Step("DrawElements");
  TRecordingStages::DrawElements();
}

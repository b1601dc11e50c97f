/*
 * Turns a script dialog's type into one question that the caller waits on, and folds the outcome
 * into a success flag and a text. Alerts and confirms go through the caller's message boxes,
 * prompts through an input form that lives only for the call.
 */
#include "web/chromium/uCEFScriptDialogQuestion.h"

#include "i18n/uTranslations.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/common/uCustomInputQueryFrm.h"

TCEFScriptDialogAnswer AskCEFScriptDialog(TCefJsDialogType aType, const QString& aOrigin, const QString& aMessage,
                                          const QString& aDefaultPrompt, const TCEFDialogBoxes& aBoxes) {
  switch (aType) {
    case TCefJsDialogType::Confirm:
      return {aBoxes.Question(Tr(kCEFSlotJSMessage), CEFJSDialogText(aOrigin, aMessage)), aDefaultPrompt};
    case TCefJsDialogType::Prompt: {
      TCustomInputQueryFrmViewer Query;
      Query.Caption = Tr(kCEFSlotJSMessage);
      Query.Title = Tr(kCEFSlotOrigin);
      Query.SubTitle = CEFCutOrigin(aOrigin);
      Query.Question = aMessage;
      Query.Answer = aDefaultPrompt;
      // A cancelled prompt hands back the default text, so whatever was typed is dropped.
      if (!Query.Execute(aBoxes.QueryParent)) return {false, aDefaultPrompt};
      return {true, Query.Answer};
    }
    default:
      aBoxes.Warning(Tr(kCEFSlotJSMessage), CEFJSDialogText(aOrigin, aMessage));
      return {true, aDefaultPrompt};
  }
}

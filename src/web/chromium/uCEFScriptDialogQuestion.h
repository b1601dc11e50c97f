#pragma once
// How a Chromium tab or popup asks the user a page's script dialog, once its
// record has been copied out of the lock: an alert is shown and counts as
// confirmed with the default text, a confirm asks yes or no, and a prompt asks
// for a text in the program's input query, the origin cut under its label.
#include <QString>
#include <functional>

#include "chromium/wrappers/uCEFTypes.h"

class TCustomForm;

// The holder's own message boxes, and the window the input query shows over.
struct TCEFDialogBoxes {
  std::function<bool(const QString& aCaption, const QString& aText)> Question;
  std::function<void(const QString& aCaption, const QString& aText)> Warning;
  TCustomForm* QueryParent = nullptr;
};
struct TCEFScriptDialogAnswer {
  bool Success = false;
  QString Input;
};
[[nodiscard]] TCEFScriptDialogAnswer AskCEFScriptDialog(TCefJsDialogType aType, const QString& aOrigin,
                                                        const QString& aMessage, const QString& aDefaultPrompt,
                                                        const TCEFDialogBoxes& aBoxes);

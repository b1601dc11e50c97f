/*
 * Switches an options dialog between waiting and usable and then reports the outcome; a caller
 * that passes true must call again with false, or the controls stay disabled under the busy
 * cursor.
 */
#include "ui/dialogs/uOptionsDlgWait.h"

#include "foundation/uMessageBoxes.h"
#include "platform/vcl/Forms.h"

void SetOptionsDlgWaiting(std::initializer_list<TWinControl*> aControls, bool aWaiting) {
  for (TWinControl* Control : aControls) Control->SetEnabled(!aWaiting);
  SetScreenCursor(aWaiting ? crAppStart : crDefault);
}

void ShowOptionsDlgAnswer(win::HWND aDialog, const QString& aCaption, bool aDone, const QString& aDoneText,
                          const QString& aFailedText) {
  if (aDone)
    ShowInfoMessage(aDialog, aCaption, aDoneText);
  else
    ShowErrorMessage(aDialog, aCaption, aFailedText);
}

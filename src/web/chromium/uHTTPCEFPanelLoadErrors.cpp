// What a failed load of a Chromium tab says: the texts the popup window shares.
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"

int THTTPCEFPanel::LoadErrorSlot(int aErrorCode) { return CEFLoadErrorSlot(aErrorCode); }

QString THTTPCEFPanel::LoadErrorText(int aErrorCode, const QString& aErrorText, const QString& aFailedURL) {
  return CEFLoadErrorText(aErrorCode, aErrorText, aFailedURL);
}

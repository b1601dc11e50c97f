#pragma once
// One queued notification of the service object: a pop-up of the program's own
// (AnnType 0) or a system notification (AnnType 1) of a kind (NotifType: 0
// update, 1 download, 2 e-mail, 3 feed, 4 newsgroup, 5 ping, 6 Tor, 7 web, 9 the
// WebView2 runtime's installation, any other value miscellaneous).
#include <QString>

#include "platform/win/UITypes.h"

class TAnnouncerItem {
 public:
  TAnnouncerItem(const QString& aTitle, const QString& aMsgText, TColor aColor, int aAnnoucerType,
                 int aNotificationType)
      : FTitle(aTitle), FMsgText(aMsgText), FBkgColor(aColor), FAnnType(aAnnoucerType), FNotifType(aNotificationType) {}

  const QString& Title() const { return FTitle; }
  const QString& MsgText() const { return FMsgText; }
  // clNone means white.
  TColor BkgColor() const { return FBkgColor; }
  int AnnType() const { return FAnnType; }
  int NotifType() const { return FNotifType; }

 private:
  QString FTitle;
  QString FMsgText;
  TColor FBkgColor;
  int FAnnType;
  int FNotifType;
};

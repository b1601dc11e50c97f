#pragma once
// What the custom download dialog decides, apart from its controls: the choice the
// user made (check boxes, texts, dates, the recent amount and the download type),
// which check boxes exclude which, when Ok may be pressed, and the search records
// the choice becomes, as standard IMAP keys or, where the server announced the
// Gmail extensions, as one raw Gmail query.
#include <QString>

#include "mail/uIMAPSearch.h"

struct TIMAPCustomDownloadChoice {
  // The nine criteria, in the dialog's order.
  bool Text = false;
  bool Subject = false;
  bool To = false;
  bool From = false;
  bool SentOn = false;
  bool SentBefore = false;
  bool SentSince = false;
  bool ReceivedSince = false;
  bool ReceivedBefore = false;
  bool All = false;
  bool Recent = false;
  bool NewMessages = false;

  QString TextValue;
  QString SubjectValue;
  QString ToValue;
  QString FromValue;
  TDateTime SentOnDate = 0;
  TDateTime SentBeforeDate = 0;
  TDateTime SentSinceDate = 0;
  TDateTime ReceivedSinceDate = 0;
  TDateTime ReceivedBeforeDate = 0;
  int RecentAmount = 5;  // 1 to 1000
  int DownloadType = 0;  // 0 headers only, 1 whole messages
};

// The check box the user just checked; the others it excludes are unchecked.
enum class TIMAPCustomDownloadBox : quint8 { cbAll, cbNewMessages, cbRecent, cbCriterion };
void ApplyCheckedBox(TIMAPCustomDownloadChoice& aChoice, TIMAPCustomDownloadBox aBox);

// Ok may be pressed: a text criterion with a non-blank text, or any other box.
bool CustomDownloadUsable(const TIMAPCustomDownloadChoice& aChoice);

// The launcher's result fields as Ok fills them.
struct TIMAPCustomDownloadResult {
  TIdIMAP4SearchRecArray Search;
  bool Recent = false;
  int RecentAmount = 5;
  bool NewMessages = false;
  bool DownloadHdrs = true;
};

// FillSearchArray_Normal, or FillSearchArray_GMail when aGmail is set.
TIMAPCustomDownloadResult CustomDownloadResult(const TIMAPCustomDownloadChoice& aChoice, bool aGmail);

// The raw Gmail query of the text criteria and the sent dates; empty when none
// is usable. A double quote the user typed is escaped, so that it cannot end a
// quoted part of the query.
QString GmailRawQuery(const TIMAPCustomDownloadChoice& aChoice);

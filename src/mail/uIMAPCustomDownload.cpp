#include "mail/uIMAPCustomDownload.h"

#include <QStringList>
#include <QtGlobal>

#include "foundation/uDateTime.h"

namespace {

void UncheckCriteria(TIMAPCustomDownloadChoice& aChoice) {
  aChoice.Text = aChoice.Subject = aChoice.To = aChoice.From = false;
  aChoice.SentOn = aChoice.SentBefore = aChoice.SentSince = false;
  aChoice.ReceivedSince = aChoice.ReceivedBefore = false;
}

bool Usable(bool aChecked, const QString& aText) { return aChecked && !aText.trimmed().isEmpty(); }

TIdIMAP4SearchRec Rec(TIdIMAP4SearchKey aKey, const QString& aText = {}, TDateTime aDate = 0) {
  TIdIMAP4SearchRec Result;
  Result.SearchKey = aKey;
  Result.Text = aText;
  Result.Date = aDate;
  return Result;
}

QString Escaped(const QString& aText) {
  QString Result = aText;
  Result.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
  return Result;
}

QString QuotedPart(const QString& aText) { return QLatin1Char('"') + Escaped(aText) + QLatin1Char('"'); }

// "subject:" and the text, quoted when it holds a space (or a quote of its own).
QString FieldPart(const QString& aField, const QString& aText) {
  const bool NeedsQuotes = aText.contains(QLatin1Char(' ')) || aText.contains(QLatin1Char('"'));
  return aField + (NeedsQuotes ? QuotedPart(aText) : aText);
}

QString SlashDate(TDateTime aDate) {
  TDateTimeParts Parts;
  if (!DecodeDateTime(aDate, Parts)) return {};
  return QStringLiteral("%1/%2/%3").arg(Parts.Year).arg(Parts.Month).arg(Parts.Day);
}

}  // namespace

void ApplyCheckedBox(TIMAPCustomDownloadChoice& aChoice, TIMAPCustomDownloadBox aBox) {
  switch (aBox) {
    case TIMAPCustomDownloadBox::cbAll:
      aChoice.All = true;
      aChoice.Recent = aChoice.NewMessages = false;
      UncheckCriteria(aChoice);
      break;
    case TIMAPCustomDownloadBox::cbNewMessages:
      aChoice.NewMessages = true;
      aChoice.All = aChoice.Recent = false;
      UncheckCriteria(aChoice);
      break;
    case TIMAPCustomDownloadBox::cbRecent:
      aChoice.Recent = true;
      aChoice.All = aChoice.NewMessages = false;
      UncheckCriteria(aChoice);
      break;
    case TIMAPCustomDownloadBox::cbCriterion:
      aChoice.All = aChoice.Recent = aChoice.NewMessages = false;
      break;
  }
}

bool CustomDownloadUsable(const TIMAPCustomDownloadChoice& aChoice) {
  return Usable(aChoice.Text, aChoice.TextValue) || Usable(aChoice.Subject, aChoice.SubjectValue) ||
         Usable(aChoice.To, aChoice.ToValue) || Usable(aChoice.From, aChoice.FromValue) || aChoice.SentBefore ||
         aChoice.SentOn || aChoice.SentSince || aChoice.All || aChoice.ReceivedSince || aChoice.ReceivedBefore ||
         aChoice.Recent || aChoice.NewMessages;
}

QString GmailRawQuery(const TIMAPCustomDownloadChoice& aChoice) {
  QStringList Parts;
  if (Usable(aChoice.Text, aChoice.TextValue)) Parts << QuotedPart(aChoice.TextValue.trimmed());
  if (Usable(aChoice.Subject, aChoice.SubjectValue))
    Parts << FieldPart(QStringLiteral("subject:"), aChoice.SubjectValue.trimmed());
  if (Usable(aChoice.To, aChoice.ToValue)) Parts << FieldPart(QStringLiteral("to:"), aChoice.ToValue.trimmed());
  if (Usable(aChoice.From, aChoice.FromValue))
    Parts << FieldPart(QStringLiteral("from:"), aChoice.FromValue.trimmed());
  if (aChoice.SentBefore) Parts << QStringLiteral("before:") + SlashDate(aChoice.SentBeforeDate);
  if (aChoice.SentSince) Parts << QStringLiteral("after:") + SlashDate(aChoice.SentSinceDate);
  return Parts.join(QLatin1Char(' '));
}

TIMAPCustomDownloadResult CustomDownloadResult(const TIMAPCustomDownloadChoice& aChoice, bool aGmail) {
  using enum TIdIMAP4SearchKey;
  TIMAPCustomDownloadResult Result;
  Result.DownloadHdrs = aChoice.DownloadType == 0;
  if (aChoice.All) {
    Result.Search << Rec(skAll);
    return Result;
  }
  if (aChoice.Recent) {
    Result.Recent = true;
    // The spin edit's range.
    Result.RecentAmount = qBound(1, aChoice.RecentAmount, 1000);
  }
  Result.NewMessages = aChoice.NewMessages;
  if (aGmail) {
    if (aChoice.SentOn) Result.Search << Rec(skOn, {}, aChoice.SentOnDate);
    if (aChoice.ReceivedSince) Result.Search << Rec(skSince, {}, aChoice.ReceivedSinceDate);
    if (aChoice.ReceivedBefore) Result.Search << Rec(skBefore, {}, aChoice.ReceivedBeforeDate);
    const QString Query = GmailRawQuery(aChoice);
    if (!Query.isEmpty()) Result.Search << Rec(skGmailRaw, Query);
    return Result;
  }
  if (Usable(aChoice.Text, aChoice.TextValue)) Result.Search << Rec(skBody, aChoice.TextValue.trimmed());
  if (Usable(aChoice.Subject, aChoice.SubjectValue)) Result.Search << Rec(skSubject, aChoice.SubjectValue.trimmed());
  if (Usable(aChoice.To, aChoice.ToValue)) Result.Search << Rec(skTo, aChoice.ToValue.trimmed());
  if (Usable(aChoice.From, aChoice.FromValue)) Result.Search << Rec(skFrom, aChoice.FromValue.trimmed());
  if (aChoice.SentBefore) Result.Search << Rec(skSentBefore, {}, aChoice.SentBeforeDate);
  if (aChoice.SentOn) Result.Search << Rec(skOn, {}, aChoice.SentOnDate);
  if (aChoice.SentSince) Result.Search << Rec(skSentSince, {}, aChoice.SentSinceDate);
  if (aChoice.ReceivedSince) Result.Search << Rec(skSince, {}, aChoice.ReceivedSinceDate);
  if (aChoice.ReceivedBefore) Result.Search << Rec(skBefore, {}, aChoice.ReceivedBeforeDate);
  return Result;
}

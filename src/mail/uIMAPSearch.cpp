#include "mail/uIMAPSearch.h"

#include "foundation/uDateTime.h"
#include "platform/net/ImapClient.h"

namespace {

bool IsAscii(const QString& aText) {
  for (const QChar Char : aText)
    if (Char.unicode() > 0x7F) return false;
  return true;
}

bool HasLineBreak(const QString& aText) {
  return aText.contains(QLatin1Char('\r')) || aText.contains(QLatin1Char('\n'));
}

bool IsTextKey(TIdIMAP4SearchKey aKey) {
  switch (aKey) {
    case TIdIMAP4SearchKey::skBody:
    case TIdIMAP4SearchKey::skSubject:
    case TIdIMAP4SearchKey::skTo:
    case TIdIMAP4SearchKey::skFrom:
    case TIdIMAP4SearchKey::skGmailRaw: return true;
    default: return false;
  }
}

QByteArray KeyName(TIdIMAP4SearchKey aKey) {
  switch (aKey) {
    case TIdIMAP4SearchKey::skAll: return "ALL";
    case TIdIMAP4SearchKey::skBody: return "BODY";
    case TIdIMAP4SearchKey::skSubject: return "SUBJECT";
    case TIdIMAP4SearchKey::skTo: return "TO";
    case TIdIMAP4SearchKey::skFrom: return "FROM";
    case TIdIMAP4SearchKey::skSentBefore: return "SENTBEFORE";
    case TIdIMAP4SearchKey::skOn: return "ON";
    case TIdIMAP4SearchKey::skSentSince: return "SENTSINCE";
    case TIdIMAP4SearchKey::skSince: return "SINCE";
    case TIdIMAP4SearchKey::skBefore: return "BEFORE";
    case TIdIMAP4SearchKey::skGmailRaw: return "X-GM-RAW";
  }
  return "ALL";
}

}  // namespace

void ClearSearchRec(TIdIMAP4SearchRec& aRec) { aRec = TIdIMAP4SearchRec(); }

QByteArray ImapSearchDate(TDateTime aDate) {
  static constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  TDateTimeParts Parts;
  if (aDate == 0 || !DecodeDateTime(aDate, Parts)) return {};
  return QByteArray::number(Parts.Day).rightJustified(2, '0') + '-' + kMonths[Parts.Month - 1] + '-' +
         QByteArray::number(Parts.Year).rightJustified(4, '0');
}

bool BuildSearchCommand(const TIdIMAP4SearchRecArray& aSearch, net::TImapCommand& aCommand, QString& aError) {
  if (aSearch.isEmpty()) {
    aError = QStringLiteral("no search key");
    return false;
  }
  bool Utf8 = false;
  for (const TIdIMAP4SearchRec& Rec : aSearch) {
    if (!IsTextKey(Rec.SearchKey)) continue;
    if (HasLineBreak(Rec.Text)) {
      aError = QStringLiteral("a search text may not hold a line break");
      return false;
    }
    if (!IsAscii(Rec.Text)) Utf8 = true;
  }
  net::TImapCommand Command("SEARCH");
  if (Utf8) Command.Atom("CHARSET").Atom("UTF-8");
  for (const TIdIMAP4SearchRec& Rec : aSearch) {
    Command.Atom(KeyName(Rec.SearchKey));
    if (Rec.SearchKey == TIdIMAP4SearchKey::skAll) continue;
    if (IsTextKey(Rec.SearchKey)) {
      Command.String(Rec.Text.toUtf8());
      continue;
    }
    const QByteArray Date = ImapSearchDate(Rec.Date);
    if (Date.isEmpty()) {
      aError = QStringLiteral("a search date is missing");
      return false;
    }
    Command.Atom(Date);
  }
  aCommand = Command;
  return true;
}

#include "mail/uIMAPFetch.h"

#include "foundation/uDateTime.h"
#include "platform/net/ImapResponseParser.h"

namespace {

struct TFlagName {
  TIMAPMessageFlag Flag;
  const char* Name;
};
constexpr TFlagName kFlagNames[] = {
    {imfAnswered, "\\ANSWERED"}, {imfFlagged, "\\FLAGGED"}, {imfDeleted, "\\DELETED"},
    {imfDraft, "\\DRAFT"},       {imfSeen, "\\SEEN"},       {imfRecent, "\\RECENT"},
};

QString UIDText(const net::TImapValue& aValue) {
  const qint64 Number = aValue.Number();
  return Number > 0 ? QString::number(Number) : QString();
}

bool ReadNumber(QByteArrayView aText, qsizetype aFrom, qsizetype aLength, int& aNumber) {
  if (aFrom + aLength > aText.size()) return false;
  aNumber = 0;
  for (qsizetype I = aFrom; I < aFrom + aLength; ++I) {
    const char Char = aText[I];
    if (Char == ' ' && I == aFrom) continue;  // a day of one digit is padded with a space
    if (Char < '0' || Char > '9') return false;
    aNumber = aNumber * 10 + (Char - '0');
  }
  return true;
}

}  // namespace

QList<QByteArray> SequenceSets(const QList<qint64>& aNumbers, qsizetype aBatch) {
  QList<QByteArray> Sets;
  QList<QByteArray> Runs;
  qsizetype InBatch = 0;
  qint64 RunStart = -1;
  qint64 RunEnd = -1;
  const auto CloseRun = [&] {
    if (RunStart < 0) return;
    Runs << (RunStart == RunEnd ? QByteArray::number(RunStart)
                                : QByteArray::number(RunStart) + ':' + QByteArray::number(RunEnd));
    RunStart = RunEnd = -1;
  };
  const auto CloseSet = [&] {
    CloseRun();
    if (!Runs.isEmpty()) Sets << Runs.join(',');
    Runs.clear();
    InBatch = 0;
  };
  for (const qint64 Number : aNumbers) {
    if (Number < 1) continue;
    if (InBatch == qMax<qsizetype>(aBatch, 1)) CloseSet();
    if (RunStart >= 0 && Number == RunEnd + 1) {
      RunEnd = Number;
    } else {
      CloseRun();
      RunStart = RunEnd = Number;
    }
    ++InBatch;
  }
  CloseSet();
  return Sets;
}

QByteArray FetchItems(bool aHeadersOnly) {
  return aHeadersOnly ? QByteArray("(UID FLAGS INTERNALDATE BODY.PEEK[HEADER])")
                      : QByteArray("(UID FLAGS INTERNALDATE BODY[])");
}

bool ReadFetchResponse(const net::TImapResponse& aResponse, TIMAPFetchedMessage& aMessage) {
  if (aResponse.Kind != net::TImapResponse::irUntagged || aResponse.Keyword != "FETCH" ||
      aResponse.Values.size() != 1 || aResponse.Values[0].Kind != net::TImapValue::ivList)
    return false;
  aMessage.Sequence = aResponse.Number;
  const QList<net::TImapValue>& Items = aResponse.Values[0].Items;
  for (qsizetype I = 0; I + 1 < Items.size(); I += 2) {
    const QByteArray Name = Items[I].Text.toUpper();
    const net::TImapValue& Value = Items[I + 1];
    if (Name == "UID") {
      aMessage.UID = UIDText(Value);
    } else if (Name == "FLAGS" && Value.Kind == net::TImapValue::ivList) {
      aMessage.HasFlags = true;
      aMessage.Flags = ReadMessageFlags(Value.Items);
    } else if (Name == "INTERNALDATE") {
      aMessage.InternalDateUTC = Value.Kind == net::TImapValue::ivString ? ParseInternalDate(Value.Text) : 0;
    } else if (Name == "BODY[HEADER]" || Name == "RFC822.HEADER") {
      aMessage.HasHeader = Value.Kind == net::TImapValue::ivString;
      aMessage.Header = Value.Text;
    } else if (Name == "BODY[]" || Name == "RFC822") {
      aMessage.HasWhole = Value.Kind == net::TImapValue::ivString;
      aMessage.Whole = Value.Text;
    }
  }
  return true;
}

QList<qint64> ReadSearchNumbers(const QList<net::TImapResponse>& aUntagged) {
  QList<qint64> Numbers;
  for (const net::TImapResponse& Response : aUntagged) {
    if (Response.Kind != net::TImapResponse::irUntagged || Response.Keyword != "SEARCH") continue;
    for (const net::TImapValue& Value : Response.Values)
      if (const qint64 Number = Value.Number(); Number > 0) Numbers.append(Number);
  }
  return Numbers;
}

TIMAPMessageFlags ReadMessageFlags(const QList<net::TImapValue>& aFlags) {
  TIMAPMessageFlags Flags = 0;
  for (const net::TImapValue& Value : aFlags) {
    if (Value.Kind != net::TImapValue::ivAtom) continue;
    const QByteArray Name = Value.Text.toUpper();
    for (const TFlagName& Known : kFlagNames)
      if (Name == Known.Name) Flags |= Known.Flag;
  }
  return Flags;
}

QByteArray MessageFlagList(TIMAPMessageFlags aFlags) {
  static constexpr TFlagName kStoreNames[] = {
      {imfAnswered, "\\Answered"}, {imfFlagged, "\\Flagged"}, {imfDeleted, "\\Deleted"},
      {imfDraft, "\\Draft"},       {imfSeen, "\\Seen"},
  };
  // \Recent belongs to the server alone: a STORE of it is refused.
  QList<QByteArray> Names;
  for (const TFlagName& Known : kStoreNames)
    if ((aFlags & Known.Flag) != 0) Names.append(Known.Name);
  return '(' + Names.join(' ') + ')';
}

int MergedFlagWord(int aStored, int aServerFlags) { return (aStored & 0x7FFFFFC0) | (aServerFlags & 0x3F); }

bool SystemFlagsChanged(int aStored, int aServerFlags) { return (aStored & 0x3F) != (aServerFlags & 0x3F); }

TDateTime ParseInternalDate(const QByteArray& aText) {
  // dd-Mon-yyyy hh:mm:ss +zzzz: 26 characters.
  if (aText.size() != 26 || aText[2] != '-' || aText[6] != '-' || aText[11] != ' ' || aText[14] != ':' ||
      aText[17] != ':' || aText[20] != ' ' || (aText[21] != '+' && aText[21] != '-'))
    return 0;
  int Day = 0, Year = 0, Hours = 0, Minutes = 0, Seconds = 0, ZoneHours = 0, ZoneMinutes = 0;
  if (!ReadNumber(aText, 0, 2, Day) || !ReadNumber(aText, 7, 4, Year) || !ReadNumber(aText, 12, 2, Hours) ||
      !ReadNumber(aText, 15, 2, Minutes) || !ReadNumber(aText, 18, 2, Seconds) ||
      !ReadNumber(aText, 22, 2, ZoneHours) || !ReadNumber(aText, 24, 2, ZoneMinutes))
    return 0;
  const int Month = MonthIndexFromText(QString::fromLatin1(aText.mid(3, 3)).toLower());
  if (Month < 0 || ZoneMinutes > 59) return 0;
  TDateTime Local = 0;
  if (!TryEncodeDateTimeParts(Day, Month, Year, Hours, Minutes, Seconds, Local)) return 0;
  const double Offset = (ZoneHours * 60 + ZoneMinutes) / 1440.0;
  // The stamp is the zone's local time: UTC lies the offset the other way.
  return aText[21] == '+' ? Local - Offset : Local + Offset;
}

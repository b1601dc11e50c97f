/*
 * Reads a block of mail header fields in one forward pass, taking its syntax in the strictest form
 * so that whatever is accepted has a single reading. ParsePlainHeader cuts the text into fields,
 * joins folded lines, checks the characters of each value and picks a branch by the lower-cased
 * name. Addresses go through ReadMailboxes, the date through ReadDate, and both rest on the small
 * character and number tests above them. The first doubt anywhere ends the pass with false.
 * Results gather in a local message that is moved to the caller at the very end, so helpers may
 * leave partial output behind when they fail.
 */
#include "platform/mime/PlainHeader.h"

#include <QTimeZone>
#include <utility>

namespace mime {

namespace {

// The full stop, space, at sign, quotes and brackets are missing on purpose: they are separators
// or syntax, and IsJoined admits a separator itself where one is allowed.
bool IsAtext(char aChar) {
  if ((aChar >= 'a' && aChar <= 'z') || (aChar >= 'A' && aChar <= 'Z') || (aChar >= '0' && aChar <= '9')) return true;
  switch (aChar) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+': case '-': case '/':
    case '=': case '?': case '^': case '_': case '`': case '{': case '|': case '}': case '~': return true;
    default: return false;
  }
}

bool IsDigit(char aChar) { return aChar >= '0' && aChar <= '9'; }

// Returns a narrower view of the same bytes, so the caller's buffer must outlive the result.
QByteArrayView Trimmed(QByteArrayView aText) {
  while (!aText.isEmpty() && (aText.front() == ' ' || aText.front() == '\t')) aText = aText.sliced(1);
  while (!aText.isEmpty() && (aText.back() == ' ' || aText.back() == '\t')) aText.chop(1);
  return aText;
}

// Runs of aAllowed joined by single aSeparators: a dot-atom, the words of a name.
bool IsJoined(QByteArrayView aText, char aSeparator, bool (*aAllowed)(char)) {
  // Refusing a leading separator also keeps the look back at I - 1 below from running before the
  // start.
  if (aText.isEmpty() || aText.front() == aSeparator || aText.back() == aSeparator) return false;
  for (qsizetype I = 0; I < aText.size(); ++I) {
    if (aText[I] == aSeparator) {
      if (aText[I - 1] == aSeparator) return false;
    } else if (!aAllowed(aText[I])) {
      return false;
    }
  }
  return true;
}

// Also the test for field names in ParsePlainHeader, where it keeps out spaces and stray control
// bytes.
bool IsDomainChar(char aChar) {
  return (aChar >= 'a' && aChar <= 'z') || (aChar >= 'A' && aChar <= 'Z') || IsDigit(aChar) || aChar == '-';
}

// local@domain, the domain of plain labels (no international "xn--" ones, which
// GMime may show decoded).
bool IsPlainAddress(QByteArrayView aText) {
  const qsizetype At = aText.indexOf('@');
  // At <= 0 covers both a missing at sign and an empty local part. An empty domain falls to
  // IsJoined.
  if (At <= 0 || aText.lastIndexOf('@') != At) return false;
  const QByteArrayView Domain = aText.sliced(At + 1);
  if (!IsJoined(aText.first(At), '.', IsAtext) || !IsJoined(Domain, '.', IsDomainChar)) return false;
  // Looks at the start of each label: "mail.xn--a.de" passes at 0, then is refused at 5. IsJoined
  // has ruled out a trailing dot, so Dot + 1 is inside the domain.
  for (qsizetype Label = 0; Label < Domain.size();) {
    if (Domain.sliced(Label).startsWith("xn--") || Domain.sliced(Label).startsWith("XN--")) return false;
    const qsizetype Dot = Domain.indexOf('.', Label);
    if (Dot < 0) break;
    Label = Dot + 1;
  }
  return true;
}

// "a@b" and "Some Name <a@b>", separated by commas.
bool ReadMailboxes(QByteArrayView aValue, QList<TMimeAddress>& aList) {
  qsizetype Start = 0;
  // The <= lets an empty item after a trailing comma be seen; it is no address, so "a@b," is
  // refused rather than shortened.
  while (Start <= aValue.size()) {
    qsizetype End = aValue.indexOf(',', Start);
    if (End < 0) End = aValue.size();
    const QByteArrayView Item = Trimmed(aValue.sliced(Start, End - Start));
    TMimeAddress Mailbox;
    if (Item.endsWith('>')) {
      const qsizetype Open = Item.indexOf('<');
      if (Open < 0 || Item.lastIndexOf('<') != Open) return false;
      const QByteArrayView Name = Trimmed(Item.first(Open));
      // The 2 stands for the two brackets: in "A <a@b>" the size is 7 and Open is 2, which leaves
      // 3 characters from index 3.
      const QByteArrayView Address = Item.sliced(Open + 1, Item.size() - Open - 2);
      // "Name<a@b>" without the space is left to GMime.
      // Words of atext, one space between two.
      if (!IsJoined(Name, ' ', IsAtext) || Open == 0 || Item[Open - 1] != ' ' ||
          !IsPlainAddress(Address))
        return false;
      Mailbox.Name = QString::fromLatin1(Name);
      Mailbox.Address = QString::fromLatin1(Address);
    } else {
      if (!IsPlainAddress(Item)) return false;
      // GMime gives such a mailbox an empty name, not none.
      Mailbox.Name = QStringLiteral("");
      Mailbox.Address = QString::fromLatin1(Item);
    }
    aList.append(std::move(Mailbox));
    Start = End + 1;
  }
  return !aList.isEmpty();
}

// Case matters: "DEC" gives 0, which ReadDate takes as no month.
int MonthOf(QByteArrayView aName) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int I = 0; I < 12; ++I)
    if (aName == kMonths[I]) return I + 1;
  return 0;
}

// The comma belongs to the name because ReadDate splits at spaces alone.
bool IsDayName(QByteArrayView aName) {
  static const char* const kDays[] = {"Mon,", "Tue,", "Wed,", "Thu,", "Fri,", "Sat,", "Sun,"};
  for (const char* Day : kDays)
    if (aName == Day) return true;
  return false;
}

// Gives -1 for an empty text or any non-digit, a sign included. There is no overflow check:
// callers pass four digits at most.
int Number(QByteArrayView aDigits) {
  int Value = 0;
  for (const char Digit : aDigits) {
    if (!IsDigit(Digit)) return -1;
    Value = Value * 10 + (Digit - '0');
  }
  return aDigits.isEmpty() ? -1 : Value;
}

// "[Mon, ]7 Dec 2026 10:00[:00] +0000", each part as RFC 5322 writes it.
bool ReadDate(QByteArrayView aValue, QDateTime& aDate) {
  QList<QByteArrayView> Parts;
  // Two spaces in a row yield an empty part, which upsets the count or fails a later check.
  for (qsizetype Start = 0; Start <= aValue.size();) {
    qsizetype End = aValue.indexOf(' ', Start);
    if (End < 0) End = aValue.size();
    Parts.append(aValue.sliced(Start, End - Start));
    Start = End + 1;
  }
  if (Parts.size() == 6 && IsDayName(Parts.front())) Parts.removeFirst();
  if (Parts.size() != 5 || Parts[0].size() > 2 || Parts[2].size() != 4 || Parts[4].size() != 5) return false;
  const int Day = Number(Parts[0]);
  const int Month = MonthOf(Parts[1]);
  const int Year = Number(Parts[2]);
  const QByteArrayView Clock = Parts[3];
  // The length is tested before the colons are indexed, and the fixed slices below depend on it.
  if (!(Clock.size() == 5 || (Clock.size() == 8 && Clock[5] == ':')) || Clock[2] != ':') return false;
  const int Hour = Number(Clock.first(2));
  const int Minute = Number(Clock.sliced(3, 2));
  const int Second = Clock.size() == 8 ? Number(Clock.sliced(6, 2)) : 0;
  const QByteArrayView Zone = Parts[4];
  const int ZoneHours = Number(Zone.sliced(1, 2));
  const int ZoneMinutes = Number(Zone.sliced(3, 2));
  if ((Zone[0] != '+' && Zone[0] != '-') || ZoneHours < 0 || ZoneHours > 23 || ZoneMinutes < 0 || ZoneMinutes > 59 ||
      Year < 1970 || Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59 || Second < 0 || Second > 59)
    return false;
  // A day that Number turned into -1 and a day such as 31 Feb both end as an invalid QDate.
  const QDate Date(Year, Month, Day);
  if (Month == 0 || !Date.isValid()) return false;
  const int Offset = (Zone[0] == '-' ? -1 : 1) * (ZoneHours * 3600 + ZoneMinutes * 60);
  // The clock is first taken as if it were UTC, then the offset is subtracted: 10:00 +0130 has an
  // Offset of 5400 and becomes 08:30 UTC. The zone is kept in the result, so it still shows 10:00.
  const qint64 Utc = QDateTime(Date, QTime(Hour, Minute, Second), Qt::UTC).toSecsSinceEpoch() - Offset;
  aDate = QDateTime::fromSecsSinceEpoch(Utc, QTimeZone(Offset));
  return true;
}

bool IsPlainValue(QByteArrayView aValue) {
  for (const char Char : aValue) {
    // Unsigned, so that 8-bit bytes compare as above 0x7E whether or not char is signed.
    const auto Byte = static_cast<unsigned char>(Char);
    if ((Byte < 0x20 && Byte != '\t') || Byte > 0x7E) return false;
  }
  return !aValue.contains("=?");
}

}  // namespace

bool ParsePlainHeader(const QByteArray& aText, TMimeMessage& aMessage) {
  // The required ending also guarantees that each search for a line end below finds one.
  if (aText.size() > kMaxHeaderBytes || !aText.endsWith("\r\n\r\n") || aText.startsWith("From ")) return false;
  TMimeMessage Message;
  Message.ContentType = QStringLiteral("text/plain");
  // The fields the message fields hold, each at most once.
  bool Seen[7] = {};
  // True on the first call for an index, false on later ones; it stands before the parsing so that
  // a repeated field is refused unread.
  const auto Once = [&Seen](int aField) { return !std::exchange(Seen[aField], true); };
  // Leaves out the closing empty line. An empty line met earlier has no colon and is refused,
  // which is how a text with a body fails.
  const qsizetype End = aText.size() - 2;
  for (qsizetype At = 0; At < End;) {
    const qsizetype LineEnd = aText.indexOf("\r\n", At);
    const QByteArrayView Line(aText.constData() + At, LineEnd - At);
    At = LineEnd + 2;
    const qsizetype Colon = Line.indexOf(':');
    if (Colon <= 0) return false;
    // Names of letters, digits and hyphens: any other is GMime's to judge.
    const QByteArrayView Name = Line.first(Colon);
    for (const char Char : Name)
      if (!IsDomainChar(Char)) return false;
    QByteArray Unfolded;
    bool Folded = false;
    while (At < End && (aText[At] == ' ' || aText[At] == '\t')) {
      const qsizetype Next = aText.indexOf("\r\n", At);
      // Only a folded field pays for a copy. Continuations keep their leading blank, so "X: a"
      // followed by " b" becomes "a b".
      if (!Folded) Unfolded = Line.sliced(Colon + 1).toByteArray();
      Folded = true;
      Unfolded += QByteArrayView(aText.constData() + At, Next - At);
      At = Next + 2;
    }
    const QByteArrayView Value = Folded ? Trimmed(QByteArrayView(Unfolded)) : Trimmed(Line.sliced(Colon + 1));
    // Past this point the value is non-empty ASCII, so fromLatin1 converts it exactly.
    if (!IsPlainValue(Value) || Value.isEmpty()) return false;
    const QByteArray Lower = Name.toByteArray().toLower();
    // A folded field of the message's own is GMime's to read.
    if (Folded && (Lower == "from" || Lower == "to" || Lower == "cc" || Lower == "subject" || Lower == "date" ||
                   Lower == "message-id" || Lower == "content-type" || Lower == "mime-version"))
      return false;
    bool Read = true;
    if (Lower == "from") {
      QList<TMimeAddress> Senders;
      Read = Once(0) && ReadMailboxes(Value, Senders);
      // A successful read holds at least one mailbox, so first() is valid; further senders are
      // dropped.
      if (Read) Message.From = Senders.first();
    } else if (Lower == "to") {
      Read = Once(1) && ReadMailboxes(Value, Message.To);
    } else if (Lower == "cc") {
      Read = Once(2) && ReadMailboxes(Value, Message.Cc);
    } else if (Lower == "subject") {
      Read = Once(3);
      Message.Subject = QString::fromLatin1(Value);
    } else if (Lower == "date") {
      Read = Once(4) && ReadDate(Value, Message.Date);
    } else if (Lower == "message-id") {
      // One id in angle brackets, nothing GMime might read as a comment or a quote.
      Read = Once(5) && Value.startsWith('<') && Value.endsWith('>') && Value.count('<') == 1 &&
             Value.count('>') == 1 && !Value.contains(' ') && !Value.contains('\t') && !Value.contains('(') &&
             !Value.contains('"') && !Value.contains('\\');
      Message.MsgId = QString::fromLatin1(Value);
    } else if (Lower == "content-type") {
      // An exact match: parameters or other letter case are refused, which keeps the default set
      // at the top true.
      Read = Once(6) && Value == "text/plain";
    } else if (Lower == "mime-version") {
      // Read by nobody.
    } else if (Lower == "reply-to" || Lower == "bcc" || Lower == "newsgroups" || Lower == "references" ||
               Lower.startsWith("content-")) {
      return false;
    } else {
      // Keeps the name's own letter case, the order of the fields and any repeats.
      Message.ExtraHeaders.append({QString::fromLatin1(Name), QString::fromLatin1(Value)});
    }
    if (!Read) return false;
  }
  aMessage = std::move(Message);
  return true;
}

}  // namespace mime

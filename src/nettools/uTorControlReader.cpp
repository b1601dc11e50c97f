/*
 * Turns bytes from the control port into whole replies, and replies into typed events. Feed
 * appends to FBuffer, and Next cuts lines from it at FPos and gathers them in FPending until a
 * line with a space after its status closes the reply. The caller calls Next until it says
 * trNeedMore, then feeds more. ParseTorEvent takes a finished reply and uses ParseTorArguments for
 * its words and keywords.
 */
#include "nettools/uTorControlReader.h"

namespace {

bool IsDigit(char aChar) { return aChar >= '0' && aChar <= '9'; }

// INFO and DEBUG have no value of their own and come out as tssUnknown.
TTorStatusSeverity SeverityOf(QByteArrayView aWord) {
  if (aWord == "NOTICE") return TTorStatusSeverity::tssNotice;
  if (aWord == "WARN") return TTorStatusSeverity::tssWarning;
  if (aWord == "ERR") return TTorStatusSeverity::tssError;
  return TTorStatusSeverity::tssUnknown;
}

// A missing key gives an empty string, the same as a key with an empty value.
QString Text(const QHash<QByteArray, QByteArray>& aKeys, const char* aKey) {
  return QString::fromUtf8(aKeys.value(QByteArray(aKey)));
}

// A decimal number of at most nine digits; 0 for anything else.
int Number(const QByteArray& aText) {
  // Nine digits reach at most 999999999, which fits an int; ten could pass 2147483647. A sign is
  // no digit, so "-5" gives 0.
  if (aText.isEmpty() || aText.size() > 9) return 0;
  for (const char C : aText)
    if (!IsDigit(C)) return 0;
  return aText.toInt();
}

}  // namespace

void TTorControlReader::Feed(QByteArrayView aBytes) {
  if (!FError.isEmpty()) return;
  // Drop what was read before the buffer grows again.
  if (FPos > 0 && FPos == FBuffer.size()) {
    FBuffer.clear();
    FPos = 0;
  } else if (FPos > 64 * 1024) {
    // Moving the unread tail costs a copy, so it waits until more than 64 KiB has been read.
    FBuffer.remove(0, FPos);
    FPos = 0;
  }
  FBuffer.append(aBytes.data(), aBytes.size());
}

// For "250 OK\r\n" at FPos 0, End is 7, Length drops from 7 to 6 and FPos becomes 8. A bare LF
// ends a line too.
std::optional<QByteArray> TTorControlReader::TakeLine() {
  const qsizetype End = FBuffer.indexOf('\n', FPos);
  if (End < 0) return std::nullopt;
  qsizetype Length = End - FPos;
  // On an empty line, the byte before End belongs to the line before, or lies before the buffer.
  if (Length > 0 && FBuffer.at(End - 1) == '\r') --Length;
  QByteArray Line = FBuffer.mid(FPos, Length);
  FPos = End + 1;
  return Line;
}

TTorControlReader::TResult TTorControlReader::Fail(const QString& aText) {
  FError = aText;
  FBuffer.clear();
  FPos = 0;
  return TResult::trError;
}

// aReply is written only with trReply. FPending, FInData and FDataLines keep their values between
// calls, so a reply may arrive over many Feed calls.
TTorControlReader::TResult TTorControlReader::Next(TTorReply& aReply) {
  if (!FError.isEmpty()) return TResult::trError;
  for (;;) {
    // A line that has not ended may not pass the limit either.
    if (FBuffer.indexOf('\n', FPos) < 0) {
      if (FBuffer.size() - FPos > FLimits.MaxLineLength) return Fail(QStringLiteral("line too long"));
      return TResult::trNeedMore;
    }
    const std::optional<QByteArray> Line = TakeLine();
    if (Line->size() > FLimits.MaxLineLength) return Fail(QStringLiteral("line too long"));
    // The 1 stands for the LF; data lines count as well.
    FPendingBytes += Line->size() + 1;
    if (FPendingBytes > FLimits.MaxReplyBytes) return Fail(QStringLiteral("reply too large"));
    if (FInData) {
      if (*Line == ".") {
        FInData = false;
        continue;
      }
      // FInData is set only after a line was appended, so last() has an entry.
      TTorReplyLine& Last = FPending.Lines.last();
      // Counting lines, not testing Data for emptiness, keeps a leading blank line: "" then "a"
      // gives "\na".
      if (FDataLines++ > 0) Last.Data.append('\n');
      // A data line that starts with a dot was sent with one more: "..x" becomes ".x".
      Last.Data.append(Line->startsWith('.') ? Line->mid(1) : *Line);
      continue;
    }
    // "250 " passes with an empty text; "250" alone does not.
    if (Line->size() < 4 || !IsDigit(Line->at(0)) || !IsDigit(Line->at(1)) || !IsDigit(Line->at(2)))
      return Fail(QStringLiteral("malformed reply line"));
    const char Separator = Line->at(3);
    if (Separator != ' ' && Separator != '-' && Separator != '+') return Fail(QStringLiteral("malformed reply line"));
    if (FPending.Lines.size() >= FLimits.MaxReplyLines) return Fail(QStringLiteral("reply has too many lines"));
    TTorReplyLine Entry;
    Entry.Status = Line->left(3).toInt();
    Entry.Text = Line->mid(4);
    FPending.Lines.append(Entry);
    if (Separator == '+') {
      FInData = true;
      FDataLines = 0;
      FPending.Lines.last().HasData = true;
      continue;
    }
    if (Separator == ' ') {
      aReply = std::move(FPending);
      // A moved-from reply has no promised content, so the next one starts from a fresh value.
      FPending = {};
      FPendingBytes = 0;
      return TResult::trReply;
    }
  }
}

// NOTICE BOOTSTRAP PROGRESS=10 gives the words NOTICE and BOOTSTRAP, and PROGRESS with the value
// 10. When a key comes twice, the last value stays.
TTorArguments ParseTorArguments(QByteArrayView aText) {
  TTorArguments Result;
  qsizetype I = 0;
  const qsizetype N = aText.size();
  while (I < N) {
    while (I < N && aText[I] == ' ') ++I;
    if (I >= N) break;
    const qsizetype Start = I;
    while (I < N && aText[I] != ' ' && aText[I] != '=') ++I;
    const QByteArray Key = aText.sliced(Start, I - Start).toByteArray();
    if (I >= N || aText[I] == ' ') {
      Result.Words.append(Key);
      continue;
    }
    ++I;  // '='
    QByteArray Value;
    if (I < N && aText[I] == '"') {
      ++I;
      // A quoted value may hold spaces and '='; without a closing quote it takes the rest of the
      // text.
      while (I < N && aText[I] != '"') {
        if (aText[I] == '\\' && I + 1 < N) {
          ++I;
          const char C = aText[I];
          Value.append(C == 'n' ? '\n' : C == 't' ? '\t' : C == 'r' ? '\r' : C);
        } else {
          Value.append(aText[I]);
        }
        ++I;
      }
      if (I < N) ++I;  // the closing quote
    } else {
      const qsizetype ValueStart = I;
      while (I < N && aText[I] != ' ') ++I;
      Value = aText.sliced(ValueStart, I - ValueStart).toByteArray();
    }
    Result.Keywords.insert(Key, Value);
  }
  return Result;
}

QByteArray TorQuoted(QByteArrayView aText) {
  QByteArray Result("\"");
  for (const char C : aText) {
    if (C == '"' || C == '\\') Result.append('\\');
    // A raw CR or LF would end the command line in the middle of the string.
    if (C == '\r' || C == '\n') {
      Result.append(C == '\r' ? "\\r" : "\\n");
      continue;
    }
    Result.append(C);
  }
  Result.append('"');
  return Result;
}

// On false, aStatus is left as it was.
bool ParseBootstrapStatus(QByteArrayView aText, TTorBootstrapStatus& aStatus) {
  const TTorArguments Arguments = ParseTorArguments(aText);
  if (Arguments.Words.size() < 2 || Arguments.Words.at(1) != "BOOTSTRAP") return false;
  aStatus = {};
  aStatus.Severity = SeverityOf(Arguments.Words.at(0));
  const QHash<QByteArray, QByteArray>& Keys = Arguments.Keywords;
  aStatus.Progress = qBound(0, Number(Keys.value("PROGRESS")), 100);
  aStatus.Tag = Text(Keys, "TAG");
  aStatus.Summary = Text(Keys, "SUMMARY");
  aStatus.Warning = Text(Keys, "WARNING");
  aStatus.Reason = Text(Keys, "REASON");
  aStatus.Count = Number(Keys.value("COUNT"));
  aStatus.Recommendation = Text(Keys, "RECOMMENDATION");
  aStatus.Host = Text(Keys, "HOST");
  aStatus.HostAddress = Text(Keys, "HOSTADDR");
  return true;
}

std::optional<TTorEvent> ParseTorEvent(const TTorReply& aReply) {
  if (!aReply.IsEvent() || aReply.Lines.isEmpty()) return std::nullopt;
  const QByteArray& First = aReply.Lines.first().Text;
  TTorEvent Event;
  const qsizetype Space = First.indexOf(' ');
  Event.Name = Space < 0 ? First : First.left(Space);
  const QByteArray Rest = Space < 0 ? QByteArray() : First.mid(Space + 1);
  // The whole first line stands for now; the log branch below replaces it.
  Event.Text = QString::fromUtf8(First);
  if (Event.Name == "STATUS_CLIENT" || Event.Name == "STATUS_GENERAL") {
    // Other status actions keep the kind teOther.
    if (ParseBootstrapStatus(Rest, Event.Bootstrap)) Event.Kind = TTorEvent::TKind::teBootstrap;
  } else if (Event.Name == "NETWORK_LIVENESS") {
    Event.Kind = TTorEvent::TKind::teLiveness;
    const QByteArray Word = Rest.trimmed();
    Event.Liveness = Word == "UP"     ? TTorNetworkLiveness::tnlUp
                     : Word == "DOWN" ? TTorNetworkLiveness::tnlDown
                                      : TTorNetworkLiveness::tnlUnknown;
  } else if (Event.Name == "WARN" || Event.Name == "ERR" || Event.Name == "NOTICE" || Event.Name == "INFO" ||
             Event.Name == "DEBUG") {
    Event.Kind = TTorEvent::TKind::teLog;
    Event.LogSeverity = SeverityOf(Event.Name);
    // A multi-line log message comes as a data block.
    Event.Text = QString::fromUtf8(aReply.Lines.first().HasData ? aReply.Lines.first().Data : Rest);
  }
  return Event;
}

/*
 * Speaks NNTP over one socket: a command line goes out, a status line comes back, and some answers
 * go on with lines up to a lone dot. Connect must succeed first; it settles TLS, capabilities and
 * log-in in that order. Ordinary commands run through Command, which leaves the server's code and
 * text in FLastCode and FLastReply for the caller to inspect. XHDR requests may be sent ahead, and
 * FPendingXhdr counts the answers still owed. Each answer has to be read to its end, or the next
 * command would take the remainder for its own.
 */
#include "platform/net/NntpClient.h"

#include <QIODevice>

#include "platform/net/LineReplies.h"
#include "platform/net/Sasl.h"

namespace net {

namespace {

// A header of an article read with HEAD; real ones are a few kilobytes.
constexpr qsizetype kMaxHead = 4 * 1024 * 1024;

// Cut to 500 bytes before decoding, so that a long server line cannot swell an error message; a
// character split by the cut decodes to a replacement mark.
QString ServerText(const QByteArray& aText) { return QString::fromUtf8(aText.left(500)); }

}  // namespace

// The moment is moved to UTC before formatting, since the text claims GMT: 14:30:00 at UTC+2 ends
// in "123000 GMT".
QByteArray NntpDateTime(const QDateTime& aMoment) {
  return aMoment.toUTC().toString(QStringLiteral("yyyyMMdd hhmmss")).toLatin1() + " GMT";
}

// Compares the first word of each line only, so "AUTHINFO USER" matches the label AUTHINFO, while
// "MODE-READER" does not match READER.
bool TNntpClient::HasCapability(const QByteArray& aLabel) const {
  for (const QByteArray& Line : FCapabilities) {
    const qsizetype Space = Line.indexOf(' ');
    if (Line.left(Space < 0 ? Line.size() : Space).compare(aLabel, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// Fills FLastCode and FLastReply from one line and judges only its form, not its code. A line that
// is no status means the exchange has lost step, so the connection is closed.
TNetResult TNntpClient::ReadStatus() {
  QByteArray Line;
  const TNetResult Read = FSocket.ReadLine(Line, kMaxReplyLine);
  if (!Read.Ok()) return Read;
  if (!ParseNntpStatus(Line, FLastCode, FLastReply)) {
    FSocket.Close();
    return {TNetError::neTransfer, QStringLiteral("the news server answered out of turn: %1").arg(ServerText(Line))};
  }
  return {};
}

// The check comes before the line end is added: a break inside an argument would reach the server
// as a second command.
TNetResult TNntpClient::SendLine(const QByteArray& aLine) {
  if (HasLineBreak(aLine))
    return {TNetError::neBadArgument, QStringLiteral("an NNTP command argument holds a line break")};
  return FSocket.Write(aLine + "\r\n");
}

// Works on an answer whose command is already out, which lets ReadXhdr share it with Command. A
// refusal leaves the connection open and the code in FLastCode.
TNetResult TNntpClient::ReadAnswer(int aExpected, TNetError aRefusal) {
  TNetResult Result = ReadStatus();
  if (Result.Ok() && FLastCode != aExpected)
    Result = {aRefusal, QStringLiteral("the news server refused: %1 %2").arg(FLastCode).arg(ServerText(FLastReply))};
  return Result;
}

// Answers arrive in the order of the commands. With two XHDR answers due, a GROUP sent now would
// be answered third, so those two are read off first.
TNetResult TNntpClient::Command(const QByteArray& aLine, int aExpected, TNetError aRefusal) {
  TNetResult Result = DropPendingXhdr();
  if (Result.Ok()) Result = SendLine(aLine);
  if (Result.Ok()) Result = ReadAnswer(aExpected, aRefusal);
  return Result;
}

TNetResult TNntpClient::ReadLines(const std::function<bool(const QByteArray& aLine)>& aEach) {
  bool Taking = true;
  for (;;) {
    QByteArray Line;
    const TNetResult Read = FSocket.ReadLine(Line, kMaxReplyLine);
    if (!Read.Ok()) return Read;
    // The end is tested before the dot is undone: a text line "." arrives as "..", and stripping
    // it first would make it look like the end.
    if (Line == ".") return {};
    // Undone in place: the line is ours, a copy per line would double the work.
    if (Line.startsWith('.')) Line.remove(0, 1);
    // Once aEach returns false it is not called again, but reading goes on to the closing dot so
    // that the next status line is found where it belongs.
    if (Taking) Taking = aEach(Line);
  }
}

TNetResult TNntpClient::ReadCapabilities() {
  FCapabilities.clear();
  const TNetResult Asked = Command("CAPABILITIES", 101);
  if (Asked.Error == TNetError::neServerReply) return {};  // a server from before RFC 3977
  if (!Asked.Ok()) return Asked;
  return ReadLines([this](const QByteArray& aLine) {
    FCapabilities.append(aLine);
    // At 10000 lines the rest is read and dropped, and the call still succeeds.
    return FCapabilities.size() < 10000;
  });
}

TNetResult TNntpClient::StartTls() {
  // A refusal is reported as neTlsUnavailable, so the next test can tell it from a broken
  // connection. With code 580 and no user name the session goes on in clear and keeps the
  // capabilities already read; with a user name the error stands and Connect closes the socket.
  TNetResult Result = Command("STARTTLS", 382, TNetError::neTlsUnavailable);
  // A server that offers TLS and then cannot start it (580) still serves in clear:
  // what is read there is no secret of the user's, a log-in is.
  if (Result.Error == TNetError::neTlsUnavailable && FLastCode == 580 && FSettings.User.isEmpty()) return {};
  // Anything sent after the answer in clear would pose as protected.
  if (Result.Ok() && !FSocket.Buffered().isEmpty())
    Result = {TNetError::neTransfer, QStringLiteral("the news server sent data before the TLS handshake")};
  if (Result.Ok()) Result = FSocket.StartTls();
  // What was told in clear counts no more.
  FCapabilities.clear();
  if (Result.Ok()) Result = ReadCapabilities();
  return Result;
}

TNetResult TNntpClient::Connect() {
  // Answers owed on an earlier connection will never come on this one; a count left over would
  // make the first command wait for them.
  FPendingXhdr = 0;
  FSocket.Settings() = FSettings.Socket;
  TNetResult Result = FSocket.Connect(FSettings.Host, FSettings.Port);
  // With implicit TLS the server sends its greeting inside the encrypted stream, so the handshake
  // must come before ReadStatus.
  if (Result.Ok() && FSettings.ImplicitTls) Result = FSocket.StartTls();
  if (Result.Ok()) Result = ReadStatus();
  // 200 and 201 both greet a reader; 201 says that posting is not allowed.
  if (Result.Ok() && FLastCode != 200 && FLastCode != 201)
    Result = {TNetError::neConnectFailed,
              QStringLiteral("the news server does not serve: %1 %2").arg(FLastCode).arg(ServerText(FLastReply))};
  if (Result.Ok()) Result = ReadCapabilities();
  // A server that also takes feeds answers readers after MODE READER.
  if (Result.Ok() && HasCapability("MODE-READER") && !HasCapability("READER")) {
    Result = Command("MODE READER", 200);
    // Command accepts one code only, so 201, reader mode without posting, comes back as a refusal
    // and is turned into success here.
    if (Result.Error == TNetError::neServerReply && FLastCode == 201) Result = {};
    if (Result.Ok()) Result = ReadCapabilities();
  }
  // Offered, it is taken whether or not a log-in follows: what is read is private too.
  if (Result.Ok() && !FSocket.Encrypted() && HasCapability("STARTTLS")) Result = StartTls();
  // Comes after the TLS step, so that the name and password go out encrypted wherever STARTTLS was
  // taken.
  if (Result.Ok() && !FSettings.User.isEmpty()) {
    const QByteArray User = FSettings.User.toUtf8();
    const QByteArray Password = FSettings.Password.toUtf8();
    if (HasLineBreak(User) || HasLineBreak(Password)) {
      Result = {TNetError::neBadArgument, QStringLiteral("the user name or password holds a line break")};
    } else {
      // 381 asks for the password. 281 means that the name alone was enough, and no password is
      // sent.
      Result = Command("AUTHINFO USER " + User, 381, TNetError::neLoginRefused);
      if (Result.Error == TNetError::neLoginRefused && FLastCode == 281) Result = {};
      else if (Result.Ok()) Result = Command("AUTHINFO PASS " + Password, 281, TNetError::neLoginRefused);
      // The server may tell more once it knows who is asking.
      if (Result.Ok()) Result = ReadCapabilities();
    }
  }
  // A failure at whichever step closes the socket, so a half-prepared connection is not left for
  // other commands.
  if (!Result.Ok()) FSocket.Close();
  return Result;
}

// The answer text carries count, low, high and name in that order. Status is not part of it and
// keeps what the caller had there.
TNetResult TNntpClient::Group(const QByteArray& aName, TNntpGroup& aGroup) {
  const TNetResult Result = Command("GROUP " + aName, 211);
  if (!Result.Ok()) return Result;
  if (!ParseGroupReply(FLastReply, aGroup.Count, aGroup.Low, aGroup.High, aGroup.Name))
    return {TNetError::neTransfer, QStringLiteral("the news server sent an unreadable GROUP answer")};
  return {};
}

TNetResult TNntpClient::ReadGroups(const TGroupSink& aEach) {
  return ReadLines([&aEach](const QByteArray& aLine) {
    TNntpGroup Group;
    // These lines put the high number before the low one, the reverse of a GROUP answer. A line
    // that does not parse is skipped without ending the list.
    if (!ParseListLine(aLine, Group.Name, Group.High, Group.Low, Group.Status)) return true;  // skipped
    return aEach(Group);
  });
}

TNetResult TNntpClient::List(const TGroupSink& aEach) {
  const TNetResult Result = Command("LIST", 215);
  return Result.Ok() ? ReadGroups(aEach) : Result;
}

TNetResult TNntpClient::NewGroups(const QDateTime& aSince, const TGroupSink& aEach) {
  const TNetResult Result = Command("NEWGROUPS " + NntpDateTime(aSince), 231);
  return Result.Ok() ? ReadGroups(aEach) : Result;
}

TNetResult TNntpClient::NewNews(const QByteArray& aWildmat, const QDateTime& aSince, QList<QByteArray>& aIds) {
  aIds.clear();
  const TNetResult Result = Command("NEWNEWS " + aWildmat + ' ' + NntpDateTime(aSince), 230);
  if (!Result.Ok()) return Result;
  return ReadLines([&aIds](const QByteArray& aLine) {
    aIds.append(aLine.trimmed());
    // Bounds the memory a long answer can take: after ten million ids the rest is read and
    // dropped.
    return aIds.size() < 10000000;
  });
}

// Decodes a dot-ended text block by block, into aSink, aText or neither. Bytes already buffered
// behind the status line are used before the socket is asked for more. On failure the target may
// hold the first part of the article.
TNetResult TNntpClient::ReadBody(QIODevice* aSink, QByteArray* aText) {
  TDotDecoder Decoder;
  QByteArray Out;
  while (!Decoder.Done()) {
    if (FSocket.Buffered().isEmpty()) {
      bool Ended = false;
      const TNetResult Filled = FSocket.Fill(Ended);
      if (!Filled.Ok()) return Filled;
      if (Ended) {
        FSocket.Close();
        return {TNetError::neTransfer, QStringLiteral("the news server ended the connection inside an article")};
      }
    }
    Out.clear();
    // Only the bytes that Feed reports as used leave the socket's buffer; others stay for the next
    // read.
    FSocket.Consume(Decoder.Feed(FSocket.Buffered(), Out));
    if (aText) {
      // Tested before appending, so aText does not grow past kMaxHead. The rest of the answer is
      // still on its way, hence the close.
      if (aText->size() + Out.size() > kMaxHead) {
        FSocket.Close();
        return {TNetError::neTransfer, QStringLiteral("the news server sent an endless header")};
      }
      aText->append(Out);
    }
    if (!Out.isEmpty() && aSink && aSink->write(Out) != Out.size()) {
      FSocket.Close();
      return {TNetError::neWriteFailed, QStringLiteral("the article could not be stored")};
    }
  }
  return {};
}

TNetResult TNntpClient::Head(const QByteArray& aArticle, QByteArray& aHead) {
  aHead.clear();
  const TNetResult Result = Command("HEAD " + aArticle, 221);
  return Result.Ok() ? ReadBody(nullptr, &aHead) : Result;
}

TNetResult TNntpClient::Article(const QByteArray& aArticle, QIODevice* aSink) {
  const TNetResult Result = Command("ARTICLE " + aArticle, 220);
  return Result.Ok() ? ReadBody(aSink, nullptr) : Result;
}

// Older answers are dropped first, so the one ReadXhdr takes is the answer to this very request.
TNetResult TNntpClient::Xhdr(const QByteArray& aField, const QByteArray& aRange, const THeaderSink& aEach) {
  const TNetResult Result = DropPendingXhdr();
  if (!Result.Ok()) return Result;
  const TNetResult Sent = SendXhdr(aField, aRange);
  return Sent.Ok() ? ReadXhdr(aEach) : Sent;
}

// Goes round Command, which would read and drop the answers of earlier requests. Only a request
// that was written counts as due.
TNetResult TNntpClient::SendXhdr(const QByteArray& aField, const QByteArray& aRange) {
  const TNetResult Result = SendLine("XHDR " + aField + ' ' + aRange);
  if (Result.Ok()) ++FPendingXhdr;
  return Result;
}

TNetResult TNntpClient::ReadXhdr(const THeaderSink& aEach) {
  // Without this test the read would wait for a line that no command has asked for.
  if (FPendingXhdr == 0) return {TNetError::neBadArgument, QStringLiteral("no XHDR answer is due")};
  // Counted off before reading, because a refusal settles the request as much as a full answer
  // does.
  --FPendingXhdr;
  const TNetResult Result = ReadAnswer(221, TNetError::neServerReply);
  if (!Result.Ok()) return Result;
  return ReadLines([&aEach](const QByteArray& aLine) {
    QByteArray Number;
    QByteArray Value;
    return !ParseXhdrLine(aLine, Number, Value) || aEach(Number, Value);
  });
}

TNetResult TNntpClient::DropPendingXhdr() {
  while (FPendingXhdr > 0) {
    --FPendingXhdr;
    const TNetResult Read = ReadStatus();
    if (!Read.Ok()) return Read;
    if (FLastCode != 221) continue;  // a refusal has no lines
    const TNetResult Dropped = ReadLines([](const QByteArray&) { return false; });
    if (!Dropped.Ok()) return Dropped;
  }
  return {};
}

TNetResult TNntpClient::Post(const QByteArray& aArticle) {
  TNetResult Result = Command("POST", 340);
  if (!Result.Ok()) return Result;
  // At least 1, since a step of zero would never move Offset. With 65536, an article of 150000
  // bytes goes out as 65536, 65536 and 18928.
  const qsizetype Chunk = qMax<qsizetype>(1, FSettings.ChunkSize);
  TDotEncoder Encoder;
  for (qsizetype Offset = 0; Offset < aArticle.size(); Offset += Chunk) {
    const qsizetype Length = qMin(Chunk, aArticle.size() - Offset);
    Result = FSocket.Write(Encoder.Encode(QByteArrayView(aArticle).sliced(Offset, Length)));
    if (!Result.Ok()) return Result;
    if (FProgress && !FProgress(Offset + Length, aArticle.size())) {
      // The server is still taking article text and would read a next command as part of it, so
      // stopping means closing.
      FSocket.Close();
      return {TNetError::neAborted, QStringLiteral("the article was stopped")};
    }
  }
  // Ends the dot-encoded text; the server gives its verdict only after this. An empty article
  // consists of this write alone.
  Result = FSocket.Write(Encoder.Finish());
  if (Result.Ok()) Result = ReadStatus();
  if (Result.Ok() && FLastCode != 240)
    Result = {TNetError::neServerReply,
              QStringLiteral("the news server refused the article: %1 %2").arg(FLastCode).arg(ServerText(FLastReply))};
  return Result;
}

// The socket is closed whether or not the server answers 205.
TNetResult TNntpClient::Quit() {
  const TNetResult Result = Command("QUIT", 205);
  FSocket.Close();
  return Result;
}

}  // namespace net

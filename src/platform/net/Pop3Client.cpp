/*
 * Runs a POP3 session over one socket: each command is written and its +OK or -ERR read before the
 * next goes out. Connect does the greeting, capabilities, TLS and log-in, and closes the socket if
 * one of them fails; Stat, Uidl, Retrieve and Delete need it to have succeeded. FLastReply keeps
 * the text behind the latest status, from which Connect takes the APOP time stamp and Stat its
 * numbers. Where the rest of an answer is given up half-way, the socket is closed, since the
 * unread lines would pass for the next answer.
 */
#include "platform/net/Pop3Client.h"

#include <QIODevice>

#include "platform/net/LineReplies.h"
#include "platform/net/Sasl.h"

namespace net {

namespace {

// Lines of one CAPA or UIDL answer: a box of a million messages still fits.
constexpr int kMaxListLines = 1000000;

}  // namespace

// Also false when the server refused CAPA, as the list is then empty; UIDL may work there all the
// same.
bool TPop3Client::HasUidl() const {
  for (const QByteArray& Line : FCapabilities)
    if (Line.trimmed().compare("UIDL", Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The caller names the error that -ERR stands for, as the same answer means a failed connection at
// the greeting and a refused log-in after PASS. A line that is neither +OK nor -ERR closes the
// socket.
TNetResult TPop3Client::ReadStatus(TNetError aRefusal) {
  QByteArray Line;
  const TNetResult Read = FSocket.ReadLine(Line, kMaxReplyLine);
  if (!Read.Ok()) return Read;
  bool Ok = false;
  if (!ParsePop3Status(Line, Ok, FLastReply)) {
    FSocket.Close();
    return {TNetError::neTransfer, QStringLiteral("the POP3 server answered out of turn: %1")
                                       .arg(QString::fromUtf8(Line.left(200)))};
  }
  if (Ok) return {};
  return {aRefusal, QStringLiteral("the POP3 server refused: %1").arg(QString::fromUtf8(FLastReply))};
}

TNetResult TPop3Client::Command(const QByteArray& aLine, TNetError aRefusal) {
  // A break inside an argument would reach the server as a second command, whose extra answer
  // would put the exchange out of step.
  if (HasLineBreak(aLine))
    return {TNetError::neBadArgument, QStringLiteral("a POP3 command argument holds a line break")};
  const TNetResult Sent = FSocket.Write(aLine + "\r\n");
  if (!Sent.Ok()) return Sent;
  return ReadStatus(aRefusal);
}

// A refused CAPA counts as success with FHasCapa false, which Connect reads as "unknown" rather
// than "offers nothing". FHasCapa turns true only once the whole list has been read.
TNetResult TPop3Client::ReadCapabilities() {
  FCapabilities.clear();
  FHasCapa = false;
  const TNetResult Asked = Command("CAPA");
  if (Asked.Error == TNetError::neServerReply) return {};  // a server of RFC 1939 alone
  if (!Asked.Ok()) return Asked;
  for (;;) {
    QByteArray Line;
    const TNetResult Read = FSocket.ReadLine(Line, kMaxReplyLine);
    if (!Read.Ok()) return Read;
    QByteArray Text;
    if (!UnstuffLine(Line, Text)) break;
    if (FCapabilities.size() >= kMaxListLines) {
      FSocket.Close();
      return {TNetError::neTransfer, QStringLiteral("the POP3 server sent an endless CAPA answer")};
    }
    FCapabilities.append(Text);
  }
  FHasCapa = true;
  return {};
}

TNetResult TPop3Client::Connect() {
  FSocket.Settings() = FSettings.Socket;
  // The stamp belongs to one greeting; one from an earlier connection would give a wrong APOP
  // digest.
  FTimestamp.clear();
  TNetResult Result = FSocket.Connect(FSettings.Host, FSettings.Port);
  if (Result.Ok() && FSettings.Tls == mtImplicit) Result = FSocket.StartTls();
  // Reads the greeting, which the server sends unasked; -ERR here means that it will not serve.
  if (Result.Ok()) Result = ReadStatus(TNetError::neConnectFailed);
  if (!Result.Ok()) {
    FSocket.Close();
    return Result;
  }
  // RFC 1939: the time stamp is the first "<...>" of the greeting.
  const qsizetype Open = FLastReply.indexOf('<');
  const qsizetype Close = Open < 0 ? -1 : FLastReply.indexOf('>', Open);
  // The brackets are part of the stamp: in "ready <42.7>" Open is 6 and Close 11, so 6 characters
  // are kept. An empty "<>" and a missing bracket both fail the test and leave the stamp empty.
  if (Close > Open + 1) FTimestamp = FLastReply.mid(Open, Close - Open + 1);

  Result = ReadCapabilities();
  // Both STARTTLS modes are handled alike, and a server without STLS ends the connection before a
  // name or password is sent.
  if (Result.Ok() && (FSettings.Tls == mtRequireStartTls || FSettings.Tls == mtExplicitStartTls)) {
    // For a server that refused CAPA, STLS is simply tried, and its answer decides.
    bool Offered = !FHasCapa;  // without CAPA only asking tells
    for (const QByteArray& Line : FCapabilities) Offered = Offered || Line.trimmed().compare("STLS", Qt::CaseInsensitive) == 0;
    if (Offered) Result = Command("STLS", TNetError::neTlsUnavailable);
    else Result = {TNetError::neTlsUnavailable, QStringLiteral("the POP3 server offers no STLS")};
    if (Result.Ok()) Result = FSocket.StartTls();
    // The list is read again because a server may offer other things once the connection is
    // encrypted.
    if (Result.Ok()) Result = ReadCapabilities();
  }
  if (Result.Ok()) Result = Login();
  if (!Result.Ok()) FSocket.Close();
  return Result;
}

// Sends the log-in in the one form the settings name; a refusal does not lead to a try with
// another form.
TNetResult TPop3Client::Login() {
  const QByteArray User = FSettings.User.toUtf8();
  const QByteArray Password = FSettings.Password.toUtf8();
  switch (FSettings.Auth) {
    case TPop3Auth::paUserPass: {
      // Both are checked before USER goes out, so a bad password does not leave the log-in half
      // done.
      if (HasLineBreak(User) || HasLineBreak(Password))
        return {TNetError::neBadArgument, QStringLiteral("the user name or password holds a line break")};
      const TNetResult Named = Command("USER " + User, TNetError::neLoginRefused);
      if (!Named.Ok()) return Named;
      return Command("PASS " + Password, TNetError::neLoginRefused);
    }
    case TPop3Auth::paApop:
      // APOP hashes the server's stamp together with the password, so without a stamp there is
      // nothing to build the digest from.
      if (FTimestamp.isEmpty())
        return {TNetError::neLoginRefused, QStringLiteral("the POP3 server offers no APOP time stamp")};
      return Command("APOP " + User + ' ' + ApopDigest(FTimestamp, Password), TNetError::neLoginRefused);
    case TPop3Auth::paSaslCramMd5: return SaslLogin(TSaslMechanism::smCramMd5);
    case TPop3Auth::paSaslLogin: return SaslLogin(TSaslMechanism::smLogin);
    case TPop3Auth::paSaslPlain: return SaslLogin(TSaslMechanism::smPlain);
  }
  // Reached only when Auth holds a number outside the enumeration.
  return {TNetError::neUnsupported, QStringLiteral("unknown POP3 log-in")};
}

// Writes AUTH, then answers "+" challenges until a status line comes. It reads the lines itself
// because ReadStatus knows only finished answers, not challenges.
TNetResult TPop3Client::SaslLogin(TSaslMechanism Mechanism) {
  TSaslExchange Exchange(Mechanism, FSettings.User, FSettings.Password);
  TNetResult Result = FSocket.Write("AUTH " + SaslMechanismName(Mechanism) + "\r\n");
  // Four lines are enough for the mechanisms used here: LOGIN takes two challenges and a status.
  // The bound stops a server that keeps asking.
  for (int Round = 0; Result.Ok() && Round < 4; ++Round) {
    QByteArray Line;
    Result = FSocket.ReadLine(Line, kMaxReplyLine);
    if (!Result.Ok()) break;
    // "+OK" also starts with a plus, so it has to be told apart from a challenge such as "+ abc".
    if (!Line.startsWith('+') || Line.startsWith("+OK")) {
      bool Ok = false;
      // Result is still good at this break, so control reaches the close and the out-of-turn error
      // at the end.
      if (!ParsePop3Status(Line, Ok, FLastReply)) break;
      if (Ok) return {};
      return {TNetError::neLoginRefused, QStringLiteral("the POP3 server refused the log-in: %1")
                                             .arg(QString::fromUtf8(FLastReply))};
    }
    QByteArray Answer;
    // The challenge is what follows the plus, without blanks; a bare "+" gives an empty one.
    if (!Exchange.Respond(Line.mid(1).trimmed(), Answer)) {
      // Cancelled as RFC 5034 says; the server's -ERR follows.
      Result = FSocket.Write("*\r\n");
      // Read only to keep the exchange in step; whatever it says, the log-in has failed.
      if (Result.Ok()) (void)ReadStatus(TNetError::neLoginRefused);
      return {TNetError::neLoginRefused, QStringLiteral("the POP3 server sent a challenge that cannot be answered")};
    }
    Result = FSocket.Write(Answer + "\r\n");
  }
  // A failed read or write keeps its own error; only a wrong line or too many rounds go on to the
  // close.
  if (!Result.Ok()) return Result;
  FSocket.Close();
  return {TNetError::neTransfer, QStringLiteral("the POP3 server answered the log-in out of turn")};
}

// The numbers stand in the status text itself: "+OK 3 1200" means 3 messages of 1200 bytes
// together.
TNetResult TPop3Client::Stat(int& aCount, qint64& aSize) {
  const TNetResult Result = Command("STAT");
  if (!Result.Ok()) return Result;
  if (!ParseStatReply(FLastReply, aCount, aSize))
    return {TNetError::neTransfer, QStringLiteral("the POP3 server sent an unreadable STAT answer")};
  return {};
}

// Hands over the lines with the dot-stuffing undone but otherwise unparsed, number and id
// together. After a refusal aLines is empty.
TNetResult TPop3Client::Uidl(QList<QByteArray>& aLines) {
  aLines.clear();
  const TNetResult Result = Command("UIDL");
  if (!Result.Ok()) return Result;
  for (;;) {
    QByteArray Line;
    const TNetResult Read = FSocket.ReadLine(Line, kMaxReplyLine);
    if (!Read.Ok()) return Read;
    QByteArray Text;
    if (!UnstuffLine(Line, Text)) return {};
    if (aLines.size() >= kMaxListLines) {
      FSocket.Close();
      return {TNetError::neTransfer, QStringLiteral("the POP3 server sent an endless UIDL answer")};
    }
    aLines.append(Text);
  }
}

// Streams a message into aSink block by block, never holding it whole. With a null aSink it is
// read and dropped; after an error aSink may hold the first part.
TNetResult TPop3Client::Retrieve(int aNumber, QIODevice* aSink, qint64 aMaxBytes) {
  const TNetResult Result = Command("RETR " + QByteArray::number(aNumber));
  if (!Result.Ok()) return Result;
  TDotDecoder Decoder;
  QByteArray Out;
  qint64 Received = 0;
  while (!Decoder.Done()) {
    if (FSocket.Buffered().isEmpty()) {
      bool Ended = false;
      const TNetResult Filled = FSocket.Fill(Ended);
      if (!Filled.Ok()) return Filled;
      if (Ended) {
        FSocket.Close();
        return {TNetError::neTransfer, QStringLiteral("the POP3 server ended the connection inside a message")};
      }
    }
    Out.clear();
    FSocket.Consume(Decoder.Feed(FSocket.Buffered(), Out));
    Received += Out.size();
    // Zero or less means no limit. The test counts decoded bytes and comes before the write, so
    // aSink never receives more than aMaxBytes.
    if (aMaxBytes > 0 && Received > aMaxBytes) {
      FSocket.Close();
      return {TNetError::neTransfer, QStringLiteral("message %1 is larger than %2 bytes, the most this program accepts")
                                         .arg(aNumber)
                                         .arg(aMaxBytes)};
    }
    if (!Out.isEmpty() && aSink && aSink->write(Out) != Out.size()) {
      // The rest of the message is still on its way: the connection is of no use.
      FSocket.Close();
      return {TNetError::neWriteFailed, QStringLiteral("the message could not be stored")};
    }
  }
  return {};
}

// The server only marks the message; it is removed when the session ends with QUIT.
TNetResult TPop3Client::Delete(int aNumber) { return Command("DELE " + QByteArray::number(aNumber)); }

// QUIT makes the server carry out the deletions, so a failure here means they may not have
// happened. The socket is closed either way.
TNetResult TPop3Client::Quit() {
  const TNetResult Result = Command("QUIT");
  FSocket.Close();
  return Result;
}

}  // namespace net

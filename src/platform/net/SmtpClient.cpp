/*
 * Sends mail by strict turns of one command and one reply over a TSocket. Connect must succeed
 * first: it reads the greeting, says hello, secures the connection if asked and logs in, after
 * which Send may run once per message and Quit ends the session. Nearly every step goes through
 * Command and ReadReply, which leave the reply in FLastCode, FLastReply and FLastLines for the
 * next decision. A refused command leaves the connection open and in step, while a malformed reply
 * closes it.
 */
#include "platform/net/SmtpClient.h"

#include "platform/net/LineReplies.h"

namespace net {

namespace {

// Lines of one reply: EHLO lists a dozen.
constexpr int kMaxReplyLines = 1000;

QString ServerText(const QByteArray& aText) { return QString::fromUtf8(aText.left(500)); }

}  // namespace

// Collects the lines of one reply until ParseSmtpLine reports the last. FLastLines changes only
// when the reply is complete, while FLastCode is already set by its first line.
TNetResult TSmtpClient::ReadReply() {
  FLastReply.clear();
  QList<QByteArray> Lines;
  for (;;) {
    QByteArray Line;
    const TNetResult Read = FSocket.ReadLine(Line, kMaxReplyLine);
    if (!Read.Ok()) return Read;
    int Code = 0;
    bool Last = false;
    QByteArray Text;
    // The code is compared from the second line on, because before that FLastCode still belongs to
    // the previous reply. A change of code inside one reply means client and server are out of
    // step, so the connection is given up.
    if (!ParseSmtpLine(Line, Code, Last, Text) || (!Lines.isEmpty() && Code != FLastCode) ||
        Lines.size() >= kMaxReplyLines) {
      FSocket.Close();
      return {TNetError::neTransfer, QStringLiteral("the SMTP server answered out of turn: %1").arg(ServerText(Line))};
    }
    FLastCode = Code;
    Lines.append(Text);
    if (Last) break;
  }
  FLastReply = Lines.join('\n');
  // A reply without text gets its code as text. SaslLogin relies on this to tell an empty
  // challenge, which shows up as "334".
  if (FLastReply.isEmpty()) FLastReply = QByteArray::number(FLastCode);
  FLastLines = Lines;
  return {};
}

// Only the hundreds are compared: with 250 expected, 251 passes and 550 becomes aRefusal. The line
// break check comes first, so a bad argument sends nothing and leaves the connection usable.
TNetResult TSmtpClient::Command(const QByteArray& aLine, int aExpected, TNetError aRefusal) {
  if (HasLineBreak(aLine))
    return {TNetError::neBadArgument, QStringLiteral("an SMTP command argument holds a line break")};
  TNetResult Result = FSocket.Write(aLine + "\r\n");
  if (Result.Ok()) Result = ReadReply();
  if (Result.Ok() && FLastCode / 100 != aExpected / 100)
    Result = {aRefusal, QStringLiteral("the SMTP server refused: %1 %2").arg(FLastCode).arg(ServerText(FLastReply))};
  return Result;
}

// Compares the keyword without regard to case and hands back the rest of the line: "AUTH PLAIN
// LOGIN" gives "PLAIN LOGIN" for AUTH. When the keyword is not listed, aParameters keeps what it
// held.
bool TSmtpClient::HasExtension(const QByteArray& aKeyword, QByteArray* aParameters) const {
  for (const QByteArray& Line : FExtensions) {
    const qsizetype Space = Line.indexOf(' ');
    if (Line.left(Space < 0 ? Line.size() : Space).compare(aKeyword, Qt::CaseInsensitive) != 0) continue;
    if (aParameters) *aParameters = Space < 0 ? QByteArray() : Line.mid(Space + 1);
    return true;
  }
  return false;
}

TNetResult TSmtpClient::Hello() {
  const QByteArray Name = FSettings.HeloName.toUtf8();
  TNetResult Result = Command("EHLO " + Name, 250);
  // Only a 5xx refusal leads to HELO. A 4xx reply or a broken connection is returned as it is.
  if (Result.Error == TNetError::neServerReply && FLastCode / 100 == 5) {
    // An RFC 821 server: HELO, and no extensions.
    Result = Command("HELO " + Name, 250);
    FExtensions.clear();
  } else if (Result.Ok()) {
    // EHLO's keywords are the lines after the first.
    FExtensions = FLastLines.mid(1);
  }
  return Result;
}

// Each step runs only if the one before succeeded, and any failure closes the socket, so the
// caller ends up either logged in or disconnected. With implicit TLS the handshake must come
// before the greeting, which is already encrypted.
TNetResult TSmtpClient::Connect() {
  FSocket.Settings() = FSettings.Socket;
  FExtensions.clear();
  TNetResult Result = FSocket.Connect(FSettings.Host, FSettings.Port);
  if (Result.Ok() && FSettings.Tls == mtImplicit) Result = FSocket.StartTls();
  if (Result.Ok()) Result = ReadReply();
  if (Result.Ok() && FLastCode != 220)
    Result = {TNetError::neConnectFailed,
              QStringLiteral("the SMTP server does not serve: %1 %2").arg(FLastCode).arg(ServerText(FLastReply))};
  if (Result.Ok()) Result = Hello();
  if (Result.Ok() && (FSettings.Tls == mtRequireStartTls || FSettings.Tls == mtExplicitStartTls)) {
    if (!HasExtension("STARTTLS")) {
      Result = {TNetError::neTlsUnavailable, QStringLiteral("the SMTP server offers no STARTTLS")};
    } else {
      Result = Command("STARTTLS", 220, TNetError::neTlsUnavailable);
      if (Result.Ok()) Result = FSocket.StartTls();
      // What the server listed before the handshake came in clear and may differ under TLS, so the
      // extensions are asked for again before Authenticate uses them.
      if (Result.Ok()) Result = Hello();
    }
  }
  if (Result.Ok()) Result = Authenticate();
  if (!Result.Ok()) FSocket.Close();
  return Result;
}

TNetResult TSmtpClient::Authenticate() {
  switch (FSettings.Auth) {
    case TSmtpAuth::saNone: return {};
    case TSmtpAuth::saSaslCramMd5: return SaslLogin(TSaslMechanism::smCramMd5);
    case TSmtpAuth::saSaslLogin: return SaslLogin(TSaslMechanism::smLogin);
    case TSmtpAuth::saSaslPlain: return SaslLogin(TSaslMechanism::smPlain);
    case TSmtpAuth::saDefault: {
      if (FSettings.User.isEmpty()) return {};
      QByteArray Offered;
      // Offered stays empty when the server lists no AUTH, and the choice then falls to LOGIN.
      HasExtension("AUTH", &Offered);
      const QList<QByteArray> Mechanisms = Offered.toUpper().split(' ');
      return SaslLogin(Mechanisms.contains("PLAIN") ? TSaslMechanism::smPlain : TSaslMechanism::smLogin);
    }
  }
  return {TNetError::neUnsupported, QStringLiteral("unknown SMTP log-in")};
}

TNetResult TSmtpClient::SaslLogin(TSaslMechanism aMechanism) {
  TSaslExchange Exchange(aMechanism, FSettings.User, FSettings.Password);
  TNetResult Result = FSocket.Write("AUTH " + SaslMechanismName(aMechanism) + "\r\n");
  // LOGIN is the longest exchange and needs three replies: 334 for the name, 334 for the password,
  // then 235. Four rounds cover that and stop a server that keeps on prompting.
  for (int Round = 0; Result.Ok() && Round < 4; ++Round) {
    Result = ReadReply();
    if (!Result.Ok()) return Result;
    if (FLastCode == 235) return {};
    if (FLastCode != 334)
      return {TNetError::neLoginRefused,
              QStringLiteral("the SMTP server refused the log-in: %1 %2").arg(FLastCode).arg(ServerText(FLastReply))};
    QByteArray Answer;
    if (!Exchange.Respond(FLastReply == "334" ? QByteArray() : FLastReply, Answer)) {
      // A lone "*" cancels the exchange (RFC 4954). The server answers it, and that reply is read
      // off so that the next command does not take it for its own.
      Result = FSocket.Write("*\r\n");
      if (Result.Ok()) (void)ReadReply();
      return {TNetError::neLoginRefused, QStringLiteral("the SMTP server sent a challenge that cannot be answered")};
    }
    Result = FSocket.Write(Answer + "\r\n");
  }
  if (!Result.Ok()) return Result;
  // The last answer was written but its reply not read, so the connection is out of step and
  // cannot be used further.
  FSocket.Close();
  return {TNetError::neTransfer, QStringLiteral("the SMTP server answered the log-in out of turn")};
}

// The message goes to all recipients or to none: the first refused RCPT TO ends the loop before
// DATA.
TNetResult TSmtpClient::Send(const QByteArray& aFrom, const QList<QByteArray>& aRecipients,
                             const QByteArray& aMessage) {
  bool Clean = !HasLineBreak(aFrom);
  for (const QByteArray& Recipient : aRecipients) Clean = Clean && !HasLineBreak(Recipient);
  if (!Clean) return {TNetError::neBadArgument, QStringLiteral("an envelope address holds a line break")};
  if (aRecipients.isEmpty()) return {TNetError::neBadArgument, QStringLiteral("a message without recipients")};

  TNetResult Result = Command("MAIL FROM:<" + aFrom + '>', 250);
  for (qsizetype Index = 0; Result.Ok() && Index < aRecipients.size(); ++Index)
    Result = Command("RCPT TO:<" + aRecipients[Index] + '>', 250);
  if (Result.Ok()) Result = Command("DATA", 354);
  if (Result.Ok()) Result = WriteData(aMessage);
  // neServerReply means the server refused but the dialogue is in step, so RSET can drop the
  // half-built envelope. Result keeps the refusal; the outcome of RSET is not reported.
  if (Result.Error == TNetError::neServerReply && FSocket.Connected()) {
    // Back to a clean state for the next message.
    (void)Command("RSET", 250);
  }
  return Result;
}

TNetResult TSmtpClient::WriteData(const QByteArray& aMessage) {
  // At least 1, since a step of 0 would never end the loop. At 65536, a message of 150000 bytes
  // goes out as 65536, 65536 and 18928.
  const qsizetype Chunk = qMax<qsizetype>(1, FSettings.ChunkSize);
  // One encoder serves the whole message, because a line end and the dot after it may fall into
  // different pieces.
  TDotEncoder Encoder;
  for (qsizetype Offset = 0; Offset < aMessage.size(); Offset += Chunk) {
    const qsizetype Length = qMin(Chunk, aMessage.size() - Offset);
    const TNetResult Sent = FSocket.Write(Encoder.Encode(QByteArrayView(aMessage).sliced(Offset, Length)));
    if (!Sent.Ok()) return Sent;
    // In the middle of DATA the server would take any command for message text, so closing is the
    // only way to stop. The message has not been ended yet, even when the hook refuses after the
    // last piece.
    if (FProgress && !FProgress(Offset + Length, aMessage.size())) {
      FSocket.Close();
      return {TNetError::neAborted, QStringLiteral("the message was stopped")};
    }
  }
  TNetResult Result = FSocket.Write(Encoder.Finish());
  if (Result.Ok()) Result = ReadReply();
  // Unlike Command, this takes 250 alone as success.
  if (Result.Ok() && FLastCode != 250)
    Result = {TNetError::neServerReply,
              QStringLiteral("the SMTP server refused the message: %1 %2").arg(FLastCode).arg(ServerText(FLastReply))};
  return Result;
}

TNetResult TSmtpClient::Quit() {
  // The socket is closed whatever the server answers, or if it does not answer.
  const TNetResult Result = Command("QUIT", 221);
  FSocket.Close();
  return Result;
}

}  // namespace net

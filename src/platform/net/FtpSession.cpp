/*
 * Runs an interactive FTP session: one control connection for commands and a fresh data connection
 * for each listing, download or upload. Connect opens the control connection, directly or through
 * a proxy, then negotiates TLS, logs in and settles the transfer type, listing command and
 * compression; later calls rely on the flags this sets. A transfer passes through StartData, a
 * loop that moves the bytes, and FinishData, which has to run even after a failure because it
 * reads the reply still owed and withdraws the shared socket pointer. Abort stops one transfer,
 * whereas Shutdown breaks the whole session.
 */
#include "platform/net/FtpSession.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QRegularExpression>

#include "platform/net/FtpDeflate.h"
#include "platform/net/LineReplies.h"
#include "platform/net/Socket.h"

namespace net {

namespace {

// Lines of one multi-line reply accepted: FEAT and greetings run to a few dozen.
constexpr int kMaxReplyLines = 2000;
// A listing held in memory before it is parsed: some 800,000 entries, far beyond
// real folders, and a bound on what a server makes us hold.
constexpr qsizetype kMaxListingBytes = 64 * 1024 * 1024;
// Bytes taken from the source file per write on an upload.
constexpr qint64 kUploadChunk = 128 * 1024;
// Stands in when the settings give a connect timeout of zero or less.
constexpr int kDefaultConnectTimeoutMs = 30000;

// Commands are lines, so a CR or LF inside an argument would end the command early and send the
// rest as a second one.
bool HasLineBreak(const QString& aText) {
  return aText.contains(QLatin1Char('\r')) || aText.contains(QLatin1Char('\n')) || aText.contains(QChar(0));
}

// "227 Entering Passive Mode (127,0,0,1,4,1)": the port (the address is not used).
bool PasvPort(const QString& aText, QString& aHost, int& aPort) {
  static const QRegularExpression kPattern(QStringLiteral("(\\d+),(\\d+),(\\d+),(\\d+),(\\d+),(\\d+)"));
  const QRegularExpressionMatch Match = kPattern.match(aText);
  if (!Match.hasMatch()) return false;
  int Numbers[6];
  for (int I = 0; I < 6; ++I) {
    Numbers[I] = Match.captured(I + 1).toInt();
    if (Numbers[I] > 255) return false;
  }
  aHost = QStringLiteral("%1.%2.%3.%4").arg(Numbers[0]).arg(Numbers[1]).arg(Numbers[2]).arg(Numbers[3]);
  // The port travels as two bytes, high one first: "4,1" gives 4 * 256 + 1 = 1025. Port 0 is
  // refused.
  aPort = Numbers[4] * 256 + Numbers[5];
  return aPort > 0;
}

// "229 Entering Extended Passive Mode (|||6446|)".
bool EpsvPort(const QString& aText, int& aPort) {
  // The separator may be any character, as long as the same one stands three times before the port
  // and once after it. "(|||6446|)" captures "|" and then 6446.
  static const QRegularExpression kPattern(QStringLiteral("\\((.)\\1\\1(\\d+)\\1\\)"));
  const QRegularExpressionMatch Match = kPattern.match(aText);
  if (!Match.hasMatch()) return false;
  aPort = Match.captured(2).toInt();
  return aPort > 0 && aPort < 65536;
}

// Only faAuto has a second try: AUTH TLS first, then AUTH SSL. A fixed choice gives the same
// command whatever aSecondTry says.
QByteArray AuthCommand(TFtpAuthCmd aCmd, bool aSecondTry) {
  switch (aCmd) {
    case TFtpAuthCmd::faTls: return "AUTH TLS";
    case TFtpAuthCmd::faSsl: return "AUTH SSL";
    case TFtpAuthCmd::faTlsC: return "AUTH TLS-C";
    case TFtpAuthCmd::faTlsP: return "AUTH TLS-P";
    case TFtpAuthCmd::faAuto: break;
  }
  return aSecondTry ? "AUTH SSL" : "AUTH TLS";
}

}  // namespace

// Everything one transfer needs for its data connection, living on the stack of List, Get or Put.
// FData may point at its socket, so FinishData has to clear that pointer before the channel goes
// out of scope.
struct TFtpSession::TDataChannel {
  std::unique_ptr<TSocket> Socket = std::make_unique<TSocket>();
  int Listener = -1;  // active mode: where the server connects back
  // Set once the server has accepted PORT or EPRT; StartData then waits for the server to connect
  // back.
  bool Active = false;
  bool Started = false;  // the server took the transfer command (1xx)
  ~TDataChannel() {
    if (Listener >= 0) ::close(Listener);
  }
};

TFtpSession::TFtpSession() : FControl(std::make_unique<TSocket>()) {}

TFtpSession::~TFtpSession() { CloseControl(false); }

void TFtpSession::Note(const QString& aText) const {
  if (FEvents.Status) FEvents.Status(aText);
}

// After a Shutdown any error is reported as neAborted, because the broken connection is then a
// result of the stop and not a failure of its own.
TNetResult TFtpSession::Fail(TNetError aError, const QString& aText) {
  if (FStop.Raised()) aError = TNetError::neAborted;
  return {aError, aText};
}

// --- The control connection ------------------------------------------------------------

TNetResult TFtpSession::ConnectThrough(TSocket& aSocket, const QString& aHost, int aPort) {
  // Only the HTTP tunnel is built here; in every other mode this is a plain connect to the given
  // host. Control and passive data connections both come through here, so each gets a tunnel of
  // its own.
  if (FSettings.Proxy.Mode != TFtpProxyMode::pmHttpConnect) return aSocket.Connect(aHost, aPort);
  const TNetResult Opened = aSocket.Connect(FSettings.Proxy.Host, FSettings.Proxy.Port);
  if (!Opened.Ok()) return Opened;
  if (HasLineBreak(aHost)) return {TNetError::neBadArgument, QStringLiteral("the host name holds a line break")};
  // An IPv6 address holds colons itself and needs brackets to keep the port apart from it.
  const QString Target = aHost.contains(QLatin1Char(':')) ? QStringLiteral("[%1]:%2").arg(aHost).arg(aPort)
                                                          : QStringLiteral("%1:%2").arg(aHost).arg(aPort);
  QByteArray Request = "CONNECT " + Target.toUtf8() + " HTTP/1.1\r\nHost: " + Target.toUtf8() + "\r\n";
  if (!FSettings.Proxy.UserName.isEmpty()) {
    Request += "Proxy-Authorization: Basic " +
               (FSettings.Proxy.UserName + QLatin1Char(':') + FSettings.Proxy.Password).toUtf8().toBase64() + "\r\n";
  }
  Request += "\r\n";
  const TNetResult Sent = aSocket.Write(Request);
  if (!Sent.Ok()) return Sent;
  QByteArray Line;
  const TNetResult Status = aSocket.ReadLine(Line, kMaxReplyLine);
  if (!Status.Ok()) return Status;
  const QList<QByteArray> Words = Line.split(' ');
  // "HTTP/1.1 200 OK" gives 200. A line without a readable second word gives 0, which is refused
  // below.
  const int Code = Words.size() > 1 ? Words[1].toInt() : 0;
  // The header has to be read up to its blank line before the code is judged: what follows a
  // successful answer already belongs to the FTP server, and a leftover header line would be taken
  // for its greeting.
  for (int Headers = 0;; ++Headers) {
    QByteArray Header;
    const TNetResult Read = aSocket.ReadLine(Header, kMaxReplyLine);
    if (!Read.Ok()) return Read;
    if (Header.isEmpty()) break;
    if (Headers > 200) return {TNetError::neTransfer, QStringLiteral("the proxy sent too many header lines")};
  }
  if (Code == 407) return {TNetError::neProxyAuthRequired, QStringLiteral("the HTTP proxy asks for a login")};
  if (Code < 200 || Code > 299) {
    aSocket.Close();
    return {TNetError::neConnectFailed,
            QStringLiteral("the HTTP proxy refused the tunnel: %1").arg(QString::fromUtf8(Line))};
  }
  return {};
}

TNetResult TFtpSession::OpenControl() {
  const TFtpProxySettings& Proxy = FSettings.Proxy;
  switch (Proxy.Mode) {
    case TFtpProxyMode::pmNone:
    case TFtpProxyMode::pmHttpConnect:
      return ConnectThrough(*FControl, FSettings.Host, FSettings.Port);
    case TFtpProxyMode::pmCustom:
      return {TNetError::neUnsupported, QStringLiteral("custom FTP proxies are not supported; choose another proxy type")};
    // The remaining modes are proxies that speak FTP: the connection goes to the proxy, and Login
    // tells it later which site is meant.
    default:
      return FControl->Connect(Proxy.Host, Proxy.Port);
  }
}

void TFtpSession::NoteLost() {
  // A control connection that broke is over: the owner hears of it once.
  if (FOpen && !FControl->Connected()) CloseControl(false);
}

// Reads one complete reply, be it one line or many. FLastCode and FLastText change only when the
// whole reply has arrived, so after a failure they still hold the one before.
TNetResult TFtpSession::ReadReply(TReply& aReply) {
  aReply = TReply();
  QByteArray Line;
  const TNetResult First = FControl->ReadLine(Line, kMaxReplyLine);
  if (!First.Ok()) {
    NoteLost();
    return Fail(First.Error, First.Message);
  }
  const auto CodeOf = [](const QByteArray& aLine) {
    if (aLine.size() < 3) return 0;
    for (int I = 0; I < 3; ++I)
      if (aLine[I] < '0' || aLine[I] > '9') return 0;
    return aLine.left(3).toInt();
  };
  aReply.Code = CodeOf(Line);
  if (aReply.Code < 100 || aReply.Code > 599)
    return Fail(TNetError::neTransfer, QStringLiteral("the server sent no reply code: %1").arg(QString::fromUtf8(Line.left(80))));
  // Skips the three digits and the separator after them; a bare "220" leaves an empty text.
  aReply.Lines.append(QString::fromUtf8(Line.mid(4)));
  // A dash after the code opens a reply of several lines: "211-Features" runs on until a line that
  // starts with "211 ". Stopping sooner would leave lines behind to be read as the answer to the
  // next command.
  if (Line.size() > 3 && Line[3] == '-') {
    const QByteArray End = Line.left(3) + ' ';
    for (;;) {
      const TNetResult Next = FControl->ReadLine(Line, kMaxReplyLine);
      if (!Next.Ok()) {
        NoteLost();
        return Fail(Next.Error, Next.Message);
      }
      // A closing line of just the three digits, without the space, is accepted too.
      if (Line.startsWith(End) || (Line.size() == 3 && CodeOf(Line) == aReply.Code)) {
        aReply.Lines.append(QString::fromUtf8(Line.mid(4)));
        break;
      }
      if (aReply.Lines.size() >= kMaxReplyLines)
        return Fail(TNetError::neTransfer, QStringLiteral("the server sent a reply of too many lines"));
      // Inner lines may repeat the code with a dash; the text is what counts.
      aReply.Lines.append(QString::fromUtf8(CodeOf(Line) == aReply.Code && Line.size() > 3 && Line[3] == '-'
                                                ? Line.mid(4)
                                                : Line));
    }
  }
  FLastCode = aReply.Code;
  FLastText = aReply.Lines.join(QLatin1Char('\n')).trimmed();
  return {};
}

// Sends one command and reads its reply. Success means only that a reply came; judging its code is
// left to the caller. A bad argument is refused before anything is written, so commands and
// replies stay in step.
TNetResult TFtpSession::SendCommand(const QByteArray& aCommand, const QString& aArgument, TReply& aReply) {
  if (HasLineBreak(aArgument))
    return {TNetError::neBadArgument, QStringLiteral("%1: the argument holds a line break or NUL")
                                          .arg(QString::fromLatin1(aCommand))};
  if (!FControl->Connected()) return Fail(TNetError::neTransfer, QStringLiteral("not connected"));
  QByteArray Line = aCommand;
  // A null argument sends the bare command, while one that is empty but not null still adds the
  // space.
  if (!aArgument.isNull()) Line += ' ' + aArgument.toUtf8();
  const TNetResult Sent = FControl->Write(Line + "\r\n");
  if (!Sent.Ok()) {
    NoteLost();
    return Fail(Sent.Error, Sent.Message);
  }
  return ReadReply(aReply);
}

// Like SendCommand, but the first digit of the code has to match: 250 / 100 = 2 passes for class
// 2, and 550 becomes neServerReply. aReply is filled in either case.
TNetResult TFtpSession::Command(const QByteArray& aCommand, const QString& aArgument, int aExpectClass,
                                TReply* aReply) {
  TReply Reply;
  const TNetResult Result = SendCommand(aCommand, aArgument, Reply);
  if (aReply) *aReply = Reply;
  if (!Result.Ok()) return Result;
  if (Reply.Code / 100 != aExpectClass)
    return {TNetError::neServerReply, QStringLiteral("%1 %2").arg(Reply.Code).arg(Reply.Lines.join(QLatin1Char(' ')).trimmed())};
  return {};
}

TNetResult TFtpSession::Connect() {
  CloseControl(false);
  // Clears the mark of an earlier Shutdown; while it is raised, Fail would turn every error into
  // neAborted.
  FStop.Reset();
  FProtected = false;
  FUseMlsd = false;
  FCompressed = false;
  FAbortRequested = false;
  FFeatures.clear();
  FLoginMsg.clear();
  TSocketSettings& Socket = FControl->Settings();
  Socket.ConnectTimeoutMs = FSettings.ConnectTimeoutMs > 0 ? FSettings.ConnectTimeoutMs : kDefaultConnectTimeoutMs;
  Socket.ReadTimeoutMs = FSettings.ReadTimeoutMs > 0 ? FSettings.ReadTimeoutMs : 60000;
  Socket.Tls = FSettings.Tls;
  if (FSettings.Host.isEmpty()) return {TNetError::neBadAddress, QStringLiteral("no FTP server to connect to")};
  if (HasLineBreak(FSettings.Host) || HasLineBreak(FSettings.Username) || HasLineBreak(FSettings.Password) ||
      HasLineBreak(FSettings.Account))
    return {TNetError::neBadArgument, QStringLiteral("the site's host, user, password or account holds a line break")};

  Note(QStringLiteral("Resolving hostname %1.").arg(FSettings.Host));
  Note(QStringLiteral("Connecting to %1.").arg(FSettings.Host));
  TNetResult Result = OpenControl();
  if (!Result.Ok()) return Fail(Result.Error, Result.Message);
  // Set before the login starts, so that a failure from here on is also reported through the
  // Disconnected event.
  FOpen = true;
  if (FEvents.Connected) FEvents.Connected();
  // With implicit TLS the server says nothing before the handshake, so this has to come ahead of
  // the greeting.
  if (FSettings.UseTLS == TFtpTlsMode::ftImplicit) {
    Result = FControl->StartTls();
    if (!Result.Ok()) {
      CloseControl(false);
      return Result;
    }
  }
  TReply Greeting;
  // Code 120 announces a delay, and the real greeting follows in a reply of its own.
  do {
    Result = ReadReply(Greeting);
  } while (Result.Ok() && Greeting.Code == 120);
  if (Result.Ok() && Greeting.Code != 220)
    Result = {TNetError::neConnectFailed, QStringLiteral("%1 %2").arg(Greeting.Code).arg(Greeting.Lines.join(QLatin1Char(' ')))};
  if (Result.Ok()) {
    if (FEvents.BannerBeforeLogin) FEvents.BannerBeforeLogin(Greeting.Lines.join(QLatin1Char('\n')));
    Note(QStringLiteral("Connected."));
    Result = NegotiateAuth();
  }
  // Each step runs only if the one before it succeeded, and the first failure closes the
  // connection again.
  if (Result.Ok()) Result = Login();
  if (Result.Ok()) Result = AfterLogin();
  if (!Result.Ok()) CloseControl(false);
  return Result;
}

void TFtpSession::AskFeatures() {
  // FEAT tells MLST and MODE Z; a server without it answers 500 and is no worse for it.
  FFeatures.clear();
  TReply Reply;
  // A failure here is not passed on: the list just stays empty, and a broken connection shows at
  // the next command.
  if (SendCommand("FEAT", QString(), Reply).Ok() && Reply.Code == 211) {
    // The first and last lines only frame the list, so a reply of five lines keeps the middle
    // three. Upper case lets later tests compare with fixed names.
    for (const QString& Line : Reply.Lines.mid(1, Reply.Lines.size() - 2)) FFeatures << Line.trimmed().toUpper();
  }
}

TNetResult TFtpSession::NegotiateAuth() {
  TReply Reply;
  AskFeatures();
  // The host is named ahead of AUTH, so the server knows which site is meant before the handshake.
  // Only a lost connection ends the connect here; the code of the answer is not looked at.
  if (FSettings.UseHOST) {
    const TNetResult Host = SendCommand("HOST", FSettings.Host, Reply);
    if (!Host.Ok()) return Host;
  }
  const bool Explicit = FSettings.UseTLS == TFtpTlsMode::ftExplicit || FSettings.UseTLS == TFtpTlsMode::ftRequire;
  if (Explicit) {
    TNetResult Auth = SendCommand(AuthCommand(FSettings.AUTHCmd, false), QString(), Reply);
    // Codes 234 and 334 both mean that the handshake may start; anything else earns the second
    // try, if the setting is automatic.
    if (Auth.Ok() && Reply.Code != 234 && Reply.Code != 334 && FSettings.AUTHCmd == TFtpAuthCmd::faAuto)
      Auth = SendCommand(AuthCommand(FSettings.AUTHCmd, true), QString(), Reply);
    if (!Auth.Ok()) return Auth;
    // A TLS site never logs in in clear: a refused AUTH ends the connect here.
    if (Reply.Code != 234 && Reply.Code != 334)
      return {TNetError::neTlsUnavailable, QStringLiteral("the server refused TLS: %1 %2")
                                               .arg(Reply.Code)
                                               .arg(Reply.Lines.join(QLatin1Char(' ')).trimmed())};
    const TNetResult Secured = FControl->StartTls();
    if (!Secured.Ok()) return Secured;
  }
  // True for implicit and explicit TLS alike. PBSZ has to come before PROT, and size 0 is the
  // value used with TLS.
  if (FControl->Encrypted()) {
    // Choosing AUTH TLS-P asks for protected data connections even when the protection setting
    // does not.
    const bool Private = FSettings.DataPortProtection == TFtpDataProtection::fdPrivate ||
                         FSettings.AUTHCmd == TFtpAuthCmd::faTlsP;
    TNetResult Pbsz = Command("PBSZ", QStringLiteral("0"), 2);
    if (!Pbsz.Ok()) return Pbsz;
    TNetResult Prot = Command("PROT", Private ? QStringLiteral("P") : QStringLiteral("C"), 2);
    if (!Prot.Ok()) return Prot;
    // Set only after the server has accepted PROT, since StartData starts TLS on the data
    // connection by this flag and both sides have to agree.
    FProtected = Private;
  }
  return {};
}

// Walks through USER, PASS and ACCT only as far as the server asks. A 230 straight after USER ends
// the log-in without a password being sent.
TNetResult TFtpSession::LoginAs(const QString& aUser, const QString& aPassword) {
  TReply Reply;
  TNetResult Result = SendCommand("USER", aUser, Reply);
  if (!Result.Ok()) return Result;
  if (Reply.Code == 331) {
    Result = SendCommand("PASS", aPassword, Reply);
    if (!Result.Ok()) return Result;
  }
  // Code 332 can answer USER as well as PASS, which is why this test stands outside the password
  // step.
  if (Reply.Code == 332) {
    if (FSettings.Account.isEmpty())
      return {TNetError::neLoginRefused, QStringLiteral("the server asks for an account, and the site names none")};
    Result = SendCommand("ACCT", FSettings.Account, Reply);
    if (!Result.Ok()) return Result;
  }
  // Code 202 says the last command was not needed, and counts as logged in.
  if (Reply.Code != 230 && Reply.Code != 202)
    return {TNetError::neLoginRefused, QStringLiteral("%1 %2").arg(Reply.Code).arg(Reply.Lines.join(QLatin1Char(' ')).trimmed())};
  FLoginMsg = Reply.Lines;
  return {};
}

TNetResult TFtpSession::Login() {
  const QString User = FSettings.Username.isEmpty() ? QStringLiteral("anonymous") : FSettings.Username;
  // The placeholder is used only when both fields are empty; a password given without a user is
  // sent with "anonymous".
  const QString Password =
      FSettings.Username.isEmpty() && FSettings.Password.isEmpty() ? QStringLiteral("anonymous@") : FSettings.Password;
  const TFtpProxySettings& Proxy = FSettings.Proxy;
  // The standard port is left out: port 21 gives "host", port 2121 gives "host:2121".
  const QString Site = FSettings.Port == 21 ? FSettings.Host : QStringLiteral("%1:%2").arg(FSettings.Host).arg(FSettings.Port);
  // A proxy without a user name needs no log-in of its own, so this step then succeeds without
  // sending anything.
  const auto ProxyLogin = [&]() -> TNetResult {
    if (Proxy.UserName.isEmpty()) return {};
    return LoginAs(Proxy.UserName, Proxy.Password);
  };
  TNetResult Result;
  switch (Proxy.Mode) {
    case TFtpProxyMode::pmUserSite:
      Result = ProxyLogin();
      // The site travels inside the user name, as "user@host", and the proxy connects to it from
      // there.
      return Result.Ok() ? LoginAs(User + QLatin1Char('@') + Site, Password) : Result;
    case TFtpProxyMode::pmSite:
    case TFtpProxyMode::pmOpen: {
      Result = ProxyLogin();
      if (!Result.Ok()) return Result;
      // After this command the proxy passes the session on, so the USER that follows is meant for
      // the site.
      Result = Command(Proxy.Mode == TFtpProxyMode::pmSite ? "SITE" : "OPEN", Site, 2);
      return Result.Ok() ? LoginAs(User, Password) : Result;
    }
    case TFtpProxyMode::pmUserPass:
      // Both log-ins are sent in a single exchange: "user@proxyuser@host" with
      // "password@proxypassword".
      return LoginAs(User + QLatin1Char('@') + Proxy.UserName + QLatin1Char('@') + Site,
                     Password + QLatin1Char('@') + Proxy.Password);
    case TFtpProxyMode::pmTransparent:
      Result = ProxyLogin();
      return Result.Ok() ? LoginAs(User, Password) : Result;
    default:
      return LoginAs(User, Password);
  }
}

TNetResult TFtpSession::AfterLogin() {
  if (FEvents.BannerAfterLogin && !FLoginMsg.isEmpty()) FEvents.BannerAfterLogin(FLoginMsg.join(QLatin1Char('\n')));
  TReply Reply;
  // CCC takes TLS off the control connection after the log-in. It is removed only after a 2xx
  // reply; ending it on one side alone would leave both ends unable to read each other.
  if (FSettings.UseCCC && FControl->Encrypted()) {
    TNetResult Ccc = SendCommand("CCC", QString(), Reply);
    if (!Ccc.Ok()) return Ccc;
    if (Reply.Code / 100 == 2) {
      Ccc = FControl->StopTls();
      if (!Ccc.Ok()) return Ccc;
    } else if (FEvents.BannerWarning) {
      FEvents.BannerWarning(QStringLiteral("CCC refused: %1").arg(Reply.Lines.join(QLatin1Char(' '))));
    }
  }
  const TFtpProxyMode Proxy = FSettings.Proxy.Mode;
  // This range test rests on the order of the enumeration: a mode placed between these two is
  // treated as a log-in proxy.
  if (Proxy >= TFtpProxyMode::pmUserSite && Proxy <= TFtpProxyMode::pmTransparent) {
    // Through a login proxy the first FEAT reached the proxy: the site tells its own now.
    AskFeatures();
  }
  // The system name is only informative, so a refusal is passed over.
  if (SendCommand("SYST", QString(), Reply).Ok() && Reply.Code == 215) FSystemDesc = Reply.Lines.join(QLatin1Char(' ')).trimmed();
  // Binary type is required, not optional: in text mode the server may change line ends, and files
  // would not arrive byte for byte.
  const TNetResult Type = Command("TYPE", QStringLiteral("I"), 2);
  if (!Type.Ok()) return Type;
  FUseMlsd = false;
  if (FSettings.UseMLIS) {
    // The feature usually lists its facts after the name, as in "MLST SIZE*;MODIFY*;", so a prefix
    // with the space counts as well as the bare word.
    for (const QString& Feature : FFeatures)
      if (Feature == QLatin1String("MLST") || Feature.startsWith(QLatin1String("MLST "))) FUseMlsd = true;
  }
  if (FSettings.UseCompression && FFeatures.contains(QLatin1String("MODE Z"))) {
    // A server that offers MODE Z and then refuses it still serves in stream mode.
    const TNetResult Result = SendCommand("MODE", QStringLiteral("Z"), Reply);
    if (!Result.Ok()) return Result;
    // Follows the server's answer, because the receiving and sending loops choose by it whether
    // the bytes are a zlib stream.
    FCompressed = Reply.Code / 100 == 2;
    if (!FCompressed && FEvents.BannerWarning)
      FEvents.BannerWarning(QStringLiteral("MODE Z refused: %1").arg(Reply.Lines.join(QLatin1Char(' '))));
  }
  return {};
}

void TFtpSession::CloseControl(bool aNotify) {
  const bool WasOpen = FOpen;
  // Cleared before QUIT is sent: if the connection breaks then, NoteLost finds the session closed
  // already and does not come back in here.
  FOpen = false;
  if (FControl->Connected() && aNotify) {
    // QUIT is a courtesy: its answer is not waited for long.
    FControl->Settings().ReadTimeoutMs = qMin(FControl->Settings().ReadTimeoutMs, 5000);
    TReply Reply;
    static_cast<void>(SendCommand("QUIT", QString(), Reply));
  }
  FControl->Close();
  FProtected = false;
  FCompressed = false;
  // Told only if the session had been open, so closing twice, or before any connect, raises no
  // event.
  if (WasOpen && FEvents.Disconnected) FEvents.Disconnected();
}

void TFtpSession::Disconnect(bool aNotifyPeer) { CloseControl(aNotifyPeer); }

// Breaks a running call from another thread. The stop is raised first, so that the errors which
// follow from the aborted sockets come out as neAborted. The lock keeps the data socket alive
// meanwhile, since FinishData clears FData under it before the channel is destroyed.
void TFtpSession::Shutdown() {
  FStop.Raise();
  FControl->Abort();
  const std::lock_guard<std::mutex> Lock(FDataLock);
  if (FData) FData->Abort();
}

// Only sets a flag, which the transfer loops look at after each piece. FinishData then sends ABOR,
// and the session can go on with the next command.
void TFtpSession::Abort() { FAbortRequested = true; }

// --- Commands --------------------------------------------------------------------------

TNetResult TFtpSession::ChangeDir(const QString& aPath) { return Command("CWD", aPath, 2); }

TNetResult TFtpSession::ChangeDirUp() { return Command("CDUP", QString(), 2); }

TNetResult TFtpSession::MakeDir(const QString& aPath) { return Command("MKD", aPath, 2); }

TNetResult TFtpSession::RemoveDir(const QString& aPath) { return Command("RMD", aPath, 2); }

TNetResult TFtpSession::Rename(const QString& aFrom, const QString& aTo) {
  // Checked before RNFR goes out; otherwise the server would be left waiting for a second half
  // that never comes.
  if (HasLineBreak(aTo)) return {TNetError::neBadArgument, QStringLiteral("RNTO: the argument holds a line break or NUL")};
  // RNFR is answered with a 3xx code, which asks for more, and RNTO has to be the very next
  // command.
  const TNetResult From = Command("RNFR", aFrom, 3);
  if (!From.Ok()) return From;
  return Command("RNTO", aTo, 2);
}

TNetResult TFtpSession::Delete(const QString& aPath) { return Command("DELE", aPath, 2); }

// A server that refuses SIZE is no failure: the call succeeds and aSize stays -1. Only a lost
// connection or a bad argument returns an error.
TNetResult TFtpSession::Size(const QString& aPath, qint64& aSize) {
  aSize = -1;
  TReply Reply;
  const TNetResult Result = SendCommand("SIZE", aPath, Reply);
  if (!Result.Ok()) return Result;
  if (Reply.Code == 213) {
    bool Ok = false;
    const qint64 Value = Reply.Lines.value(0).trimmed().toLongLong(&Ok);
    if (Ok && Value >= 0) aSize = Value;
  }
  return {};
}

// The result says whether the question could be asked, and aExists holds the answer.
TNetResult TFtpSession::FileExists(const QString& aPath, bool& aExists) {
  aExists = false;
  TReply Reply;
  TNetResult Result = SendCommand("SIZE", aPath, Reply);
  if (!Result.Ok()) return Result;
  if (Reply.Code == 213) {
    aExists = true;
    return {};
  }
  // SIZE may be refused for a folder, or not be known at all, so MLST gets the final say where the
  // server offers it.
  if (FUseMlsd) {
    Result = SendCommand("MLST", aPath, Reply);
    if (!Result.Ok()) return Result;
    aExists = Reply.Code / 100 == 2;
  }
  return {};
}

// --- Data connections ------------------------------------------------------------------

TNetResult TFtpSession::OpenData(TDataChannel& aChannel) {
  TSocketSettings& Data = aChannel.Socket->Settings();
  Data.ConnectTimeoutMs = FControl->Settings().ConnectTimeoutMs;
  // Without a transfer timeout of its own, the data connection waits as long as the control
  // connection does.
  Data.ReadTimeoutMs = FSettings.TransferTimeoutMs > 0 ? FSettings.TransferTimeoutMs : FControl->Settings().ReadTimeoutMs;
  Data.Tls = FSettings.Tls;
  Data.ResetEndsStream = true;
  const bool Ipv6 = FControl->AddressFamily() == 6 || FSettings.IPVersion == 6;
  const bool Tunnel = FSettings.Proxy.Mode == TFtpProxyMode::pmHttpConnect;
  // A tunnel forces passive mode, because the server cannot connect back through it.
  const bool Passive = FSettings.Passive || FSettings.TryNATFastTrack || Tunnel;
  // PASV and PORT have room for four address numbers only, so IPv6 needs the extended commands.
  const bool Extended = FSettings.UseExtensionDataPort || FSettings.TryNATFastTrack || Ipv6;
  // The data connection goes where the control connection went, never to the
  // address a PASV reply names: through a tunnel to the site, else to the peer.
  const QString DataHost = Tunnel ? FSettings.Host : FControl->PeerAddress();
  if (Passive) {
    TReply Reply;
    int Port = 0;
    if (Extended) {
      const TNetResult Epsv = SendCommand("EPSV", QString(), Reply);
      if (!Epsv.Ok()) return Epsv;
      // A refused or unreadable EPSV leaves the port at 0, which leads on to PASV below, except
      // with IPv6.
      if (Reply.Code != 229 || !EpsvPort(Reply.Lines.join(QLatin1Char(' ')), Port)) Port = 0;
    }
    if (Port == 0 && !Ipv6) {
      const TNetResult Pasv = SendCommand("PASV", QString(), Reply);
      if (!Pasv.Ok()) return Pasv;
      QString Named;
      if (Reply.Code != 227 || !PasvPort(Reply.Lines.join(QLatin1Char(' ')), Named, Port))
        return {TNetError::neServerReply, QStringLiteral("%1 %2").arg(Reply.Code).arg(Reply.Lines.join(QLatin1Char(' ')))};
      if (!Tunnel && Named != DataHost)
        Note(QStringLiteral("The server named %1 for the data connection; connecting to %2 instead.").arg(Named, DataHost));
    }
    if (Port == 0) return {TNetError::neServerReply, QStringLiteral("the server offers no passive data port")};
    {
      // Publishes the socket before the connect starts, so that Shutdown can break a connect that
      // hangs.
      const std::lock_guard<std::mutex> Lock(FDataLock);
      FData = aChannel.Socket.get();
    }
    // Covers a Shutdown that came just before the socket was published: it found nothing to abort,
    // but it left the stop raised.
    if (FStop.Raised()) return Fail(TNetError::neAborted, QString());
    const TNetResult Opened = ConnectThrough(*aChannel.Socket, DataHost, Port);
    if (!Opened.Ok()) return Fail(Opened.Error, Opened.Message);
    return {};
  }

  // Active: the server connects back to a port of ours on the control connection's
  // local address (or the one the site announces).
  const QString Local = FControl->LocalAddress();
  // Large enough for either address family; the family decides which view of it is filled in.
  sockaddr_storage Address{};
  socklen_t Length = 0;
  if (Ipv6) {
    auto* In = reinterpret_cast<sockaddr_in6*>(&Address);
    In->sin6_family = AF_INET6;
    if (::inet_pton(AF_INET6, Local.toLatin1().constData(), &In->sin6_addr) != 1)
      return {TNetError::neConnectFailed, QStringLiteral("no local address for the data connection")};
    Length = sizeof(sockaddr_in6);
  } else {
    auto* In = reinterpret_cast<sockaddr_in*>(&Address);
    In->sin_family = AF_INET;
    if (::inet_pton(AF_INET, Local.toLatin1().constData(), &In->sin_addr) != 1)
      return {TNetError::neConnectFailed, QStringLiteral("no local address for the data connection")};
    Length = sizeof(sockaddr_in);
  }
  aChannel.Listener = ::socket(Address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (aChannel.Listener < 0) return {TNetError::neConnectFailed, QStringLiteral("no socket for the data connection")};
  const int One = 1;
  ::setsockopt(aChannel.Listener, SOL_SOCKET, SO_REUSEADDR, &One, sizeof(One));
  QList<int> Ports;
  // A fixed port goes first, then a range tried from its lower end, and without either, port 0
  // lets the system choose a free one.
  if (FSettings.DataPort > 0 && FSettings.DataPort < 65536) {
    Ports << FSettings.DataPort;
  } else if (FSettings.DataPortMin > 0 && FSettings.DataPortMax >= FSettings.DataPortMin && FSettings.DataPortMax < 65536) {
    for (int Port = FSettings.DataPortMin; Port <= FSettings.DataPortMax; ++Port) Ports << Port;
  } else {
    Ports << 0;
  }
  bool Bound = false;
  for (const int Port : Ports) {
    if (Ipv6)
      reinterpret_cast<sockaddr_in6*>(&Address)->sin6_port = htons(static_cast<quint16>(Port));
    else
      reinterpret_cast<sockaddr_in*>(&Address)->sin_port = htons(static_cast<quint16>(Port));
    if (::bind(aChannel.Listener, reinterpret_cast<sockaddr*>(&Address), Length) == 0) {
      Bound = true;
      break;
    }
  }
  if (!Bound || ::listen(aChannel.Listener, 1) != 0)
    return {TNetError::neConnectFailed, QStringLiteral("no free local data port")};
  // Reads back the port really in use, which is the only way to learn it when port 0 was asked
  // for.
  socklen_t BoundLength = sizeof(Address);
  ::getsockname(aChannel.Listener, reinterpret_cast<sockaddr*>(&Address), &BoundLength);
  const int Port = ntohs(Ipv6 ? reinterpret_cast<sockaddr_in6*>(&Address)->sin6_port
                              : reinterpret_cast<sockaddr_in*>(&Address)->sin_port);
  // Behind address translation the local address means nothing to the server, so the configured
  // outside address is announced instead.
  const QString Announced = FSettings.ExternalIP.isEmpty() ? Local : FSettings.ExternalIP;
  if (Extended) {
    const TNetResult Eprt =
        Command("EPRT", QStringLiteral("|%1|%2|%3|").arg(Ipv6 ? 2 : 1).arg(Announced).arg(Port), 2);
    if (!Eprt.Ok()) return Eprt;
  } else {
    // PORT wants commas throughout and the port as two bytes: 6446 is sent as "25,46", since 25 *
    // 256 + 46 = 6446.
    QString Numbers = Announced;
    Numbers.replace(QLatin1Char('.'), QLatin1Char(','));
    const TNetResult PortCmd =
        Command("PORT", QStringLiteral("%1,%2,%3").arg(Numbers).arg(Port / 256).arg(Port % 256), 2);
    if (!PortCmd.Ok()) return PortCmd;
  }
  aChannel.Active = true;
  return {};
}

// Opens a transfer in the order the protocol needs: the data port is agreed first, then the
// command goes out, and only after its 1xx reply is an incoming connection taken and TLS started.
// The caller has to go on to FinishData whatever this returns.
TNetResult TFtpSession::StartData(TDataChannel& aChannel, const QByteArray& aCommand, const QString& aArgument) {
  FAbortRequested = false;
  TNetResult Result = OpenData(aChannel);
  if (!Result.Ok()) return Result;
  TReply Reply;
  Result = SendCommand(aCommand, aArgument, Reply);
  if (!Result.Ok()) return Result;
  if (Reply.Code / 100 != 1)
    return {TNetError::neServerReply, QStringLiteral("%1 %2").arg(Reply.Code).arg(Reply.Lines.join(QLatin1Char(' ')).trimmed())};
  // From here on the server owes a final reply, and FinishData goes by this mark to know that it
  // must read one.
  aChannel.Started = true;
  if (aChannel.Active) {
    const int Wait = FSettings.ListenTimeoutMs > 0 ? FSettings.ListenTimeoutMs : 10000;
    // Until the server connects there is no data socket for Shutdown to abort, so the wait watches
    // the stop itself.
    switch (WaitFor(aChannel.Listener, POLLIN, Wait, FStop)) {
      case TWaitResult::wrReady: break;
      case TWaitResult::wrAborted: return Fail(TNetError::neAborted, QString());
      default:
        return {TNetError::neConnectTimeout,
                QStringLiteral("the server did not connect back within %1 ms").arg(Wait)};
    }
    const int Fd = ::accept4(aChannel.Listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (Fd < 0) return {TNetError::neConnectFailed, QStringLiteral("the server's data connection failed")};
    ::close(aChannel.Listener);
    // The number may be given to another file once it is closed, so the destructor must not close
    // it again.
    aChannel.Listener = -1;
    aChannel.Socket->Adopt(Fd, FSettings.Host);
    {
      const std::lock_guard<std::mutex> Lock(FDataLock);
      FData = aChannel.Socket.get();
    }
  }
  if (FProtected) {
    // The server is judged as on the control connection, for the site's name.
    Result = aChannel.Socket->StartTls(FControl.get());
    if (!Result.Ok()) return Fail(Result.Error, Result.Message);
  }
  // The control connection carries nothing during a long transfer, and keep-alive stops routers
  // from dropping it as idle. FinishData turns it off again.
  if (FSettings.UseKeepAlive) static_cast<void>(FControl->SetKeepAlive(FSettings.IdleTimeMS, FSettings.IntervalMS));
  return {};
}

// Ends what StartData began, after success or failure, and leaves the control connection ready for
// the next command. The error of the transfer itself goes before whatever the server's final reply
// says.
TNetResult TFtpSession::FinishData(TDataChannel& aChannel, TNetResult aTransfer) {
  if (FSettings.UseKeepAlive) static_cast<void>(FControl->SetKeepAlive(0, 0));
  const bool Aborted = FAbortRequested || aTransfer.Error == TNetError::neAborted;
  FAbortRequested = false;
  TReply Reply;
  if (!aChannel.Started) {
    // Nothing reached the server beyond the data port: no reply to wait for.
    aChannel.Socket->Close();
    const std::lock_guard<std::mutex> Lock(FDataLock);
    FData = nullptr;
    return aTransfer.Ok() ? TNetResult{TNetError::neTransfer, QStringLiteral("no transfer was started")} : aTransfer;
  }
  // After a Shutdown, or with the control connection gone, there is nobody to send ABOR to, and
  // the ordinary closing below does the rest.
  if (Aborted && FControl->Connected() && !FStop.Raised()) {
    // ABOR: the server answers 426 for the broken transfer and then 226, or 226
    // for a transfer that had ended and then 225; close the data connection
    // first, or a server that reads no command while it sends never sees it.
    aChannel.Socket->Close();
    TNetResult Abor = SendCommand("ABOR", QString(), Reply);
    // A 225 as the first answer is complete in itself. After any other code a second reply is
    // read, which would otherwise be taken for the answer to the next command.
    if (Abor.Ok() && Reply.Code != 225) Abor = ReadReply(Reply);
    {
      const std::lock_guard<std::mutex> Lock(FDataLock);
      FData = nullptr;
    }
    if (!Abor.Ok()) return Abor;
    return {TNetError::neAborted, QStringLiteral("the transfer was stopped")};
  }
  // Closing the data connection is what marks the end of an upload, so a failure to close it in
  // order counts as a failed transfer.
  if (aTransfer.Ok()) {
    const TNetResult Closed = aChannel.Socket->CloseGracefully();
    if (!Closed.Ok()) aTransfer = Fail(Closed.Error, Closed.Message);
  }
  aChannel.Socket->Close();
  {
    const std::lock_guard<std::mutex> Lock(FDataLock);
    FData = nullptr;
  }
  // Even a failed transfer gets its final reply read as long as the connection lives, so that the
  // next command does not receive it.
  if (!aTransfer.Ok() && !FControl->Connected()) return aTransfer;
  const TNetResult Final = ReadReply(Reply);
  if (!aTransfer.Ok()) return aTransfer;
  if (!Final.Ok()) return Final;
  if (Reply.Code / 100 != 2)
    return {TNetError::neServerReply, QStringLiteral("%1 %2").arg(Reply.Code).arg(Reply.Lines.join(QLatin1Char(' ')).trimmed())};
  return {};
}

// Moves everything the server sends into aSink or, without one, into aText. Memory use stays at
// one buffered piece for a file, while a listing is bounded by kMaxListingBytes.
TNetResult TFtpSession::ReceiveData(TDataChannel& aChannel, QIODevice* aSink, QByteArray* aText, qint64& aBytes) {
  aBytes = 0;
  // Unpacked bytes go to the file or the listing; aBytes counts them.
  const auto Deliver = [&](QByteArrayView aData) -> TNetResult {
    if (aSink) {
      if (aSink->write(aData.data(), aData.size()) != aData.size())
        return {TNetError::neWriteFailed, QStringLiteral("the local file refused the data: %1").arg(aSink->errorString())};
    } else if (aText) {
      // Tested before the append and on unpacked bytes, so a small compressed stream cannot grow
      // past the limit either.
      if (aText->size() + aData.size() > kMaxListingBytes)
        return {TNetError::neTransfer, QStringLiteral("the listing is longer than %1 bytes").arg(kMaxListingBytes)};
      aText->append(aData.data(), aData.size());
    }
    aBytes += aData.size();
    return {};
  };
  std::unique_ptr<TFtpInflater> Inflater;
  if (FCompressed) Inflater = std::make_unique<TFtpInflater>();
  for (;;) {
    bool End = false;
    const TNetResult Filled = aChannel.Socket->Fill(End);
    if (!Filled.Ok()) return Fail(Filled.Error, Filled.Message);
    const QByteArrayView Data = aChannel.Socket->Buffered();
    if (!Data.isEmpty()) {
      const TNetResult Taken = Inflater ? Inflater->Feed(Data, Deliver) : Deliver(Data);
      if (!Taken.Ok()) return Taken;
      // The buffer is given back only after delivery, because Data is a view into it.
      aChannel.Socket->Consume(Data.size());
      if (FEvents.Work) FEvents.Work(aBytes);
      if (FAbortRequested) return {TNetError::neAborted, QStringLiteral("the transfer was stopped")};
    }
    // Looked at after the data, since the last piece and the end can arrive together. A compressed
    // stream must also have reached its own end here.
    if (End) return Inflater ? Inflater->Finish() : TNetResult{};
  }
}

TNetResult TFtpSession::List(QList<TFtpDirItem>& aItems, QStringList* aSkipped) {
  aItems.clear();
  TDataChannel Channel;
  // One copy decides both the command and the parser, so the text is always read in the form that
  // was asked for.
  const bool Mlsd = FUseMlsd;
  TNetResult Result = StartData(Channel, Mlsd ? "MLSD" : "LIST", QString());
  QByteArray Text;
  qint64 Bytes = 0;
  if (Result.Ok()) Result = ReceiveData(Channel, nullptr, &Text, Bytes);
  Result = FinishData(Channel, Result);
  if (!Result.Ok()) return Result;
  // Parsing waits for the final reply, so a listing that broke off gives an error and an empty
  // list instead of a partial one.
  aItems = ParseFtpDirListing(Text, Mlsd, QDateTime::currentDateTimeUtc(), aSkipped);
  return {};
}

// After a failure aBytes still tells how much was written to aSink, which may then hold the
// beginning of the file.
TNetResult TFtpSession::Get(const QString& aPath, QIODevice& aSink, qint64& aBytes) {
  aBytes = 0;
  TDataChannel Channel;
  TNetResult Result = StartData(Channel, "RETR", aPath);
  if (Result.Ok()) Result = ReceiveData(Channel, &aSink, nullptr, aBytes);
  return FinishData(Channel, Result);
}

// Sends the source from its current position to its end, packed when MODE Z is on. If StartData
// failed, the loop does not run and FinishData only tidies up.
TNetResult TFtpSession::Put(QIODevice& aSource, const QString& aPath) {
  TDataChannel Channel;
  TNetResult Result = StartData(Channel, "STOR", aPath);
  std::unique_ptr<TFtpDeflater> Deflater;
  if (FCompressed) Deflater = std::make_unique<TFtpDeflater>();
  qint64 Sent = 0;
  QByteArray Chunk;
  QByteArray Packed;
  while (Result.Ok()) {
    Chunk.resize(kUploadChunk);
    const qint64 Read = aSource.read(Chunk.data(), kUploadChunk);
    if (Read < 0) {
      Result = {TNetError::neWriteFailed, QStringLiteral("the local file cannot be read: %1").arg(aSource.errorString())};
      break;
    }
    QByteArrayView Out(Chunk.constData(), Read);
    if (Deflater) {
      // The end of the file ends the compressed stream too.
      Packed.resize(0);
      // A read of 0 bytes is the end of the file. It still passes through here once, as the last
      // call makes the packer write out what it holds.
      Result = Deflater->Feed(Out, Read == 0, Packed);
      if (!Result.Ok()) break;
      Out = Packed;
    }
    // The packer may keep a whole chunk to itself and give nothing yet, and a plain upload has
    // nothing to write at the end of the file.
    if (!Out.isEmpty()) {
      Result = Channel.Socket->Write(Out);
      if (!Result.Ok()) {
        Result = Fail(Result.Error, Result.Message);
        break;
      }
    }
    if (Read == 0) break;
    // Counts bytes of the file and not packed ones, so progress can be compared with the file's
    // size.
    Sent += Read;
    if (FEvents.Work) FEvents.Work(Sent);
    // The failed result ends the loop, and FinishData turns it into an ABOR.
    if (FAbortRequested) Result = {TNetError::neAborted, QStringLiteral("the transfer was stopped")};
  }
  return FinishData(Channel, Result);
}

}  // namespace net

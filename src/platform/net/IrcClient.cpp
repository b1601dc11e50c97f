/*
 * Runs one IRC connection: commands become encoded lines on the link, and received lines become
 * events for the callbacks in FEvents. Connect registers with the server and then starts a reader
 * thread, where ReadLoop splits and decodes the bytes and HandleLine sorts each line by its
 * command or numeric. Replies of several lines gather in FCollected and FNames until their end
 * numeric fires one event. The current nickname is guarded by FNickLock, while the open and closed
 * states are atomics. Callbacks for received lines run on the reader thread.
 */
#include "platform/net/IrcClient.h"

#include <exception>

#include "platform/net/IrcText.h"
#include "platform/net/NetLog.h"

namespace net {

namespace {

const QChar kCtcpMark(0x01);
// A multi-line reply a server never ends must not grow without limit: a names
// list of a big channel is a few ten thousand words, and few replies run at once.
constexpr qsizetype kMaxCollectedLines = 100000;
constexpr std::size_t kMaxOpenReplies = 64;

bool HasControl(const QString& aText) {
  for (const QChar Char : aText)
    if (Char == QLatin1Char('\r') || Char == QLatin1Char('\n') || Char.unicode() == 0) return true;
  return false;
}

// A multi-line reply: the numeric that adds a line, and the one that ends it.
struct TCollectedReply {
  // First and Last bound an inclusive range of numerics that add a line to Kind; a single numeric
  // stands in both. The end numerics are handled in the switch of HandleNumeric, such as 318 for
  // ieWhoIs.
  int First;
  int Last;
  TIrcEventKind Kind;
};
// A kind may have several rows: 311, 317 and 319 all add to the same ieWhoIs list, in the order
// they arrive. A numeric listed here never reaches the switch, so an end numeric must stay out of
// the table.
constexpr TCollectedReply kCollected[] = {
    {256, 258, TIrcEventKind::ieAdminInfo},   {200, 209, TIrcEventKind::ieTrace},
    {261, 261, TIrcEventKind::ieTrace},       {211, 218, TIrcEventKind::ieServerStats},
    {242, 243, TIrcEventKind::ieServerStats}, {352, 352, TIrcEventKind::ieWho},
    {311, 313, TIrcEventKind::ieWhoIs},       {317, 317, TIrcEventKind::ieWhoIs},
    {319, 319, TIrcEventKind::ieWhoIs},       {330, 330, TIrcEventKind::ieWhoIs},
    {338, 338, TIrcEventKind::ieWhoIs},       {671, 671, TIrcEventKind::ieWhoIs},
    {314, 314, TIrcEventKind::ieWhoWas},
};

}  // namespace

TIrcClient::TIrcClient() = default;

TIrcClient::~TIrcClient() {
  FEvents = TIrcEvents();
  StopReader();
}

bool TIrcClient::IsChannelName(const QString& aName) {
  return !aName.isEmpty() && QStringLiteral("&#+!").contains(aName.front());
}

TNetResult TIrcClient::EncodeLine(const QString& aLine, int aEncoding, QByteArray& aBytes) {
  // The check comes before CR LF is added, so the only line end sent is our own. A break inside a
  // parameter would otherwise start a second command.
  if (HasControl(aLine)) return {TNetError::neBadArgument, QStringLiteral("a line break or NUL in an IRC command")};
  aBytes = EncodeIrcText(aLine + QStringLiteral("\r\n"), aEncoding);
  // The limit is on encoded bytes with CR LF included, not on characters. When this fails aBytes
  // already holds the long line, so callers must go by the result.
  if (aBytes.size() > kIrcMaxLineBytes)
    return {TNetError::neBadArgument, QStringLiteral("the IRC line is longer than %1 bytes").arg(kIrcMaxLineBytes)};
  return {};
}

// An exception that leaves the function of a std::thread ends the process. Handlers run on the
// reader thread too, so a std::exception from one is logged here and reading goes on.
void TIrcClient::Fire(const std::function<void()>& aCall) {
  try {
    aCall();
  } catch (const std::exception& E) {
    qCWarning(lcNet) << "an IRC event failed:" << E.what();
  }
}

void TIrcClient::FireStatus(int aStatus, const QString& aText) {
  if (FEvents.Status) Fire([&] { FEvents.Status(aStatus, aText); });
}

void TIrcClient::FireEvent(TIrcEvent& aEvent) {
  if (FEvents.Event) Fire([&] { FEvents.Event(aEvent); });
}

// --- Connection ------------------------------------------------------------------

void TIrcClient::StopReader() {
  FLink.StopReader(FReader);
  FOpen.store(false);
  FPeerClosed.store(false);
}

TNetResult TIrcClient::Connect() {
  if (Connected()) return {TNetError::neTransfer, QStringLiteral("already connected to %1").arg(Host)};
  // After the peer has closed, ReadLoop has returned but its thread object is still joinable.
  // Assigning a new thread to it would terminate the process, so the old one is stopped first.
  if (FReader.joinable() || FOpen.load()) StopReader();
  {
    const std::lock_guard<std::mutex> Lock(FNickLock);
    FCurrentNickname = Nickname;
  }
  // What the last connection left is dropped: half-collected replies must not mix with new ones.
  // The reader thread uses these members as well, and it is started only at the end of Connect.
  // FCtcpAnswers is kept, so reconnecting does not renew the allowance for CTCP answers.
  FRegistered = false;
  FAltTried = false;
  FCollected.clear();
  FNames.clear();
  FireStatus(isResolving, QStringLiteral("Resolving hostname %1.").arg(Host));
  TNetResult Result = FLink.Connect(Host, Port, [this] {
    FireStatus(isConnecting, QStringLiteral("Connecting to %1.").arg(Host));
  });
  if (!Result.Ok()) return Result;
  // This must precede the registration lines, because Send refuses to write while FOpen is false.
  FOpen.store(true);
  // IRC wants the password before NICK and USER. Each line goes out only when the one before it
  // was sent.
  if (!Password.isEmpty()) Result = Send(QStringLiteral("PASS %1").arg(Password));
  if (Result.Ok()) Result = Send(QStringLiteral("NICK %1").arg(Nickname));
  if (Result.Ok()) Result = Send(QStringLiteral("USER %1 0 * :%2").arg(Username, RealName));
  if (!Result.Ok()) {
    StopReader();
    return Result;
  }
  FireStatus(isConnected, QStringLiteral("Connected."));
  if (FEvents.Connected) Fire(FEvents.Connected);
  // The reader starts last, so the Connected callback has returned on the caller's thread before
  // any received line is handled.
  FReader = std::thread([this] { ReadLoop(); });
  return {};
}

TNetResult TIrcClient::Disconnect(const QString& aReason) {
  if (!Connected()) {
    // The peer may have closed first. The reader is still cleaned up, but no Disconnected event is
    // fired, since ReadLoop fires it when the peer closes.
    StopReader();
    return {TNetError::neTransfer, QStringLiteral("not connected")};
  }
  FireStatus(isDisconnecting, QStringLiteral("Disconnecting."));
  // A server that takes no QUIT is left all the same.
  static_cast<void>(Send(QStringLiteral("QUIT :%1").arg(aReason)));
  // This has to follow the QUIT, as it lowers FOpen and Send would then refuse the line.
  StopReader();
  FireStatus(isDisconnected, QStringLiteral("Disconnected."));
  if (FEvents.Disconnected) Fire(FEvents.Disconnected);
  return {};
}

void TIrcClient::ReadLoop() {
  // The splitter lives outside the callback because TCP keeps no line boundaries: one chunk may
  // end in the middle of a line that the next one completes.
  TIrcLineSplitter Splitter(TextEncoding);
  const bool Closed = FLink.ReadUntilClosed([this, &Splitter](const QByteArray& aReceived) {
    QList<QByteArray> Lines;
    Splitter.Feed(aReceived, Lines);
    for (const QByteArray& Line : Lines) HandleLine(DecodeIrcText(Line, TextEncoding));
    return true;
  });
  if (!Closed) return;
  // Set before the callbacks, so that a handler that calls Send is told "not connected" instead of
  // writing to a closed link.
  FPeerClosed.store(true);
  FireStatus(isDisconnected, QStringLiteral("Disconnected."));
  if (FEvents.Disconnected) Fire(FEvents.Disconnected);
}

// --- Commands ----------------------------------------------------------------------

TNetResult TIrcClient::Send(const QString& aLine) {
  QByteArray Bytes;
  // Encoding comes first, so a bad argument is reported as such even when there is no connection.
  const TNetResult Encoded = EncodeLine(aLine, TextEncoding, Bytes);
  if (!Encoded.Ok()) return Encoded;
  if (!FOpen.load() || FPeerClosed.load()) return {TNetError::neTransfer, QStringLiteral("not connected")};
  return FLink.Write(Bytes);
}

TNetResult TIrcClient::SendChannel(const QString& aChannel, const QString& aLine) {
  // Only the channel name is checked here; aLine is already complete and is not compared with it.
  if (!IsChannelName(aChannel)) return {TNetError::neBadArgument, QStringLiteral("not a channel name: %1").arg(aChannel)};
  return Send(aLine);
}

TNetResult TIrcClient::Raw(const QString& aLine) { return Send(aLine); }

TNetResult TIrcClient::Join(const QString& aChannel, const QString& aKey) {
  return SendChannel(aChannel, aKey.isEmpty() ? QStringLiteral("JOIN %1").arg(aChannel)
                                              : QStringLiteral("JOIN %1 %2").arg(aChannel, aKey));
}

TNetResult TIrcClient::Part(const QString& aChannel, const QString& aReason) {
  return SendChannel(aChannel, aReason.isEmpty() ? QStringLiteral("PART %1").arg(aChannel)
                                                 : QStringLiteral("PART %1 :%2").arg(aChannel, aReason));
}

TNetResult TIrcClient::Say(const QString& aTarget, const QString& aText) {
  // The colon marks the last parameter, which may then hold blanks. Without it the server would
  // take only the first word as the text.
  return Send(QStringLiteral("PRIVMSG %1 :%2").arg(aTarget, aText));
}

TNetResult TIrcClient::SetChannelMode(const QString& aChannel, const QString& aMode, const QString& aParams) {
  return SendChannel(aChannel, aParams.isEmpty() ? QStringLiteral("MODE %1 %2").arg(aChannel, aMode)
                                                 : QStringLiteral("MODE %1 %2 %3").arg(aChannel, aMode, aParams));
}

TNetResult TIrcClient::SetChannelTopic(const QString& aChannel, const QString& aTopic) {
  // The colon is sent for an empty topic too: "TOPIC #c :" clears the topic, while "TOPIC #c"
  // would only ask for it.
  return SendChannel(aChannel, QStringLiteral("TOPIC %1 :%2").arg(aChannel, aTopic));
}

TNetResult TIrcClient::Op(const QString& aChannel, const QString& aNickname) {
  return SetChannelMode(aChannel, QStringLiteral("+o"), aNickname);
}
TNetResult TIrcClient::Deop(const QString& aChannel, const QString& aNickname) {
  return SetChannelMode(aChannel, QStringLiteral("-o"), aNickname);
}
TNetResult TIrcClient::Voice(const QString& aChannel, const QString& aNickname) {
  return SetChannelMode(aChannel, QStringLiteral("+v"), aNickname);
}
TNetResult TIrcClient::Devoice(const QString& aChannel, const QString& aNickname) {
  return SetChannelMode(aChannel, QStringLiteral("-v"), aNickname);
}

TNetResult TIrcClient::Who(const QString& aMask) {
  return Send(aMask.isEmpty() ? QStringLiteral("WHO") : QStringLiteral("WHO %1").arg(aMask));
}

TNetResult TIrcClient::WhoIs(const QString& aNickname) { return Send(QStringLiteral("WHOIS %1").arg(aNickname)); }

TNetResult TIrcClient::SetAway(const QString& aMessage) {
  // AWAY without a text ends the away state, so an empty message means "back again".
  return Send(aMessage.isEmpty() ? QStringLiteral("AWAY") : QStringLiteral("AWAY :%1").arg(aMessage));
}

TNetResult TIrcClient::Invite(const QString& aNickname, const QString& aChannel) {
  return SendChannel(aChannel, QStringLiteral("INVITE %1 %2").arg(aNickname, aChannel));
}

TNetResult TIrcClient::Kick(const QString& aChannel, const QString& aNickname, const QString& aReason) {
  return SendChannel(aChannel, aReason.isEmpty() ? QStringLiteral("KICK %1 %2").arg(aChannel, aNickname)
                                                 : QStringLiteral("KICK %1 %2 :%3").arg(aChannel, aNickname, aReason));
}

TNetResult TIrcClient::SetNickname(const QString& aNickname) { return Send(QStringLiteral("NICK %1").arg(aNickname)); }

// --- Received lines --------------------------------------------------------------

QString TIrcClient::ReplyText(const TIrcLine& aLine) { return aLine.Params.mid(1).join(QLatin1Char(' ')); }

void TIrcClient::Collect(TIrcEventKind aKind, const QString& aText) {
  QStringList& Lines = FCollected[aKind];
  // Lines over the cap are dropped without a word; Flush still delivers those gathered before.
  if (Lines.size() < kMaxCollectedLines) Lines.append(aText);
}

// The event is fired even when nothing was collected, so whoever waits for a reply learns that it
// has ended. The list is erased before the handler runs, and the next reply of this kind starts
// empty.
void TIrcClient::Flush(TIrcEventKind aKind) {
  TIrcEvent Event;
  Event.Kind = aKind;
  const auto Found = FCollected.find(aKind);
  if (Found != FCollected.end()) {
    Event.Lines = Found->second;
    FCollected.erase(Found);
  }
  FireEvent(Event);
}

void TIrcClient::HandleLine(const QString& aLine) {
  TIrcLine Line;
  if (!ParseIrcLine(aLine, Line)) return;
  const QString& Command = Line.Command;
  // Zero stands for a command that is a word, so those go on to the comparisons below.
  if (const int Code = Line.Numeric()) {
    HandleNumeric(Line, Code);
    return;
  }
  if (Command == QLatin1String("PING")) {
    // The server's token goes back unchanged, "PING :abc" giving "PONG :abc". A server drops
    // clients that do not answer, so this is done here and without an event.
    static_cast<void>(Send(QStringLiteral("PONG :%1").arg(Line.Param(0))));
    return;
  }
  TIrcEvent Event;
  Event.Nickname = Line.Nick();
  Event.Host = Line.UserHost();
  if (Command == QLatin1String("PRIVMSG") || Command == QLatin1String("NOTICE")) {
    const QString Text = Line.Param(1);
    // HandleCtcp returns false for an ACTION, which then becomes an ordinary message event with
    // its marks still in the text.
    if (Text.startsWith(kCtcpMark) && HandleCtcp(Line, Text)) return;
    Event.Kind = Command == QLatin1String("PRIVMSG") ? TIrcEventKind::iePrivateMessage : TIrcEventKind::ieNotice;
    Event.Args = {Line.Param(0), Text};
  } else if (Command == QLatin1String("JOIN")) {
    Event.Kind = TIrcEventKind::ieJoin;
    Event.Args = {Line.Param(0)};
  } else if (Command == QLatin1String("PART")) {
    Event.Kind = TIrcEventKind::iePart;
    Event.Args = {Line.Param(0), Line.Param(1)};
  } else if (Command == QLatin1String("QUIT")) {
    Event.Kind = TIrcEventKind::ieQuit;
    Event.Args = {Line.Param(0)};
  } else if (Command == QLatin1String("KICK")) {
    Event.Kind = TIrcEventKind::ieKick;
    Event.Args = {Line.Param(0), Line.Param(1), Line.Param(2)};
  } else if (Command == QLatin1String("KILL")) {
    Event.Kind = TIrcEventKind::ieKill;
    Event.Args = {Line.Param(0), Line.Param(1)};
  } else if (Command == QLatin1String("INVITE")) {
    Event.Kind = TIrcEventKind::ieInvite;
    Event.Args = {Line.Param(0), Line.Param(1)};
  } else if (Command == QLatin1String("NICK")) {
    Event.Kind = TIrcEventKind::ieNicknameChange;
    Event.Args = {Line.Param(0)};
    // The lock lasts to the end of this branch and is released before FireEvent, so no handler
    // runs while it is held. A change of someone else's nickname leaves ours alone.
    const std::lock_guard<std::mutex> Lock(FNickLock);
    if (Event.Nickname == FCurrentNickname) FCurrentNickname = Line.Param(0);
  } else if (Command == QLatin1String("WALLOPS")) {
    Event.Kind = TIrcEventKind::ieWallops;
    Event.Args = {Line.Param(0)};
  } else if (Command == QLatin1String("TOPIC")) {
    Event.Kind = TIrcEventKind::ieTopic;
    Event.Args = {Line.Param(0), Line.Param(1)};
  } else if (Command == QLatin1String("MODE")) {
    HandleMode(Line);
    return;
  } else if (Command == QLatin1String("SQUIT")) {
    Event.Kind = TIrcEventKind::ieServerQuit;
    Event.Args = {Line.Param(0), Line.Param(1)};
  } else if (Command == QLatin1String("ERROR")) {
    Event.Kind = TIrcEventKind::ieServerQuit;
    // ERROR names no server. The empty first argument keeps the text in second place, as it is for
    // SQUIT.
    Event.Args = {QString(), Line.Param(0)};
  } else {
    return;
  }
  FireEvent(Event);
}

// True means the message is used up and no event follows, whether or not an answer was sent. The
// closing mark is optional.
bool TIrcClient::HandleCtcp(const TIrcLine& aLine, const QString& aText) {
  QString Body = aText.mid(1);
  if (Body.endsWith(kCtcpMark)) Body.chop(1);
  const qsizetype Space = Body.indexOf(QLatin1Char(' '));
  const QString Verb = (Space < 0 ? Body : Body.left(Space)).toUpper();
  // An action is what the user says, in another form.
  if (Verb == QLatin1String("ACTION")) return false;
  // A CTCP in a NOTICE is itself an answer. Replying to it could set two clients answering each
  // other without end.
  if (aLine.Command != QLatin1String("PRIVMSG")) return true;
  const QString Sender = aLine.Nick();
  QString Answer;
  if (Verb == QLatin1String("VERSION")) {
    Answer = QStringLiteral("VERSION %1").arg(CtcpVersion);
  } else if (Verb == QLatin1String("PING")) {
    // The whole body is echoed, so "PING 123" is answered with "PING 123" and the sender can match
    // it to the request.
    Answer = Body;
  } else {
    return true;
  }
  const auto Now = std::chrono::steady_clock::now();
  // This is a sliding window: times older than kCtcpWindowMs leave at the front, and once
  // kCtcpBurst remain, further requests get no answer. The steady clock keeps a change of the
  // system time from stretching or emptying the window. Unanswered requests are not counted.
  while (!FCtcpAnswers.empty() && Now - FCtcpAnswers.front() > std::chrono::milliseconds(kCtcpWindowMs))
    FCtcpAnswers.pop_front();
  if (static_cast<int>(FCtcpAnswers.size()) >= kCtcpBurst || Sender.isEmpty()) return true;
  FCtcpAnswers.push_back(Now);
  // One arg call fills all the places at once, so a "%1" inside the sender's own text is not taken
  // for a placeholder.
  static_cast<void>(Send(QStringLiteral("NOTICE %1 :%2%3%2").arg(Sender, kCtcpMark, Answer)));
  return true;
}

void TIrcClient::HandleMode(const TIrcLine& aLine) {
  const QString Target = aLine.Param(0);
  TIrcEvent Event;
  Event.Nickname = aLine.Nick();
  Event.Host = aLine.UserHost();
  if (!IsChannelName(Target)) {
    Event.Kind = TIrcEventKind::ieUserMode;
    // For a user mode the event names the user whose modes change, replacing the sender set above.
    Event.Nickname = Target;
    Event.Args = {aLine.Params.mid(1).join(QLatin1Char(' '))};
    FireEvent(Event);
    return;
  }
  const QString Modes = aLine.Param(1);
  const QStringList Params = aLine.Params.mid(2);
  Event.Kind = TIrcEventKind::ieChannelMode;
  Event.Args = {Target, Modes, Params.join(QLatin1Char(' '))};
  FireEvent(Event);
  // Which parameter each mode letter takes: ours are only needed for "o"; the
  // usual letters with parameters are counted so the right nick is found.
  bool Adding = true;
  // Next must move for every letter with a parameter, even those of no interest here. In "+lo 50
  // bob" the "l" takes "50" and "o" gets "bob"; in "-l+o bob" the "l" takes nothing, as a limit is
  // removed without a value. When the parameters run out Param is empty and no ieOp is fired.
  int Next = 0;
  for (const QChar Letter : Modes) {
    if (Letter == QLatin1Char('+') || Letter == QLatin1Char('-')) {
      Adding = Letter == QLatin1Char('+');
      continue;
    }
    const bool TakesParam = QStringLiteral("ovhbeIqak").contains(Letter) ||
                            (Adding && QStringLiteral("lfjL").contains(Letter));
    const QString Param = TakesParam && Next < Params.size() ? Params[Next++] : QString();
    if (Letter == QLatin1Char('o') && Adding && !Param.isEmpty()) {
      TIrcEvent Op;
      Op.Kind = TIrcEventKind::ieOp;
      Op.Nickname = Param;
      Op.Host = aLine.UserHost();
      Op.Args = {Target};
      FireEvent(Op);
    }
  }
}

void TIrcClient::HandleNumeric(const TIrcLine& aLine, int aCode) {
  for (const TCollectedReply& Reply : kCollected) {
    if (aCode >= Reply.First && aCode <= Reply.Last) {
      Collect(Reply.Kind, ReplyText(aLine));
      // The administrative reply has no end line: its last line ends it.
      if (aCode == 258) Flush(TIrcEventKind::ieAdminInfo);
      return;
    }
  }
  TIrcEvent Event;
  const QString Own = aLine.Param(0);
  switch (aCode) {
    case 1:
    case 2:
    case 3: {
      // The welcome ends registration, which also ends the use of AltNickname. The nickname it is
      // addressed to is the one the server really gave us, so it replaces our assumption.
      if (aCode == 1) {
        FRegistered = true;
        const std::lock_guard<std::mutex> Lock(FNickLock);
        if (!Own.isEmpty()) FCurrentNickname = Own;
      }
      Event.Kind = aCode == 1   ? TIrcEventKind::ieServerWelcome
                   : aCode == 2 ? TIrcEventKind::ieYourHost
                                : TIrcEventKind::ieServerCreated;
      Event.Nickname = Own;
      Event.Args = {aLine.Params.size() > 1 ? aLine.Params.last() : QString()};
      break;
    }
    case 4:
      Event.Kind = TIrcEventKind::ieMyInfo;
      // Whatever follows the fourth value is joined into a fifth argument, so the event has five
      // arguments for any length of line.
      Event.Args = {aLine.Param(1), aLine.Param(2), aLine.Param(3), aLine.Param(4),
                    aLine.Params.mid(5).join(QLatin1Char(' '))};
      break;
    case 5:
      Event.Kind = TIrcEventKind::ieISupport;
      // The tokens stand between the own nick and the closing text.
      Event.Lines = aLine.Params.mid(1, aLine.Params.size() - 2);
      break;
    // A new message of the day begins: lines left from one that never reached its end are dropped.
    case 375: FCollected[TIrcEventKind::ieMOTD].clear(); return;
    case 372: Collect(TIrcEventKind::ieMOTD, aLine.Params.size() > 1 ? aLine.Params.last() : QString()); return;
    case 376:
    // 422 says there is no message of the day; the event still comes, normally with no lines.
    case 422: Flush(TIrcEventKind::ieMOTD); return;
    case 259: Flush(TIrcEventKind::ieAdminInfo); return;
    case 262: Collect(TIrcEventKind::ieTrace, ReplyText(aLine)); Flush(TIrcEventKind::ieTrace); return;
    case 219: Flush(TIrcEventKind::ieServerStats); return;
    case 315: Flush(TIrcEventKind::ieWho); return;
    case 318: Flush(TIrcEventKind::ieWhoIs); return;
    case 369: Flush(TIrcEventKind::ieWhoWas); return;
    case 353: {
      // "= #channel :words"; the kind of channel before the name is optional.
      const QString Channel = aLine.Params.size() >= 4 ? aLine.Param(2) : aLine.Param(1);
      const QString Words = aLine.Params.size() > 1 ? aLine.Params.last() : QString();
      // The cap holds back only channels not yet open. Lists already begun go on filling until
      // their 366 frees the place.
      if (FNames.size() >= kMaxOpenReplies && FNames.find(Channel) == FNames.end()) return;
      QStringList& Names = FNames[Channel];
      if (Names.size() < kMaxCollectedLines) Names.append(Words.split(QLatin1Char(' '), Qt::SkipEmptyParts));
      return;
    }
    case 366: {
      Event.Kind = TIrcEventKind::ieNicknamesList;
      Event.Args = {aLine.Param(1)};
      // A 366 without any 353 before it still fires the event, with an empty list.
      const auto Found = FNames.find(aLine.Param(1));
      if (Found != FNames.end()) {
        Event.Lines = Found->second;
        FNames.erase(Found);
      }
      break;
    }
    case 351:
      Event.Kind = TIrcEventKind::ieServerVersion;
      Event.Args = {aLine.Param(1), aLine.Param(2), aLine.Param(3)};
      break;
    case 391:
      Event.Kind = TIrcEventKind::ieServerTime;
      Event.Args = {aLine.Param(1), aLine.Param(2)};
      break;
    case 341:
      Event.Kind = TIrcEventKind::ieInviting;
      Event.Nickname = aLine.Param(1);
      Event.Host = aLine.Param(2);
      break;
    case 342:
      Event.Kind = TIrcEventKind::ieSummon;
      Event.Nickname = aLine.Param(1);
      break;
    case 382:
      Event.Kind = TIrcEventKind::ieRehash;
      Event.Nickname = Own;
      Event.Host = aLine.Param(1);
      break;
    case 303:
      // One event for each nickname that is online; when the answer is empty none is fired, and
      // nothing marks the end.
      for (const QString& Nick : aLine.Param(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        TIrcEvent IsOn;
        IsOn.Kind = TIrcEventKind::ieIsOnIRC;
        IsOn.Nickname = Nick;
        FireEvent(IsOn);
      }
      return;
    case 371:
      Event.Kind = TIrcEventKind::ieUserInfo;
      Event.Args = {aLine.Param(1)};
      break;
    case 301:
      Event.Kind = TIrcEventKind::ieAway;
      Event.Nickname = aLine.Param(1);
      Event.Args = {aLine.Param(2)};
      Event.Flag = true;
      break;
    case 305:
    case 306:
      Event.Kind = TIrcEventKind::ieAway;
      Event.Nickname = Own;
      Event.Args = {aLine.Param(1)};
      // 306 confirms that we are now away, 305 that we are back.
      Event.Flag = aCode == 306;
      break;
    case 324:
      Event.Kind = TIrcEventKind::ieChannelMode;
      Event.Args = {aLine.Param(1), aLine.Param(2), aLine.Params.mid(3).join(QLatin1Char(' '))};
      break;
    case 332:
      Event.Kind = TIrcEventKind::ieTopic;
      Event.Args = {aLine.Param(1), aLine.Param(2)};
      break;
    case 221:
      Event.Kind = TIrcEventKind::ieUserMode;
      Event.Nickname = Own;
      Event.Host = aLine.Prefix;
      Event.Args = {aLine.Param(1)};
      break;
    case 322:
      // Channel list entries go straight to their own callback and are not collected, so a long
      // list takes no memory here.
      if (FEvents.ServerListItem) {
        Fire([&] { FEvents.ServerListItem(aLine.Param(1), aLine.Param(2), aLine.Param(3)); });
      }
      return;
    default: {
      if (aCode < 400 || aCode > 599) return;
      // Before the welcome a refused nickname (432 or 433) would leave the registration hanging,
      // so AltNickname is tried once. If that is refused too, FAltTried lets the error through as
      // ieServerError, as happens with refusals after registration.
      if (!FRegistered && (aCode == 432 || aCode == 433) && !FAltTried && !AltNickname.isEmpty()) {
        FAltTried = true;
        static_cast<void>(Send(QStringLiteral("NICK %1").arg(AltNickname)));
        const std::lock_guard<std::mutex> Lock(FNickLock);
        FCurrentNickname = AltNickname;
        return;
      }
      Event.Kind = TIrcEventKind::ieServerError;
      Event.Code = aCode;
      QStringList Words = aLine.Params;
      QString Text;
      if (!Words.isEmpty()) {
        const QString Last = Words.takeLast();
        // The colon is put back before the last parameter: "me", "bob" and "No such nick" give "me
        // bob :No such nick". A single parameter stands alone.
        Text = Words.isEmpty() ? Last : Words.join(QLatin1Char(' ')) + QStringLiteral(" :") + Last;
      }
      Event.Args = {Text};
      break;
    }
  }
  FireEvent(Event);
}

}  // namespace net

#include "platform/net/ImapClient.h"

#include <algorithm>

#include "platform/net/ImapStrings.h"

namespace net {

namespace {

// What the untagged answer to one command may cost held in memory. A parsed
// response costs far more than its bytes on the wire (the 25 bytes of a FETCH of
// flags become some 600), so each response and each value is charged its keeping
// as well as its text: 64 MB hold the listing of some 60,000 folders or the flags
// of as many messages, beyond any real mailbox, while a server that floods short
// lines is stopped long before it costs gigabytes.
constexpr qsizetype kUntaggedBudget = 64 * 1024 * 1024;
constexpr qsizetype kResponseCost = 512;
constexpr qsizetype kValueCost = 96;
// Literals are held as they came; a batch of whole messages brings many large ones.
constexpr qsizetype kUntaggedLiteralBudget = 1024LL * 1024 * 1024;

struct TUntaggedCost {
  qsizetype Held = 0;
  qsizetype Literals = 0;

  void AddValues(const QList<TImapValue>& aValues) {
    for (const TImapValue& Value : aValues) {
      Held += kValueCost;
      if (Value.Literal) Literals += Value.Text.size();
      else Held += Value.Text.size();
      AddValues(Value.Items);
    }
  }
  // Charges the response; false once the answer is beyond either budget.
  [[nodiscard]] bool Take(const TImapResponse& aResponse) {
    Held += kResponseCost + aResponse.Tag.size() + aResponse.Code.size() + aResponse.Text.size() +
            aResponse.Keyword.size();
    AddValues(aResponse.CodeArgs);
    AddValues(aResponse.Values);
    return Held <= kUntaggedBudget && Literals <= kUntaggedLiteralBudget;
  }
};

TNetResult OverBudget() {
  return {TNetError::neTransfer,
          QStringLiteral("the IMAP server's answer to one command is larger than this client accepts (%1 MB)")
              .arg(kUntaggedBudget / (1024 * 1024))};
}

QString ServerText(const QByteArray& aText) { return QString::fromUtf8(aText.left(500)); }

QList<QByteArray> AtomsOf(const QList<TImapValue>& aValues) {
  QList<QByteArray> Atoms;
  for (const TImapValue& Value : aValues)
    if (Value.Kind == TImapValue::ivAtom) Atoms.append(Value.Text);
  return Atoms;
}

// Folds one untagged response about the open mailbox into its state.
void ApplyMailboxData(const TImapResponse& aResponse, TImapMailbox& aState) {
  if (aResponse.Kind != TImapResponse::irUntagged) return;
  if (aResponse.Keyword == "EXISTS") aState.Exists = aResponse.Number;
  else if (aResponse.Keyword == "RECENT") aState.Recent = aResponse.Number;
  else if (aResponse.Keyword == "EXPUNGE" && aState.Exists > 0) --aState.Exists;
  else if (aResponse.Keyword == "FLAGS" && !aResponse.Values.isEmpty()) aState.Flags = AtomsOf(aResponse.Values[0].Items);
  const qint64 Argument = aResponse.CodeArgs.isEmpty() ? -1 : aResponse.CodeArgs[0].Number();
  if (aResponse.Code == "UIDVALIDITY") aState.UidValidity = Argument;
  else if (aResponse.Code == "UIDNEXT") aState.UidNext = Argument;
  else if (aResponse.Code == "UNSEEN") aState.Unseen = Argument;
  else if (aResponse.Code == "PERMANENTFLAGS" && !aResponse.CodeArgs.isEmpty())
    aState.PermanentFlags = AtomsOf(aResponse.CodeArgs[0].Items);
}

// "* LIST (attributes) delimiter name [extended data]"; false when it is not that.
bool ReadListEntry(const TImapResponse& aResponse, TImapListEntry& aEntry) {
  if (aResponse.Values.size() < 3) return false;
  const TImapValue& Attributes = aResponse.Values[0];
  const TImapValue& Delimiter = aResponse.Values[1];
  const TImapValue& Name = aResponse.Values[2];
  if (Attributes.Kind != TImapValue::ivList) return false;
  for (const TImapValue& Attribute : Attributes.Items) {
    if (Attribute.Kind != TImapValue::ivAtom) return false;
    aEntry.Attributes.append(Attribute.Text);
  }
  if (Delimiter.Kind != TImapValue::ivNil) {
    if (Delimiter.Kind == TImapValue::ivList || Delimiter.Text.size() != 1) return false;
    const auto Byte = static_cast<unsigned char>(Delimiter.Text[0]);
    if (Byte == 0 || Byte >= 0x80 || Byte == '\r' || Byte == '\n') return false;
    aEntry.Delimiter = QLatin1Char(static_cast<char>(Byte));
  }
  switch (Name.Kind) {
    case TImapValue::ivList: return false;
    // A mailbox may well be called NIL; sent as an atom it reads as NIL.
    case TImapValue::ivNil: aEntry.RawName = "NIL"; break;
    case TImapValue::ivAtom:
    case TImapValue::ivString: aEntry.RawName = Name.Text; break;
  }
  // A name that is no valid modified UTF-7 still shows (as Latin-1), and RawName
  // still reaches it.
  (void)DecodeMailboxName(aEntry.RawName, aEntry.Name);
  return true;
}

}  // namespace

bool TImapListEntry::HasAttribute(const QByteArray& aName) const {
  for (const QByteArray& Attribute : Attributes)
    if (Attribute.compare(aName, Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool TImapListEntry::NoSelect() const { return HasAttribute("\\Noselect") || HasAttribute("\\NonExistent"); }

TImapCommand& TImapCommand::Atom(const QByteArray& aText) {
  FParts.append({aText, false});
  return *this;
}

TImapCommand& TImapCommand::String(const QByteArray& aText) {
  if (FitsQuoted(aText)) FParts.append({ImapQuoted(aText), false});
  else FParts.append({aText, true});
  return *this;
}

TImapCommand& TImapCommand::Literal(const QByteArray& aBytes) {
  FParts.append({aBytes, true});
  return *this;
}

TImapCommand& TImapCommand::Mailbox(const QString& aName) { return String(EncodeMailboxName(aName)); }

bool TImapClient::HasCapability(const QByteArray& aName) const { return FCapabilities.contains(aName.toUpper()); }

void TImapClient::NoteCapabilities(const TImapResponse& aResponse) {
  const QList<TImapValue>& Values = aResponse.Keyword == "CAPABILITY" ? aResponse.Values : aResponse.CodeArgs;
  FCapabilities.clear();
  for (const QByteArray& Atom : AtomsOf(Values)) FCapabilities.append(Atom.toUpper());
}

QByteArray TImapClient::NextTag() { return "Q" + QByteArray::number(++FTagCount).rightJustified(4, '0'); }

TNetResult TImapClient::Refused(const TImapResponse& aDone, TNetError aError) const {
  return {aError, QStringLiteral("the IMAP server refused: %1").arg(ServerText(aDone.Text))};
}

void TImapClient::Disconnect() {
  FSocket.Close();
  FParser.reset();
  FUnanswered.clear();
  Deselect();
  FSeparator = QChar();
  FSeparatorKnown = false;
}

void TImapClient::Deselect() {
  FSelected = TImapMailbox();
  FSelectedOpen = false;
}

TNetResult TImapClient::ReadResponse(TImapResponse& aResponse) {
  for (;;) {
    switch (FParser->Next(aResponse)) {
      case TImapResponseParser::poResponse:
        if (aResponse.Code == "CAPABILITY" || aResponse.Keyword == "CAPABILITY") NoteCapabilities(aResponse);
        if (aResponse.Code == "ALERT" && FOnAlert) FOnAlert(QString::fromUtf8(aResponse.Text));
        if (FSelectedOpen) ApplyMailboxData(aResponse, FSelected);
        return {};
      case TImapResponseParser::poError: {
        const QString Why = FParser->Error();
        Disconnect();
        return {TNetError::neTransfer, QStringLiteral("the IMAP server sent a malformed response: %1").arg(Why)};
      }
      case TImapResponseParser::poNeedMore: break;
    }
    bool Ended = false;
    const TNetResult Filled = FSocket.Fill(Ended);
    if (!Filled.Ok()) return Filled;
    if (Ended) {
      Disconnect();
      return {TNetError::neTransfer, QStringLiteral("the IMAP server closed the connection")};
    }
    FParser->Feed(FSocket.Buffered());
    FSocket.Consume(FSocket.Buffered().size());
  }
}

TNetResult TImapClient::ReadUntilTagged(const QByteArray& aTag, TImapReply& aReply) {
  TUntaggedCost Cost;
  for (;;) {
    TImapResponse Response;
    const TNetResult Read = ReadResponse(Response);
    if (!Read.Ok()) return Read;
    if (Response.Kind == TImapResponse::irTagged) {
      if (Response.Tag != aTag) {
        Disconnect();
        return {TNetError::neTransfer, QStringLiteral("the IMAP server answered a command it was not given")};
      }
      aReply.Done = std::move(Response);
      return {};
    }
    if (Response.Kind == TImapResponse::irContinuation) {
      Disconnect();
      return {TNetError::neTransfer, QStringLiteral("the IMAP server asked for data out of turn")};
    }
    if (!Cost.Take(Response)) {
      // The rest of the answer is still coming: the connection is of no use.
      aReply.Untagged.clear();
      Disconnect();
      return OverBudget();
    }
    aReply.Untagged.append(std::move(Response));
  }
}

TNetResult TImapClient::SendCommand(const QByteArray& aTag, const TImapCommand& aCommand, TImapReply& aReply,
                                    bool& aEndedEarly) {
  aEndedEarly = false;
  // Literals go without waiting where the server allows it (LITERAL+, or LITERAL-
  // for small ones).
  const bool NoWait = HasCapability("LITERAL+");
  const bool SmallNoWait = HasCapability("LITERAL-");
  QByteArray Line = aTag;
  for (const TImapCommand::TPart& Part : aCommand.Parts()) {
    Line.append(' ');
    if (!Part.IsLiteral) {
      for (const char Char : Part.Text)
        if (Char == '\r' || Char == '\n' || Char == '\0')
          return {TNetError::neBadArgument, QStringLiteral("an IMAP command part holds a line break")};
      Line.append(Part.Text);
      continue;
    }
    const bool Wait = !(NoWait || (SmallNoWait && Part.Text.size() <= 4096));
    Line.append('{' + QByteArray::number(Part.Text.size()) + (Wait ? "}" : "+}") + "\r\n");
    TNetResult Sent = FSocket.Write(Line);
    if (!Sent.Ok()) return Sent;
    Line.clear();
    TUntaggedCost Cost;
    while (Wait) {
      TImapResponse Response;
      Sent = ReadResponse(Response);
      if (!Sent.Ok()) return Sent;
      if (Response.Kind == TImapResponse::irContinuation) break;
      if (Response.Kind == TImapResponse::irTagged) {
        // Refused before the literal was sent.
        aReply.Done = std::move(Response);
        aEndedEarly = true;
        return {};
      }
      if (!Cost.Take(Response)) {
        aReply.Untagged.clear();
        Disconnect();
        return OverBudget();
      }
      aReply.Untagged.append(std::move(Response));
    }
    Line = Part.Text;
  }
  Line.append("\r\n");
  return FSocket.Write(Line);
}

TNetResult TImapClient::Execute(const TImapCommand& aCommand, TImapReply& aReply) {
  aReply = TImapReply();
  if (!FParser || !FSocket.Connected()) return {TNetError::neTransfer, QStringLiteral("not connected")};
  // These leave no mailbox selected, even when they fail (RFC 3501 6.3.1); a
  // SELECT that succeeds records its mailbox in Open.
  const QByteArray Verb = aCommand.Parts().value(0).Text.toUpper();
  if (Verb == "SELECT" || Verb == "EXAMINE" || Verb == "CLOSE" || Verb == "UNSELECT") Deselect();
  if (const TNetResult Dropped = DropUnanswered(); !Dropped.Ok()) return Dropped;
  const QByteArray Tag = NextTag();
  bool EndedEarly = false;
  TNetResult Result = SendCommand(Tag, aCommand, aReply, EndedEarly);
  if (Result.Ok() && !EndedEarly) Result = ReadUntilTagged(Tag, aReply);
  if (!Result.Ok()) return Result;
  if (aReply.Done.Status != TImapStatus::isOk) return Refused(aReply.Done);
  return {};
}

TNetResult TImapClient::Send(const TImapCommand& aCommand, QByteArray& aTag) {
  if (!FParser || !FSocket.Connected()) return {TNetError::neTransfer, QStringLiteral("not connected")};
  const QByteArray Verb = aCommand.Parts().value(0).Text.toUpper();
  const bool Literal = std::any_of(aCommand.Parts().cbegin(), aCommand.Parts().cend(),
                                   [](const TImapCommand::TPart& aPart) { return aPart.IsLiteral; });
  // A literal may wait for the server's go-ahead, and these change the mailbox the
  // answers of the commands behind them are about.
  if (Literal || Verb == "SELECT" || Verb == "EXAMINE" || Verb == "CLOSE" || Verb == "UNSELECT" || Verb == "LOGOUT")
    return {TNetError::neBadArgument, QStringLiteral("this IMAP command cannot be sent ahead")};
  const QByteArray Tag = NextTag();
  TImapReply Unused;
  bool EndedEarly = false;
  if (const TNetResult Sent = SendCommand(Tag, aCommand, Unused, EndedEarly); !Sent.Ok()) return Sent;
  FUnanswered.append(Tag);
  aTag = Tag;
  return {};
}

TNetResult TImapClient::Receive(const QByteArray& aTag, TImapReply& aReply) {
  aReply = TImapReply();
  if (!FParser || !FSocket.Connected()) return {TNetError::neTransfer, QStringLiteral("not connected")};
  if (FUnanswered.isEmpty() || FUnanswered.front() != aTag)
    return {TNetError::neBadArgument, QStringLiteral("that IMAP command is not the next one answered")};
  FUnanswered.removeFirst();
  if (const TNetResult Read = ReadUntilTagged(aTag, aReply); !Read.Ok()) return Read;
  if (aReply.Done.Status != TImapStatus::isOk) return Refused(aReply.Done);
  return {};
}

TNetResult TImapClient::DropUnanswered() {
  while (!FUnanswered.isEmpty()) {
    const QByteArray Tag = FUnanswered.takeFirst();
    TImapReply Dropped;
    // A refusal of a command nobody waits for any more is no failure of the next one.
    if (const TNetResult Read = ReadUntilTagged(Tag, Dropped); !Read.Ok()) return Read;
  }
  return {};
}

TNetResult TImapClient::Capability() {
  TImapReply Reply;
  return Execute(TImapCommand("CAPABILITY"), Reply);
}

TNetResult TImapClient::Connect() {
  Disconnect();
  FSocket.Settings() = FSettings.Socket;
  FParser = std::make_unique<TImapResponseParser>(FSettings.Limits);
  FCapabilities.clear();
  TNetResult Result = FSocket.Connect(FSettings.Host, FSettings.Port);
  if (Result.Ok() && FSettings.Tls == mtImplicit) Result = FSocket.StartTls();
  TImapResponse Greeting;
  if (Result.Ok()) Result = ReadResponse(Greeting);
  if (Result.Ok() && (Greeting.Kind != TImapResponse::irUntagged ||
                      (Greeting.Status != TImapStatus::isOk && Greeting.Status != TImapStatus::isPreauth)))
    Result = {TNetError::neConnectFailed, QStringLiteral("the IMAP server does not serve: %1").arg(ServerText(Greeting.Text))};
  const bool Preauthenticated = Greeting.Status == TImapStatus::isPreauth;
  if (Result.Ok() && FCapabilities.isEmpty()) Result = Capability();
  if (Result.Ok() && (FSettings.Tls == mtRequireStartTls || FSettings.Tls == mtExplicitStartTls)) {
    // STARTTLS is only possible before the log-in.
    if (Preauthenticated || !HasCapability("STARTTLS")) {
      Result = {TNetError::neTlsUnavailable, QStringLiteral("the IMAP server offers no STARTTLS")};
    } else {
      TImapReply Reply;
      Result = Execute(TImapCommand("STARTTLS"), Reply);
      if (Result.Error == TNetError::neServerReply) Result = Refused(Reply.Done, TNetError::neTlsUnavailable);
      // Anything sent after the OK in clear would pose as protected.
      if (Result.Ok() && FParser->Pending() > 0)
        Result = {TNetError::neTransfer, QStringLiteral("the IMAP server sent data before the TLS handshake")};
      if (Result.Ok()) Result = FSocket.StartTls();
      // What was told in clear counts no more.
      FCapabilities.clear();
      if (Result.Ok()) Result = Capability();
    }
  }
  if (Result.Ok() && !Preauthenticated) Result = Login();
  if (!Result.Ok()) Disconnect();
  return Result;
}

TNetResult TImapClient::Login() {
  const QList<QByteArray> Before = FCapabilities;
  TNetResult Result;
  switch (FSettings.Auth) {
    case TImapAuth::iaLogin: {
      if (HasCapability("LOGINDISABLED"))
        return {TNetError::neLoginRefused, QStringLiteral("the IMAP server takes no LOGIN on this connection")};
      TImapReply Reply;
      Result = Execute(TImapCommand("LOGIN").String(FSettings.User).String(FSettings.Password), Reply);
      if (Result.Error == TNetError::neServerReply) Result = Refused(Reply.Done, TNetError::neLoginRefused);
      break;
    }
    case TImapAuth::iaSaslCramMd5: Result = Authenticate(TSaslMechanism::smCramMd5); break;
    case TImapAuth::iaSaslLogin: Result = Authenticate(TSaslMechanism::smLogin); break;
    case TImapAuth::iaSaslPlain: Result = Authenticate(TSaslMechanism::smPlain); break;
  }
  // The server tells more once it knows the user; if it did not, ask.
  if (Result.Ok() && FCapabilities == Before) Result = Capability();
  return Result;
}

TNetResult TImapClient::Authenticate(TSaslMechanism aMechanism) {
  TSaslExchange Exchange(aMechanism, FSettings.User, FSettings.Password);
  const QByteArray Tag = NextTag();
  TNetResult Result = FSocket.Write(Tag + " AUTHENTICATE " + SaslMechanismName(aMechanism) + "\r\n");
  // Challenges answered, and untagged responses between them (bounded as well).
  int Round = 0;
  int Untagged = 0;
  while (Result.Ok() && Round < 4 && Untagged < 1000) {
    TImapResponse Response;
    Result = ReadResponse(Response);
    if (!Result.Ok()) return Result;
    if (Response.Kind == TImapResponse::irTagged && Response.Tag == Tag) {
      if (Response.Status == TImapStatus::isOk) return {};
      return Refused(Response, TNetError::neLoginRefused);
    }
    if (Response.Kind != TImapResponse::irContinuation) {
      ++Untagged;
      continue;
    }
    ++Round;
    QByteArray Answer;
    if (!Exchange.Respond(Response.Text, Answer)) {
      // Cancelled (RFC 3501 6.2.2); the server's BAD follows.
      Result = FSocket.Write("*\r\n");
      TImapReply Reply;
      if (Result.Ok()) (void)ReadUntilTagged(Tag, Reply);
      return {TNetError::neLoginRefused, QStringLiteral("the IMAP server sent a challenge that cannot be answered")};
    }
    Result = FSocket.Write(Answer + "\r\n");
  }
  if (!Result.Ok()) return Result;
  Disconnect();
  return {TNetError::neTransfer, QStringLiteral("the IMAP server answered the log-in out of turn")};
}

TNetResult TImapClient::Open(const QByteArray& aVerb, const QString& aMailbox, TImapMailbox& aState) {
  aState = TImapMailbox();
  aState.Name = aMailbox;
  TImapReply Reply;
  const TNetResult Result = Execute(TImapCommand(aVerb).Mailbox(aMailbox), Reply);
  if (!Result.Ok()) return Result;
  for (const TImapResponse& Response : Reply.Untagged) ApplyMailboxData(Response, aState);
  aState.ReadOnly = Reply.Done.Code == "READ-ONLY";
  FSelected = aState;
  FSelectedOpen = true;
  return {};
}

TNetResult TImapClient::Examine(const QString& aMailbox, TImapMailbox& aState) { return Open("EXAMINE", aMailbox, aState); }

TNetResult TImapClient::Select(const QString& aMailbox, TImapMailbox& aState) { return Open("SELECT", aMailbox, aState); }

TNetResult TImapClient::List(const QString& aReference, const QString& aPattern, QList<TImapListEntry>& aEntries) {
  aEntries.clear();
  TImapReply Reply;
  const TNetResult Result = Execute(TImapCommand("LIST").Mailbox(aReference).Mailbox(aPattern), Reply);
  if (!Result.Ok()) return Result;
  for (const TImapResponse& Response : Reply.Untagged) {
    if (Response.Keyword != "LIST") continue;
    TImapListEntry Entry;
    if (!ReadListEntry(Response, Entry)) {
      aEntries.clear();
      return {TNetError::neTransfer, QStringLiteral("the IMAP server sent a malformed LIST answer")};
    }
    aEntries.append(std::move(Entry));
  }
  if (!aEntries.isEmpty()) {
    FSeparator = aEntries.first().Delimiter;
    FSeparatorKnown = true;
  }
  return {};
}

TNetResult TImapClient::LearnMailboxSeparator() {
  if (FSeparatorKnown) return {};
  // The empty pattern asks for the delimiter and the root of the reference alone.
  QList<TImapListEntry> Root;
  return List(QString(), QString(), Root);
}

TNetResult TImapClient::Logout() {
  TImapReply Reply;
  const TNetResult Result = Execute(TImapCommand("LOGOUT"), Reply);
  Disconnect();
  return Result;
}

}  // namespace net

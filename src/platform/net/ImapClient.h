#pragma once
// An IMAP4rev1 client (RFC 3501, 2595, 4959 literal forms, 7888): the greeting,
// CAPABILITY, STARTTLS, LOGIN and AUTHENTICATE (CRAM-MD5, LOGIN, PLAIN), EXAMINE and
// SELECT, LIST, LOGOUT, and Execute for any other command, over the response parser.
// It keeps what the connection has learnt: the capabilities, the selected mailbox
// and its state, and the server's hierarchy delimiter.
// Commands are built from parts, never from pasted text: atoms, astrings and
// mailbox names (ImapStrings.h). One thread uses a client; Abort may be called from
// any other.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "platform/net/ImapResponseParser.h"
#include "platform/net/MailServer.h"
#include "platform/net/NetResult.h"
#include "platform/net/Sasl.h"

namespace net {

enum class TImapAuth { iaLogin, iaSaslCramMd5, iaSaslLogin, iaSaslPlain };

struct TImapSettings : TMailServer {
  TImapAuth Auth = TImapAuth::iaLogin;
  TImapLimits Limits;
};

// One command after its tag: a name and its arguments, each sent as it must be.
class TImapCommand {
 public:
  explicit TImapCommand(const QByteArray& aName) { Atom(aName); }
  // Sent as it stands: a keyword, a number, a sequence set, a parenthesised list.
  TImapCommand& Atom(const QByteArray& aText);
  // An astring: quoted, or a literal when it cannot be quoted.
  TImapCommand& String(const QByteArray& aText);
  TImapCommand& String(const QString& aText) { return String(aText.toUtf8()); }
  // Always a literal, whatever it holds: the message of an APPEND.
  TImapCommand& Literal(const QByteArray& aBytes);
  // A mailbox name in modified UTF-7, as an astring.
  TImapCommand& Mailbox(const QString& aName);

  struct TPart {
    QByteArray Text;  // sent as it stands
    bool IsLiteral = false;
  };
  const QList<TPart>& Parts() const { return FParts; }

 private:
  QList<TPart> FParts;
};

// What a command brought: the untagged responses that arrived while it ran, and
// the tagged one that ended it.
struct TImapReply {
  QList<TImapResponse> Untagged;
  TImapResponse Done;
};

// The state of a mailbox after SELECT or EXAMINE; -1 where the server said nothing.
struct TImapMailbox {
  QString Name;
  qint64 Exists = -1;
  qint64 Recent = -1;
  qint64 UidValidity = -1;
  qint64 UidNext = -1;
  qint64 Unseen = -1;  // the first unseen message's number
  QList<QByteArray> Flags;
  QList<QByteArray> PermanentFlags;
  bool ReadOnly = false;
};

// One mailbox of a LIST answer (RFC 3501 7.2.2).
struct TImapListEntry {
  QString Name;  // decoded from modified UTF-7
  // The name as the server sent it: sent back as it stands (TImapCommand::String)
  // it reaches this mailbox even when it is not valid modified UTF-7.
  QByteArray RawName;
  QChar Delimiter;  // null where the server keeps no hierarchy (NIL)
  QList<QByteArray> Attributes;  // as sent: \Noselect, \HasChildren, \Sent

  // Attribute names are case-insensitive.
  bool HasAttribute(const QByteArray& aName) const;
  // \Noselect, or \NonExistent which implies it (RFC 5258).
  bool NoSelect() const;
  bool NoInferiors() const { return HasAttribute("\\Noinferiors"); }
  bool Marked() const { return HasAttribute("\\Marked"); }
  bool Unmarked() const { return HasAttribute("\\Unmarked"); }
};

class TImapClient {
 public:
  TImapClient() = default;
  TImapClient(const TImapClient&) = delete;
  TImapClient& operator=(const TImapClient&) = delete;

  TImapSettings& Settings() { return FSettings; }
  TWorkHook& Work() { return FSocket.Work(); }
  // The text of every [ALERT] the server sends (RFC 3501 7.1), as it arrives; the
  // user must see it.
  std::function<void(const QString& aText)>& OnAlert() { return FOnAlert; }

  // Connects, reads the greeting, secures the connection as the TLS mode says and
  // logs in (unless the server greeted with PREAUTH).
  [[nodiscard]] TNetResult Connect();
  bool Connected() const { return FSocket.Connected(); }
  // The latest capabilities the server told, in upper case.
  const QList<QByteArray>& Capabilities() const { return FCapabilities; }
  bool HasCapability(const QByteArray& aName) const;
  // UID MOVE (RFC 6851).
  bool SupportsMove() const { return HasCapability("MOVE"); }
  // UID EXPUNGE and the UIDs of appended and copied messages (RFC 4315).
  bool SupportsUidPlus() const { return HasCapability("UIDPLUS"); }
  // The provider's extensions, among them SEARCH X-GM-RAW with the provider's own query syntax.
  bool SupportsRawSearch() const { return HasCapability("X-GM-EXT-1"); }
  // The ID command (RFC 2971).
  bool SupportsId() const { return HasCapability("ID"); }
  // Asks the server for them again.
  [[nodiscard]] TNetResult Capability();

  // Runs one command; NO and BAD are neServerReply with the server's text (the
  // reply is filled all the same).
  [[nodiscard]] TNetResult Execute(const TImapCommand& aCommand, TImapReply& aReply);
  // Pipelining: Send writes a command without waiting for its answer, so that the
  // server works on it while the caller does something else; Receive then reads the
  // answers in the order the commands were sent (aTag must be the oldest one still
  // unanswered). Only commands without literals that keep the selected mailbox.
  // Execute and the other commands first read (and drop) what is still unanswered.
  [[nodiscard]] TNetResult Send(const TImapCommand& aCommand, QByteArray& aTag);
  [[nodiscard]] TNetResult Receive(const QByteArray& aTag, TImapReply& aReply);
  bool HasUnanswered() const { return !FUnanswered.isEmpty(); }
  [[nodiscard]] TNetResult Examine(const QString& aMailbox, TImapMailbox& aState);
  [[nodiscard]] TNetResult Select(const QString& aMailbox, TImapMailbox& aState);
  // The mailbox the latest SELECT or EXAMINE of this connection opened; empty when
  // none is open (before one, after a failed one, CLOSE, UNSELECT or the end of the
  // connection: a SELECT that fails leaves none selected).
  QString SelectedMailbox() const { return FSelectedOpen ? FSelected.Name : QString(); }
  bool HasSelectedMailbox() const { return FSelectedOpen; }
  // Its state, kept up to date by the EXISTS, RECENT, EXPUNGE, FLAGS and status codes
  // the server sends with any later command (a NOOP brings them).
  const TImapMailbox& SelectedState() const { return FSelected; }

  // LIST aReference aPattern ("*" and "%" are the server's wildcards); each answer
  // into aEntries. The delimiter they name becomes MailboxSeparator.
  [[nodiscard]] TNetResult List(const QString& aReference, const QString& aPattern, QList<TImapListEntry>& aEntries);
  // The server's hierarchy delimiter as the latest LIST of this connection named it;
  // null before any, and where the server keeps no hierarchy.
  QChar MailboxSeparator() const { return FSeparator; }
  // Asks for the delimiter (LIST "" "") unless this connection knows it already.
  [[nodiscard]] TNetResult LearnMailboxSeparator();
  // LOGOUT and the end of the connection.
  [[nodiscard]] TNetResult Logout();

  void Abort() { FSocket.Abort(); }
  void Disconnect();

 private:
  [[nodiscard]] TNetResult ReadResponse(TImapResponse& aResponse);
  [[nodiscard]] TNetResult SendCommand(const QByteArray& aTag, const TImapCommand& aCommand, TImapReply& aReply,
                                       bool& aEndedEarly);
  [[nodiscard]] TNetResult ReadUntilTagged(const QByteArray& aTag, TImapReply& aReply);
  [[nodiscard]] TNetResult DropUnanswered();
  [[nodiscard]] TNetResult Login();
  [[nodiscard]] TNetResult Authenticate(TSaslMechanism aMechanism);
  [[nodiscard]] TNetResult Open(const QByteArray& aVerb, const QString& aMailbox, TImapMailbox& aState);
  QByteArray NextTag();
  // Takes the capabilities of a CAPABILITY response or response code.
  void NoteCapabilities(const TImapResponse& aResponse);
  TNetResult Refused(const TImapResponse& aDone, TNetError aError = TNetError::neServerReply) const;
  void Deselect();

  TImapSettings FSettings;
  std::function<void(const QString&)> FOnAlert;
  TSocket FSocket;
  std::unique_ptr<TImapResponseParser> FParser;
  QList<QByteArray> FCapabilities;
  int FTagCount = 0;
  // Tags of the commands Send wrote whose tagged answer is still to be read, oldest first.
  QList<QByteArray> FUnanswered;
  // The selected mailbox, valid while FSelectedOpen.
  TImapMailbox FSelected;
  bool FSelectedOpen = false;
  QChar FSeparator;
  bool FSeparatorKnown = false;
};

}  // namespace net

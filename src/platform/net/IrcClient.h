#pragma once
// An IRC client for the chat tab's connection thread: a connection (in clear, or
// TLS from the first byte) whose reader thread parses the server's lines into
// events. Connect registers ("PASS" when a password is set, "NICK", "USER user 0 *
// :real name") and returns once those lines are sent; the commands below write one
// line each, from any thread.
//
// What the client does by itself:
// - PING is answered with PONG.
// - A nickname refused during registration (432, 433) is replaced by the
//   alternative nickname once; a second refusal is reported as a server error.
// - The own nickname (CurrentNickname) follows the server: the welcome (001)
//   and the server's echo of our NICK, never the NICK we sent.
// - CTCP: only PING (echoed) and VERSION (CtcpVersion) are answered, at most
//   kCtcpBurst answers per kCtcpWindowMs; TIME, USERINFO, FINGER and the others
//   get no answer and no event, DCC offers are ignored. ACTION goes on as the
//   private message it is.
// - A line to send is at most 512 bytes with its CR LF; a command whose
//   arguments hold CR, LF or NUL, or that would be longer, fails unsent
//   (neBadArgument). JOIN, PART, KICK, MODE, TOPIC and INVITE fail the same way
//   for a name that does not begin with one of "&#+!".
//
// Events, all on the reader thread except those named: Status (0 resolving, 1
// connecting, 2 connected on the caller's thread inside Connect; 3 disconnecting
// and 4 disconnected inside Disconnect, or 4 from the reader when the server
// closed), Connected (inside Connect), Disconnected (inside Disconnect, or from
// the reader when the server closed), Event and ServerListItem. Set them before
// the first Connect.
//
// How replies become events (Kind: where from; Nickname / Host; Args; Lines):
//   ieServerWelcome 001, ieYourHost 002, ieServerCreated 003: own nick; -; {text}
//   ieMyInfo 004: -; -; {server, version, user modes, channel modes, the rest}
//   ieISupport 005: -; -; -; the tokens
//   ieMOTD 375/372/376 (422: none): -; -; -; the lines of 372
//   ieAdminInfo 256-259, ieTrace 200-209/261 up to 262, ieServerStats 211-218/
//     242/243 up to 219, ieWho 352 up to 315, ieWhoIs 311-313/317/319/330/338/
//     671 up to 318, ieWhoWas 314/312 up to 369: -; -; -; each reply's
//     parameters after the own nick, joined by blanks
//   ieNicknamesList 353 up to 366: -; -; {channel}; the words with "@"/"+"
//   ieServerVersion 351: -; -; {version, server, comments}
//   ieServerTime 391: -; -; {server, time}
//   ieInviting 341: invited nick; channel
//   ieSummon 342: user; -
//   ieRehash 382: own nick; the file
//   ieIsOnIRC 303: one event per nick; -
//   ieUserInfo 371: -; -; {text}
//   ieAway 301: nick; -; {message}; Flag true. 305/306 (own): own nick; -;
//     {text}; Flag false for 305, true for 306
//   ieChannelMode MODE on a channel, 324: sender; {channel, modes, parameters}
//     and ieOp for each "+o nick" of it: that nick; sender's host; {channel}
//   ieUserMode MODE on a nick, 221: that nick; sender's host; {modes}
//   ieTopic TOPIC, 332: sender (none for 332); {channel, topic}
//   ieJoin {channel}; iePart {channel, message}; ieQuit {reason};
//   ieKick {channel, kicked nick, reason}; ieKill {killed nick, reason};
//   ieInvite {invited nick, channel}; ieNicknameChange {new nick};
//   iePrivateMessage and ieNotice {target, text}; ieWallops {text}:
//     sender's nick and user@host
//   ieServerQuit SQUIT {server, reason}, ERROR {"", text}: sender
//   ieServerError 400-599: Code; Args {"nick channel ... :text"}, the reply's
//     parameters as the server sent them, the last after " :"
//   ServerListItem 322: channel, users, topic (321 and 323 are dropped)
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/net/IrcLine.h"
#include "platform/net/IrcTelnetLink.h"
#include "platform/net/NetResult.h"

namespace net {

enum class TIrcEventKind {
  ieJoin,
  iePrivateMessage,
  ieServerWelcome,
  ieAdminInfo,
  ieChannelMode,
  ieNotice,
  ieTopic,
  ieUserMode,
  ieWallops,
  ieYourHost,
  ieWho,
  ieWhoIs,
  ieWhoWas,
  ieUserInfo,
  ieTrace,
  ieSummon,
  ieServerVersion,
  ieServerTime,
  ieServerStats,
  ieServerQuit,
  ieServerError,
  ieServerCreated,
  ieRehash,
  ieQuit,
  ieAway,
  ieInvite,
  ieInviting,
  ieIsOnIRC,
  ieISupport,
  ieKick,
  ieKill,
  ieMOTD,
  ieMyInfo,
  ieNicknameChange,
  ieOp,
  iePart,
  ieNicknamesList,
};

struct TIrcEvent {
  TIrcEventKind Kind = TIrcEventKind::ieNotice;
  QString Nickname;
  QString Host;
  QStringList Args;
  QStringList Lines;
  int Code = 0;
  bool Flag = false;

  QString Arg(int aIndex) const { return aIndex < Args.size() ? Args[aIndex] : QString(); }
};

enum TIrcStatus : int {
  isResolving = 0,
  isConnecting = 1,
  isConnected = 2,
  isDisconnecting = 3,
  isDisconnected = 4,
  isStatusText = 5,
};

struct TIrcEvents {
  std::function<void(int aStatus, const QString& aText)> Status;
  std::function<void()> Connected;
  std::function<void()> Disconnected;
  std::function<void(const TIrcEvent& aEvent)> Event;
  std::function<void(const QString& aChannel, const QString& aUsers, const QString& aTopic)> ServerListItem;
};

class TIrcClient {
 public:
  // CTCP answers allowed per window: enough for a user's own queries, too few
  // for a flood to turn us into its amplifier.
  static constexpr int kCtcpBurst = 3;
  static constexpr int kCtcpWindowMs = 10000;

  TIrcClient();
  TIrcClient(const TIrcClient&) = delete;
  TIrcClient& operator=(const TIrcClient&) = delete;
  // Stops the reader without a QUIT; fires nothing.
  ~TIrcClient();

  // Read by Connect.
  QString Host;
  int Port = 6667;
  QString Username;
  QString Password;
  QString Nickname;
  QString AltNickname;
  QString RealName;
  int TextEncoding = 0;  // IrcText.h
  QString CtcpVersion;   // the answer to CTCP VERSION

  TIrcEvents& Events() { return FEvents; }
  TLinkSettings& LinkSettings() { return FLink.Settings(); }

  // Fails (neTransfer) while connected: one connection at a time.
  [[nodiscard]] TNetResult Connect();
  // "QUIT :aReason", then closes. Fails when not connected.
  [[nodiscard]] TNetResult Disconnect(const QString& aReason);
  bool Connected() const { return FOpen.load() && !FPeerClosed.load(); }
  // Any thread: ends a running Connect (look-up and handshake too) and the link.
  void Abort() { FLink.Abort(); }

  [[nodiscard]] TNetResult Raw(const QString& aLine);
  [[nodiscard]] TNetResult Join(const QString& aChannel, const QString& aKey);
  [[nodiscard]] TNetResult Part(const QString& aChannel, const QString& aReason);
  [[nodiscard]] TNetResult Say(const QString& aTarget, const QString& aText);
  [[nodiscard]] TNetResult SetChannelMode(const QString& aChannel, const QString& aMode, const QString& aParams);
  [[nodiscard]] TNetResult SetChannelTopic(const QString& aChannel, const QString& aTopic);
  [[nodiscard]] TNetResult Op(const QString& aChannel, const QString& aNickname);
  [[nodiscard]] TNetResult Deop(const QString& aChannel, const QString& aNickname);
  [[nodiscard]] TNetResult Voice(const QString& aChannel, const QString& aNickname);
  [[nodiscard]] TNetResult Devoice(const QString& aChannel, const QString& aNickname);
  [[nodiscard]] TNetResult Who(const QString& aMask);
  [[nodiscard]] TNetResult WhoIs(const QString& aNickname);
  [[nodiscard]] TNetResult SetAway(const QString& aMessage);
  [[nodiscard]] TNetResult Invite(const QString& aNickname, const QString& aChannel);
  [[nodiscard]] TNetResult Kick(const QString& aChannel, const QString& aNickname, const QString& aReason);
  // Asks for a new nickname; CurrentNickname changes when the server agrees.
  [[nodiscard]] TNetResult SetNickname(const QString& aNickname);

  // The line's bytes with CR LF, or neBadArgument (control characters, too long).
  [[nodiscard]] static TNetResult EncodeLine(const QString& aLine, int aEncoding, QByteArray& aBytes);
  static bool IsChannelName(const QString& aName);

  // The reader's work on one received line; public for the parser's fuzz target.
  void HandleLine(const QString& aLine);

 private:
  [[nodiscard]] TNetResult Send(const QString& aLine);
  [[nodiscard]] TNetResult SendChannel(const QString& aChannel, const QString& aLine);
  void ReadLoop();
  void StopReader();
  void FireStatus(int aStatus, const QString& aText);
  void FireEvent(TIrcEvent& aEvent);
  void Fire(const std::function<void()>& aCall);
  void HandleNumeric(const TIrcLine& aLine, int aCode);
  void HandleMode(const TIrcLine& aLine);
  bool HandleCtcp(const TIrcLine& aLine, const QString& aText);
  // Each collected reply as one text: the parameters after the own nick.
  static QString ReplyText(const TIrcLine& aLine);
  void Collect(TIrcEventKind aKind, const QString& aText);
  void Flush(TIrcEventKind aKind);

  TIrcEvents FEvents;
  TIrcTelnetLink FLink;
  std::thread FReader;
  std::atomic<bool> FOpen{false};
  std::atomic<bool> FPeerClosed{false};
  mutable std::mutex FNickLock;  // guards FCurrentNickname
  QString FCurrentNickname;
  // The reader's own state.
  bool FRegistered = false;
  bool FAltTried = false;
  std::map<TIrcEventKind, QStringList> FCollected;  // multi-line replies under way
  std::map<QString, QStringList> FNames;            // names replies by channel
  std::deque<std::chrono::steady_clock::time_point> FCtcpAnswers;
};

}  // namespace net

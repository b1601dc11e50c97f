#pragma once
// The IRC message objects: the one vocabulary between the IRC connection thread
// and the chat tab. The thread turns each protocol event into a message of the
// matching kind; the chat tab queues a message of a request kind and the thread
// sends the matching command. Messages never cross threads: every hand-over is a
// deep copy (TIRCMessageList::CopyFromList) made under the owning list's lock.
//
// Each kind keeps its own fields in a small data record, so that copying a kind
// copies its record whole; a kind's string lists are QStringLists and are
// replaced, never appended to, by a copy.
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/uFastList.h"

// The kind numbers, 1 to 43.
enum : qint32 {
  IRC_MSG_SERVER_LIST = 1,
  IRC_MSG_JOIN,
  IRC_MSG_PRIVATE_MESSAGE,
  IRC_MSG_SERVER_WELCOME,
  IRC_MSG_STATUS,
  IRC_MSG_ADMIN_INFO,
  IRC_MSG_CHANNEL_MODE,
  IRC_MSG_NOTICE,
  IRC_MSG_RAW,
  IRC_MSG_TOPIC,
  IRC_MSG_USER_MODE,
  IRC_MSG_WALLOPS,
  IRC_MSG_YOUR_HOST,
  IRC_MSG_WHO,
  IRC_MSG_WHOIS,
  IRC_MSG_WHOWAS,
  IRC_MSG_USER_INFO,
  IRC_MSG_TRACE,
  IRC_MSG_SUMMON,
  IRC_MSG_SERVER_VERSION,
  IRC_MSG_SERVER_TIME,
  IRC_MSG_SERVER_STATS,
  IRC_MSG_SERVER_QUIT,
  IRC_MSG_SERVER_ERROR,
  IRC_MSG_SERVER_CREATED,
  IRC_MSG_REHASH,
  IRC_MSG_QUIT,
  IRC_MSG_AWAY,
  IRC_MSG_INVITE,
  IRC_MSG_INVITING,
  IRC_MSG_IS_ON_IRC,
  IRC_MSG_ISUPPORT,
  IRC_MSG_KICK,
  IRC_MSG_KILL,
  IRC_MSG_MOTD,
  IRC_MSG_MY_INFO,
  IRC_MSG_NICKNAME_CHANGE,
  IRC_MSG_OP,
  IRC_MSG_PART,
  IRC_MSG_NICKNAMES_LIST,
  IRC_MSG_SAY,
  IRC_MSG_SERVER_LIST_RECEIVED,
  IRC_MSG_USER_VOICE,
};
constexpr qint32 IRC_MSG_KIND_COUNT = 43;

// A join's page when the chat tab opened none.
constexpr qint32 IRC_NO_PAGE_ID = -2147483647 - 1;

// Connection status codes of TIRCMessageStatus.
constexpr quint8 IRC_STATUS_RESOLVING = 0;
constexpr quint8 IRC_STATUS_CONNECTING = 1;
constexpr quint8 IRC_STATUS_CONNECTED = 2;
constexpr quint8 IRC_STATUS_DISCONNECTING = 3;
constexpr quint8 IRC_STATUS_DISCONNECTED = 4;
constexpr quint8 IRC_STATUS_TEXT = 5;

class TIRCMessage {
 public:
  // A plain message, of kind 0: no list copies it.
  TIRCMessage() = default;
  virtual ~TIRCMessage() = default;

  // Copies ID, Processed and Error (not MsgType, not PostProcessed) from a
  // non-null source; each kind then copies its own fields from a source of its
  // own class.
  virtual void CopyFromIRCMsg(const TIRCMessage* aSrcMsg);
  // The one-line text for the chat log, in the current translation.
  virtual QString AsString() const { return QString(); }

  qint32 MsgType() const { return FMsgType; }

  quint32 ID = 0;  // 0: not numbered yet
  bool Processed = false;
  bool PostProcessed = false;
  bool Error = false;

 protected:
  explicit TIRCMessage(qint32 aMsgType) : FMsgType(aMsgType) {}
  TIRCMessage(const TIRCMessage&) = default;
  TIRCMessage& operator=(const TIRCMessage&) = default;

 private:
  qint32 FMsgType = 0;
};

// One kind: its number and its data record. The record's Text() is the kind's
// text form.
template <qint32 N, class TData>
class TIRCMessageKind : public TIRCMessage, public TData {
 public:
  TIRCMessageKind() : TIRCMessage(N) {}
  void CopyFromIRCMsg(const TIRCMessage* aSrcMsg) override {
    TIRCMessage::CopyFromIRCMsg(aSrcMsg);
    if (const auto* Source = dynamic_cast<const TIRCMessageKind*>(aSrcMsg))
      static_cast<TData&>(*this) = static_cast<const TData&>(*Source);
  }
  QString AsString() const override { return TData::Text(); }
};

// --- The data records, in kind order -------------------------------------------

struct TIRCServerListData {
  QString Params;
  QString Text() const { return QString(); }
};
struct TIRCJoinData {
  QString Nickname, Host, Channel;
  qint32 PageID = IRC_NO_PAGE_ID;
  QString Text() const;
};
struct TIRCPrivateMessageData {
  QString Nickname, Host, Target, Msg;
  QString CleanMsg() const;
  // "* bob waves" for a CTCP ACTION ("\x01ACTION waves\x01"), without formatting;
  // empty for any other message.
  QString ActionLine() const;
  QString Text() const;
};
struct TIRCServerWelcomeData {
  QString Nickname, Msg;
  QString Text() const { return Msg; }
};
struct TIRCStatusData {
  quint8 Status = IRC_STATUS_TEXT;
  QString StatusText;
  QString Text() const { return StatusText; }
};
struct TIRCAdminInfoData {
  QStringList AdminInfo;
  QString Text() const { return QString(); }
};
struct TIRCChannelModeData {
  QString Nickname, Host, Channel, Mode, Params;
  QString Text() const;
};
struct TIRCNoticeData {
  QString Nickname, Host, Target, Notice;
  QString Text() const { return Notice; }
};
struct TIRCRawData {
  bool In = false;
  QString Msg;
  QString Text() const { return Msg; }
};
struct TIRCTopicData {
  QString Nickname, Host, Channel, Topic;
  QString CleanTopic() const;
  QString Text() const;
};
struct TIRCUserModeData {
  QString Nickname, Host, Mode;
  QString Text() const;
};
struct TIRCWallopsData {
  QString Nickname, Host, Msg;
  QString CleanMsg() const;
  QString Text() const { return Msg; }
};
struct TIRCYourHostData {
  QString Nickname, Msg;
  QString Text() const { return Msg; }
};
struct TIRCWhoData {
  QStringList WhoResults;
  QString Channel, Nickname;
  QString Text() const { return QString(); }
};
struct TIRCWhoIsData {
  QStringList WhoIsResults;
  QString Nickname;
  QString Text() const { return QString(); }
};
struct TIRCWhoWasData {
  QStringList WhoWasResults;
  QString Text() const { return QString(); }
};
struct TIRCUserInfoData {
  QString UserInfo;
  QString Text() const;
};
struct TIRCTraceData {
  QStringList TraceInfo;
  QString Text() const { return QString(); }
};
struct TIRCSummonData {
  QString Nickname, Host;
  QString Text() const { return QString(); }
};
struct TIRCServerVersionData {
  QString Version, Host, Comments;
  QString Text() const;
};
struct TIRCServerTimeData {
  QString Host, Time;
  QString Text() const { return Time; }
};
struct TIRCServerStatsData {
  QStringList Status;
  QString Text() const { return QString(); }
};
struct TIRCServerQuitData {
  QString Nickname, Host, Server, Reason;
  QString Text() const;
};
struct TIRCServerErrorData {
  qint32 ErrorCode = 0;
  QString ErrorMessage;
  QString Text() const;
};
struct TIRCServerCreatedData {
  QString Nickname, Msg;
  QString Text() const { return Msg; }
};
struct TIRCRehashData {
  QString Nickname, Host;
  QString Text() const { return QString(); }
};
struct TIRCQuitData {
  QString Nickname, Host, Reason;
  QString Text() const;
};
struct TIRCAwayData {
  QString Nickname, Host, AwayMessage;
  bool UserAway = false;
  QString Text() const;
};
struct TIRCInviteData {
  QString Nickname, Host, Target, Channel;
  QString Text() const;
};
struct TIRCInvitingData {
  QString Nickname, Host;
  QString Text() const { return QString(); }
};
struct TIRCIsOnIRCData {
  QString Nickname, Host;
  QString Text() const;
};
struct TIRCISupportData {
  QStringList Parameters;
  QString Text() const { return QString(); }
};
struct TIRCKickData {
  QString Nickname, Host, Channel, Target, Reason;
  QString Text() const;
};
struct TIRCKillData {
  QString Nickname, Host, TargetNickname, Reason;
  QString Text() const;
};
struct TIRCMOTDData {
  QStringList MOTD;
  QString Text() const { return QString(); }
};
struct TIRCMyInfoData {
  QString Server, Version, UserModes, ChanModes, Extra;
  QString Text() const;
};
struct TIRCNicknameChangeData {
  QString OldNickname, Host, NewNickname;
  QString Text() const;
};
struct TIRCOpData {
  QString Nickname, Channel, Host;
  QString Text() const;
};
struct TIRCPartData {
  QString Nickname, Host, Channel, PartMessage;
  QString Text() const;
};
struct TIRCNicknamesListData {
  QString Channel;
  QStringList NicknameList;
  QString Text() const { return QString(); }
};
struct TIRCSayData {
  QString Nickname, Channel, Message;
  QString CleanMsg() const;
  QString Text() const;
};
struct TIRCServerListReceivedData {
  QStringList ServerList;
  QString Text() const { return QString(); }
};
struct TIRCUserVoiceData {
  QString Nickname, Channel;
  bool Activate = false;
  QString Text() const;
};

// --- The kinds ------------------------------------------------------------------

class TIRCMessageServerList final : public TIRCMessageKind<IRC_MSG_SERVER_LIST, TIRCServerListData> {};
class TIRCMessageJoin final : public TIRCMessageKind<IRC_MSG_JOIN, TIRCJoinData> {};
class TIRCMessagePrivateMessage final : public TIRCMessageKind<IRC_MSG_PRIVATE_MESSAGE, TIRCPrivateMessageData> {};
class TIRCMessageServerWelcome final : public TIRCMessageKind<IRC_MSG_SERVER_WELCOME, TIRCServerWelcomeData> {};
class TIRCMessageStatus final : public TIRCMessageKind<IRC_MSG_STATUS, TIRCStatusData> {};
class TIRCMessageAdminInfo final : public TIRCMessageKind<IRC_MSG_ADMIN_INFO, TIRCAdminInfoData> {};
class TIRCMessageChannelMode final : public TIRCMessageKind<IRC_MSG_CHANNEL_MODE, TIRCChannelModeData> {};
class TIRCMessageNotice final : public TIRCMessageKind<IRC_MSG_NOTICE, TIRCNoticeData> {};
class TIRCMessageRaw final : public TIRCMessageKind<IRC_MSG_RAW, TIRCRawData> {};
class TIRCMessageTopic final : public TIRCMessageKind<IRC_MSG_TOPIC, TIRCTopicData> {};
class TIRCMessageUserMode final : public TIRCMessageKind<IRC_MSG_USER_MODE, TIRCUserModeData> {};
class TIRCMessageWallops final : public TIRCMessageKind<IRC_MSG_WALLOPS, TIRCWallopsData> {};
class TIRCMessageYourHost final : public TIRCMessageKind<IRC_MSG_YOUR_HOST, TIRCYourHostData> {};
class TIRCMessageWho final : public TIRCMessageKind<IRC_MSG_WHO, TIRCWhoData> {};
class TIRCMessageWhoIs final : public TIRCMessageKind<IRC_MSG_WHOIS, TIRCWhoIsData> {};
class TIRCMessageWhoWas final : public TIRCMessageKind<IRC_MSG_WHOWAS, TIRCWhoWasData> {};
class TIRCMessageUserInfo final : public TIRCMessageKind<IRC_MSG_USER_INFO, TIRCUserInfoData> {};
class TIRCMessageTrace final : public TIRCMessageKind<IRC_MSG_TRACE, TIRCTraceData> {};
class TIRCMessageSummon final : public TIRCMessageKind<IRC_MSG_SUMMON, TIRCSummonData> {};
class TIRCMessageServerVersion final : public TIRCMessageKind<IRC_MSG_SERVER_VERSION, TIRCServerVersionData> {};
class TIRCMessageServerTime final : public TIRCMessageKind<IRC_MSG_SERVER_TIME, TIRCServerTimeData> {};
class TIRCMessageServerStats final : public TIRCMessageKind<IRC_MSG_SERVER_STATS, TIRCServerStatsData> {};
class TIRCMessageServerQuit final : public TIRCMessageKind<IRC_MSG_SERVER_QUIT, TIRCServerQuitData> {};
class TIRCMessageServerError final : public TIRCMessageKind<IRC_MSG_SERVER_ERROR, TIRCServerErrorData> {};
class TIRCMessageServerCreated final : public TIRCMessageKind<IRC_MSG_SERVER_CREATED, TIRCServerCreatedData> {};
class TIRCMessageRehash final : public TIRCMessageKind<IRC_MSG_REHASH, TIRCRehashData> {};
class TIRCMessageQuit final : public TIRCMessageKind<IRC_MSG_QUIT, TIRCQuitData> {};
class TIRCMessageAway final : public TIRCMessageKind<IRC_MSG_AWAY, TIRCAwayData> {};
class TIRCMessageInvite final : public TIRCMessageKind<IRC_MSG_INVITE, TIRCInviteData> {};
class TIRCMessageInviting final : public TIRCMessageKind<IRC_MSG_INVITING, TIRCInvitingData> {};
class TIRCMessageIsOnIRC final : public TIRCMessageKind<IRC_MSG_IS_ON_IRC, TIRCIsOnIRCData> {};
class TIRCMessageISupport final : public TIRCMessageKind<IRC_MSG_ISUPPORT, TIRCISupportData> {};
class TIRCMessageKick final : public TIRCMessageKind<IRC_MSG_KICK, TIRCKickData> {};
class TIRCMessageKill final : public TIRCMessageKind<IRC_MSG_KILL, TIRCKillData> {};
class TIRCMessageMOTD final : public TIRCMessageKind<IRC_MSG_MOTD, TIRCMOTDData> {};
class TIRCMessageMyInfo final : public TIRCMessageKind<IRC_MSG_MY_INFO, TIRCMyInfoData> {};
class TIRCMessageNicknameChange final : public TIRCMessageKind<IRC_MSG_NICKNAME_CHANGE, TIRCNicknameChangeData> {};
class TIRCMessageOp final : public TIRCMessageKind<IRC_MSG_OP, TIRCOpData> {};
class TIRCMessagePart final : public TIRCMessageKind<IRC_MSG_PART, TIRCPartData> {};
class TIRCMessageNicknamesList final : public TIRCMessageKind<IRC_MSG_NICKNAMES_LIST, TIRCNicknamesListData> {};
class TIRCMessageSay final : public TIRCMessageKind<IRC_MSG_SAY, TIRCSayData> {};
class TIRCMessageServerListReceived final
    : public TIRCMessageKind<IRC_MSG_SERVER_LIST_RECEIVED, TIRCServerListReceivedData> {};
class TIRCMessageUserVoice final : public TIRCMessageKind<IRC_MSG_USER_VOICE, TIRCUserVoiceData> {};

// A new message of kind aMsgType (1 to 43); nullptr for any other number.
std::unique_ptr<TIRCMessage> CreateIRCMessage(qint32 aMsgType);

// Owns its messages.
class TIRCMessageList final : public TFastList<TIRCMessage> {
 public:
  TIRCMessageList() = default;
  ~TIRCMessageList() override { ClearAndFree(); }
  // Replaces the whole content by deep copies of aSrcList's items of kinds 1 to
  // 43 (null items and other kinds are skipped). False for a null source, which
  // leaves the list as it was.
  [[nodiscard]] bool CopyFromList(const TIRCMessageList* aSrcList);
};

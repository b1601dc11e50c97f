/*
 * Builds the display lines of the IRC messages, creates empty messages from a type number and
 * copies whole message lists. The Text methods join translated words, fetched by slot number, with
 * the fields of the message, while the Clean methods return a field without its formatting codes.
 * Copying a list relies on the factory to get an object of the right class before the contents are
 * copied over. A message class that has no case in the factory is therefore left out of copied
 * lists.
 */
#include "irc/uIRCMessage.h"

#include <exception>

#include "foundation/uTextHelpers.h"
#include "i18n/uTranslations.h"
#include "irc/uIRCLog.h"

namespace {

// The word is looked up at each call and not kept, so a line is built with what the global
// translations return at that moment.
QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// These constants may be set up during static initialisation, so no static object of another
// source file should call a Text method from its constructor.
const QString kColon = QStringLiteral(" : ");
const QString kBlank = QStringLiteral(" ");

}  // namespace

// Handles just the three fields named here, none of a kind's own data. The ID is taken over too,
// so a copy cannot be told from its source by ID. A null source leaves the target as it was.
void TIRCMessage::CopyFromIRCMsg(const TIRCMessage* aSrcMsg) {
  if (aSrcMsg == nullptr) return;
  ID = aSrcMsg->ID;
  Processed = aSrcMsg->Processed;
  Error = aSrcMsg->Error;
}

QString TIRCJoinData::Text() const { return T(205) + kColon + Nickname; }
QString TIRCPrivateMessageData::CleanMsg() const { return StripIRCFormatting(Msg); }
// Recognises a CTCP ACTION, the "/me" form of a message, and returns its display line; an empty
// result means the message is not an action. With Nickname "alice", the text ACTION waves between
// two 0x01 characters becomes "* alice waves".
QString TIRCPrivateMessageData::ActionLine() const {
  // The literal is split because a hex escape takes in all hex digits that follow, and the A and C
  // of ACTION would otherwise become part of it.
  static const QString kAction = QStringLiteral("\x01" "ACTION ");
  if (!Msg.startsWith(kAction, Qt::CaseInsensitive)) return {};
  QString Action = Msg.mid(kAction.size());
  // The closing 0x01 is optional, so an action that arrives without it is still shown in full.
  if (Action.endsWith(QChar(0x01))) Action.chop(1);
  return QStringLiteral("* ") + Nickname + kBlank + StripIRCFormatting(Action);
}
QString TIRCPrivateMessageData::Text() const {
  // An action line starts with "* " even if its text is empty, so an empty string here can only
  // mean a plain message. That one is shown with its formatting codes left in; CleanMsg is the
  // variant without them.
  const QString Action = ActionLine();
  return Action.isEmpty() ? Nickname + kColon + Msg : Action;
}
// Empty fields still leave their blanks, so a mode without parameters ends in a trailing blank.
QString TIRCChannelModeData::Text() const { return T(219) + kBlank + Channel + kBlank + Mode + kBlank + Params; }
QString TIRCTopicData::CleanTopic() const { return StripIRCFormatting(Topic); }
QString TIRCTopicData::Text() const { return T(220) + kColon + Topic; }
QString TIRCUserModeData::Text() const { return T(214) + kBlank + Nickname + kBlank + Mode; }
QString TIRCWallopsData::CleanMsg() const { return StripIRCFormatting(Msg); }
QString TIRCUserInfoData::Text() const { return T(206) + kColon + UserInfo; }
QString TIRCServerVersionData::Text() const { return Version + kBlank + Comments; }
QString TIRCServerQuitData::Text() const { return T(221) + kColon + Reason; }
QString TIRCServerErrorData::Text() const {
  // Code 433 with the message "Nickname in use" gives the word of slot 222 followed by " (433) :
  // Nickname in use".
  return T(222) + QStringLiteral(" (") + QString::number(ErrorCode) + QStringLiteral(") : ") + ErrorMessage;
}
QString TIRCQuitData::Text() const { return T(207) + kColon + Nickname + kBlank + Reason; }
QString TIRCAwayData::Text() const {
  // Avoids printing the name twice when the away message is just the nickname: "alice" with
  // "alice" stays "alice", while "alice" with "lunch" becomes "alice lunch".
  const QString Subject = AwayMessage == Nickname ? Nickname : Nickname + kBlank + AwayMessage;
  return (UserAway ? T(208) : T(209)) + kColon + Subject;
}
QString TIRCInviteData::Text() const { return T(215) + kBlank + Target + kBlank + Channel; }
QString TIRCIsOnIRCData::Text() const { return T(216) + kColon + Nickname; }
QString TIRCKickData::Text() const { return T(210) + kColon + Nickname + kBlank + Reason; }
QString TIRCKillData::Text() const { return T(211) + kColon + Nickname + kBlank + Reason; }
QString TIRCMyInfoData::Text() const {
  return T(227) + kBlank + Server + kBlank + Version + kBlank + UserModes + kBlank + ChanModes + kBlank + Extra;
}
QString TIRCNicknameChangeData::Text() const { return T(212) + kColon + OldNickname + QStringLiteral(" > ") + NewNickname; }
QString TIRCOpData::Text() const { return T(217) + kBlank + Nickname + kBlank + Channel; }
QString TIRCPartData::Text() const { return T(213) + kColon + Nickname + kBlank + PartMessage; }
QString TIRCSayData::CleanMsg() const { return StripIRCFormatting(Message); }
QString TIRCSayData::Text() const { return Nickname + QStringLiteral(" > ") + Message; }
// Never shown (voice changes only travel as requests); a blank keeps it readable in a log.
QString TIRCUserVoiceData::Text() const { return T(218) + kBlank + Nickname; }

// Gives an empty object of the class that belongs to the type number, owned by the caller. It also
// covers kinds that IRCMessageFromEvent does not produce, such as status, raw, say and user voice.
// A new message class needs its case here.
std::unique_ptr<TIRCMessage> CreateIRCMessage(qint32 aMsgType) {
  switch (aMsgType) {
    case IRC_MSG_SERVER_LIST: return std::make_unique<TIRCMessageServerList>();
    case IRC_MSG_JOIN: return std::make_unique<TIRCMessageJoin>();
    case IRC_MSG_PRIVATE_MESSAGE: return std::make_unique<TIRCMessagePrivateMessage>();
    case IRC_MSG_SERVER_WELCOME: return std::make_unique<TIRCMessageServerWelcome>();
    case IRC_MSG_STATUS: return std::make_unique<TIRCMessageStatus>();
    case IRC_MSG_ADMIN_INFO: return std::make_unique<TIRCMessageAdminInfo>();
    case IRC_MSG_CHANNEL_MODE: return std::make_unique<TIRCMessageChannelMode>();
    case IRC_MSG_NOTICE: return std::make_unique<TIRCMessageNotice>();
    case IRC_MSG_RAW: return std::make_unique<TIRCMessageRaw>();
    case IRC_MSG_TOPIC: return std::make_unique<TIRCMessageTopic>();
    case IRC_MSG_USER_MODE: return std::make_unique<TIRCMessageUserMode>();
    case IRC_MSG_WALLOPS: return std::make_unique<TIRCMessageWallops>();
    case IRC_MSG_YOUR_HOST: return std::make_unique<TIRCMessageYourHost>();
    case IRC_MSG_WHO: return std::make_unique<TIRCMessageWho>();
    case IRC_MSG_WHOIS: return std::make_unique<TIRCMessageWhoIs>();
    case IRC_MSG_WHOWAS: return std::make_unique<TIRCMessageWhoWas>();
    case IRC_MSG_USER_INFO: return std::make_unique<TIRCMessageUserInfo>();
    case IRC_MSG_TRACE: return std::make_unique<TIRCMessageTrace>();
    case IRC_MSG_SUMMON: return std::make_unique<TIRCMessageSummon>();
    case IRC_MSG_SERVER_VERSION: return std::make_unique<TIRCMessageServerVersion>();
    case IRC_MSG_SERVER_TIME: return std::make_unique<TIRCMessageServerTime>();
    case IRC_MSG_SERVER_STATS: return std::make_unique<TIRCMessageServerStats>();
    case IRC_MSG_SERVER_QUIT: return std::make_unique<TIRCMessageServerQuit>();
    case IRC_MSG_SERVER_ERROR: return std::make_unique<TIRCMessageServerError>();
    case IRC_MSG_SERVER_CREATED: return std::make_unique<TIRCMessageServerCreated>();
    case IRC_MSG_REHASH: return std::make_unique<TIRCMessageRehash>();
    case IRC_MSG_QUIT: return std::make_unique<TIRCMessageQuit>();
    case IRC_MSG_AWAY: return std::make_unique<TIRCMessageAway>();
    case IRC_MSG_INVITE: return std::make_unique<TIRCMessageInvite>();
    case IRC_MSG_INVITING: return std::make_unique<TIRCMessageInviting>();
    case IRC_MSG_IS_ON_IRC: return std::make_unique<TIRCMessageIsOnIRC>();
    case IRC_MSG_ISUPPORT: return std::make_unique<TIRCMessageISupport>();
    case IRC_MSG_KICK: return std::make_unique<TIRCMessageKick>();
    case IRC_MSG_KILL: return std::make_unique<TIRCMessageKill>();
    case IRC_MSG_MOTD: return std::make_unique<TIRCMessageMOTD>();
    case IRC_MSG_MY_INFO: return std::make_unique<TIRCMessageMyInfo>();
    case IRC_MSG_NICKNAME_CHANGE: return std::make_unique<TIRCMessageNicknameChange>();
    case IRC_MSG_OP: return std::make_unique<TIRCMessageOp>();
    case IRC_MSG_PART: return std::make_unique<TIRCMessagePart>();
    case IRC_MSG_NICKNAMES_LIST: return std::make_unique<TIRCMessageNicknamesList>();
    case IRC_MSG_SAY: return std::make_unique<TIRCMessageSay>();
    case IRC_MSG_SERVER_LIST_RECEIVED: return std::make_unique<TIRCMessageServerListReceived>();
    case IRC_MSG_USER_VOICE: return std::make_unique<TIRCMessageUserVoice>();
    // An unknown number is not an error here; callers must check for null.
    default: return nullptr;
  }
}

// Replaces the contents with separate copies of the source's messages. The source must be a
// different list, since the target is emptied before the source is read.
bool TIRCMessageList::CopyFromList(const TIRCMessageList* aSrcList) {
  if (aSrcList == nullptr) return false;
  // Comes after the null check, so a call without a source keeps the old contents.
  ClearAndFree();
  for (int I = 0; I < aSrcList->Count(); ++I) {
    const TIRCMessage* Source = (*aSrcList)[I];
    if (Source == nullptr) continue;
    // The type number picks the concrete class, because the source is known here just by its base
    // class.
    std::unique_ptr<TIRCMessage> Copy = CreateIRCMessage(Source->MsgType());
    // Entries that are null or of unknown type are skipped, so three entries with one null give
    // two copies, and positions in the two lists may differ.
    if (!Copy) continue;
    Copy->CopyFromIRCMsg(Source);
    // Ownership passes from the smart pointer to the list.
    Add(Copy.release());
  }
  // True says that a source was given, not that every entry was copied.
  return true;
}

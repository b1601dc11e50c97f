/*
 * Turns one event of the IRC client into a newly allocated message object owned by the caller. A
 * switch on the event's kind chooses the concrete class, then the branch moves the event's
 * positional arguments, or its whole line list, into named fields. Kinds that carry a sender first
 * go through a shared helper for nick and host. Nothing is kept between calls, and a kind without
 * a branch gives null, so the result must be tested before use.
 */
#include "irc/uIRCEventMessages.h"

namespace {

using net::TIrcEventKind;

// The sender's nick and host into a kind that has both.
template <class T>
std::unique_ptr<T> FromSender(const net::TIrcEvent& aEvent) {
  // The fields are resolved at compile time, so using this with a class that lacks Nickname or
  // Host fails to build instead of losing data.
  auto Message = std::make_unique<T>();
  Message->Nickname = aEvent.Nickname;
  Message->Host = aEvent.Host;
  return Message;
}

}  // namespace

// Each branch fills the concrete class and returns it as a pointer to the base. Argument positions
// are a contract with the client: changing their order there would compile here and put values
// into the wrong fields.
std::unique_ptr<TIRCMessage> IRCMessageFromEvent(const net::TIrcEvent& aEvent, const QString& aLastChannel) {
  const net::TIrcEvent& E = aEvent;
  // There is no default label, so a compiler that checks enum switches can report a newly added
  // kind that has no case.
  switch (E.Kind) {
    case TIrcEventKind::ieJoin: {
      auto M = FromSender<TIRCMessageJoin>(E);
      M->Channel = E.Arg(0);
      return M;
    }
    case TIrcEventKind::iePrivateMessage: {
      // An event from alice with arguments "#chat" and "hi" gives Nickname "alice", Target "#chat"
      // and Msg "hi".
      auto M = FromSender<TIRCMessagePrivateMessage>(E);
      M->Target = E.Arg(0);
      M->Msg = E.Arg(1);
      return M;
    }
    case TIrcEventKind::ieServerWelcome: {
      auto M = std::make_unique<TIRCMessageServerWelcome>();
      M->Nickname = E.Nickname;
      M->Msg = E.Arg(0);
      return M;
    }
    case TIrcEventKind::ieAdminInfo: {
      auto M = std::make_unique<TIRCMessageAdminInfo>();
      M->AdminInfo = E.Lines;
      return M;
    }
    case TIrcEventKind::ieChannelMode: {
      auto M = FromSender<TIRCMessageChannelMode>(E);
      M->Channel = E.Arg(0);
      M->Mode = E.Arg(1);
      // For "#chat", "+o", "bob" the mode letters and the names they apply to stay in separate
      // fields, which Text later joins again with blanks.
      M->Params = E.Arg(2);
      return M;
    }
    case TIrcEventKind::ieNotice: {
      auto M = FromSender<TIRCMessageNotice>(E);
      M->Target = E.Arg(0);
      M->Notice = E.Arg(1);
      return M;
    }
    case TIrcEventKind::ieTopic: {
      auto M = FromSender<TIRCMessageTopic>(E);
      M->Channel = E.Arg(0);
      M->Topic = E.Arg(1);
      return M;
    }
    case TIrcEventKind::ieUserMode: {
      auto M = FromSender<TIRCMessageUserMode>(E);
      M->Mode = E.Arg(0);
      return M;
    }
    case TIrcEventKind::ieWallops: {
      auto M = FromSender<TIRCMessageWallops>(E);
      M->Msg = E.Arg(0);
      return M;
    }
    case TIrcEventKind::ieYourHost: {
      auto M = std::make_unique<TIRCMessageYourHost>();
      M->Nickname = E.Nickname;
      M->Msg = E.Arg(0);
      return M;
    }
    case TIrcEventKind::ieWho: {
      auto M = std::make_unique<TIRCMessageWho>();
      M->WhoResults = E.Lines;
      // The channel comes from the caller and not from the event, so the caller has to remember it
      // between request and reply. No other branch reads aLastChannel.
      M->Channel = aLastChannel;
      return M;
    }
    case TIrcEventKind::ieWhoIs: {
      auto M = std::make_unique<TIRCMessageWhoIs>();
      M->WhoIsResults = E.Lines;
      return M;
    }
    case TIrcEventKind::ieWhoWas: {
      auto M = std::make_unique<TIRCMessageWhoWas>();
      M->WhoWasResults = E.Lines;
      return M;
    }
    case TIrcEventKind::ieUserInfo: {
      auto M = std::make_unique<TIRCMessageUserInfo>();
      M->UserInfo = E.Arg(0);
      return M;
    }
    case TIrcEventKind::ieTrace: {
      auto M = std::make_unique<TIRCMessageTrace>();
      M->TraceInfo = E.Lines;
      return M;
    }
    case TIrcEventKind::ieSummon: return FromSender<TIRCMessageSummon>(E);
    case TIrcEventKind::ieServerVersion: {
      auto M = std::make_unique<TIRCMessageServerVersion>();
      M->Version = E.Arg(0);
      // Host is the second argument here but the first one in the server time event below, and in
      // both it is an argument, not the event's own Host.
      M->Host = E.Arg(1);
      M->Comments = E.Arg(2);
      return M;
    }
    case TIrcEventKind::ieServerTime: {
      auto M = std::make_unique<TIRCMessageServerTime>();
      M->Host = E.Arg(0);
      M->Time = E.Arg(1);
      return M;
    }
    case TIrcEventKind::ieServerStats: {
      auto M = std::make_unique<TIRCMessageServerStats>();
      M->Status = E.Lines;
      return M;
    }
    case TIrcEventKind::ieServerQuit: {
      auto M = FromSender<TIRCMessageServerQuit>(E);
      // The server name takes the first position, so the reason is the second argument, whereas a
      // user's quit has its reason first.
      M->Server = E.Arg(0);
      M->Reason = E.Arg(1);
      return M;
    }
    case TIrcEventKind::ieServerError: {
      auto M = std::make_unique<TIRCMessageServerError>();
      // The number comes from the event's Code field, not from the argument list, so the message
      // text is still argument 0.
      M->ErrorCode = E.Code;
      M->ErrorMessage = E.Arg(0);
      return M;
    }
    case TIrcEventKind::ieServerCreated: {
      auto M = std::make_unique<TIRCMessageServerCreated>();
      M->Nickname = E.Nickname;
      M->Msg = E.Arg(0);
      return M;
    }
    case TIrcEventKind::ieRehash: return FromSender<TIRCMessageRehash>(E);
    case TIrcEventKind::ieQuit: {
      auto M = FromSender<TIRCMessageQuit>(E);
      M->Reason = E.Arg(0);
      return M;
    }
    case TIrcEventKind::ieAway: {
      auto M = FromSender<TIRCMessageAway>(E);
      M->AwayMessage = E.Arg(0);
      // The flag decides the wording later: true makes TIRCAwayData::Text use slot 208, false slot
      // 209.
      M->UserAway = E.Flag;
      return M;
    }
    case TIrcEventKind::ieInvite: {
      auto M = FromSender<TIRCMessageInvite>(E);
      // Target comes before channel here, the reverse of the kick event.
      M->Target = E.Arg(0);
      M->Channel = E.Arg(1);
      return M;
    }
    case TIrcEventKind::ieInviting: return FromSender<TIRCMessageInviting>(E);
    case TIrcEventKind::ieIsOnIRC: return FromSender<TIRCMessageIsOnIRC>(E);
    case TIrcEventKind::ieISupport: {
      auto M = std::make_unique<TIRCMessageISupport>();
      M->Parameters = E.Lines;
      return M;
    }
    case TIrcEventKind::ieKick: {
      auto M = FromSender<TIRCMessageKick>(E);
      M->Channel = E.Arg(0);
      M->Target = E.Arg(1);
      M->Reason = E.Arg(2);
      return M;
    }
    case TIrcEventKind::ieKill: {
      auto M = FromSender<TIRCMessageKill>(E);
      M->TargetNickname = E.Arg(0);
      M->Reason = E.Arg(1);
      return M;
    }
    case TIrcEventKind::ieMOTD: {
      auto M = std::make_unique<TIRCMessageMOTD>();
      M->MOTD = E.Lines;
      return M;
    }
    case TIrcEventKind::ieMyInfo: {
      auto M = std::make_unique<TIRCMessageMyInfo>();
      M->Server = E.Arg(0);
      M->Version = E.Arg(1);
      M->UserModes = E.Arg(2);
      M->ChanModes = E.Arg(3);
      M->Extra = E.Arg(4);
      return M;
    }
    case TIrcEventKind::ieNicknameChange: {
      auto M = std::make_unique<TIRCMessageNicknameChange>();
      // The event's nickname is the name being given up. It goes into OldNickname, so the sender
      // helper, which writes to Nickname, is not used here.
      M->OldNickname = E.Nickname;
      M->Host = E.Host;
      M->NewNickname = E.Arg(0);
      return M;
    }
    case TIrcEventKind::ieOp: {
      auto M = FromSender<TIRCMessageOp>(E);
      M->Channel = E.Arg(0);
      return M;
    }
    case TIrcEventKind::iePart: {
      auto M = FromSender<TIRCMessagePart>(E);
      M->Channel = E.Arg(0);
      M->PartMessage = E.Arg(1);
      return M;
    }
    case TIrcEventKind::ieNicknamesList: {
      auto M = std::make_unique<TIRCMessageNicknamesList>();
      M->Channel = E.Arg(0);
      M->NicknameList = E.Lines;
      return M;
    }
  }
  // Reached when the kind matches no case, including a value outside the enumeration.
  return nullptr;
}

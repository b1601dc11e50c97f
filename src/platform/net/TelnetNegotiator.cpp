/*
 * Separates Telnet commands from the payload and builds the answers to them. Feed is a state
 * machine over single bytes that keeps its state in members, so a command may be split between two
 * calls. Finished option requests go to Answer, finished sub-negotiations to EndSub; both only
 * append to aReplies, which the caller has to send.
 */
#include "platform/net/TelnetNegotiator.h"

#include <utility>

namespace net {

TTelnetNegotiator::TTelnetNegotiator(QByteArray aTerminalType) : FTerminalType(std::move(aTerminalType)) {}

void TTelnetNegotiator::Feed(QByteArrayView aBytes, QByteArray& aPayload, QByteArray& aReplies) {
  for (const char Char : aBytes) {
    const auto Byte = static_cast<unsigned char>(Char);
    switch (FState) {
      case TState::tsData:
        if (Byte == IAC) {
          FState = TState::tsIac;
        } else {
          aPayload.append(Char);
        }
        break;
      case TState::tsIac:
        if (Byte == IAC) {
          // A doubled IAC stands for one data byte of that value.
          aPayload.append(Char);
          FState = TState::tsData;
        } else if (Byte >= WILL && Byte <= DONT) {
          FVerb = Byte;
          FState = TState::tsOption;
        } else if (Byte == SB) {
          FSub.clear();
          FSubTooLong = false;
          FState = TState::tsSub;
        } else {
          // Other commands carry no option byte, so they are dropped and data resumes.
          FState = TState::tsData;
        }
        break;
      case TState::tsOption:
        Answer(FVerb, Byte, aReplies);
        FState = TState::tsData;
        break;
      case TState::tsSub:
        if (Byte == IAC) {
          FState = TState::tsSubIac;
        } else if (FSub.size() < kMaxSub) {
          FSub.append(Char);
        } else {
          // The excess is dropped but parsing goes on to IAC SE, so the rest doesn't leak into the
          // payload; EndSub then ignores the truncated block.
          FSubTooLong = true;
        }
        break;
      case TState::tsSubIac:
        if (Byte == SE) {
          EndSub(aReplies);
          FState = TState::tsData;
        } else {
          // IAC IAC inside a sub-negotiation is a data byte of it.
          if (Byte == IAC && FSub.size() < kMaxSub) FSub.append(Char);
          FState = TState::tsSub;
        }
        break;
    }
  }
}

// An accepted option is answered only when its state changes, which keeps two ends from confirming
// each other forever: the first WILL ECHO gets DO ECHO, a repeated one nothing. Refusals keep no
// state and go out for each request.
void TTelnetNegotiator::Answer(unsigned char aVerb, unsigned char aOption, QByteArray& aReplies) {
  FNegotiated = true;
  const auto Send = [&aReplies](unsigned char aAnswer, unsigned char aWhich) {
    aReplies.append(static_cast<char>(IAC));
    aReplies.append(static_cast<char>(aAnswer));
    aReplies.append(static_cast<char>(aWhich));
  };
  switch (aVerb) {
    case WILL:
      if (aOption == OPT_ECHO || aOption == OPT_SGA) {
        if (!FRemote[aOption]) {
          FRemote[aOption] = true;
          Send(DO, aOption);
        }
      } else {
        Send(DONT, aOption);
      }
      break;
    case WONT:
      // Without an earlier agreement there is nothing to end, so WONT gets no answer.
      if (FRemote[aOption]) {
        FRemote[aOption] = false;
        Send(DONT, aOption);
      }
      break;
    case DO:
      // FLocal holds what this end has agreed to do, FRemote what the server does.
      if (aOption == OPT_TTYPE || aOption == OPT_SGA) {
        if (!FLocal[aOption]) {
          FLocal[aOption] = true;
          Send(WILL, aOption);
        }
      } else {
        Send(WONT, aOption);
      }
      break;
    case DONT:
      if (FLocal[aOption]) {
        FLocal[aOption] = false;
        Send(WONT, aOption);
      }
      break;
    default: break;
  }
}

void TTelnetNegotiator::EndSub(QByteArray& aReplies) {
  // TTYPE SEND: IAC SB TTYPE IS <name> IAC SE.
  constexpr char kSend = 1;
  constexpr char kIs = 0;
  // The name goes out only after the server's DO TTYPE was accepted, and only for a block of
  // exactly two bytes, TTYPE and SEND.
  if (FSubTooLong || FSub.size() != 2 || static_cast<unsigned char>(FSub[0]) != OPT_TTYPE || FSub[1] != kSend ||
      !FLocal[OPT_TTYPE])
    return;
  aReplies.append(static_cast<char>(IAC));
  aReplies.append(static_cast<char>(SB));
  aReplies.append(static_cast<char>(OPT_TTYPE));
  aReplies.append(kIs);
  aReplies.append(FTerminalType);
  aReplies.append(static_cast<char>(IAC));
  aReplies.append(static_cast<char>(SE));
}

}  // namespace net

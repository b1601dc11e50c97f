#pragma once
// The Telnet client's side of option negotiation (RFC 854, 855): it splits what
// the server sends into payload bytes and the answers the negotiation needs,
// keeping its state from one block to the next, so a command split across two
// reads is read the same as one that arrives whole.
//
// What it agrees to: the terminal type (answered with the configured name, "dumb"
// by default), suppress-go-ahead both ways, and the server's echo. Every other
// option is refused; an option already in the asked state is not answered again,
// so that two sides never loop. IAC IAC is one 0xFF payload byte; other commands
// (NOP, GA, data mark...) and unknown sub-negotiations are dropped.
#include <QByteArray>
#include <QByteArrayView>
#include <bitset>

namespace net {

class TTelnetNegotiator {
 public:
  static constexpr unsigned char IAC = 255;
  static constexpr unsigned char DONT = 254;
  static constexpr unsigned char DO = 253;
  static constexpr unsigned char WONT = 252;
  static constexpr unsigned char WILL = 251;
  static constexpr unsigned char SB = 250;
  static constexpr unsigned char SE = 240;
  static constexpr unsigned char OPT_ECHO = 1;
  static constexpr unsigned char OPT_SGA = 3;
  static constexpr unsigned char OPT_TTYPE = 24;

  explicit TTelnetNegotiator(QByteArray aTerminalType = QByteArrayLiteral("dumb"));

  void Feed(QByteArrayView aBytes, QByteArray& aPayload, QByteArray& aReplies);
  // The server has negotiated at least one option.
  bool Negotiated() const { return FNegotiated; }

 private:
  enum class TState { tsData, tsIac, tsOption, tsSub, tsSubIac };
  void Answer(unsigned char aVerb, unsigned char aOption, QByteArray& aReplies);
  void EndSub(QByteArray& aReplies);

  // A terminal-type request is a few bytes; anything longer is dropped unread.
  static constexpr qsizetype kMaxSub = 64;

  const QByteArray FTerminalType;
  TState FState = TState::tsData;
  unsigned char FVerb = 0;
  QByteArray FSub;
  bool FSubTooLong = false;
  std::bitset<256> FLocal;   // options we perform
  std::bitset<256> FRemote;  // options the server performs
  bool FNegotiated = false;
};

}  // namespace net

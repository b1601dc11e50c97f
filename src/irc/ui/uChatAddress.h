#pragma once
// What an irc address asks of a chat tab: the server to connect to and the
// channel or correspondent to open once connected, and the identity a tab
// makes up from the login name when the address names none.
#include <QString>

class TIRCBookmark;

struct TChatAddress {
  QString Host;
  int Port = 6667;       // the address's port unless absent or 0
  bool HasPath = false;  // something follows the authority, even an empty segment
};

// False for anything but an irc address with a host.
bool ParseChatAddress(const QString& aAddress, TChatAddress& aResult);

struct TChatAddressTarget {
  QString Name;  // a channel name as given (no prefix added), or a nickname
  bool IsNick = false;
};
// The first path segment, decoded, its ",option" suffixes stripped (",isnick"
// marks a nickname, cut before its "!"); an empty name when there is none.
TChatAddressTarget ChatAddressTarget(const QString& aAddress);

// A profile for aHost:aPort with names made from the login name: the user and
// real name as they are, the nickname "Quillmere_" + the name with "_" for
// spaces, the alternative in leet speak.
void MakeChatProfile(const TChatAddress& aAddress, const QString& aUserName, TIRCBookmark& aProfile);

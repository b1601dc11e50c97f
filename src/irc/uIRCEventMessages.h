#pragma once
// The message object that one event of the IRC client becomes: the event's
// parameters fill the kind's same-named fields (IrcClient.h lists them).
#include <memory>

#include "irc/uIRCMessage.h"
#include "platform/net/IrcClient.h"

// aLastChannel is the channel of the last WHO request, stamped on WHO results.
std::unique_ptr<TIRCMessage> IRCMessageFromEvent(const net::TIrcEvent& aEvent, const QString& aLastChannel);

#pragma once
// The IRC networks and servers a new ircbookmarks.db starts with: eighteen network
// folders in their order and ninety-seven servers. Plain host names, each one of
// that network's public servers; nothing here is ever contacted by the program
// until the user connects.
#include <span>

struct TIRCDefaultServer {
  const char* Host;
  int Port;
};

struct TIRCDefaultNetwork {
  const char* Name;
  std::span<const TIRCDefaultServer> Servers;
};

std::span<const TIRCDefaultNetwork> IRCDefaultNetworks();

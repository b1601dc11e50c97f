// The default IRC networks and servers of a new ircbookmarks.db.
#include "bookmarks/uIRCDefaultServers.h"

#include <array>

namespace {

// Each array turns into a std::span in kNetworks, which takes its length from the array, so a
// server is added or removed by editing its row alone. CreateDefaultBookmarks uses Host as both
// name and host of the bookmark and numbers the rows from 0: here chat.freenode.net gets position
// 0 and irc.freenode.net position 1. Port 6667 is not kTLSPort, so both get UseTLS false.
constexpr TIRCDefaultServer kFreenode[] = {
    {"chat.freenode.net", 6667},
    {"irc.freenode.net", 6667},
};
// Second in kNetworks, so its folder gets position 1, while its eleven servers count from 0 again,
// up to 10 for irc.snt.utwente.nl.
constexpr TIRCDefaultServer kIRCnet[] = {
    {"open.ircnet.net", 6667},
    {"irc.ircnet.com", 6667},
    {"irc.us.ircnet.net", 6667},
    {"irc.atw-inter.net", 6667},
    {"irc.nlnog.net", 6667},
    {"irc.psychz.net", 6667},
    {"irc.swepipe.se", 6667},
    {"ircnet.clue.be", 6667},
    {"irc.portlane.se", 6667},
    {"irc.cs.hut.fi", 6667},
    {"irc.snt.utwente.nl", 6667},
};
constexpr TIRCDefaultServer kQuakeNet[] = {
    {"irc.quakenet.org", 6667},
    {"euroserv.fr.quakenet.org", 6667},
    {"underworld1.no.quakenet.org", 6667},
    {"underworld2.no.quakenet.org", 6667},
    {"port80a.se.quakenet.org", 6667},
    {"port80b.se.quakenet.org", 6667},
    {"port80c.se.quakenet.org", 6667},
    {"xs4all.nl.quakenet.org", 6667},
    {"dreamhack.se.quakenet.org", 6667},
};
constexpr TIRCDefaultServer kEFnet[] = {
    {"irc.efnet.org", 6667},
    {"irc.choopa.net", 6667},
    {"irc.servercentral.net", 6667},
    {"irc.underworld.no", 6667},
    {"irc.mzima.net", 6667},
    {"efnet.port80.se", 6667},
    {"irc.du.se", 6667},
    {"irc.efnet.nl", 6667},
    {"irc.inet.tele.dk", 6667},
    {"irc.homelien.no", 6667},
    {"irc.prison.net", 6667},
    {"irc.paraphysics.net", 6667},
    {"irc.colosolutions.net", 6667},
    {"irc.umich.edu", 6667},
    {"irc.vel.net", 6667},
};
constexpr TIRCDefaultServer kUndernet[] = {
    {"irc.undernet.org", 6667},
    {"us.undernet.org", 6667},
    {"eu.undernet.org", 6667},
    {"chicago.il.us.undernet.org", 6667},
    {"dallas.tx.us.undernet.org", 6667},
    {"losangeles.ca.us.undernet.org", 6667},
    {"washington.dc.us.undernet.org", 6667},
    {"tampa.fl.us.undernet.org", 6667},
    {"santaana.ca.us.undernet.org", 6667},
    {"amsterdam.nl.eu.undernet.org", 6667},
    {"bucharest.ro.eu.undernet.org", 6667},
    {"brussels.be.eu.undernet.org", 6667},
    {"diemen.nl.eu.undernet.org", 6667},
    {"lidingo.se.eu.undernet.org", 6667},
    {"budapest.hu.eu.undernet.org", 6667},
};
// A single server still takes the array form, since the span is built from an array; the folder
// then holds one bookmark at position 0.
constexpr TIRCDefaultServer kUstream[] = {
    {"chat1.ustream.tv", 6667},
};
constexpr TIRCDefaultServer kRizon[] = {
    {"irc.rizon.net", 6667},
};
// The ports differ within this network: the first four rows give UseTLS false, and the last, on
// 6697, equals kTLSPort and gives UseTLS true. The port alone decides this, as a row has no flag
// of its own.
constexpr TIRCDefaultServer kIRCHispano[] = {
    {"irc.irc-hispano.org", 6667},
    {"madrid.irc-hispano.org", 6667},
    {"barcelona.irc-hispano.org", 6667},
    {"sevilla.irc-hispano.org", 6667},
    {"secure.irc-hispano.org", 6697},
};
constexpr TIRCDefaultServer kChatZona[] = {
    {"irc.chatzona.org", 6667},
    {"irc1.chatzona.org", 6667},
    {"irc2.chatzona.org", 6667},
    {"irc3.chatzona.org", 6667},
};
constexpr TIRCDefaultServer kDALnet[] = {
    {"irc.dal.net", 6667},
    {"us.dal.net", 6667},
    {"eu.dal.net", 6667},
    {"halcyon.dal.net", 6667},
    {"lion.dal.net", 6667},
    {"jade.dal.net", 6667},
    {"punch.dal.net", 6667},
    {"viking.dal.net", 6667},
    {"pulse.dal.net", 6667},
    {"sodre.dal.net", 6667},
    {"bifrost.dal.net", 6667},
};
constexpr TIRCDefaultServer kEsperNet[] = {
    {"irc.esper.net", 6667},
    {"aurora.esper.net", 6667},
    {"helix.esper.net", 6667},
};
constexpr TIRCDefaultServer kGameSurge[] = {
    {"irc.gamesurge.net", 6667},
    {"stockholm.se.eu.gamesurge.net", 6667},
    {"amsterdam.nl.eu.gamesurge.net", 6667},
    {"chicago.il.us.gamesurge.net", 6667},
    {"dallas.tx.us.gamesurge.net", 6667},
    {"losangeles.ca.us.gamesurge.net", 6667},
    {"newyork.ny.us.gamesurge.net", 6667},
    {"prothid.ny.us.gamesurge.net", 6667},
};
constexpr TIRCDefaultServer kIRCHighway[] = {
    {"irc.irchighway.net", 6667},
};
constexpr TIRCDefaultServer kSwiftIRC[] = {
    {"irc.swiftirc.net", 6667},
    {"eu.swiftirc.net", 6667},
};
constexpr TIRCDefaultServer kOFTC[] = {
    {"irc.oftc.net", 6667},
};
constexpr TIRCDefaultServer kSpotChat[] = {
    {"irc.spotchat.org", 6667},
    {"us.spotchat.org", 6667},
    {"eu.spotchat.org", 6667},
};
// Its one server is on 6697, so CreateDefaultBookmarks sets UseTLS to true for the whole content
// of this folder.
constexpr TIRCDefaultServer kLiberaChat[] = {
    {"irc.libera.chat", 6697},
};
constexpr TIRCDefaultServer kSnoonet[] = {
    {"irc.snoonet.org", 6667},
    {"us.snoonet.org", 6667},
    {"eu.snoonet.org", 6667},
    {"ca.snoonet.org", 6667},
};

// Folders in this order; servers in the order of their network's list.
constexpr std::array<TIRCDefaultNetwork, 18> kNetworks = {{
    {"Freenode", kFreenode},
    {"IRCnet", kIRCnet},
    {"QuakeNet", kQuakeNet},
    {"EFnet", kEFnet},
    {"Undernet", kUndernet},
    {"Ustream", kUstream},
    {"Rizon", kRizon},
    {"IRC-Hispano", kIRCHispano},
    {"ChatZona", kChatZona},
    {"DALnet", kDALnet},
    {"EsperNet", kEsperNet},
    {"GameSurge", kGameSurge},
    {"IRCHighway", kIRCHighway},
    {"SwiftIRC", kSwiftIRC},
    {"OFTC", kOFTC},
    {"SpotChat", kSpotChat},
    {"LiberaChat", kLiberaChat},
    {"Snoonet", kSnoonet},
}};

}  // namespace

// The span views kNetworks, whose rows in turn view the server arrays; all have static storage, so
// callers may keep it, and the Host and Name pointers, for the whole run. The array size 18 is
// written out: a nineteenth row does not compile until it is raised, while a size larger than the
// number of rows would add entries with a null Name and no servers, each of which would become a
// nameless folder.
std::span<const TIRCDefaultNetwork> IRCDefaultNetworks() { return kNetworks; }

#pragma once
// The IPv4 addresses of the DNS servers this machine is configured with, for the
// program's own DNS look-ups. The resolver's configuration file names them in its
// "nameserver" lines; the network adapters have no list of their own here.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

inline constexpr char kResolverConfigFile[] = "/etc/resolv.conf";
// What the program's own look-ups use when the machine names no server: a public
// resolver run by a non-profit that keeps no logs of the addresses asking.
inline constexpr char kDefaultDNSServer[] = "9.9.9.9";

// Adds the servers of the resolver's file to aList (created when null), each
// once, in the file's order. False when the file cannot be read.
bool GetDNSServerAddresses(std::unique_ptr<QStringList>& aList,
                           const QString& aResolverConfig = QString::fromLatin1(kResolverConfigFile));
// The same over the text of such a file.
void AddResolverConfigServers(QStringList& aList, const QByteArray& aText);
// Adds the numeric text of an IPv4 address when the list does not hold it yet;
// anything else (IPv6 addresses, names, garbage) is left out.
void AddAdapterAddress(QStringList& aList, const QString& aAddress);
// What a DNS tool gets: the servers of aSource, or the public resolver when it
// names none. False (aDst untouched) without a source.
bool CopyDNSServerList(const QStringList* aSource, QStringList& aDst);

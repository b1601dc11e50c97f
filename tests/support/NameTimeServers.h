#pragma once
// dnsmasq as a name server that answers from the test's records alone (no upstream,
// no hosts file: nothing leaves loopback) and chrony as an NTP server that serves
// the local clock without ever steering it (-x).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "support/LoopbackServer.h"

class TDnsmasqServer : public TLoopbackServer {
 public:
  explicit TDnsmasqServer(const QString& aFolder) : FFolder(aFolder) {}
  // Before Start: dnsmasq options that add records ("--txt-record=...", "--dns-rr=...").
  void AddOption(const QString& aOption) { FOptions << aOption; }
  bool Start();
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
  QStringList FOptions;
};

// The record data of --dns-rr as hex: a name in wire form, and a 32-bit number.
QByteArray DnsWireName(const QByteArray& aName);
QByteArray DnsWireNumber(quint32 aValue);

class TChronyServer : public TLoopbackServer {
 public:
  explicit TChronyServer(const QString& aFolder) : FFolder(aFolder) {}
  bool Start();
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
};

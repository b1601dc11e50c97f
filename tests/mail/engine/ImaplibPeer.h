#pragma once
// A second IMAP client beside the one under test: Python's imaplib, run as
// /usr/bin/python3, logged in to the loopback server as the given user. The
// snippet runs with the session in M (INBOX not selected) and whatever it
// prints comes back; a failing snippet gives an empty answer and the error.
#include <QByteArray>
#include <QString>

struct TImaplibResult {
  bool Ok = false;
  QByteArray Output;
  QByteArray Errors;
};

TImaplibResult RunImaplib(int aPort, const QString& aUser, const QByteArray& aSnippet);

// A small message with that subject and a body naming it.
QByteArray SampleMessage(const QByteArray& aSubject);

/*
 * Runs a Python snippet between a fixed login and logout and reports its trimmed output, and
 * builds small messages for the tests. The port and user go in as arguments, not into the script's
 * text.
 */
#include "ImaplibPeer.h"

#include "support/ExternalTool.h"

TImaplibResult RunImaplib(int aPort, const QString& aUser, const QByteArray& aSnippet) {
  static const QByteArray kPreamble =
      "import imaplib, sys, time\n"
      "M = imaplib.IMAP4('127.0.0.1', int(sys.argv[1]))\n"
      "M.login(sys.argv[2], 'secret')\n"
      "def uids(box):\n"
      "    M.select(box)\n"
      "    typ, data = M.uid('SEARCH', None, 'ALL')\n"
      "    return [int(x) for x in data[0].split()]\n";
  const TToolResult Run = RunTool(QStringLiteral("/usr/bin/python3"),
                                  {QStringLiteral("-c"), QString::fromUtf8(kPreamble + aSnippet + "\nM.logout()\n"),
                                   QString::number(aPort), aUser});
  TImaplibResult Result;
  // An exception in the snippet makes Python exit with a code other than 0, so partial output is
  // dropped.
  Result.Ok = Run.finished && Run.exitCode == 0;
  Result.Output = Result.Ok ? Run.output.trimmed() : QByteArray();
  Result.Errors = Run.errors;
  return Result;
}

// The Message-ID is made from the subject's hash, so equal subjects give identical messages.
QByteArray SampleMessage(const QByteArray& aSubject) {
  return "From: Sender <sender@example.org>\r\nTo: alice@test.invalid\r\nSubject: " + aSubject +
         "\r\nDate: Mon, 7 Dec 2026 10:00:00 +0000\r\nMessage-ID: <" + QByteArray::number(qHash(aSubject)) +
         "@example.org>\r\n\r\nThe body of " + aSubject + ".\r\n";
}

#pragma once
// The control password of our Tor process and the torrc file that goes with
// it. The password is random per installation; torrc carries only its salted
// hash, in the form `tor --hash-password` prints ("16:" and 58 hexadecimal
// digits: salt, count byte, SHA-1 of the iterated salt and password). The salt
// is derived from the password itself, so the file the program writes is a
// function of the password alone and its MD5 digest tells whether a file on
// disk is ours and unchanged.
#include <QByteArray>
#include <QString>

// A new random password (48 hexadecimal digits from the CSPRNG); empty when
// the generator failed.
QString MakeTorControlPassword();
// Tor's salted hash of aPassword with an 8-byte salt; empty for another salt size.
QByteArray TorHashPassword(const QByteArray& aPassword, const QByteArray& aSalt);
// The salt our torrc uses for aPassword.
QByteArray TorrcSalt(const QByteArray& aPassword);
// The torrc as the program writes it: four lines, each ended by CR LF.
QByteArray TorrcContent(const QString& aPassword);
// 32 upper-case hexadecimal digits of the MD5 digest of aContent.
QString TorrcDigest(const QByteArray& aContent);
// The port the torrc's first line names.
inline constexpr int kTorControlPort = 9051;

/*
 * Turns an irc address into what a chat tab needs. ParseChatAddress yields the server and whether
 * a path follows, ChatAddressTarget parses the same text again for the channel or nickname in that
 * path, and MakeChatProfile fills a profile from the parsed server and a login name. They share no
 * state, so each can be called alone.
 */
#include "irc/ui/uChatAddress.h"

#include <QUrl>

#include "bookmarks/uIRCBookmark.h"
#include "foundation/uChatHelpers.h"
#include "foundation/uURI.h"

// aResult is written only on success; on false it keeps what it held.
bool ParseChatAddress(const QString& aAddress, TChatAddress& aResult) {
  if (aAddress.isEmpty()) return false;
  TURI URI;
  URI.SetURI(aAddress);
  if (URI.SchemeStr().compare(QStringLiteral("irc"), Qt::CaseInsensitive) != 0 || URI.Host().isEmpty()) return false;
  aResult.Host = URI.Host();
  aResult.Port = URI.Port() > 0 ? URI.Port() : 6667;
  aResult.HasPath = URI.Segments() != nullptr && !URI.Segments()->isEmpty();
  return true;
}

TChatAddressTarget ChatAddressTarget(const QString& aAddress) {
  TURI URI;
  URI.SetURI(aAddress);
  TChatAddressTarget Target;
  const QStringList* Segments = URI.Segments();
  if (Segments == nullptr || Segments->isEmpty()) return Target;
  QString Name = QUrl::fromPercentEncoding(Segments->first().toUtf8());
  // Options are cut from the right: "bob!u@h,isnick" sets IsNick and leaves "bob!u@h", which the
  // cut at "!" makes "bob".
  for (qsizetype Comma = Name.lastIndexOf(QLatin1Char(',')); Comma >= 0; Comma = Name.lastIndexOf(QLatin1Char(','))) {
    if (Name.mid(Comma).compare(QStringLiteral(",isnick"), Qt::CaseInsensitive) == 0) Target.IsNick = true;
    Name.truncate(Comma);
  }
  if (Target.IsNick) {
    const qsizetype Bang = Name.indexOf(QLatin1Char('!'));
    if (Bang >= 0) Name.truncate(Bang);
  }
  Target.Name = Name;
  return Target;
}

void MakeChatProfile(const TChatAddress& aAddress, const QString& aUserName, TIRCBookmark& aProfile) {
  const QString User = aUserName.isEmpty() ? QStringLiteral("Unknown") : aUserName;
  aProfile.SetHost(aAddress.Host);
  aProfile.SetPort(aAddress.Port);
  aProfile.SetUsername(User);
  aProfile.SetRealname(User);
  aProfile.SetNickname(QStringLiteral("Quillmere_") + QString(User).replace(QLatin1Char(' '), QLatin1Char('_')));
  aProfile.SetAltNickname(ToLeetSpeak(User));
}

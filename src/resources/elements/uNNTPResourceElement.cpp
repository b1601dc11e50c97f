#include "resources/elements/uNNTPResourceElement.h"

#include "foundation/uNumberConversions.h"
#include "foundation/uURI.h"

QString NewsAddressWithoutUserInfo(const QString& aAddress) {
  const qsizetype SchemeEnd = aAddress.indexOf(QStringLiteral("://"));
  if (SchemeEnd < 0) return aAddress;
  const qsizetype AuthorityStart = SchemeEnd + 3;
  qsizetype AuthorityEnd = aAddress.indexOf(QLatin1Char('/'), AuthorityStart);
  if (AuthorityEnd < 0) AuthorityEnd = aAddress.size();
  const qsizetype At = aAddress.lastIndexOf(QLatin1Char('@'), AuthorityEnd - 1);
  if (At < AuthorityStart) return aAddress;
  return aAddress.left(AuthorityStart) + aAddress.mid(At + 1);
}

QString TNNTPResourceElement::ShownAddress(const TURI& aURI) const { return NewsAddressWithoutUserInfo(aURI.URI()); }

QString TNNTPResourceElement::GetNewsGroup() const {
  const TURI* Address = BaseURI();
  return Address != nullptr ? Address->GetDecodedSegment(0) : QString();
}

QString TNNTPResourceElement::MessageID() const {
  const TURI* Address = BaseURI();
  return FUseMsgID && Address != nullptr ? Address->FileName() : QString();
}

qint64 TNNTPResourceElement::MessageNumber() const {
  const TURI* Address = BaseURI();
  if (FUseMsgID || Address == nullptr) return 0;
  return SafeStrToInt64(Address->GetDecodedSegment(1));
}

void TNNTPResourceElement::SetLogin(const QString& aUsername, const QString& aPassword) {
  const std::lock_guard Guard(FLoginLock);
  FUsername = aUsername;
  FPassword = aUsername.isEmpty() ? QString() : aPassword;
}

bool TNNTPResourceElement::GetLogin(QString& aUsername, QString& aPassword) const {
  const std::lock_guard Guard(FLoginLock);
  aUsername = FUsername;
  aPassword = FPassword;
  return !FUsername.isEmpty();
}

bool TNNTPResourceElement::CopyToPanel(INNTPPanel*) { return false; }

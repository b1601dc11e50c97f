#include "resources/elements/uYandexSBResourceElement.h"

#include <QRegularExpression>

#include "foundation/uContentType.h"
#include "resources/elements/uOwnerNotices.h"

namespace {

constexpr int kHTTPNoContent = 204;
constexpr int kHTTPOK = 200;

}  // namespace

bool TYandexSBResourceElement::GetIsExpectedContentType() const {
  const TContentType* Type = ContentTypeObject();
  return Type != nullptr && (Type->PlainTextMIMEType() || Type->HTMLMIMEType());
}

void TYandexSBResourceElement::ProcessElementNoInc() {
  // A 204 carries no body and usually no content type; it is the "safe" verdict.
  const bool BareNoContent = ServerInfo.ResponseCode == kHTTPNoContent && ContentType().isEmpty();
  if (!BareNoContent && !GetIsExpectedContentType()) {
    SetProcessed(false);
    return;
  }
  // An empty 204 answer has no text to decode and is still a verdict.
  const bool Answered = DecodeText() || ServerInfo.ResponseCode == kHTTPNoContent;
  // The verdict before the status: whoever sees status 3 reads it.
  if (Answered) ThreatFound = ServerInfo.ResponseCode == kHTTPOK;
  SetProcessed(Answered);
}

void TYandexSBResourceElement::ProcessElement() {
  ProcessElementNoInc();
  OwnerSetCompleted();
}

void TYandexSBResourceElement::OwnerSetCompleted() {
  PostOwnerNotices(TOwnerNoticeKind::JobCompleted, NoticeFacts());
}

QString TYandexSBResourceElement::GetInfoString() {
  static const QRegularExpression Key(QStringLiteral("apikey=[^&']*"));
  return TSafeBrowsingResourceElement::GetInfoString().replace(Key, QStringLiteral("apikey=(hidden)"));
}

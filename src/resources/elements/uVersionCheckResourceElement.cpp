/*
 * Turns a fetched version text into one comparable number, keeps whether it exceeds this program's
 * own, and notifies the owners whether or not that worked.
 */
#include "resources/elements/uVersionCheckResourceElement.h"

#include "foundation/uContentType.h"
#include "foundation/uNumberConversions.h"

bool VersionTextToNumber(const QString& aText, qint64& aNumber) {
  aNumber = 0;
  const QString Text = aText.trimmed();
  const qsizetype First = Text.indexOf(QLatin1Char('.'));
  if (First < 0) return false;
  const qsizetype Second = Text.indexOf(QLatin1Char('.'), First + 1);
  if (Second < 0 || Second == Text.size() - 1) return false;
  const qint64 Major = SafeStrToInt(Text.left(First));
  const qint64 Minor = SafeStrToInt(Text.mid(First + 1, Second - First - 1));
  const qint64 Build = SafeStrToInt(Text.mid(Second + 1));
  // Minor and build get three decimal digits each, so "3.12.5" gives 3012005; a piece of 1000 or
  // more would carry into the one above.
  aNumber = Major * 1000000 + Minor * 1000 + Build;
  return true;
}

bool TVersionCheckResourceElement::GetIsExpectedContentType() const {
  const TContentType* Type = ContentTypeObject();
  return Type != nullptr && (Type->NoneMIMEType() || Type->PlainTextMIMEType() || Type->HTMLMIMEType());
}

void TVersionCheckResourceElement::ProcessElement() {
  const bool Done = GetIsExpectedContentType() && DecodeText();
  if (Done) {
    qint64 Number = 0;
    FNewVerAvlbl = VersionTextToNumber(TextString(), Number) && Number > kProgVersion;
  }
  // The result is stored before the status, so whoever sees the finished status can already read
  // it.
  SetProcessed(Done);
  OwnerSetCompleted();
}

void TVersionCheckResourceElement::OwnerSetCompleted() {
  PostOwnerNotices(TOwnerNoticeKind::JobCompleted, NoticeFacts());
}

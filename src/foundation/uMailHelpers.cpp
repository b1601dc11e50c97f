/*
 * Turns mail data into the forms that are stored or shown: address texts, integer codes for
 * mailbox states and attributes, message flag bits and translated captions. For a message's flags,
 * GetArticleFlags takes the article's texts, GetLabelFlags tests them against the given rules
 * through RuleMatches, and LabelIndexToFlag turns the position of a matching rule into its bit;
 * the content bits are added last. Nothing is kept between calls, and captions are fetched from
 * GlobalTranslations by slot number each time.
 */
#include "foundation/uMailHelpers.h"

#include "i18n/uTranslations.h"

namespace {
constexpr int kSlotFrom = 92;
constexpr int kSlotTo = 95;
constexpr int kSlotCC = 96;
constexpr int kSlotBCC = 97;
constexpr int kSlotSubject = 98;
constexpr int kSlotNone = 111;
constexpr int kSeenLabelIndex = 0x7FFFFFFF;

bool RuleMatches(const TArticlesFlagsCfg& aRule, const QString& aSender, const QString& aRecipients,
                 const QString& aSubject) {
  // QString::contains finds an empty text in any string, so without this test a blank rule for a
  // known field would put its label on every message.
  if (aRule.SearchStr.isEmpty()) return false;
  switch (aRule.Field) {
    case LABEL_FIELD_SENDER:
      return aSender.contains(aRule.SearchStr, Qt::CaseSensitive);
    case LABEL_FIELD_RECIPIENTS:
      return aRecipients.contains(aRule.SearchStr, Qt::CaseSensitive);
    case LABEL_FIELD_SUBJECT:
      return aSubject.contains(aRule.SearchStr, Qt::CaseSensitive);
    default:
      return false;
  }
}
// The name as an RFC 5322 quoted string: a backslash and a quotation mark are
// escaped with a backslash, so a name received from outside (Bob", evil@x.test,
// "z) stays one name and adds no recipient. Line breaks and NUL may not stand in
// a quoted string at all and become spaces, so a name cannot add header lines.
QString QuotedDisplayName(const QString& aName) {
  QString Quoted;
  // The two extra places are for the outer quotes; each escaped character adds one more, for which
  // the string grows by itself.
  Quoted.reserve(aName.size() + 2);
  Quoted += u'"';
  for (const QChar C : aName) {
    if (C == u'\\' || C == u'"') {
      Quoted += u'\\';
      Quoted += C;
    } else if (C == u'\r' || C == u'\n' || C == QChar(0)) {
      Quoted += u' ';
    } else {
      Quoted += C;
    }
  }
  Quoted += u'"';
  return Quoted;
}

}  // namespace

bool IsValidEmailAddress(const QString& aAddress) {
  const qsizetype Length = aAddress.size();
  const qsizetype At = aAddress.indexOf(u'@');
  if (At < 1 || At >= Length - 1) return false;
  const qsizetype Dot = aAddress.indexOf(u'.', At + 1);
  return Dot >= 0 && Dot < Length - 1;
}

QString FormatMailAddress(const QString& aDisplayName, const QString& aAddress) {
  QString Result;
  if (!aDisplayName.isEmpty()) Result = QuotedDisplayName(aDisplayName);
  if (!aAddress.isEmpty()) {
    if (!Result.isEmpty()) Result += u' ';
    Result += u'<' + aAddress + u'>';
  }
  return Result;
}

int MailboxStateToInt(TIMAPMailboxState aState) { return aState == TIMAPMailboxState::ReadOnly ? 1 : 0; }

int MailboxAttributeToInt(TIMAPMailboxAttribute aAttribute) {
  switch (aAttribute) {
    case TIMAPMailboxAttribute::NoInferiors:
      return 1;
    case TIMAPMailboxAttribute::NoSelect:
      return 2;
    case TIMAPMailboxAttribute::Marked:
      return 3;
    case TIMAPMailboxAttribute::Unmarked:
      return 4;
    default:
      return 0;
  }
}

int MessageFlagsToInt(TIMAPMessageFlags aFlags) {
  int Result = 0;
  if (aFlags & imfAnswered) Result |= MSG_FLAG_ANSWERED;
  if (aFlags & imfFlagged) Result |= MSG_FLAG_FLAGGED;
  if (aFlags & imfDeleted) Result |= MSG_FLAG_DELETED;
  if (aFlags & imfDraft) Result |= MSG_FLAG_DRAFT;
  if (aFlags & imfRecent) Result |= MSG_FLAG_RECENT;
  if (aFlags & imfSeen) Result |= MSG_FLAG_SEEN;
  return Result;
}

int LabelIndexToFlag(int aIndex) {
  if (aIndex >= 0 && aIndex < kLabelCount) return MSG_FLAG_LABEL0 << aIndex;
  // This index lies far outside the label range, so it can never be taken for a label, and the
  // range test above keeps it out of the shift.
  if (aIndex == kSeenLabelIndex) return MSG_FLAG_SEEN;
  return 0;
}

int GetLabelFlags(const QString& aSender, const QString& aRecipients, const QString& aSubject,
                  const TArticlesFlagsCfgArray& aRules) {
  int Result = 0;
  // A rule's position is its label number, so reordering the rules changes which labels they set.
  // Several may match: rules 0 and 3 together give MSG_FLAG_LABEL0 combined with MSG_FLAG_LABEL0
  // << 3.
  for (int I = 0; I < kLabelCount; ++I) {
    if (RuleMatches(aRules[I], aSender, aRecipients, aSubject)) Result |= LabelIndexToFlag(I);
  }
  return Result;
}

int GetArticleFlags(const IArticleInfo* aArticle, const TArticlesFlagsCfgArray& aRules) {
  if (!aArticle) return 0;
  int Result = GetLabelFlags(aArticle->SenderText(), aArticle->ToAddressesText(), aArticle->Subject(), aRules);
  if (aArticle->HasBody() || aArticle->HasTextMessageParts()) Result |= MSG_FLAG_TEXT;
  // An attachment sets the text bit too, even when the article reports neither a body nor text
  // parts.
  if (aArticle->HasAttachments()) Result |= MSG_FLAG_ATTACHMENTS | MSG_FLAG_TEXT;
  return Result;
}

QString RecipientKindToText(int aKind) {
  switch (aKind) {
    case 1:
      return GlobalTranslations().GetItem(kSlotTo);
    case 2:
      return GlobalTranslations().GetItem(kSlotCC);
    case 3:
      return GlobalTranslations().GetItem(kSlotBCC);
    default:
      return {};
  }
}

QString LabelFieldToText(int aField) {
  switch (aField) {
    case LABEL_FIELD_SENDER:
      return GlobalTranslations().GetItem(kSlotFrom);
    case LABEL_FIELD_RECIPIENTS:
      return GlobalTranslations().GetItem(kSlotTo);
    case LABEL_FIELD_SUBJECT:
      return GlobalTranslations().GetItem(kSlotSubject);
    default:
      return GlobalTranslations().GetItem(kSlotNone);
  }
}

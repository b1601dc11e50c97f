#pragma once
// Routines the mail client, the news and feed readers, the message editors and the
// message databases share: address tests and formatting, IMAP mailbox data as
// stored folder fields, and the label and content flags of a message.
#include <QString>

#include "foundation/uArticleInfo.h"
#include "foundation/uIMAPMailboxTypes.h"
#include "foundation/uMessageRecords.h"

// Not empty, an "@" after the first and before the last character, and a "." after
// that "@" before the last character. Nothing else is checked.
bool IsValidEmailAddress(const QString& aAddress);
// "\"name\" <address>"; either part may be missing (then no space). Inside the
// quotes a backslash or quotation mark of the name is escaped with a backslash,
// and a line break or NUL becomes a space (the stored name is not changed).
QString FormatMailAddress(const QString& aDisplayName, const QString& aAddress);

// 1 read-only, 0 read-write.
int MailboxStateToInt(TIMAPMailboxState aState);
// 1 no inferiors, 2 no select, 3 marked, 4 unmarked, anything else 0.
int MailboxAttributeToInt(TIMAPMailboxAttribute aAttribute);
// The IMAP system flags as stored message flags.
int MessageFlagsToInt(TIMAPMessageFlags aFlags);

// 0 to 15: the label's bit; 0x7FFFFFFF: the seen flag; anything else 0.
int LabelIndexToFlag(int aIndex);
// The bits of the rules whose text occurs (case-sensitive) in the field each looks
// at. An empty search text never matches.
int GetLabelFlags(const QString& aSender, const QString& aRecipients, const QString& aSubject,
                  const TArticlesFlagsCfgArray& aRules);
// Label bits, then text (128) and attachments (64 with 128); 0 for no message.
int GetArticleFlags(const IArticleInfo* aArticle, const TArticlesFlagsCfgArray& aRules);

// Captions in the current interface language: 1 To, 2 CC, 3 BCC, anything else empty.
QString RecipientKindToText(int aKind);
// 1 From, 2 To, 3 Subject, anything else None.
QString LabelFieldToText(int aField);

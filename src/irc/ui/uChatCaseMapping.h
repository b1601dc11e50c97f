#pragma once
// Channel names and nicknames compare as the server folds them: its ISUPPORT
// CASEMAPPING token names the rule; without one, rfc1459 holds, where
// "[]\~" are the upper-case forms of "{}|^".
#include <QString>
#include <QStringList>

enum class TChatCaseMapping { Ascii, Rfc1459, StrictRfc1459 };

QString FoldChatName(const QString& aName, TChatCaseMapping aMapping);
bool SameChatName(const QString& aLeft, const QString& aRight, TChatCaseMapping aMapping);
// The CASEMAPPING= token among ISUPPORT parameters; aCurrent when none names a known rule.
TChatCaseMapping CaseMappingFromISupport(const QStringList& aParameters, TChatCaseMapping aCurrent);

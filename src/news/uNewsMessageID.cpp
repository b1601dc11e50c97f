#include "news/uNewsMessageID.h"

QString NormalizedMessageID(const QString& aMessageID) {
  QString Text;
  Text.reserve(aMessageID.size() + 2);
  for (const QChar Char : aMessageID)
    if (!Char.isSpace()) Text.append(Char);
  if (Text.isEmpty()) return Text;
  qsizetype First = 0;
  qsizetype Last = Text.size();
  while (First < Last && Text[First] == QLatin1Char('<')) ++First;
  while (Last > First && Text[Last - 1] == QLatin1Char('>')) --Last;
  if (First == Last) return QString();
  return QLatin1Char('<') + Text.mid(First, Last - First) + QLatin1Char('>');
}

bool SameMessageID(const QString& aLeft, const QString& aRight) {
  const QString Left = NormalizedMessageID(aLeft);
  return !Left.isEmpty() && Left == NormalizedMessageID(aRight);
}

/*
 * Checks IRC names character by character and rewrites text in leet spelling. The functions share
 * no state, and a rewritten nickname can stop being valid: "Tom" becomes "70m", which
 * IsValidNickname refuses for its leading digit.
 */
#include "foundation/uChatHelpers.h"

namespace {
// Counted in UTF-16 code units with the prefix included, which leaves 199 after the "#".
constexpr qsizetype kMaxChannelNameLength = 200;

bool IsNicknameLead(QChar aChar) { return aChar >= u'A' && aChar <= u'}'; }
}  // namespace

bool IsValidChannelName(const QString& aName) {
  if (aName.isEmpty() || aName.size() > kMaxChannelNameLength) return false;
  const QChar First = aName.front();
  if (First != u'#' && First != u'&' && First != u'+' && First != u'!') return false;
  for (const QChar C : aName) {
    if (C == u'\a' || C == u',' || C == u' ') return false;
  }
  return true;
}

bool IsValidNickname(const QString& aNickname) {
  if (aNickname.isEmpty() || !IsNicknameLead(aNickname.front())) return false;
  // Starts at 1 because the first character has the stricter rule: "a-1" passes, "-a1" does not.
  for (qsizetype I = 1; I < aNickname.size(); ++I) {
    const QChar C = aNickname[I];
    if (!IsNicknameLead(C) && C != u'-' && !(C >= u'0' && C <= u'9')) return false;
  }
  return true;
}

QString ToLeetSpeak(const QString& aText) {
  QString Result = aText;
  for (QChar& C : Result) {
    switch (C.unicode()) {
      case u' ':
        C = u'_';
        break;
      case u'a':
      case u'A':
        C = u'4';
        break;
      case u'e':
      case u'E':
        C = u'3';
        break;
      case u'i':
      case u'I':
        C = u'1';
        break;
      case u'o':
      case u'O':
        C = u'0';
        break;
      case u't':
      case u'T':
        C = u'7';
        break;
      default:
        break;
    }
  }
  return Result;
}

#include "foundation/uURIChecks.h"

#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"

namespace {

char16_t AsciiLower(char16_t aChar) { return aChar >= u'A' && aChar <= u'Z' ? aChar + (u'a' - u'A') : aChar; }

bool IsLetterDigitOrHyphen(char16_t aChar) {
  return (aChar >= u'a' && aChar <= u'z') || (aChar >= u'A' && aChar <= u'Z') || (aChar >= u'0' && aChar <= u'9') ||
         aChar == u'-';
}

// "http:" or "https:" in any case; the length of the scheme with its colon, or 0.
qsizetype WebSchemeLength(QStringView aText) {
  static constexpr char16_t kHttps[] = u"https";
  qsizetype I = 0;
  while (I < 5 && I < aText.size() && AsciiLower(aText[I].unicode()) == kHttps[I]) ++I;
  if ((I == 4 || I == 5) && I < aText.size() && aText[I] == u':') return I + 1;
  return 0;
}

}  // namespace

bool IsURIWithScheme(const QString& aText, int aScheme) {
  TURI URI;
  URI.SetURI(aText);
  return URI.HasScheme() && URI.HasPath() && (aScheme == kSchemeUnknown || URI.Scheme() == aScheme);
}

bool IsFullURI(const QString& aText) {
  TURI URI;
  URI.SetURI(aText);
  return URI.HasScheme() && (URI.HasPath() || URI.HasHost());
}

bool PlainWebHost(QStringView aText, QString& aHost, bool aLowerCase) {
  // TURI knows no scheme without its table.
  if (GlobalSchemeList == nullptr || aText.isEmpty() || aText.front().unicode() <= 0x20 ||
      aText.back().unicode() <= 0x20)
    return false;
  const qsizetype Scheme = WebSchemeLength(aText);
  if (Scheme == 0 || aText.size() < Scheme + 3 || aText[Scheme] != u'/' || aText[Scheme + 1] != u'/') return false;
  const qsizetype Start = Scheme + 2;
  qsizetype End = Start;
  // The host: letters, digits, hyphens and dots; then at most a port of digits.
  while (End < aText.size() && (IsLetterDigitOrHyphen(aText[End].unicode()) || aText[End] == u'.')) ++End;
  const qsizetype HostEnd = End;
  if (End < aText.size() && aText[End] == u':') {
    ++End;
    const qsizetype Digits = End;
    while (End < aText.size() && aText[End] >= u'0' && aText[End] <= u'9') ++End;
    if (End - Digits > 5) return false;
  }
  if (End < aText.size() && aText[End] != u'/' && aText[End] != u'?' && aText[End] != u'#') return false;
  // Empty labels fall away, as TURI drops them.
  aHost.resize(HostEnd - Start);
  qsizetype Length = 0;
  qsizetype LabelStart = -1;
  for (qsizetype I = Start; I < HostEnd; ++I) {
    const char16_t Char = aText[I].unicode();
    if (Char == u'.') {
      LabelStart = -1;
      continue;
    }
    if (LabelStart < 0) {
      if (Length > 0) aHost[Length++] = u'.';
      LabelStart = Length;
    }
    aHost[Length++] = AsciiLower(Char);
    // An international name in its ASCII form is decoded by TURI.
    if (Length - LabelStart == 4 && QStringView(aHost).sliced(LabelStart, 4) == u"xn--") return false;
    if (!aLowerCase) aHost[Length - 1] = Char;
  }
  aHost.truncate(Length);
  // A last label that starts with a digit may be an IPv4 form TURI rewrites.
  const qsizetype LastLabel = aHost.lastIndexOf(u'.') + 1;
  return Length > 0 && !(aHost[LastLabel] >= u'0' && aHost[LastLabel] <= u'9');
}

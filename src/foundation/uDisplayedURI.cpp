#include "foundation/uDisplayedURI.h"

#include <QStringList>
#include <QUrl>
#include <unicode/uscript.h>
#include <unicode/uset.h>
#include <unicode/uspoof.h>

#include <memory>
#include <optional>

#include "foundation/uIDN.h"

namespace {

struct TSpoofCloser {
  void operator()(USpoofChecker* aChecker) const { uspoof_close(aChecker); }
};

// Labels longer than this are refused by the IDN rules anyway; the bound keeps the
// lengths within ICU's 32-bit counts.
constexpr qsizetype kMaxLabel = 4096;

// One checker for the process, made on first use. ICU's check and skeleton calls
// do not change a configured checker, so several threads may use it at once.
const USpoofChecker* SharedChecker() {
  static const std::unique_ptr<USpoofChecker, TSpoofCloser> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, TSpoofCloser> opened(uspoof_open(&status));
    // The characters recommended for identifiers, plus the hyphen and digits that
    // host names use; anything else (symbols, historic scripts) stays in "xn--" form.
    USet* allowed = uset_cloneAsThawed(uspoof_getRecommendedSet(&status));
    if (allowed != nullptr) {
      uset_add(allowed, u'-');
      uset_addRange(allowed, u'0', u'9');
    }
    uspoof_setChecks(opened.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS | USPOOF_CHAR_LIMIT,
                     &status);
    // One script, or Latin with Han and Hiragana/Katakana, Bopomofo or Hangul.
    uspoof_setRestrictionLevel(opened.get(), USPOOF_HIGHLY_RESTRICTIVE);
    if (allowed != nullptr) uspoof_setAllowedChars(opened.get(), allowed, &status);
    uset_close(allowed);
    if (U_FAILURE(status)) opened.reset();
    return opened;
  }();
  return checker.get();
}

const UChar* Chars(const QString& aText) { return reinterpret_cast<const UChar*>(aText.utf16()); }

// The one script of the text apart from the common and inherited characters;
// nullopt for none or several.
std::optional<UScriptCode> SingleScript(const QString& aText) {
  std::optional<UScriptCode> found;
  for (const char32_t c : aText.toUcs4()) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
    if (U_FAILURE(status)) return std::nullopt;
    if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED) continue;
    if (found && *found != script) return std::nullopt;
    found = script;
  }
  return found;
}

// Whether the label's skeleton (what it looks like) is made of letters, digits and
// hyphens of ASCII alone: then the whole label reads as a Latin name.
bool LooksLatin(const USpoofChecker* aChecker, const QString& aLabel) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t needed = uspoof_getSkeleton(aChecker, 0, Chars(aLabel), static_cast<int32_t>(aLabel.size()), nullptr,
                                            0, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return true;
  QString skeleton(needed, Qt::Uninitialized);
  status = U_ZERO_ERROR;
  uspoof_getSkeleton(aChecker, 0, Chars(aLabel), static_cast<int32_t>(aLabel.size()),
                     reinterpret_cast<UChar*>(skeleton.data()), needed, &status);
  if (U_FAILURE(status)) return true;
  for (const QChar c : skeleton) {
    const char16_t u = c.unicode();
    if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-')) return false;
  }
  return true;
}

// Whether a label in Unicode form may be shown so. A label of one script other than
// Latin that reads as a Latin name is shown so only under a top-level label of its
// own script (a Cyrillic word under "рф").
bool ShowsInUnicode(const QString& aUnicode, std::optional<UScriptCode> aTopScript) {
  const USpoofChecker* checker = SharedChecker();
  if (checker == nullptr || aUnicode.isEmpty() || aUnicode.size() > kMaxLabel) return false;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t failed = uspoof_check2(checker, Chars(aUnicode), static_cast<int32_t>(aUnicode.size()), nullptr, &status);
  if (U_FAILURE(status) || (failed & USPOOF_ALL_CHECKS) != 0) return false;
  const std::optional<UScriptCode> script = SingleScript(aUnicode);
  if (!script || *script == USCRIPT_LATIN) return true;
  return aTopScript == script || !LooksLatin(checker, aUnicode);
}

bool IsASCII(const QString& aText) {
  for (const QChar c : aText)
    if (c.unicode() > 0x7F) return false;
  return true;
}

bool IsACE(const QString& aLabel) { return aLabel.startsWith(QLatin1String("xn--"), Qt::CaseInsensitive); }

// A label as the user would read it, and its ASCII form; false when it has no
// ASCII form (the IDN rules refuse it).
struct TLabelForms {
  QString Ascii;
  QString Unicode;
};

bool LabelForms(const QString& aLabel, TLabelForms& aForms) {
  QString label = aLabel;
  if (label.contains(u'%')) label = QUrl::fromPercentEncoding(label.toUtf8());
  if (IsASCII(label) && !IsACE(label)) {
    aForms = {label, label};
    return true;
  }
  if (IsASCII(label)) {
    aForms.Ascii = label;
  } else {
    QString normalized;
    if (!NormalizeNFKC(label, normalized) || !LabelToASCII(normalized, aForms.Ascii)) return false;
  }
  return LabelToUnicode(aForms.Ascii, aForms.Unicode);
}

}  // namespace

QString DisplayedHost(const QString& aHost) {
  if (aHost.isEmpty() || (IsASCII(aHost) && !aHost.contains(QLatin1String("xn--"), Qt::CaseInsensitive) &&
                          !aHost.contains(u'%')))
    return aHost;
  const QStringList labels = aHost.split(u'.');
  std::optional<UScriptCode> topScript;
  for (qsizetype i = labels.size() - 1; i >= 0; --i) {
    if (labels[i].isEmpty()) continue;
    TLabelForms top;
    if (LabelForms(labels[i], top)) topScript = SingleScript(top.Unicode);
    break;
  }
  QStringList shown;
  shown.reserve(labels.size());
  for (const QString& label : labels) {
    TLabelForms forms;
    if (!LabelForms(label, forms)) {
      shown.append(QString::fromLatin1(label.toUtf8().toPercentEncoding("%")));
    } else if (forms.Unicode != forms.Ascii && ShowsInUnicode(forms.Unicode, topScript)) {
      shown.append(forms.Unicode);
    } else {
      shown.append(forms.Ascii.toLower());
    }
  }
  return shown.join(u'.');
}

QString DisplayedAddress(const QString& aAddress) {
  // The scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
  qsizetype colon = 0;
  while (colon < aAddress.size()) {
    const QChar c = aAddress[colon];
    if (c == u':') break;
    const char16_t u = c.unicode();
    const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
    const bool other = (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'.';
    if (!letter && (colon == 0 || !other)) return aAddress;
    ++colon;
  }
  if (colon == 0 || colon >= aAddress.size()) return aAddress;
  const QString rest = aAddress.mid(colon + 1);
  if (!rest.startsWith(QLatin1String("//"))) {
    const QString inner = rest.contains(QLatin1String("://")) ? DisplayedAddress(rest) : rest;
    return aAddress.left(colon + 1) + inner;
  }
  const qsizetype start = colon + 3;
  qsizetype end = start;
  while (end < aAddress.size() && !QStringView(u"/?#\\").contains(aAddress[end])) ++end;
  QStringView authority = QStringView(aAddress).sliced(start, end - start);
  const qsizetype at = authority.lastIndexOf(u'@');
  if (at >= 0) authority = authority.sliced(at + 1);
  QStringView host = authority;
  QStringView port;
  if (!authority.startsWith(u'[')) {
    const qsizetype portColon = authority.lastIndexOf(u':');
    if (portColon >= 0) {
      host = authority.left(portColon);
      port = authority.sliced(portColon);
    }
  }
  return aAddress.left(start) + DisplayedHost(host.toString()) + port.toString() + aAddress.mid(end);
}

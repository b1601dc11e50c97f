#include "foundation/uIDN.h"

#include <QStringList>
#include <unicode/normalizer2.h>
#include <unicode/uidna.h>
#include <unicode/unistr.h>

#include <limits>
#include <memory>

namespace {
struct TIdnaCloser {
  void operator()(UIDNA* idna) const { uidna_close(idna); }
};

// Bidi and CONTEXTJ checks are part of IDNA2008 lookups; without them a label could
// mix scripts in ways that registries refuse.
constexpr uint32_t kIdnaOptions = UIDNA_USE_STD3_RULES | UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ |
                                  UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE;

enum class TDirection { ToASCII, ToUnicode };

// A label longer than this is refused by the rules anyway; the bound only keeps the
// lengths within ICU's 32-bit counts.
constexpr qsizetype kMaxLabelInput = 4096;

// One converter for the process, opened on first use: opening one per label made
// reading the public-suffix list (thousands of labels) slow. ICU's UTS #46 object
// does not change once opened and may serve several threads at once.
const UIDNA* SharedIdna() {
  static const std::unique_ptr<UIDNA, TIdnaCloser> idna = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UIDNA, TIdnaCloser> opened(uidna_openUTS46(kIdnaOptions, &status));
    if (U_FAILURE(status)) opened.reset();
    return opened;
  }();
  return idna.get();
}

bool ConvertLabel(const QString& aLabel, TDirection aDirection, QString& aResult) {
  aResult.clear();
  if (aLabel.size() > kMaxLabelInput) return false;
  UErrorCode status = U_ZERO_ERROR;
  const UIDNA* idna = SharedIdna();
  if (idna == nullptr) return false;
  const auto* source = reinterpret_cast<const UChar*>(aLabel.utf16());
  const auto length = static_cast<int32_t>(aLabel.size());
  const auto convert = [&](UChar* dest, int32_t capacity, UIDNAInfo& info) {
    return aDirection == TDirection::ToASCII
               ? uidna_labelToASCII(idna, source, length, dest, capacity, &info, &status)
               : uidna_labelToUnicode(idna, source, length, dest, capacity, &info, &status);
  };
  // The first call only measures; the second fills a buffer of that size.
  UIDNAInfo info = UIDNA_INFO_INITIALIZER;
  const int32_t needed = convert(nullptr, 0, info);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return false;
  if (needed <= 0 || info.errors != 0) return false;
  QString output(needed, Qt::Uninitialized);
  status = U_ZERO_ERROR;
  info = UIDNA_INFO_INITIALIZER;
  const int32_t written = convert(reinterpret_cast<UChar*>(output.data()), needed, info);
  if (U_FAILURE(status) || written != needed || info.errors != 0) return false;
  aResult = std::move(output);
  return true;
}

bool StartsWithAcePrefix(const QString& aLabel) {
  return aLabel.startsWith(QLatin1String("xn--"), Qt::CaseInsensitive);
}
}  // namespace

bool LabelToASCII(const QString& aLabel, QString& aResult) {
  aResult.clear();
  if (aLabel.isEmpty()) return false;
  return ConvertLabel(aLabel, TDirection::ToASCII, aResult);
}

bool LabelToUnicode(const QString& aLabel, QString& aResult) {
  if (aLabel.isEmpty() || !StartsWithAcePrefix(aLabel)) {
    aResult = aLabel;
    return true;
  }
  return ConvertLabel(aLabel, TDirection::ToUnicode, aResult);
}

bool NormalizeNFKC(const QString& aText, QString& aResult) {
  // ICU counts in 32-bit lengths, and normalising can lengthen a text several times.
  if (aText.size() > std::numeric_limits<int32_t>::max() / 32) return false;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  if (U_FAILURE(status)) return false;
  const icu::UnicodeString source(false, reinterpret_cast<const UChar*>(aText.utf16()),
                                  static_cast<int32_t>(aText.size()));
  const UBool normal = nfkc->isNormalized(source, status);
  if (U_FAILURE(status)) return false;
  if (aText.isEmpty() || normal) {
    aResult = aText;
    return true;
  }
  const icu::UnicodeString normalized = nfkc->normalize(source, status);
  if (U_FAILURE(status) || normalized.isBogus()) return false;
  aResult = QString(reinterpret_cast<const QChar*>(normalized.getBuffer()), normalized.length());
  return true;
}

bool HostToASCII(const QString& aHost, QString& aResult) {
  aResult.clear();
  if (aHost.isEmpty()) return false;
  QString normalized;
  if (!NormalizeNFKC(aHost, normalized)) return false;
  const QStringList labels = normalized.split(u'.');
  QString joined;
  joined.reserve(normalized.size() + 16);
  for (qsizetype i = 0; i < labels.size(); ++i) {
    if (i > 0) joined += u'.';
    if (labels[i].isEmpty()) continue;
    QString ascii;
    if (!LabelToASCII(labels[i], ascii)) return false;
    joined += ascii;
  }
  aResult = std::move(joined);
  return true;
}

#include "foundation/uCodePageConverter.h"

#include <iconv.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>

namespace {
// ICU counts in 32-bit lengths.
constexpr qsizetype kMaxIcuLength = std::numeric_limits<int32_t>::max();

struct TConverterName {
  int codepage;
  const char* icu;    // the ICU converter, when ICU has the page
  const char* iconv;  // otherwise the glibc iconv name
};

// Sorted by code page. Canonical ICU names, so that no alias resolves to a different
// table on another ICU version. A few numbers are not Windows pages but stand in the
// character-set table (154, 420, 1125, 1133); they get the IBM or glibc page of that
// number. Pages missing here are refused: those in neither library (853, the Mac CJK,
// Arabic, Hebrew, Romanian, Thai and Croatian pages, 20000-20005, 20833, 20924, 29001),
// and those whose nearest converter is not known to match the Windows page byte for
// byte (the IA5 variants 20105-20108, 50222, 50931).
constexpr TConverterName kConverterNames[] = {
    {37, "ibm-37_P100-1995", nullptr},
    {154, nullptr, "PT154"},
    {420, "ibm-420_X120-1999", nullptr},
    {437, "ibm-437_P100-1995", nullptr},
    {500, "ibm-500_P100-1995", nullptr},
    {708, nullptr, "ASMO-708"},
    {720, "ibm-720_P100-1997", nullptr},
    {737, "ibm-737_P100-1997", nullptr},
    {775, "ibm-775_P100-1996", nullptr},
    {850, "ibm-850_P100-1995", nullptr},
    {852, "ibm-852_P100-1995", nullptr},
    {855, "ibm-855_P100-1995", nullptr},
    {857, "ibm-857_P100-1995", nullptr},
    {858, "ibm-858_P100-1997", nullptr},
    {860, "ibm-860_P100-1995", nullptr},
    {861, "ibm-861_P100-1995", nullptr},
    {862, "ibm-862_P100-1995", nullptr},
    {863, "ibm-863_P100-1995", nullptr},
    {864, "ibm-864_X110-1999", nullptr},
    {865, "ibm-865_P100-1995", nullptr},
    {866, "ibm-866_P100-1995", nullptr},
    {869, "ibm-869_P100-1995", nullptr},
    {870, "ibm-870_P100-1995", nullptr},
    {874, "windows-874-2000", nullptr},
    {875, "ibm-875_P100-1995", nullptr},
    {932, "ibm-943_P15A-2003", nullptr},
    {936, "windows-936-2000", nullptr},
    {949, "windows-949-2000", nullptr},
    {950, "windows-950-2000", nullptr},
    {1026, "ibm-1026_P100-1995", nullptr},
    {1047, "ibm-1047_P100-1995", nullptr},
    {1125, "ibm-1125_P100-1997", nullptr},
    {1133, "ibm-1133_P100-1997", nullptr},
    {1140, "ibm-1140_P100-1997", nullptr},
    {1141, "ibm-1141_P100-1997", nullptr},
    {1142, "ibm-1142_P100-1997", nullptr},
    {1143, "ibm-1143_P100-1997", nullptr},
    {1144, "ibm-1144_P100-1997", nullptr},
    {1145, "ibm-1145_P100-1997", nullptr},
    {1146, "ibm-1146_P100-1997", nullptr},
    {1147, "ibm-1147_P100-1997", nullptr},
    {1148, "ibm-1148_P100-1997", nullptr},
    {1149, "ibm-1149_P100-1997", nullptr},
    {1200, nullptr, nullptr},  // UTF-16 is copied unit by unit, without a converter
    {1201, nullptr, nullptr},
    {1250, "ibm-5346_P100-1998", nullptr},
    {1251, "ibm-5347_P100-1998", nullptr},
    {1252, "ibm-5348_P100-1997", nullptr},
    {1253, "ibm-5349_P100-1998", nullptr},
    {1254, "ibm-5350_P100-1998", nullptr},
    {1255, "ibm-9447_P100-2002", nullptr},
    {1256, "ibm-9448_X100-2005", nullptr},
    {1257, "ibm-9449_P100-2002", nullptr},
    {1258, "ibm-5354_P100-1998", nullptr},
    {1361, nullptr, "JOHAB"},
    {10000, "macos-0_2-10.2", nullptr},
    {10006, "macos-6_2-10.4", nullptr},
    {10007, "macos-7_3-10.2", nullptr},
    {10017, nullptr, "MAC-UK"},
    {10029, "macos-29-10.2", nullptr},
    {10079, nullptr, "MAC-IS"},
    {10081, "macos-35-10.2", nullptr},
    {12000, "UTF-32LE", nullptr},
    {12001, "UTF-32BE", nullptr},
    {20127, "US-ASCII", nullptr},
    {20261, nullptr, "T.61-8BIT"},
    {20269, nullptr, "ISO_6937"},
    {20273, "ibm-273_P100-1995", nullptr},
    {20277, "ibm-277_P100-1995", nullptr},
    {20278, "ibm-278_P100-1995", nullptr},
    {20280, "ibm-280_P100-1995", nullptr},
    {20284, "ibm-284_P100-1995", nullptr},
    {20285, "ibm-285_P100-1995", nullptr},
    {20290, "ibm-290_P100-1995", nullptr},
    {20297, "ibm-297_P100-1995", nullptr},
    {20420, "ibm-420_X120-1999", nullptr},
    {20423, nullptr, "IBM423"},
    {20424, "ibm-424_P100-1995", nullptr},
    {20838, "ibm-838_P100-1995", nullptr},
    {20866, "ibm-878_P100-1996", nullptr},
    {20871, "ibm-871_P100-1995", nullptr},
    {20880, nullptr, "IBM880"},
    {20905, nullptr, "IBM905"},
    {20932, "euc-jp-2007", nullptr},
    {20936, "ibm-1383_P110-1999", nullptr},
    {20949, "ibm-970_P110_P110-2006_U2", nullptr},
    {21025, "ibm-1025_P100-1995", nullptr},
    {21866, "ibm-1168_P100-2002", nullptr},
    {28591, "ISO-8859-1", nullptr},
    {28592, "ibm-912_P100-1995", nullptr},
    {28593, "ibm-913_P100-2000", nullptr},
    {28594, "ibm-914_P100-1995", nullptr},
    {28595, "ibm-915_P100-1995", nullptr},
    {28596, "ibm-1089_P100-1995", nullptr},
    {28597, "ibm-9005_X110-2007", nullptr},
    {28598, "ibm-5012_P100-1999", nullptr},
    {28599, "ibm-920_P100-1995", nullptr},
    {28603, "ibm-921_P100-1995", nullptr},
    {28605, "ibm-923_P100-1998", nullptr},
    {38598, "ibm-5012_P100-1999", nullptr},
    {50220, "ISO_2022,locale=ja,version=0", nullptr},
    {50221, "ISO_2022,locale=ja,version=1", nullptr},
    {50225, "ISO_2022,locale=ko,version=0", nullptr},
    {50227, "ISO_2022,locale=zh,version=0", nullptr},
    {50930, "ibm-930_P120-1999", nullptr},
    {50933, "ibm-933_P110-1995", nullptr},
    {50935, "ibm-935_P110-1999", nullptr},
    {50937, "ibm-937_P110-1999", nullptr},
    {50939, "ibm-939_P120-1999", nullptr},
    {51932, "euc-jp-2007", nullptr},
    {51936, "ibm-1383_P110-1999", nullptr},
    {51949, "ibm-970_P110_P110-2006_U2", nullptr},
    {52936, "HZ", nullptr},
    {54936, "gb18030", nullptr},
    {57002, "ISCII,version=0", nullptr},
    {57003, "ISCII,version=1", nullptr},
    {57004, "ISCII,version=5", nullptr},
    {57005, "ISCII,version=6", nullptr},
    {57006, "ISCII,version=1", nullptr},
    {57007, "ISCII,version=4", nullptr},
    {57008, "ISCII,version=7", nullptr},
    {57009, "ISCII,version=8", nullptr},
    {57010, "ISCII,version=3", nullptr},
    {57011, "ISCII,version=2", nullptr},
    {65000, "UTF-7", nullptr},
    {65001, "UTF-8", nullptr},
};

bool IsUnicodeForm(int aCodePage) {
  return aCodePage == 1200 || aCodePage == 1201 || aCodePage == 12000 || aCodePage == 12001;
}

const TConverterName* FindConverterName(int aCodePage, const TCodePageOptions& aOptions) {
  if (IsUnicodeForm(aCodePage) && !aOptions.UnicodeForms) return nullptr;
  const auto* end = std::end(kConverterNames);
  const auto* found = std::lower_bound(std::begin(kConverterNames), end, aCodePage,
                                       [](const TConverterName& row, int page) { return row.codepage < page; });
  return found != end && found->codepage == aCodePage ? found : nullptr;
}

// ---- UTF-16 itself: a plain copy of the code units, so that every unit survives,
// unpaired surrogates included.

bool EncodeUtf16(QStringView aText, bool aBigEndian, QByteArray& aBytes) {
  QByteArray bytes(aText.size() * 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const char16_t unit = aText[i].unicode();
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes[2 * i] = aBigEndian ? high : low;
    bytes[2 * i + 1] = aBigEndian ? low : high;
  }
  aBytes = std::move(bytes);
  return true;
}

bool DecodeUtf16(QByteArrayView aBytes, bool aBigEndian, bool aStrict, QString& aText) {
  const bool oddTail = aBytes.size() % 2 != 0;
  if (oddTail && aStrict) return false;
  QString text(aBytes.size() / 2 + (oddTail ? 1 : 0), Qt::Uninitialized);
  for (qsizetype i = 0; i + 1 < aBytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(aBytes[i]);
    const auto second = static_cast<unsigned char>(aBytes[i + 1]);
    text[i / 2] = QChar(static_cast<char16_t>(aBigEndian ? (first << 8) | second : (second << 8) | first));
  }
  if (oddTail) text[text.size() - 1] = QChar(QChar::ReplacementCharacter);
  aText = std::move(text);
  return true;
}

// ---- ICU

struct TConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using TConverterPtr = std::unique_ptr<UConverter, TConverterCloser>;

TConverterPtr OpenIcu(const char* aName) {
  UErrorCode status = U_ZERO_ERROR;
  TConverterPtr converter(ucnv_open(aName, &status));
  if (U_FAILURE(status)) return nullptr;
  return converter;
}

// A character the page lacks is replaced, but an unpaired surrogate ends the
// conversion: that is bad input, not a gap in the page.
void StopAtInvalidInput(const void* aContext, UConverterFromUnicodeArgs* aArgs, const UChar* aUnits,
                        int32_t aLength, UChar32 aCodePoint, UConverterCallbackReason aReason, UErrorCode* aError) {
  if (aReason == UCNV_UNASSIGNED) {
    UCNV_FROM_U_CALLBACK_SUBSTITUTE(aContext, aArgs, aUnits, aLength, aCodePoint, aReason, aError);
  }
}

// ICU substitutes SUB (0x1A, or 0x3F in EBCDIC) by default; the Windows conversions
// write the page's own question mark, which is what readers of our output expect.
void UsePageQuestionMark(UConverter* aConverter) {
  switch (ucnv_getType(aConverter)) {
    case UCNV_SBCS:
    case UCNV_DBCS:
    case UCNV_MBCS:
    case UCNV_LATIN_1:
    case UCNV_US_ASCII:
    case UCNV_EBCDIC_STATEFUL:
      break;
    default:
      return;  // Unicode forms and shift-state encodings keep ICU's own substitute
  }
  UErrorCode status = U_ZERO_ERROR;
  char mark[8];
  const UChar question = u'?';
  const int32_t length = ucnv_fromUChars(aConverter, mark, sizeof mark, &question, 1, &status);
  if (U_FAILURE(status) || length <= 0) return;
  ucnv_setSubstChars(aConverter, mark, static_cast<int8_t>(length), &status);
}

bool EncodeIcu(const char* aName, QStringView aText, const TCodePageOptions& aOptions, QByteArray& aBytes) {
  if (aText.size() > kMaxIcuLength / 4) return false;  // the bytes, too, must fit ICU's lengths
  const TConverterPtr converter = OpenIcu(aName);
  if (!converter) return false;
  UsePageQuestionMark(converter.get());
  ucnv_setFallback(converter.get(), false);
  UErrorCode status = U_ZERO_ERROR;
  if (aOptions.Strict) {
    ucnv_setFromUCallBack(converter.get(), StopAtInvalidInput, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) return false;
  }
  const auto* source = reinterpret_cast<const UChar*>(aText.utf16());
  const auto length = static_cast<int32_t>(aText.size());
  // Measure first, then convert into a buffer of exactly that size.
  const int32_t needed = ucnv_fromUChars(converter.get(), nullptr, 0, source, length, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return false;
  QByteArray bytes(needed, Qt::Uninitialized);
  status = U_ZERO_ERROR;
  const int32_t written = ucnv_fromUChars(converter.get(), bytes.data(), needed, source, length, &status);
  if (U_FAILURE(status) || written != needed) return false;
  aBytes = std::move(bytes);
  return true;
}

bool DecodeIcu(const char* aName, QByteArrayView aBytes, const TCodePageOptions& aOptions, QString& aText) {
  if (aBytes.size() > kMaxIcuLength / 2) return false;  // the text, too, must fit ICU's lengths
  const TConverterPtr converter = OpenIcu(aName);
  if (!converter) return false;
  UErrorCode status = U_ZERO_ERROR;
  if (aOptions.Strict) {
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) return false;
  }
  const auto length = static_cast<int32_t>(aBytes.size());
  const int32_t needed = ucnv_toUChars(converter.get(), nullptr, 0, aBytes.data(), length, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return false;
  QString text(needed, Qt::Uninitialized);
  status = U_ZERO_ERROR;
  const int32_t written =
      ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(text.data()), needed, aBytes.data(), length, &status);
  if (U_FAILURE(status) || written != needed) return false;
  aText = std::move(text);
  return true;
}

// ---- glibc iconv, for the pages ICU lacks

struct TIconvCloser {
  void operator()(void* aDescriptor) const { iconv_close(static_cast<iconv_t>(aDescriptor)); }
};
using TIconvPtr = std::unique_ptr<void, TIconvCloser>;

TIconvPtr OpenIconv(const char* aTo, const char* aFrom) {
  const iconv_t descriptor = iconv_open(aTo, aFrom);
  if (descriptor == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return TIconvPtr(descriptor);
}

// glibc re-converts the pending input from its start each time it stops at a character
// it cannot take, so the input goes in slices to keep that cost bounded.
constexpr qsizetype kIconvSlice = 1024;

// Runs iconv over the whole input. aOnError is called with the unconverted rest when
// iconv stops at input it cannot take; it appends a replacement to the output and
// returns how many input bytes to skip, or 0 to give up.
template <typename OnError>
bool RunIconv(void* aDescriptor, QByteArrayView aInput, QByteArray& aOutput, OnError aOnError) {
  auto* descriptor = static_cast<iconv_t>(aDescriptor);
  aOutput.clear();
  QByteArray buffer(qMin(aInput.size(), kIconvSlice) * 4 + 16, Qt::Uninitialized);
  char* in = const_cast<char*>(aInput.data());
  char* const end = in + aInput.size();
  // Once all input is taken, one call with a null input writes the return to the
  // initial shift state.
  bool flushing = false;
  while (true) {
    char* out = buffer.data();
    size_t outLeft = static_cast<size_t>(buffer.size());
    size_t inLeft = static_cast<size_t>(qMin<qsizetype>(end - in, kIconvSlice));
    const size_t result = flushing ? iconv(descriptor, nullptr, nullptr, &out, &outLeft)
                                   : iconv(descriptor, &in, &inLeft, &out, &outLeft);
    const int error = errno;
    aOutput.append(buffer.constData(), buffer.size() - static_cast<qsizetype>(outLeft));
    if (result != static_cast<size_t>(-1)) {
      if (flushing) return true;
      flushing = in == end;
      continue;
    }
    if (error == E2BIG) continue;
    // A sequence cut by the end of a slice is whole in the next one.
    if (!flushing && error == EINVAL && in + inLeft < end) continue;
    if (flushing || (error != EILSEQ && error != EINVAL)) return false;
    const size_t skip = aOnError(QByteArrayView(in, end - in), aOutput);
    if (skip == 0 || skip > static_cast<size_t>(end - in)) return false;
    in += skip;
  }
}

bool EncodeIconv(const char* aName, QStringView aText, const TCodePageOptions& aOptions, QByteArray& aBytes) {
  QByteArray questionMark;
  {
    const TIconvPtr probe = OpenIconv(aName, "UTF-16LE");
    if (!probe) return false;
    if (!RunIconv(probe.get(), QByteArrayView("?\0", 2), questionMark,
                  [](QByteArrayView, QByteArray&) { return size_t{0}; })) {
      return false;
    }
  }
  const TIconvPtr descriptor = OpenIconv(aName, "UTF-16LE");
  if (!descriptor) return false;
  QByteArray source;
  EncodeUtf16(aText, false, source);
  return RunIconv(descriptor.get(), source, aBytes, [&](QByteArrayView aRest, QByteArray& aOutput) -> size_t {
    if (aRest.size() < 2) return 0;
    const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(aRest[0]) |
                                                (static_cast<unsigned char>(aRest[1]) << 8));
    const bool highSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
    const bool pairFollows =
        highSurrogate && aRest.size() >= 4 && (static_cast<unsigned char>(aRest[3]) & 0xFC) == 0xDC;
    const bool invalid = (unit >= 0xD800 && unit <= 0xDFFF) && !pairFollows;
    if (invalid && aOptions.Strict) return 0;
    aOutput += questionMark;
    return pairFollows ? 4 : 2;
  });
}

bool DecodeIconv(const char* aName, QByteArrayView aBytes, const TCodePageOptions& aOptions, QString& aText) {
  const TIconvPtr descriptor = OpenIconv("UTF-16LE", aName);
  if (!descriptor) return false;
  QByteArray units;
  const bool converted =
      RunIconv(descriptor.get(), aBytes, units, [&](QByteArrayView aRest, QByteArray& aOutput) -> size_t {
        if (aOptions.Strict) return 0;
        aOutput.append("\xFD\xFF", 2);  // U+FFFD, little-endian
        return aRest.isEmpty() ? 0 : 1;
      });
  if (!converted) return false;
  return DecodeUtf16(units, false, false, aText);
}
}  // namespace

bool IsCodePageSupported(int aCodePage, const TCodePageOptions& aOptions) {
  return FindConverterName(aCodePage, aOptions) != nullptr;
}

bool EncodeToCodePage(QStringView aText, int aCodePage, const TCodePageOptions& aOptions, QByteArray& aBytes) {
  const TConverterName* name = FindConverterName(aCodePage, aOptions);
  if (!name) return false;
  if (aCodePage == 1200 || aCodePage == 1201) return EncodeUtf16(aText, aCodePage == 1201, aBytes);
  return name->icu ? EncodeIcu(name->icu, aText, aOptions, aBytes) : EncodeIconv(name->iconv, aText, aOptions, aBytes);
}

bool DecodeFromCodePage(QByteArrayView aBytes, int aCodePage, const TCodePageOptions& aOptions, QString& aText) {
  const TConverterName* name = FindConverterName(aCodePage, aOptions);
  if (!name) return false;
  if (aCodePage == 1200 || aCodePage == 1201) return DecodeUtf16(aBytes, aCodePage == 1201, aOptions.Strict, aText);
  return name->icu ? DecodeIcu(name->icu, aBytes, aOptions, aText) : DecodeIconv(name->iconv, aBytes, aOptions, aText);
}

#include "foundation/uCodePageConverter.h"

#include <iconv.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace {
// ICU counts in 32-bit lengths.
constexpr qsizetype kMaxIcuLength = std::numeric_limits<int32_t>::max();

// A correction to the table a library gives for a single-byte page: the byte stands
// for this code unit on Windows (U+FFFD: the byte has no character).
struct TByteFix {
  quint8 byte;
  char16_t unit;
};

struct TConverterName {
  int codepage;
  const char* icu;    // the ICU converter, when ICU's table (with the fixes) is the Windows one
  const char* iconv;  // otherwise the glibc iconv name
  // One byte per character: served from a table of 256 entries built once from the
  // library, with the corrections applied.
  bool singleByte = false;
  std::span<const TByteFix> fixes = {};
};

// ICU's IBM 720 moves the controls 0x1A, 0x1C and 0x7F around and leaves out the C1
// controls that Windows maps the free bytes to.
constexpr TByteFix kFixes720[] = {{0x1A, 0x001A}, {0x1C, 0x001C}, {0x7F, 0x007F}, {0x80, 0x0080},
                                  {0x81, 0x0081}, {0x84, 0x0084}, {0x86, 0x0086}, {0x8D, 0x008D},
                                  {0x8E, 0x008E}, {0x8F, 0x008F}, {0x90, 0x0090}};
// ICU's Thai and Greek tables give the free bytes private-use or Latin-1 characters.
constexpr TByteFix kFixes874[] = {{0xDB, 0xFFFD}, {0xDC, 0xFFFD}, {0xDD, 0xFFFD}, {0xDE, 0xFFFD},
                                  {0xFC, 0xFFFD}, {0xFD, 0xFFFD}, {0xFE, 0xFFFD}, {0xFF, 0xFFFD}};
constexpr TByteFix kFixes1253[] = {{0xAA, 0xFFFD}};
// Where IBM's and Microsoft's EBCDIC tables part, Windows follows Microsoft's.
constexpr TByteFix kFixes1026[] = {{0x9A, 0x00AA}};
constexpr TByteFix kFixes20424[] = {{0xB3, 0x00B7}, {0xBC, 0x00AF}};

constexpr bool kSingle = true;

// Sorted by code page. Canonical ICU names, so that no alias resolves to a different
// table on another ICU version. A few numbers are not Windows pages but stand in the
// character-set table (154, 420, 1125, 1133); they get the IBM or glibc page of that
// number. The DOS pages and several EBCDIC ones come from glibc: ICU's IBM tables
// for them rotate the controls 0x1A, 0x1C and 0x7F and differ from Windows in letters
// (the micro sign of 437, the not sign of 852). Pages missing here are refused: those
// in neither library (853, the Mac CJK, Arabic, Hebrew, Romanian, Thai and Croatian
// pages, 20000-20005, 20833, 20924, 29001), and those whose nearest converter does not
// match the Windows page byte for byte (the IA5 variants 20105-20108, Mac Icelandic
// 10079, whose glibc table is another one, Thai EBCDIC 20838, 50222, 50931).
constexpr TConverterName kConverterNames[] = {
    {37, "ibm-37_P100-1995", nullptr, kSingle},
    {154, nullptr, "PT154", kSingle},
    {420, nullptr, "IBM420", kSingle},
    {437, nullptr, "IBM437", kSingle},
    {500, "ibm-500_P100-1995", nullptr, kSingle},
    {708, nullptr, "ASMO-708", kSingle},
    {720, "ibm-720_P100-1997", nullptr, kSingle, kFixes720},
    {737, nullptr, "CP737", kSingle},
    {775, nullptr, "IBM775", kSingle},
    {850, nullptr, "IBM850", kSingle},
    {852, nullptr, "IBM852", kSingle},
    {855, nullptr, "IBM855", kSingle},
    {857, nullptr, "IBM857", kSingle},
    {858, nullptr, "IBM858", kSingle},
    {860, nullptr, "IBM860", kSingle},
    {861, nullptr, "IBM861", kSingle},
    {862, nullptr, "IBM862", kSingle},
    {863, nullptr, "IBM863", kSingle},
    {864, nullptr, "IBM864", kSingle},
    {865, nullptr, "IBM865", kSingle},
    {866, nullptr, "IBM866", kSingle},
    {869, nullptr, "IBM869", kSingle},
    {870, nullptr, "IBM870", kSingle},
    {874, "windows-874-2000", nullptr, kSingle, kFixes874},
    {875, "ibm-875_P100-1995", nullptr, kSingle},
    {932, nullptr, "WINDOWS-31J"},
    {936, "windows-936-2000", nullptr},
    {949, "windows-949-2000", nullptr},
    {950, "windows-950-2000", nullptr},
    {1026, "ibm-1026_P100-1995", nullptr, kSingle, kFixes1026},
    {1047, "ibm-1047_P100-1995", nullptr, kSingle},
    {1125, nullptr, "CP1125", kSingle},
    {1133, "ibm-1133_P100-1997", nullptr, kSingle},
    {1140, "ibm-1140_P100-1997", nullptr, kSingle},
    {1141, "ibm-1141_P100-1997", nullptr, kSingle},
    {1142, "ibm-1142_P100-1997", nullptr, kSingle},
    {1143, "ibm-1143_P100-1997", nullptr, kSingle},
    {1144, "ibm-1144_P100-1997", nullptr, kSingle},
    {1145, "ibm-1145_P100-1997", nullptr, kSingle},
    {1146, "ibm-1146_P100-1997", nullptr, kSingle},
    {1147, "ibm-1147_P100-1997", nullptr, kSingle},
    {1148, "ibm-1148_P100-1997", nullptr, kSingle},
    {1149, "ibm-1149_P100-1997", nullptr, kSingle},
    {1200, nullptr, nullptr},  // UTF-16 is copied unit by unit, without a converter
    {1201, nullptr, nullptr},
    {1250, "ibm-5346_P100-1998", nullptr, kSingle},
    {1251, "ibm-5347_P100-1998", nullptr, kSingle},
    {1252, "ibm-5348_P100-1997", nullptr, kSingle},
    {1253, "ibm-5349_P100-1998", nullptr, kSingle, kFixes1253},
    {1254, "ibm-5350_P100-1998", nullptr, kSingle},
    {1255, "ibm-9447_P100-2002", nullptr, kSingle},
    {1256, "ibm-9448_X100-2005", nullptr, kSingle},
    {1257, "ibm-9449_P100-2002", nullptr, kSingle},
    {1258, "ibm-5354_P100-1998", nullptr, kSingle},
    {1361, nullptr, "JOHAB"},
    {10000, "macos-0_2-10.2", nullptr, kSingle},
    {10006, "macos-6_2-10.4", nullptr, kSingle},
    {10007, "macos-7_3-10.2", nullptr, kSingle},
    {10017, nullptr, "MAC-UK", kSingle},
    {10029, "macos-29-10.2", nullptr, kSingle},
    {10081, "macos-35-10.2", nullptr, kSingle},
    {12000, "UTF-32LE", nullptr},
    {12001, "UTF-32BE", nullptr},
    {20127, "US-ASCII", nullptr, kSingle},
    {20261, nullptr, "T.61-8BIT"},
    {20269, nullptr, "ISO_6937"},
    {20273, "ibm-273_P100-1995", nullptr, kSingle},
    {20277, "ibm-277_P100-1995", nullptr, kSingle},
    {20278, nullptr, "IBM278", kSingle},
    {20280, "ibm-280_P100-1995", nullptr, kSingle},
    {20284, "ibm-284_P100-1995", nullptr, kSingle},
    {20285, nullptr, "IBM285", kSingle},
    {20290, nullptr, "IBM290", kSingle},
    {20297, "ibm-297_P100-1995", nullptr, kSingle},
    {20420, nullptr, "IBM420", kSingle},
    {20423, nullptr, "IBM423", kSingle},
    {20424, "ibm-424_P100-1995", nullptr, kSingle, kFixes20424},
    {20866, "ibm-878_P100-1996", nullptr, kSingle},
    {20871, nullptr, "IBM871", kSingle},
    {20880, nullptr, "IBM880", kSingle},
    {20905, nullptr, "IBM905", kSingle},
    {20932, "euc-jp-2007", nullptr},
    {20936, "ibm-1383_P110-1999", nullptr},
    {20949, "ibm-970_P110_P110-2006_U2", nullptr},
    {21025, "ibm-1025_P100-1995", nullptr, kSingle},
    {21866, "ibm-1168_P100-2002", nullptr, kSingle},
    {28591, "ISO-8859-1", nullptr, kSingle},
    {28592, "ibm-912_P100-1995", nullptr, kSingle},
    {28593, "ibm-913_P100-2000", nullptr, kSingle},
    {28594, "ibm-914_P100-1995", nullptr, kSingle},
    {28595, "ibm-915_P100-1995", nullptr, kSingle},
    {28596, "ibm-1089_P100-1995", nullptr, kSingle},
    {28597, "ibm-9005_X110-2007", nullptr, kSingle},
    {28598, "ibm-5012_P100-1999", nullptr, kSingle},
    {28599, "ibm-920_P100-1995", nullptr, kSingle},
    {28603, "ibm-921_P100-1995", nullptr, kSingle},
    {28605, "ibm-923_P100-1998", nullptr, kSingle},
    {38598, "ibm-5012_P100-1999", nullptr, kSingle},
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

// A character the page lacks becomes the page's substitute. ICU's own substitute
// callback drops default-ignorable characters (U+FEFF, U+200B, ...) instead, so a text
// of them alone gave no bytes at all. An unpaired surrogate is bad input, not a gap in
// the page: with a context (the strict conversion) it ends the conversion.
void WriteSubstitute(const void* aStrict, UConverterFromUnicodeArgs* aArgs, const UChar*, int32_t, UChar32,
                     UConverterCallbackReason aReason, UErrorCode* aError) {
  const bool invalid = aReason == UCNV_ILLEGAL || aReason == UCNV_IRREGULAR;
  if (aReason != UCNV_UNASSIGNED && !(invalid && aStrict == nullptr)) return;
  *aError = U_ZERO_ERROR;
  ucnv_cbFromUWriteSub(aArgs, 0, aError);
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
  static const bool kStrict = true;
  ucnv_setFromUCallBack(converter.get(), WriteSubstitute, aOptions.Strict ? &kStrict : nullptr, nullptr, nullptr,
                        &status);
  if (U_FAILURE(status)) return false;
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

// ICU writes SUB (U+001A) for a byte sequence some pages lack, which readers take for
// a control character; every page gives U+FFFD instead, once per sequence.
void WriteReplacementCharacter(const void*, UConverterToUnicodeArgs* aArgs, const char*, int32_t,
                               UConverterCallbackReason aReason, UErrorCode* aError) {
  if (aReason != UCNV_UNASSIGNED && aReason != UCNV_ILLEGAL && aReason != UCNV_IRREGULAR) return;
  *aError = U_ZERO_ERROR;
  const UChar replacement = 0xFFFD;
  ucnv_cbToUWriteUChars(aArgs, &replacement, 1, 0, aError);
}

bool DecodeIcu(const char* aName, QByteArrayView aBytes, const TCodePageOptions& aOptions, QString& aText) {
  if (aBytes.size() > kMaxIcuLength / 2) return false;  // the text, too, must fit ICU's lengths
  const TConverterPtr converter = OpenIcu(aName);
  if (!converter) return false;
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter.get(), aOptions.Strict ? UCNV_TO_U_CALLBACK_STOP : WriteReplacementCharacter,
                      nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return false;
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

// ---- Single-byte pages: a table of 256 entries per page, read from the library once
// and then shared by every thread without a lock.

constexpr char16_t kNoCharacter = 0xFFFD;

struct TSingleByteTable {
  std::array<char16_t, 256> toUnicode{};
  // The byte of each code unit below 256 (-1: none), and of the others, sorted by
  // code unit. Where two bytes give one character, the lower byte is written.
  std::array<qint16, 256> fromLatin1{};
  std::vector<std::pair<char16_t, quint8>> fromOther;
  char questionMark = '?';
};

char16_t DecodeByteIcu(UConverter* aConverter, quint8 aByte) {
  ucnv_reset(aConverter);
  UErrorCode status = U_ZERO_ERROR;
  UChar units[4];
  const char byte = static_cast<char>(aByte);
  const int32_t length = ucnv_toUChars(aConverter, units, 4, &byte, 1, &status);
  return U_SUCCESS(status) && length == 1 ? units[0] : kNoCharacter;
}

char16_t DecodeByteIconv(iconv_t aDescriptor, quint8 aByte) {
  iconv(aDescriptor, nullptr, nullptr, nullptr, nullptr);
  char byte = static_cast<char>(aByte);
  char units[8];
  char* in = &byte;
  size_t inLeft = 1;
  char* out = units;
  size_t outLeft = sizeof units;
  if (iconv(aDescriptor, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return kNoCharacter;
  if (iconv(aDescriptor, nullptr, nullptr, &out, &outLeft) == static_cast<size_t>(-1)) return kNoCharacter;
  if (sizeof units - outLeft != 2) return kNoCharacter;
  return static_cast<char16_t>(static_cast<unsigned char>(units[0]) | (static_cast<unsigned char>(units[1]) << 8));
}

bool ReadTableFromLibrary(const TConverterName& aRow, std::array<char16_t, 256>& aTable) {
  if (aRow.icu) {
    const TConverterPtr converter = OpenIcu(aRow.icu);
    if (!converter) return false;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) return false;
    for (int byte = 0; byte < 256; ++byte) aTable[byte] = DecodeByteIcu(converter.get(), static_cast<quint8>(byte));
    return true;
  }
  const TIconvPtr descriptor = OpenIconv("UTF-16LE", aRow.iconv);
  if (!descriptor) return false;
  for (int byte = 0; byte < 256; ++byte) {
    aTable[byte] = DecodeByteIconv(static_cast<iconv_t>(descriptor.get()), static_cast<quint8>(byte));
  }
  return true;
}

std::unique_ptr<TSingleByteTable> BuildSingleByteTable(const TConverterName& aRow) {
  auto table = std::make_unique<TSingleByteTable>();
  if (!ReadTableFromLibrary(aRow, table->toUnicode)) return nullptr;
  for (const TByteFix& fix : aRow.fixes) table->toUnicode[fix.byte] = fix.unit;
  table->fromLatin1.fill(-1);
  for (int byte = 0; byte < 256; ++byte) {
    const char16_t unit = table->toUnicode[byte];
    if (unit == kNoCharacter) continue;
    if (unit >= 256) {
      table->fromOther.emplace_back(unit, static_cast<quint8>(byte));
    } else if (table->fromLatin1[unit] < 0) {
      table->fromLatin1[unit] = static_cast<qint16>(byte);
    }
  }
  // Stable, so that of two bytes for one character the lower one stays first.
  const auto byUnit = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::stable_sort(table->fromOther.begin(), table->fromOther.end(), byUnit);
  table->fromOther.erase(std::unique(table->fromOther.begin(), table->fromOther.end(),
                                     [](const auto& a, const auto& b) { return a.first == b.first; }),
                         table->fromOther.end());
  if (table->fromLatin1[u'?'] < 0) return nullptr;
  table->questionMark = static_cast<char>(table->fromLatin1[u'?']);
  return table;
}

const TSingleByteTable* SingleByteTable(const TConverterName& aRow) {
  constexpr size_t kRows = std::size(kConverterNames);
  static std::array<std::once_flag, kRows> built;
  static std::array<std::unique_ptr<TSingleByteTable>, kRows> tables;
  const auto index = static_cast<size_t>(&aRow - std::begin(kConverterNames));
  std::call_once(built[index], [&] { tables[index] = BuildSingleByteTable(aRow); });
  return tables[index].get();
}

bool EncodeSingleByte(const TSingleByteTable& aTable, QStringView aText, const TCodePageOptions& aOptions,
                      QByteArray& aBytes) {
  // One byte per code unit at most: a surrogate pair gives one.
  QByteArray bytes(aText.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const char16_t unit = aText[i].unicode();
    if (unit < 256) {
      const qint16 byte = aTable.fromLatin1[unit];
      *out++ = byte < 0 ? aTable.questionMark : static_cast<char>(byte);
      continue;
    }
    if (QChar::isSurrogate(unit)) {
      // A whole pair is one character the page lacks; a lone half is bad input.
      if (QChar::isHighSurrogate(unit) && i + 1 < aText.size() && aText[i + 1].isLowSurrogate()) {
        ++i;
      } else if (aOptions.Strict) {
        return false;
      }
      *out++ = aTable.questionMark;
      continue;
    }
    const auto found = std::lower_bound(aTable.fromOther.begin(), aTable.fromOther.end(), unit,
                                        [](const auto& entry, char16_t value) { return entry.first < value; });
    *out++ = found != aTable.fromOther.end() && found->first == unit ? static_cast<char>(found->second)
                                                                      : aTable.questionMark;
  }
  bytes.truncate(out - bytes.constData());
  aBytes = std::move(bytes);
  return true;
}

bool DecodeSingleByte(const TSingleByteTable& aTable, QByteArrayView aBytes, const TCodePageOptions& aOptions,
                      QString& aText) {
  QString text(aBytes.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  for (qsizetype i = 0; i < aBytes.size(); ++i) {
    const char16_t unit = aTable.toUnicode[static_cast<unsigned char>(aBytes[i])];
    if (unit == kNoCharacter && aOptions.Strict) return false;
    out[i] = unit;
  }
  aText = std::move(text);
  return true;
}
}  // namespace

bool IsCodePageSupported(int aCodePage, const TCodePageOptions& aOptions) {
  return FindConverterName(aCodePage, aOptions) != nullptr;
}

bool EncodeToCodePage(QStringView aText, int aCodePage, const TCodePageOptions& aOptions, QByteArray& aBytes) {
  const TConverterName* name = FindConverterName(aCodePage, aOptions);
  if (!name) return false;
  if (aCodePage == 1200 || aCodePage == 1201) return EncodeUtf16(aText, aCodePage == 1201, aBytes);
  if (name->singleByte) {
    const TSingleByteTable* table = SingleByteTable(*name);
    return table != nullptr && EncodeSingleByte(*table, aText, aOptions, aBytes);
  }
  return name->icu ? EncodeIcu(name->icu, aText, aOptions, aBytes) : EncodeIconv(name->iconv, aText, aOptions, aBytes);
}

bool DecodeFromCodePage(QByteArrayView aBytes, int aCodePage, const TCodePageOptions& aOptions, QString& aText) {
  const TConverterName* name = FindConverterName(aCodePage, aOptions);
  if (!name) return false;
  if (aCodePage == 1200 || aCodePage == 1201) return DecodeUtf16(aBytes, aCodePage == 1201, aOptions.Strict, aText);
  if (name->singleByte) {
    const TSingleByteTable* table = SingleByteTable(*name);
    return table != nullptr && DecodeSingleByte(*table, aBytes, aOptions, aText);
  }
  return name->icu ? DecodeIcu(name->icu, aBytes, aOptions, aText) : DecodeIconv(name->iconv, aBytes, aOptions, aText);
}

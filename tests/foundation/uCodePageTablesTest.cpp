#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <iconv.h>

#include <optional>

#include "foundation/uCodePageConverter.h"
#include "support/ExternalTool.h"

// Every single-byte page of the character-set table, all 256 bytes, against an outside
// table: glibc's iconv, or Python's codec where glibc lacks the page or where glibc's
// table is not the one Windows uses (IBM's EBCDIC tables where Microsoft's part from
// them, and glibc's Mac tables from before Apple's euro update).
namespace {
using namespace Qt::StringLiterals;

struct TPageReference {
  int codepage;
  const char* iconv;   // glibc name, or nullptr
  const char* python;  // Python codec, when glibc is not the reference
  // Bytes the reference maps to U+001A as its mark for "unassigned" (Microsoft's EBCDIC
  // tables do that); they decode to U+FFFD like every byte without a character.
  const char* unassigned = "";
};

constexpr TPageReference kPages[] = {
    {37, "IBM037", nullptr},        {154, "PT154", nullptr},          {420, "IBM420", nullptr},
    {437, "IBM437", nullptr},       {500, "IBM500", nullptr},         {708, "ASMO-708", nullptr},
    {720, nullptr, "cp720"},        {737, "CP737", nullptr},          {775, "IBM775", nullptr},
    {850, "IBM850", nullptr},       {852, "IBM852", nullptr},         {855, "IBM855", nullptr},
    {857, "IBM857", nullptr},       {858, "IBM858", nullptr},         {860, "IBM860", nullptr},
    {861, "IBM861", nullptr},       {862, "IBM862", nullptr},         {863, "IBM863", nullptr},
    {864, "IBM864", nullptr},       {865, "IBM865", nullptr},         {866, "IBM866", nullptr},
    {869, "IBM869", nullptr},       {870, "IBM870", nullptr},         {874, "WINDOWS-874", nullptr},
    {875, nullptr, "cp875", "\xDC\xE1\xEC\xED\xFC\xFD"},              {1026, nullptr, "cp1026"},
    {1047, "IBM1047", nullptr},     {1125, "CP1125", nullptr},        {1133, "IBM1133", nullptr},
    {1140, "IBM1140", nullptr},     {1141, "IBM1141", nullptr},       {1142, "IBM1142", nullptr},
    {1143, "IBM1143", nullptr},     {1144, "IBM1144", nullptr},       {1145, "IBM1145", nullptr},
    {1146, "IBM1146", nullptr},     {1147, "IBM1147", nullptr},       {1148, "IBM1148", nullptr},
    {1149, "IBM1149", nullptr},     {1250, "CP1250", nullptr},        {1251, "CP1251", nullptr},
    {1252, "CP1252", nullptr},      {1253, "CP1253", nullptr},        {1254, "CP1254", nullptr},
    {1255, "CP1255", nullptr},      {1256, "CP1256", nullptr},        {1257, "CP1257", nullptr},
    {1258, "CP1258", nullptr},      {10000, nullptr, "mac_roman"},    {10006, nullptr, "mac_greek"},
    {10007, nullptr, "mac_cyrillic"}, {10017, "MAC-UK", nullptr},     {10029, "MAC-CENTRALEUROPE", nullptr},
    {10081, nullptr, "mac_turkish"}, {20127, "ASCII", nullptr},       {20273, "IBM273", nullptr},
    {20277, "IBM277", nullptr},     {20278, "IBM278", nullptr},       {20280, "IBM280", nullptr},
    {20284, "IBM284", nullptr},     {20285, "IBM285", nullptr},       {20290, "IBM290", nullptr},
    {20297, "IBM297", nullptr},     {20420, "IBM420", nullptr},       {20423, "IBM423", nullptr},
    {20424, nullptr, "cp424"},      {20866, "KOI8-R", nullptr},       {20871, "IBM871", nullptr},
    {20880, "IBM880", nullptr},     {20905, "IBM905", nullptr},       {21025, "IBM1025", nullptr},
    {21866, "KOI8-U", nullptr},     {28591, "ISO-8859-1", nullptr},   {28592, "ISO-8859-2", nullptr},
    {28593, "ISO-8859-3", nullptr}, {28594, "ISO-8859-4", nullptr},   {28595, "ISO-8859-5", nullptr},
    {28596, "ISO-8859-6", nullptr}, {28597, "ISO-8859-7", nullptr},   {28598, "ISO-8859-8", nullptr},
    {28599, "ISO-8859-9", nullptr}, {28603, "ISO-8859-13", nullptr},  {28605, "ISO-8859-15", nullptr},
    {38598, "ISO-8859-8", nullptr},
};

// Pages whose free bytes 0x80-0x9F Windows (and the WHATWG encoding standard) maps to
// the C1 control of the same value, where iconv and Python have no character.
bool IsWindowsC1Hole(int aCodePage, int aByte) {
  const bool windowsPage = aCodePage == 874 || (aCodePage >= 1250 && aCodePage <= 1258);
  return windowsPage && aByte >= 0x80 && aByte <= 0x9F;
}

// The reference's answer for one page: the character of each byte, and the byte that
// each of those characters is written as.
struct TReferenceTable {
  std::optional<char16_t> decoded[256];
  QHash<char16_t, std::optional<quint8>> encoded;
};

std::optional<QByteArray> RunIconv(const char* aTo, const char* aFrom, const QByteArray& aInput) {
  const iconv_t descriptor = iconv_open(aTo, aFrom);
  if (descriptor == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  QByteArray input = aInput;
  char output[16];
  char* in = input.data();
  size_t inLeft = static_cast<size_t>(input.size());
  char* out = output;
  size_t outLeft = sizeof output;
  const bool converted = iconv(descriptor, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) && inLeft == 0 &&
                         iconv(descriptor, nullptr, nullptr, &out, &outLeft) != static_cast<size_t>(-1);
  iconv_close(descriptor);
  if (!converted) return std::nullopt;
  return QByteArray(output, static_cast<qsizetype>(sizeof output - outLeft));
}

TReferenceTable IconvTable(const char* aName) {
  TReferenceTable table;
  for (int byte = 0; byte < 256; ++byte) {
    const auto units = RunIconv("UTF-16LE", aName, QByteArray(1, static_cast<char>(byte)));
    if (!units || units->size() != 2) continue;
    const auto unit = static_cast<char16_t>(static_cast<quint8>(units->at(0)) | (static_cast<quint8>(units->at(1)) << 8));
    table.decoded[byte] = unit;
    const QByteArray source(reinterpret_cast<const char*>(&unit), 2);
    const auto bytes = RunIconv(aName, "UTF-16LE", source);
    table.encoded[unit] = bytes && bytes->size() == 1 ? std::optional<quint8>(static_cast<quint8>(bytes->at(0)))
                                                      : std::nullopt;
  }
  return table;
}

// One Python run for all the pages it is the reference of. Each line: codec, byte,
// then the character and the byte it is written as ("-" where there is none).
QHash<QString, TReferenceTable> PythonTables(const QStringList& aCodecs) {
  const QString script = uR"(
import sys
for codec in sys.argv[1:]:
    for b in range(256):
        try:
            c = bytes([b]).decode(codec)
        except UnicodeDecodeError:
            print(codec, b, '-', '-'); continue
        try:
            e = c.encode(codec)[0]
        except UnicodeEncodeError:
            e = '-'
        print(codec, b, ord(c), e)
)"_s;
  const TToolResult tool = RunTool(u"/usr/bin/python3"_s, QStringList{u"-c"_s, script} + aCodecs);
  EXPECT_TRUE(tool.finished && tool.exitCode == 0) << tool.errors.toStdString();
  QHash<QString, TReferenceTable> tables;
  for (const QByteArray& line : tool.output.split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 4) continue;
    TReferenceTable& table = tables[QString::fromLatin1(fields[0])];
    if (fields[2] == "-") continue;
    const auto unit = static_cast<char16_t>(fields[2].toUInt());
    table.decoded[fields[1].toInt()] = unit;
    table.encoded[unit] = fields[3] == "-" ? std::nullopt : std::optional<quint8>(static_cast<quint8>(fields[3].toUInt()));
  }
  return tables;
}

QString Hex(char16_t aUnit) { return u"U+%1"_s.arg(aUnit, 4, 16, QChar(u'0')).toUpper(); }
}  // namespace

TEST(CodePageTables, EverySingleBytePageAgreesWithItsReference) {
  QStringList codecs;
  for (const auto& page : kPages) {
    if (page.python) codecs += QString::fromLatin1(page.python);
  }
  const QHash<QString, TReferenceTable> python = PythonTables(codecs);
  TCodePageOptions options;
  TCodePageOptions strict;
  strict.Strict = true;

  for (const auto& page : kPages) {
    SCOPED_TRACE(page.codepage);
    const TReferenceTable reference =
        page.python ? python.value(QString::fromLatin1(page.python)) : IconvTable(page.iconv);
    QStringList mismatches;
    for (int byte = 0; byte < 256; ++byte) {
      std::optional<char16_t> expected = reference.decoded[byte];
      if (expected && QByteArray(page.unassigned).contains(static_cast<char>(byte))) expected.reset();
      if (!expected && IsWindowsC1Hole(page.codepage, byte)) expected = static_cast<char16_t>(byte);
      const QByteArray input(1, static_cast<char>(byte));
      QString decoded;
      ASSERT_TRUE(DecodeFromCodePage(input, page.codepage, options, decoded));
      if (decoded != QString(QChar(expected.value_or(0xFFFD)))) {
        mismatches += u"%1 gives %2, not %3"_s.arg(byte, 2, 16, QChar(u'0')).arg(Hex(decoded.isEmpty() ? 0 : decoded[0].unicode()),
                                                                   Hex(expected.value_or(0xFFFD)));
        continue;
      }
      if (!expected) {
        // A byte without a character fails the strict conversion.
        if (DecodeFromCodePage(input, page.codepage, strict, decoded)) mismatches += u"%1 passes strict"_s.arg(byte, 2, 16, QChar(u'0'));
        continue;
      }
      // Written back: the reference's byte for the character, or the byte itself where
      // the reference has none (the C1 holes).
      std::optional<quint8> referenceByte = reference.encoded.value(*expected, static_cast<quint8>(byte));
      if (referenceByte && QByteArray(page.unassigned).contains(static_cast<char>(*referenceByte))) {
        referenceByte = static_cast<quint8>(byte);
      }
      QByteArray written;
      ASSERT_TRUE(EncodeToCodePage(decoded, page.codepage, options, written));
      if (!referenceByte || written != QByteArray(1, static_cast<char>(*referenceByte))) {
        mismatches += u"%1 is written as %2"_s.arg(Hex(*expected), QString::fromLatin1(written.toHex()));
      }
    }
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join(u"; "_s).toStdString();
  }
}

// Pages whose only converters are not the Windows tables are refused rather than
// served wrong: Mac Icelandic (glibc's table puts other characters at twelve bytes)
// and Thai EBCDIC (no reference to check it against).
TEST(CodePageTables, PagesWithoutAMatchingTableAreRefused) {
  for (const int page : {10079, 20838}) {
    QByteArray bytes;
    QString text;
    EXPECT_FALSE(EncodeToCodePage(u"A"_s, page, TCodePageOptions(), bytes)) << page;
    EXPECT_FALSE(DecodeFromCodePage("A", page, TCodePageOptions(), text)) << page;
  }
}

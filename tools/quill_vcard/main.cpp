// quill_vcard read|write|roundtrip FILE
//   read       lists every card of the file and each of its properties as read
//   write      prints the file as the address book writes it (UTF-8 with byte-order
//              mark, CR LF, folded), as it would export the cards
//   roundtrip  writes the cards, reads what was written and compares: every card must
//              come back with exactly the properties that were written
// Exit code 0 on success, 1 for bad arguments, 2 when the file holds no card, 3 when a
// round trip differs.
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "contacts/uVCardParser.h"
#include "contacts/uVCardProperty.h"
#include "contacts/uVCardTextFile.h"
#include "foundation/uGlobalVarInitialization.h"

namespace {
void Print(const QString& aText) {
  const QByteArray bytes = aText.toUtf8();
  std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
}

bool Load(TVCardParser& aParser, const QString& aFileName) {
  if (aParser.LoadFromFile(aFileName)) return true;
  std::fprintf(stderr, "quill_vcard: %s: %s\n", qPrintable(aFileName),
               qPrintable(VCardReadErrorText(aParser.LastError())));
  return false;
}

// The content lines a card writes, unfolded: what reading them back must give.
QStringList WrittenLines(const TVCard& aCard) {
  QStringList lines;
  (void)aCard.SaveToStrings(&lines);
  (void)TVCardDissector::UnfoldLines(lines);
  return lines;
}

QStringList PropertyLines(const TVCard& aCard) {
  QStringList lines;
  for (int i = 0; i < aCard.PropertyCount(); ++i) lines.append(aCard.PropertyItem(i)->AsString());
  return lines;
}

int Read(const QString& aFileName) {
  TVCardParser parser;
  if (!Load(parser, aFileName)) return 2;
  int number = 0;
  for (const auto& card : parser.VCards()) {
    Print(QStringLiteral("card %1: %2 properties\n").arg(++number).arg(card->PropertyCount()));
    for (const QString& line : PropertyLines(*card)) Print(QStringLiteral("  ") + line + u'\n');
  }
  return 0;
}

int Write(const QString& aFileName) {
  TVCardParser parser;
  if (!Load(parser, aFileName)) return 2;
  std::fwrite("\xEF\xBB\xBF", 1, 3, stdout);
  for (const auto& card : parser.VCards()) {
    QStringList lines;
    (void)card->SaveToStrings(&lines);
    for (const QString& line : lines) Print(line + QStringLiteral("\r\n"));
  }
  return 0;
}

int RoundTrip(const QString& aFileName) {
  TVCardParser parser;
  if (!Load(parser, aFileName)) return 2;
  QTemporaryDir folder;
  const QString written = folder.filePath(QStringLiteral("written.vcf"));
  TVCardParser again;
  if (!folder.isValid() || !parser.SaveToFile(written) || !Load(again, written)) return 3;
  if (again.VCards().size() != parser.VCards().size()) {
    std::fprintf(stderr, "quill_vcard: %zu cards read, %zu read back\n", parser.VCards().size(), again.VCards().size());
    return 3;
  }
  int differences = 0;
  for (std::size_t i = 0; i < parser.VCards().size(); ++i) {
    const QStringList expected = WrittenLines(*parser.VCards()[i]);
    const QStringList actual = PropertyLines(*again.VCards()[i]);
    if (expected == actual) continue;
    ++differences;
    Print(QStringLiteral("card %1 differs:\n  written:   %2\n  read back: %3\n")
              .arg(i + 1)
              .arg(expected.join(QStringLiteral("\n             ")), actual.join(QStringLiteral("\n             "))));
  }
  if (differences > 0) return 3;
  Print(QStringLiteral("%1 cards written and read back unchanged\n").arg(parser.VCards().size()));
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: quill_vcard read|write|roundtrip FILE\n");
    return 1;
  }
  // The HTML escapes and the address parser read the program's lookup tables; the
  // public-suffix rules are not needed, nor the warning that they were not loaded.
  QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QString());
  const QString file = QString::fromLocal8Bit(argv[2]);
  if (std::strcmp(argv[1], "read") == 0) return Read(file);
  if (std::strcmp(argv[1], "write") == 0) return Write(file);
  if (std::strcmp(argv[1], "roundtrip") == 0) return RoundTrip(file);
  std::fprintf(stderr, "usage: quill_vcard read|write|roundtrip FILE\n");
  return 1;
}

// A .vcf file from outside, through the whole model: the parser, every property class,
// the writer, the page, the repair, copying, the zlib form and the inline-picture caps.
// Nothing may crash or hang, and what is written must read back to exactly the lines
// written, and write again to the same bytes.
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../FuzzInput.h"
#include "contacts/uVCardParser.h"
#include "contacts/uVCardProperties.h"

namespace {
QStringList PropertyLines(const TVCard& aCard) {
  QStringList lines;
  for (int i = 0; i < aCard.PropertyCount(); ++i) lines.append(aCard.PropertyItem(i)->AsString());
  return lines;
}

QStringList WrittenLines(const TVCard& aCard) {
  QStringList lines;
  (void)aCard.SaveToStrings(&lines);
  (void)TVCardDissector::UnfoldLines(lines);
  return lines;
}

QString WrittenText(const TVCardParser& aParser) {
  QString text;
  for (const auto& card : aParser.VCards()) text += card->AsString();
  return text;
}

// UTF-8 cannot carry a lone surrogate: such a text cannot come back unchanged.
bool HasLoneSurrogate(const QString& aText) {
  for (qsizetype i = 0; i < aText.size(); ++i) {
    if (aText[i].isHighSurrogate() && i + 1 < aText.size() && aText[i + 1].isLowSurrogate()) {
      ++i;
    } else if (aText[i].isSurrogate()) {
      return true;
    }
  }
  return false;
}

void Exercise(TVCard& aCard, bool aCompress) {
  QStringList page;
  (void)aCard.SaveToHTML(&page);
  (void)aCard.PreferredFullName();
  (void)aCard.PreferredEmail();
  (void)aCard.PreferredTelephone();
  QString email;
  qint32 preferred = 0;
  (void)aCard.GetEmailInfo(0, email, preferred);
  for (int i = 0; i < aCard.PropertyCount(); ++i) {
    if (auto* photo = dynamic_cast<TVCardPropertyPhoto*>(aCard.PropertyItem(i))) (void)photo->LoadBitmapFromDataURI();
  }
  if (aCompress) {
    // Once per input: the zlib copies allocate large buffers.
    QBuffer compressed;
    compressed.open(QIODevice::ReadWrite);
    if (!aCard.SaveToCompressedStream(&compressed)) std::abort();
    TVCard inflated;
    if (!inflated.LoadFromCompressedStream(&compressed)) std::abort();
    const QString text = aCard.AsString();
    if (!HasLoneSurrogate(text) && inflated.AsString() != text) std::abort();
  }
  TVCard copy;
  if (!aCard.CopyToVCard(&copy)) std::abort();
  (void)copy.CheckIntegrity();
  (void)copy.AsString();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  QBuffer stream;
  stream.setData(QByteArray(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize)));
  if (!stream.open(QIODevice::ReadOnly)) return 0;
  TVCardParser parser;
  if (!parser.LoadFromStream(&stream)) return 0;

  const QString written = WrittenText(parser);
  TVCardParser back;
  if (!written.isEmpty() && !HasLoneSurrogate(written)) {
    if (!back.LoadFromString(written) || back.VCards().size() != parser.VCards().size()) std::abort();
    for (size_t i = 0; i < parser.VCards().size(); ++i) {
      if (PropertyLines(*back.VCards()[i]) != WrittenLines(*parser.VCards()[i])) std::abort();
    }
    if (WrittenText(back) != written) std::abort();
  }
  for (const auto& card : parser.VCards()) Exercise(*card, card == parser.VCards().front());
  return 0;
}

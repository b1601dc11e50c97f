// Reading a vCard with a large inline photo must stay linear in its size: the photo's
// thousands of folded lines are joined once, not by growing a carry text.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QString>
#include <QStringList>

#include "contacts/uVCardDissector.h"
#include "contacts/uVCardProperty.h"
#include "contacts/uVCardPropertyOwner.h"

namespace {
// Reads as a card does: unfold, split, one property per line.
class TBenchCard : public TVCardDissector, public TVCardPropertyOwner {
 protected:
  void BeginContent() override { (void)DestroyProperties(); }
  bool ProcessContentLine(QStringList& aLines) override {
    if (!UnfoldLines(aLines)) return false;
    for (const QString& line : aLines) {
      QString group, name, params, value;
      if (!SplitContentLine(line, group, name, params, value)) continue;
      auto property = CreateProperty(TVCardPropertyList().GetValueByName(VCardNameUpperCase(name)));
      property->SetGroup(group);
      property->SetName(name);
      property->SetParameters(params);
      property->SetValue(value);
      (void)AddProperty(std::move(property));
    }
    return PropertyCount() > 0;
  }
};

// A 4.0 card of about aBytes, nearly all of it a base64 photo folded at 75 characters.
QByteArray CardWithPhoto(qsizetype aBytes) {
  QByteArray card = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Photo Owner\r\nEMAIL;TYPE=work:owner@example.test\r\n";
  QByteArray photo = "PHOTO:data:image/jpeg;base64,";
  const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  photo.reserve(aBytes);
  for (qsizetype i = 0; photo.size() < aBytes; ++i) photo += alphabet[(i * 7) % alphabet.size()];
  for (qsizetype start = 0; start < photo.size(); start += 74) {
    if (start > 0) card += ' ';
    card += photo.mid(start, 74);
    card += "\r\n";
  }
  card += "END:VCARD\r\n";
  return card;
}

void BM_ReadCardWithFoldedPhoto(benchmark::State& State) {
  const QByteArray bytes = CardWithPhoto(State.range(0) * 1024 * 1024);
  TBenchCard card;
  for (auto _ : State) {
    QBuffer stream;
    stream.setData(bytes);
    stream.open(QIODevice::ReadOnly);
    if (!card.LoadFromStream(&stream) || card.PropertyCount() != 6) State.SkipWithError("card not read");
  }
  State.SetBytesProcessed(State.iterations() * bytes.size());
}
BENCHMARK(BM_ReadCardWithFoldedPhoto)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_UnfoldStoredCard(benchmark::State& State) {
  const QString text = QString::fromUtf8(CardWithPhoto(State.range(0) * 1024 * 1024));
  TBenchCard card;
  for (auto _ : State) {
    if (!card.LoadFromString(text)) State.SkipWithError("card not read");
  }
  State.SetBytesProcessed(State.iterations() * text.size());
}
BENCHMARK(BM_UnfoldStoredCard)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
}  // namespace


// Reading a vCard with a large inline photo must stay linear in its size: the photo's
// thousands of folded lines are joined once, not by growing a carry text. And a file of
// thousands of contacts must import quickly.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "contacts/uVCardDissector.h"
#include "contacts/uVCardParser.h"
#include "contacts/uVCardProperty.h"
#include "contacts/uVCardPropertyOwner.h"
#include "foundation/uGlobalVarInitialization.h"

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


// A .vcf export of 5,000 contacts, read as the contacts database imports it, beside
// python3-vobject reading the same file (its own clock around the parse, so the
// interpreter's start-up is not counted against it).
namespace {
struct TExportFile {
  QTemporaryDir Folder;
  QString Path;
};

const TExportFile& Export5000() {
  static const std::unique_ptr<TExportFile> file = [] {
    auto made = std::make_unique<TExportFile>();
    made->Path = made->Folder.filePath(QStringLiteral("contacts.vcf"));
    QByteArray text = "\xEF\xBB\xBF";
    for (int i = 0; i < 5000; ++i) {
      const QByteArray n = QByteArray::number(i);
      text += "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:00000000-0000-4000-8000-" + n.rightJustified(12, '0') +
              "\r\nFN:Contact Number " + n + "\r\nN:Number " + n + ";Contact;;;\r\n" +
              "EMAIL;TYPE=work;PREF=1:contact" + n + "@example.test\r\nEMAIL;TYPE=home:c" + n +
              "@home.example.test\r\nTEL;VALUE=uri;TYPE=cell:tel:+1-555-" + n.rightJustified(4, '0') +
              "\r\nTEL;TYPE=work,voice:+1 555 01" + n.rightJustified(4, '0') +
              "\r\nADR;TYPE=home:;;" + n + " Example Street;Springfield;IL;62701;USA\r\n" +
              "ORG:Example Company\\, Inc.;Sales\r\nBDAY:19800101\r\n" +
              "NOTE:A note long enough to be folded by the writer of the file\\, as most notes\r\n are.\r\n"
              "REV:20240101T120000Z\r\nEND:VCARD\r\n";
    }
    QFile out(made->Path);
    if (out.open(QIODevice::WriteOnly)) out.write(text);
    return made;
  }();
  return *file;
}

void BM_ReadVCardFile(benchmark::State& State) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QString());
  const TExportFile& file = Export5000();
  for (auto _ : State) {
    // Timed like the peer, whose clock is its own: wall time of the whole read.
    const auto start = std::chrono::steady_clock::now();
    TVCardParser parser;
    if (!parser.LoadFromFile(file.Path) || parser.VCards().size() != 5000) State.SkipWithError("file not read");
    State.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  State.SetItemsProcessed(State.iterations() * 5000);
}
BENCHMARK(BM_ReadVCardFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ReadVCardFile_Peer_vobject(benchmark::State& State) {
  const TExportFile& file = Export5000();
  const QString script = QStringLiteral(
      "import sys, time, vobject\n"
      "f = open(sys.argv[1], encoding='utf-8-sig', newline='')\n"
      "text = f.read()\n"
      "start = time.perf_counter()\n"
      "cards = list(vobject.readComponents(text, validate=False))\n"
      "print(time.perf_counter() - start, len(cards))\n");
  for (auto _ : State) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file.Path});
    python.waitForFinished(600000);
    const QList<QByteArray> answer = python.readAllStandardOutput().trimmed().split(' ');
    if (answer.size() != 2 || answer[1] != "5000") {
      State.SkipWithError("python3-vobject did not read the file");
      break;
    }
    State.SetIterationTime(answer[0].toDouble());
  }
  State.SetItemsProcessed(State.iterations() * 5000);
}
BENCHMARK(BM_ReadVCardFile_Peer_vobject)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}  // namespace

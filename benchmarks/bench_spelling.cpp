// A word-list task's work over a 2,000-word window with Debian's en_US dictionary,
// beside hunspell -l over the same words (run as a process, so its start-up and its
// loading of the dictionary are included; BM_SpellWordList loads the dictionary
// too, BM_SpellWordListLoaded is what each later task of the thread costs).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "editors/uHunSpell.h"

namespace {

constexpr const char* kDictionaryFolder = "/usr/share/hunspell/";

// 2,000 words of running text, about one in eight misspelt.
const QStringList& Words() {
  static const QStringList List = [] {
    const QStringList Base = QStringLiteral(
                                 "The quick brown fox jumps over the lazy dog while the farmer's wife recieves "
                                 "a letter about the quarterly figures of the northern region which rose by four "
                                 "per cent although the weather was teh worst in years and nobody expected it")
                                 .split(u' ');
    QStringList Result;
    while (Result.size() < 2000) Result += Base;
    return Result.mid(0, 2000);
  }();
  return List;
}

struct TWordsFile {
  QTemporaryDir Folder;
  QString Path;
};

const TWordsFile& WordsFile() {
  static const TWordsFile* const File = [] {
    auto* Made = new TWordsFile;
    Made->Path = Made->Folder.filePath(QStringLiteral("words.txt"));
    QFile Out(Made->Path);
    if (Out.open(QIODevice::WriteOnly)) Out.write(Words().join(u'\n').toUtf8());
    return Made;
  }();
  return *File;
}

int CheckAll(const TSpellChecker& aChecker) {
  int Misspelt = 0;
  for (const QString& Word : Words())
    if (!aChecker.CheckSpelling(Word)) ++Misspelt;
  return Misspelt;
}

void BM_SpellWordList(benchmark::State& state) {
  (void)LoadHunspellLibrary();
  for (auto _ : state) {
    TSpellChecker Checker;
    Checker.SetDicPath(QString::fromLatin1(kDictionaryFolder));
    Checker.SetLanguage(QStringLiteral("en_US"));
    benchmark::DoNotOptimize(CheckAll(Checker));
  }
  state.SetItemsProcessed(state.iterations() * Words().size());
}

void BM_SpellWordList_Peer_hunspell(benchmark::State& state) {
  const TWordsFile& File = WordsFile();
  for (auto _ : state) {
    QProcess Hunspell;
    Hunspell.start(QStringLiteral("/usr/bin/hunspell"),
                   {QStringLiteral("-l"), QStringLiteral("-d"), QString::fromLatin1(kDictionaryFolder) + QStringLiteral("en_US"),
                    File.Path});
    Hunspell.waitForFinished(60000);
    benchmark::DoNotOptimize(Hunspell.readAllStandardOutput());
  }
  state.SetItemsProcessed(state.iterations() * Words().size());
}

void BM_SpellWordListLoaded(benchmark::State& state) {
  (void)LoadHunspellLibrary();
  TSpellChecker Checker;
  Checker.SetDicPath(QString::fromLatin1(kDictionaryFolder));
  Checker.SetLanguage(QStringLiteral("en_US"));
  for (auto _ : state) benchmark::DoNotOptimize(CheckAll(Checker));
  state.SetItemsProcessed(state.iterations() * Words().size());
}

}  // namespace

BENCHMARK(BM_SpellWordList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpellWordList_Peer_hunspell)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpellWordListLoaded)->Unit(benchmark::kMillisecond)->UseRealTime();

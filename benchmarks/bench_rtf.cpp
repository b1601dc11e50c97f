// RTF message bodies of 1 MB and 5 MB converted to HTML, beside unrtf --html on the
// same files (run as a process, so its start-up of a few milliseconds is included).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "editors/rtf/uRTFDocument.h"

namespace {
// A body in the rich edit control's vocabulary: paragraphs with style, size and colour
// changes, bullets, symbols and Unicode words, repeated to the size asked for.
QByteArray MakeBody(qsizetype aBytes) {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Segoe UI;}"
      "{\\f1\\fnil\\fcharset2 Symbol;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n";
  const QByteArray paragraph =
      "\\pard\\f0\\fs20 Quarterly figures for the \\b northern\\b0  region rose by \\cf1 four\\cf0  per cent; "
      "the caf\\'e9 opened \\i early\\i0  and sold \\u8364? 12.\\par\r\n"
      "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 First point\\par\r\n"
      "{\\pntext\\f1\\'B7\\tab}Second \\cf2 point\\cf0\\par\r\n\\pard\\qc\\fs28 Centred heading\\par\r\n";
  while (rtf.size() < aBytes) rtf += paragraph;
  rtf += "}\r\n";
  return rtf;
}

struct TBodyFile {
  QTemporaryDir Folder;
  QString Path;
  QString Text;
};

TBodyFile& Body(qsizetype aBytes) {
  static std::map<qsizetype, std::unique_ptr<TBodyFile>> bodies;
  auto& body = bodies[aBytes];
  if (!body) {
    body = std::make_unique<TBodyFile>();
    body->Path = body->Folder.filePath(QStringLiteral("body.rtf"));
    const QByteArray bytes = MakeBody(aBytes);
    QFile file(body->Path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    body->Text = QString::fromLatin1(bytes);
  }
  return *body;
}

void BM_RTFToHTML(benchmark::State& state) {
  const TBodyFile& body = Body(state.range(0) * 1024 * 1024);
  for (auto _ : state) {
    TRTFDocument document;
    benchmark::DoNotOptimize(document.ParseString(body.Text));
    document.ProcessDoc();
    benchmark::DoNotOptimize(document.GetAsHTMLString());
  }
  state.SetBytesProcessed(state.iterations() * body.Text.size());
}

void BM_RTFToHTML_Peer_unrtf(benchmark::State& state) {
  const TBodyFile& body = Body(state.range(0) * 1024 * 1024);
  for (auto _ : state) {
    QProcess unrtf;
    unrtf.start(QStringLiteral("/usr/bin/unrtf"), {QStringLiteral("--html"), body.Path});
    unrtf.waitForFinished(300000);
    benchmark::DoNotOptimize(unrtf.readAllStandardOutput());
  }
  state.SetBytesProcessed(state.iterations() * body.Text.size());
}
}  // namespace

BENCHMARK(BM_RTFToHTML)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RTFToHTML_Peer_unrtf)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

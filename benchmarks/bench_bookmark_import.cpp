// What the bookmark manager does with a large import: the importer reading an
// XBEL file and a bookmark HTML file of 10,000 entries (100 folders of 99
// bookmarks), and the window merging the entries into its list and building its
// tree from them. Storing them is bench_bookmarks_db's save-all. Aim: well below
// 2 s each on two cores.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "bookmarks/html/uBookmarkHTMLDocument.h"
#include "bookmarks/uBookmark.h"
#include "bookmarks/uBookmarkImporter.h"
#include "bookmarks/ui/uCommonBookmarkManager.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

constexpr int kFolders = 100;
constexpr int kPerFolder = 99;

// The window's own merge and tree, without a database behind it.
class TBenchManager final : public TCommonBookmarkManager {
 public:
  using TCommonBookmarkManager::TCommonBookmarkManager;
  void Merge(TBookmarkList& aImported) {
    SetRootBookmarkID(1);
    const int Offset = GetMaxBookmarkID() == kNoBookmarkID ? 0 : GetMaxBookmarkID();
    for (int I = 0; I < aImported.Count(); ++I) {
      auto Copy = std::make_unique<TBookmark>();
      Copy->CopyBookmark(aImported[I]);
      Copy->SetID(aImported[I]->ID() + Offset);
      Copy->SetParentID(aImported[I]->ParentID() == -1 ? 1 : aImported[I]->ParentID() + Offset);
      FBookmarkList.Add(Copy.release());
    }
    RebuildTree();
  }
};

struct TFixture {
  QTemporaryDir Dir;
  QString XBEL;
  QString HTML;
  TBookmarkHTMLDocument Parser;
  TBookmarkImporter Importer{0, &Parser};

  TFixture() {
    EnsureApplication();
    RegisterHtmlGlobalLists();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-data/"));
    XBEL = Dir.filePath(QStringLiteral("big.xbel"));
    HTML = Dir.filePath(QStringLiteral("big.html"));
    QFile File(XBEL);
    if (!File.open(QIODevice::WriteOnly)) return;
    File.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xbel>\n");
    for (int F = 0; F < kFolders; ++F) {
      File.write(QStringLiteral("<folder><title>Folder %1</title>\n").arg(F).toUtf8());
      for (int B = 0; B < kPerFolder; ++B)
        File.write(QStringLiteral("<bookmark href=\"https://site%1.example/page%2\"><title>Page %1-%2</title>"
                                  "</bookmark>\n")
                       .arg(F)
                       .arg(B)
                       .toUtf8());
      File.write("</folder>\n");
    }
    File.write("</xbel>\n");
    File.close();
    // The HTML file as the exporter writes it, from the XBEL import.
    Importer.SetFilePath(XBEL);
    Importer.ImportBookmarks();
    Importer.SetRootID(-1);
    Importer.SetFilePath(HTML);
    Importer.ExportHTMLBookmarks();
  }
};

TFixture& Fixture() {
  static TFixture Instance;
  return Instance;
}

void BM_ImportXBEL10k(benchmark::State& aState) {
  TFixture& F = Fixture();
  for (auto _ : aState) {
    F.Importer.SetFilePath(F.XBEL);
    F.Importer.ImportBookmarks();
    if (F.Importer.BookmarkList().Count() != 1 + kFolders * (kPerFolder + 1)) aState.SkipWithError("short import");
  }
}
BENCHMARK(BM_ImportXBEL10k)->Unit(benchmark::kMillisecond);

void BM_ImportHTML10k(benchmark::State& aState) {
  TFixture& F = Fixture();
  for (auto _ : aState) {
    F.Importer.SetFilePath(F.HTML);
    F.Importer.ImportHTMLBookmarks();
    if (F.Importer.BookmarkList().Count() != 2 + kFolders * (kPerFolder + 1)) aState.SkipWithError("short import");
  }
}
BENCHMARK(BM_ImportHTML10k)->Unit(benchmark::kMillisecond);

void BM_MergeAndShow10k(benchmark::State& aState) {
  TFixture& F = Fixture();
  F.Importer.SetFilePath(F.XBEL);
  F.Importer.ImportBookmarks();
  for (auto _ : aState) {
    TBenchManager Window(nullptr);
    Window.AfterCreation();
    Window.Merge(F.Importer.BookmarkList());
    if (Window.FBookmarksTv->Items().Count() != 2 + kFolders * (kPerFolder + 1)) aState.SkipWithError("short tree");
  }
}
BENCHMARK(BM_MergeAndShow10k)->Unit(benchmark::kMillisecond);

}  // namespace

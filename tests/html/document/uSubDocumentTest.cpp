// Frames: the clipped copy of a frame's picture, the "scrolling" words, and pages
// with inline frames served by nginx on loopback, whose documents run on their own
// threads and report to their parents.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "DocumentFixture.h"
#include "FetchManagerHarness.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uSubDocument.h"
#include "html/document/uSubDocumentHost.h"
#include "html/elements/uIFRAME_Element.h"
#include "platform/win/Messages.h"
#include "service/manager/uDocumentCentralLink.h"
#include "support/NginxServer.h"

namespace {

TEST(SubDocumentCopy, OnlyTheVisiblePartIsCopiedFromTheMatchingPartOfTheBitmap) {
  struct Row {
    const char* Name;
    TRect Dest;
    TRect Clip;
    bool Copies;
    TRect Source;  // expected
    TRect Shown;   // expected destination
  } rows[] = {
      {"inside", {10, 10, 109, 59}, {0, 0, 799, 599}, true, {0, 0, 99, 49}, {10, 10, 109, 59}},
      {"scrolled out at the top", {10, -20, 109, 29}, {0, 0, 799, 599}, true, {0, 20, 99, 49}, {10, 0, 109, 29}},
      {"cut at the right and bottom", {750, 580, 849, 629}, {0, 0, 799, 599}, true, {0, 0, 49, 19}, {750, 580, 799, 599}},
      {"cut on the left", {-30, 0, 69, 49}, {0, 0, 799, 599}, true, {30, 0, 99, 49}, {0, 0, 69, 49}},
      {"wholly outside", {900, 10, 999, 59}, {0, 0, 799, 599}, false, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TRect source{0, 0, row.Dest.Right - row.Dest.Left, row.Dest.Bottom - row.Dest.Top};
    TRect dest = row.Dest;
    ASSERT_EQ(ClipSubDocumentCopy(source, dest, row.Clip), row.Copies);
    if (!row.Copies) continue;
    EXPECT_EQ(source.Left, row.Source.Left);
    EXPECT_EQ(source.Top, row.Source.Top);
    EXPECT_EQ(source.Right, row.Source.Right);
    EXPECT_EQ(source.Bottom, row.Source.Bottom);
    EXPECT_EQ(dest.Left, row.Shown.Left);
    EXPECT_EQ(dest.Top, row.Shown.Top);
    EXPECT_EQ(dest.Right, row.Shown.Right);
    EXPECT_EQ(dest.Bottom, row.Shown.Bottom);
  }
}

TEST(SubDocumentHost, ScrollingWordsAreReadWithoutRegardToCase) {
  const std::pair<const char*, quint8> rows[] = {{"auto", kScrollingAuto}, {"YES", kScrollingYes},
                                                 {" no ", kScrollingNo},   {"NO", kScrollingNo},
                                                 {"noo", kScrollingAuto},  {"", kScrollingAuto}};
  for (const auto& [text, expected] : rows) EXPECT_EQ(ParseScrollingAttribute(QString::fromLatin1(text)), expected) << text;
}

// The first element of that name in document order; nullptr without one.
template <class T>
std::vector<T*> ElementsOf(TNode& aRoot) {
  std::vector<T*> found;
  for (TNode* node = aRoot.firstChild(); node != nullptr;) {
    if (auto* element = dynamic_cast<T*>(node)) found.push_back(element);
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node != &aRoot && node->nextSibling() == nullptr) node = node->parentNode();
    node = node == nullptr || node == &aRoot ? nullptr : node->nextSibling();
  }
  return found;
}

class SubDocumentLoad : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    sServer->EnableAccessLog();
    const QString root = sServer->DocumentRoot();
    const auto write = [&root](const char* aName, const QByteArray& aBytes) {
      QFile file(root + u'/' + QLatin1StringView(aName));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(aBytes);
    };
    write("top.html",
          "<html><body><iframe src=\"child.html\" name=\"c\" width=\"300\" height=\"150\"></iframe>"
          "<iframe src=\"top.html\"><p>fallback</p></iframe></body></html>");
    write("child.html", "<html><body><iframe src=\"grand.html\" name=\"g\"></iframe></body></html>");
    write("grand.html", "<html><body><p>grand</p></body></html>");
    write("missing.html", "<html><body><iframe src=\"ftp-nothing:none\"></iframe><p>x</p></body></html>");
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }

  static void TearDownTestSuite() {
    if (sServer != nullptr) EXPECT_TRUE(sServer->Stop());
    delete sServer;
    delete sFolder;
    sServer = nullptr;
    sFolder = nullptr;
  }

  void SetUp() override {
    FreeGlobalLookupLists();
    TDownloadManager& manager = FHarness.Start(false, false, true, [](TDownloadManager& aManager) {
      aManager.SetStyleResourceFactory(CreateStyleResourceElement);
      aManager.SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
        return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
      });
    });
    ASSERT_EQ(manager.Status(), 0);
    FCentral = std::make_unique<TDocumentCentralLink>(manager);
  }

  void TearDown() override {
    FCentral.reset();
    FHarness.Stop();
    MakeLookupTables();
  }

  // The page with its own stages, drawn into the host's buffer.
  std::unique_ptr<TDocument> Open(TDocumentTestHost& aHost, const QString& aPath) {
    TDocParameters parameters = DefaultParameters();
    parameters.ImageWidth = parameters.DCWidth = 800;
    parameters.ImageHeight = parameters.DCHeight = 600;
    std::unique_ptr<TDocument> document = MakeDocument(FCentral.get(), &aHost, sServer->Url(aPath), QString(), 0, {},
                                                       parameters);
    aHost.SetDocument(document.get());
    document->CreateThreads();
    return document;
  }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
  TFetchManagerHarness FHarness;
  std::unique_ptr<TDocumentCentralLink> FCentral;
};

QTemporaryDir* SubDocumentLoad::sFolder = nullptr;
TNginxServer* SubDocumentLoad::sServer = nullptr;

// A child frame and its own frame are counted in the top document once each; the
// frame that would show the page itself is never made and shows its content.
TEST_F(SubDocumentLoad, NestedFramesAreCountedInEveryAncestorAndRecursionIsRefused) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/top.html"));
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 2u);
  TSubDocument* const child = frames[0]->SubDocument();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(frames[1]->SubDocument(), nullptr);
  EXPECT_TRUE(frames[1]->HandledChildren());
  EXPECT_EQ(frames[1]->GetSubDocID(), -1);
  ASSERT_TRUE(win::RunUntil([&] { return child->WithPendingResources([](const TPendingResources& b) {
                                       return b.SubDocCount() == 1 && b.CompletedSubDocCount() == 1;
                                     }); },
                            20000));
  ASSERT_TRUE(win::RunUntil([&] { return top->WithPendingResources([](const TPendingResources& b) {
                                       return b.SubDocCount() == 2 && b.CompletedSubDocCount() == 2;
                                     }); },
                            20000));
  // Both frame names are known to the top document.
  EXPECT_TRUE(top->ExistsTargetName(QStringLiteral("c")));
  EXPECT_TRUE(top->ExistsTargetName(QStringLiteral("g")));
  EXPECT_TRUE(child->HasNotifiedParent());
  EXPECT_EQ(top->LiveSubDocuments(), 2);
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

}  // namespace

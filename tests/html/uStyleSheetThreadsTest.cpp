// A downloaded sheet is parsed on the thread that processes finished downloads,
// into the tree of every document that waits for it, while the documents' engine
// threads walk their trees; both documents hear that the sheet is done. Also the
// requests the sources make: a sheet requested again, one already complete, the
// import cap, and @import sheets registered for the engine thread.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "CSSFixtures.h"
#include "foundation/uURI.h"
#include "html/css/uRuleSearchNodes.h"
#include "html/css/uStyleResourceElement.h"
#include "platform/win/Messages.h"
#include "resources/elements/uDocumentResourceRequests.h"
#include "resources/elements/uResourceOwners.h"
#include "storage/core/uMessageNumbers.h"
#include "uSheetServer.h"

using namespace Qt::StringLiterals;

namespace {

// An engine document as the resource side sees it: it counts the sheets it waits
// for and names its engine thread.
class TWaitingDocument : public TDocument {
 public:
  explicit TWaitingDocument(qint32 aDocID) : FDocID(aDocID) {}
  qint32 DocID() const override { return FDocID; }
  qint32 PageID() const override { return 0; }
  win::DWORD EngineThreadID() const override { return EngineThread.load(); }
  bool IsReloading() const override { return false; }
  quint32 LastTickCount() const override { return 0; }
  void AddText(qint32) override {}
  void SetCompletedText(qint32, bool) override {}
  bool RecursiveParentURI(const QString&) const override { return false; }
  void AddStyle(qint32) override { ++PendingStyles; }

  std::atomic<win::DWORD> EngineThread{0};
  std::atomic<int> PendingStyles{0};

 private:
  qint32 FDocID;
};

// The central service's style requests with downloads that finish later: one
// element per address, shared by every document that asks; Deliver plays the thread
// that processes finished downloads.
class TDelayedSheetServer : public IDocumentResourceRequests {
 public:
  void Serve(const QString& aURI, const QByteArray& aText) { FTexts[aURI] = aText; }

  bool LoadStyle(const TURI* aURI, const TURI*, IResourceDocument* aDocument, quint8,
                 TResourceElement*& aStyleElement) override {
    const std::lock_guard lock(FMutex);
    const QString address = aURI->URI();
    for (const auto& element : FElements) {
      if (element->URI()->URI() != address) continue;
      aStyleElement = element.get();
      (void)element->CheckDownloadStatus(aDocument);
      return true;
    }
    auto element = std::make_unique<TStyleResourceElement>(static_cast<quint32>(100 + FElements.size()));
    element->SetURI(aURI);
    if (!element->CopyFromBuffer(FTexts.value(address))) return false;
    element->AddDocument(aDocument);
    aDocument->AddStyle(element->ID());
    aStyleElement = element.get();
    FElements.push_back(std::move(element));
    FChanged.notify_all();
    return true;
  }

  // Waits until the element of aURI has aOwners owners, then processes it.
  TStyleResourceElement* Deliver(const QString& aURI, int aOwners) {
    TStyleResourceElement* target = nullptr;
    {
      std::unique_lock lock(FMutex);
      FChanged.wait_for(lock, std::chrono::seconds(20), [&] {
        for (const auto& element : FElements) {
          if (element->URI()->URI() == aURI && element->OwnerInfoListCount() >= aOwners) target = element.get();
        }
        return target != nullptr;
      });
    }
    if (target != nullptr) target->ProcessElement();
    return target;
  }

 private:
  std::mutex FMutex;  // guards FElements
  std::condition_variable FChanged;
  std::vector<std::unique_ptr<TStyleResourceElement>> FElements;
  QHash<QString, QByteArray> FTexts;
};

// The rules of the tree, counted as the rule selection walks it: under the tree lock,
// only into parsed sources.
int CountRules(const TParentRuleSearchNode& aSource) {
  int count = 0;
  for (const TRuleSearchNode* child = aSource.firstChild(); child != nullptr; child = child->nextSibling()) {
    if (child->GetIsRule()) ++count;
    if (child->GetIsParent() && static_cast<const TParentRuleSearchNode*>(child)->Status() == kSourceOK)
      count += CountRules(*static_cast<const TParentRuleSearchNode*>(child));
  }
  return count;
}

const QString kPage = u"<!DOCTYPE html><html><head><link rel=stylesheet href=\"shared.css\">"
                      u"<style>p { color: red }</style></head><body><p>x</p></body></html>"_s;

TEST(StyleSheetThreads, TwoDocumentsReceiveOneDownloadedSheetWhileTheyWalk) {
  CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
  TDelayedSheetServer server;
  QByteArray sheet;
  for (int i = 0; i < 300; ++i)
    sheet += "div.c" + QByteArray::number(i) + " > p { margin: " + QByteArray::number(i) + "px }\n";
  server.Serve(u"http://quill.test/pages/shared.css"_s,
               "@import url(more.css);\n@media print { a { color: blue } }\n" + sheet);
  TURI base;
  base.SetURI(u"http://quill.test/pages/index.html"_s);

  TWaitingDocument first(1);
  TWaitingDocument second(2);
  TWaitingDocument* documents[2]{&first, &second};
  std::atomic<int> parsed{0};
  std::atomic<bool> finished[2]{false, false};
  std::atomic<int> walks[2]{0, 0};
  win::WPARAM finishedID[2]{0, 0};
  win::LPARAM finishedError[2]{-1, -1};
  std::vector<std::thread> engines;
  for (int d = 0; d < 2; ++d) {
    engines.emplace_back([&, d] {
      TWaitingDocument& document = *documents[d];
      win::MSG message{};
      (void)win::PeekMessage(message, 0, 0, 0, win::PM_NOREMOVE);
      document.EngineThread = win::GetCurrentThreadId();
      document.SetBaseURI(&base);
      document.DownloadManager = &server;
      (void)document.ParseString(kPage);
      ++parsed;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!finished[d] && std::chrono::steady_clock::now() < deadline) {
        {
          const TCSGuard guard(&document.RuleSearchManager()->TreeLock());
          (void)CountRules(*document.RuleSearchManager());
        }
        ++walks[d];
        while (win::PeekMessage(message, 0, 0, 0, win::PM_REMOVE)) {
          if (message.message != EW_STYLE_FINISHED_MSG) continue;
          finishedID[d] = message.wParam;
          finishedError[d] = message.lParam;
          finished[d] = true;
        }
      }
    });
  }
  TStyleResourceElement* delivered = nullptr;
  // The download finishes once both documents asked for it and stored the answer.
  std::thread download([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (parsed < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    delivered = server.Deliver(u"http://quill.test/pages/shared.css"_s, 2);
  });
  download.join();
  for (std::thread& engine : engines) engine.join();

  ASSERT_NE(delivered, nullptr);
  EXPECT_EQ(delivered->Status(), RES_STATUS_OK);
  for (int d = 0; d < 2; ++d) {
    TWaitingDocument& document = *documents[d];
    EXPECT_TRUE(finished[d]) << "document " << d;
    EXPECT_EQ(finishedID[d], static_cast<win::WPARAM>(delivered->ID()));
    EXPECT_EQ(finishedError[d], 0);
    EXPECT_EQ(document.PendingStyles, 1);
    EXPECT_GT(walks[d], 0);
    // The user-agent sheet with the fixed rules of HTML, HEAD, BODY, LINK, STYLE and
    // P, the LINK source with its rules and its import, the STYLE source with one
    // rule.
    const TRuleSearchManager& manager = *document.RuleSearchManager();
    const auto* link = dynamic_cast<const TLinkRuleSearchNode*>(manager.firstChild()->nextSibling());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Status(), kSourceOK);
    EXPECT_EQ(link->TextFile(), delivered);
    EXPECT_EQ(CountRules(manager), 6 + 302);
    // Parsed off the engine thread, the import waits for the engine thread.
    const auto registered = document.TakeURIStyles();
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(registered[0].first, u"http://quill.test/pages/more.css"_s);
    EXPECT_TRUE(registered[0].second->GetIsImport());
    EXPECT_FALSE(document.CanChangeCodePage());
    document.DownloadManager = nullptr;
  }
}

TEST(StyleSheetThreads, ASheetProcessedBeforeItsSourceKnewItIsStillParsed) {
  // The request answers "queued" for an element whose download was already
  // processed, before the source stored it: the tree keeps the unclaimed sheet.
  class TLateAnswer : public IDocumentResourceRequests {
   public:
    bool LoadStyle(const TURI* aURI, const TURI*, IResourceDocument* aDocument, quint8,
                   TResourceElement*& aStyleElement) override {
      Element = std::make_unique<TStyleResourceElement>(7);
      Element->SetURI(aURI);
      (void)Element->CopyFromBuffer("p { color: red }");
      Element->AddDocument(aDocument);
      Element->ProcessElement();
      aStyleElement = Element.get();
      return true;
    }
    std::unique_ptr<TStyleResourceElement> Element;
  } late;
  CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
  TWaitingDocument document(3);
  document.DownloadManager = &late;
  TLinkRuleSearchNode* link = document.RuleSearchManager()->AddLink(kMediaInitial);
  EXPECT_TRUE(link->ImportStyleText(document, u"http://quill.test/late.css"_s, true));
  EXPECT_EQ(link->Status(), kSourceOK);
  EXPECT_EQ(CountRules(*document.RuleSearchManager()), 1);
  document.DownloadManager = nullptr;
}

TEST(StyleSheetThreads, RegisteredImportsLoadOnTheEngineThread) {
  CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
  TSheetServer server(QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/rules"));
  TWaitingDocument document(4);
  document.DownloadManager = &server;
  TStyleRuleSearchNode* style = document.RuleSearchManager()->AddStyle();
  // Parsed as a finished download would be: the imports are only registered.
  ASSERT_TRUE(style->ParseStyleText(document, u"@import url(http://quill.test/sheets/a.css); q { color: red }"_s,
                                    kMediaInitial, false));
  style->SetStatus(kSourceOK);
  EXPECT_TRUE(server.Requests.isEmpty());
  EXPECT_EQ(CountRules(*document.RuleSearchManager()), 1);
  for (const auto& [uri, source] : document.TakeURIStyles()) source->LoadPendingStyle(document, uri);
  EXPECT_EQ(server.Requests, QStringList{u"http://quill.test/sheets/a.css"_s});
  EXPECT_EQ(CountRules(*document.RuleSearchManager()), 2);
  document.DownloadManager = nullptr;
}

TEST(StyleSheetThreads, DocumentsThatLoadNothingOrHaveStoppedParseNothingLater) {
  CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
  // Without the central service a LINK loads nothing, yet its request counts.
  TWaitingDocument document(5);
  (void)document.ParseString(kPage);
  const TRuleSearchNode* link = document.RuleSearchManager()->firstChild()->nextSibling();
  ASSERT_TRUE(link->GetIsLink());
  EXPECT_EQ(static_cast<const TParentRuleSearchNode*>(link)->Status(), kSourceIdle);
  EXPECT_FALSE(document.CanChangeCodePage());
  // An unknown resource id claims no source.
  EXPECT_FALSE(document.RuleSearchManager()->StylePostProcessing(999, document));
}

}  // namespace

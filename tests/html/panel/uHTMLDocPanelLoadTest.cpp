// The document panel's pages and loads: which history entry a load fills, reloads,
// going back to a freed document, a refused load, the page switch and the tab
// around the panel.
#include <gtest/gtest.h>

#include <QImage>

#include "DocPanelTestSupport.h"
#include "foundation/uFormDataSet.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentStatus.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/win/Messages.h"

namespace {

// Loads addresses into panel scenes and checks what each load, reload, step back, refusal or page
// switch does to the page's history and to the shown document. This helper fetches the history of
// a page to look into; it dereferences the list's answer, so the page must already have one,
// through AddPageID or PlantDocument. A load may be stopped by the manager's status or by the
// OnBeforeLoadURI handler, and in both cases history and document must stay as they were. No page
// content arrives in the address loads, so the tests judge the state right after the call.
TDocHistory& PageHistory(TDocPanelScene& aScene, int aPageID) {
  return *aScene.Panel->DocHistoryList()->GetDocHistory(aPageID);
}

TEST(DocPanelLoad, TextThatMakesNoAddressLoadsNothing) {
  TDocPanelScene scene;
  // Nothing, blanks alone and a scheme without a host all leave no address to load, and the
  // returned text is then empty.
  for (const char* text : {"", "   ", "http://"}) {
    EXPECT_TRUE(scene.Panel->LoadFromURI(QString::fromLatin1(text), kSchemeHttp, false).isEmpty()) << text;
  }
  EXPECT_EQ(scene.Panel->Document(), nullptr);
}

TEST(DocPanelLoad, AFirstLoadFillsTheEmptyEntryWithOrWithoutHistory) {
  // The starting entry has no document yet, so it is filled even when the load asks for a history
  // entry; the count stays 1 either way.
  for (const bool addHistory : {false, true}) {
    TDocPanelScene scene;
    ASSERT_TRUE(scene.Panel->AddPageID(scene.FirstPageID, 0));
    const QString address = scene.Panel->LoadFromURI(QStringLiteral("127.0.0.1/first"), kSchemeHttp, addHistory);
    EXPECT_EQ(address, QStringLiteral("http://127.0.0.1/first"));
    TDocHistory& history = PageHistory(scene, scene.FirstPageID);
    EXPECT_EQ(history.Count(), 1) << addHistory;
    ASSERT_NE(scene.Panel->Document(), nullptr) << addHistory;
    EXPECT_EQ(scene.Panel->Document()->OriginalURI(), address);
    EXPECT_EQ(history.CurrentDocInfo()->URI, address);
    // Set as soon as LoadFromURI returns, before any answer could have come.
    EXPECT_TRUE(history.CurrentDocInfo()->ButtonBarIsLoading);
  }
}

TEST(DocPanelLoad, LinksAddEntriesAndTheManagerMustBeReady) {
  TDocPanelScene scene;
  ASSERT_TRUE(scene.Panel->AddPageID(scene.FirstPageID, 0));
  (void)scene.Panel->LoadFromURI(QStringLiteral("http://127.0.0.1/a"), kSchemeHttp, true);
  (void)scene.Panel->LoadFromURI(QStringLiteral("http://127.0.0.1/b"), kSchemeHttp, true);
  // The first link filled the empty entry and only the second one added its own.
  EXPECT_EQ(PageHistory(scene, scene.FirstPageID).Count(), 2);
  // While the manager starts, nothing loads.
  scene.Central.ManagerStatus = 1;
  (void)scene.Panel->LoadFromURI(QStringLiteral("http://127.0.0.1/c"), kSchemeHttp, true);
  // Still 2 entries, with b shown: the load gave up before it touched the history.
  EXPECT_EQ(PageHistory(scene, scene.FirstPageID).Count(), 2);
  EXPECT_EQ(scene.Panel->Document()->OriginalURI(), QStringLiteral("http://127.0.0.1/b"));
}

TEST(DocPanelLoad, ReloadKeepsTheEntryAddressAndFormData) {
  TDocPanelScene scene;
  ASSERT_TRUE(scene.Panel->AddPageID(scene.FirstPageID, 0));
  (void)scene.Panel->LoadFromURI(QStringLiteral("http://127.0.0.1/form"), kSchemeHttp, false);
  TDocInfo* entry = PageHistory(scene, scene.FirstPageID).CurrentDocInfo();
  TFormDataSetList form;
  // The list owns its items.
  form.Add(std::make_unique<TFormDataSetItem>(TFormDataSetItem{QStringLiteral("q"), QStringLiteral("panel"), 0}).release());
  entry->SetRequestData(&form, QStringLiteral("multipart/form-data"));
  const TDocument* before = scene.Panel->Document();

  // The id 0 names no document of the page, so nothing is reloaded and the same document object
  // stays.
  scene.Panel->ReloadURI(0, scene.FirstPageID);
  EXPECT_EQ(scene.Panel->Document(), before);

  // Here the shown document is replaced by a new one inside the same entry, so pointers to the
  // entry stay valid and the count does not grow.
  scene.Panel->ReloadURI(kReloadSelected, 0);
  EXPECT_EQ(PageHistory(scene, scene.FirstPageID).CurrentDocInfo(), entry);
  EXPECT_EQ(PageHistory(scene, scene.FirstPageID).Count(), 1);
  ASSERT_NE(scene.Panel->Document(), nullptr);
  EXPECT_NE(scene.Panel->Document(), before);
  EXPECT_TRUE(scene.Panel->Document()->IsReloading());
  EXPECT_EQ(scene.Panel->Document()->OriginalURI(), QStringLiteral("http://127.0.0.1/form"));
  // The form's pairs and encoding belong to the entry, not to the document, and so outlast the
  // exchange of documents.
  ASSERT_NE(entry->FormDataSetList(), nullptr);
  ASSERT_EQ(entry->FormDataSetList()->Count(), 1);
  EXPECT_EQ((*entry->FormDataSetList())[0]->Value, QStringLiteral("panel"));
  EXPECT_EQ(entry->EncType(), QStringLiteral("multipart/form-data"));
}

TEST(DocPanelLoad, BackToAFreedDocumentRebuildsItAfterMovingTheIndex) {
  TDocPanelScene scene;
  ASSERT_TRUE(scene.Panel->AddPageID(scene.FirstPageID, 0));
  (void)scene.Panel->LoadFromURI(QStringLiteral("http://127.0.0.1/a"), kSchemeHttp, true);
  (void)scene.Panel->LoadFromURI(QStringLiteral("http://127.0.0.1/b"), kSchemeHttp, true);
  TDocHistory& history = PageHistory(scene, scene.FirstPageID);
  // A text that never arrived cannot stay in memory: the first entry lost it.
  ASSERT_EQ(history.PrevDocInfo()->Document(), nullptr);
  QStringList order;
  // Called during the load, it reads the index as it stands at that moment. Were the index moved
  // only afterwards, the text would say "index 1".
  scene.Panel->OnBeforeLoadURI = [&](TObject*, qint32, const QString& aURI, bool&) {
    order << QStringLiteral("index %1 %2").arg(history.Index()).arg(aURI);
  };
  scene.Panel->PrevURI();
  // Comparing the whole list also proves that a single load was started.
  EXPECT_EQ(order, QStringList{QStringLiteral("index 0 http://127.0.0.1/a")});
  EXPECT_EQ(history.Index(), 0);
  ASSERT_NE(scene.Panel->Document(), nullptr);
  EXPECT_EQ(scene.Panel->Document()->OriginalURI(), QStringLiteral("http://127.0.0.1/a"));
  EXPECT_TRUE(scene.Panel->Document()->IsReloading());
}

TEST(DocPanelLoad, ARefusedLoadKeepsTheOldDocument) {
  TDocPanelScene scene;
  ASSERT_TRUE(scene.Panel->AddPageID(scene.FirstPageID, 0));
  (void)scene.Panel->LoadFromURI(QStringLiteral("http://127.0.0.1/kept"), kSchemeHttp, true);
  const TDocument* kept = scene.Panel->Document();
  // The handler refuses through its last parameter. It is set after the first load so that there
  // is a document to keep.
  scene.Panel->OnBeforeLoadURI = [](TObject*, qint32, const QString&, bool& aCancel) { aCancel = true; };
  (void)scene.Panel->LoadFromURI(QStringLiteral("http://127.0.0.1/refused"), kSchemeHttp, true);
  EXPECT_EQ(scene.Panel->Document(), kept);
  // The refused address adds no entry; it is kept as the page's pending one, where it can be asked
  // for by page id.
  EXPECT_EQ(PageHistory(scene, scene.FirstPageID).Count(), 1);
  EXPECT_EQ(scene.Panel->GetPendingApprovalURI(scene.FirstPageID), QStringLiteral("http://127.0.0.1/refused"));
}

TEST(DocPanelLoad, ShowingAPageWithoutHistoryClearsTheSurface) {
  TDocPanelScene scene;
  QImage& surface = scene.Panel->BkgBitmap()->Image();
  // Black beforehand, so that a white pixel can come only from ShowPageID.
  surface.fill(Qt::black);
  EXPECT_FALSE(scene.Panel->ShowPageID(4711));
  EXPECT_EQ(surface.pixel(10, 10), QColor(Qt::white).rgb());
}

TEST(DocPanelLoad, ThePanelsPlaceAnswersWithoutPageHostOrManager) {
  TDocPanelScene withoutPage(false, false);
  EXPECT_EQ(withoutPage.Panel->SelectedPageID(), 0);
  EXPECT_EQ(withoutPage.Panel->PrevSelectedPageID(), -1);
  EXPECT_EQ(withoutPage.Panel->GetTabColor(0), kNoTabColor);
  EXPECT_EQ(withoutPage.Panel->DefaultWebBrowserPageType(), 1);
  // A panel on its own, outside any scene. It has nobody to ask for the page type and falls back
  // to the constant.
  auto bare = TComponent::Create<THTMLDocPanel>();
  bare->AfterCreation();
  EXPECT_EQ(bare->DefaultWebBrowserPageType(), kDefaultWebBrowserPageType);
  EXPECT_EQ(bare->HistoryDepth(), 3);
  TDocPanelScene hosted;
  EXPECT_EQ(hosted.Panel->SelectedPageID(), hosted.FirstPageID);
  EXPECT_EQ(hosted.Panel->GetTabColor(2), static_cast<TColor>(0x102));
}

TEST(DocPanelLoad, ResizeRelaysTheShownDocumentOutUnlessMinimised) {
  TDocPanelScene scene;
  TRecordingStages stages;
  TDocument* document = scene.PlantDocument(scene.FirstPageID);
  document->Stages = &stages;
  // Idle is the starting point for both halves: the minimised resize must leave it so, the normal
  // one must change it. Messages queued until now are drained, so that a later EW_RESIZING_MSG can
  // only come from the resize.
  document->SetDocStatus(DOC_STATUS_IDLE);
  (void)scene.DrainThreadMessages();
  scene.Form->SetWindowState(wsMinimized);
  scene.Panel->SetBounds(0, 0, 500, 300);
  EXPECT_EQ(document->DocStatus(), DOC_STATUS_IDLE);
  EXPECT_FALSE(scene.DrainThreadMessages().join(u' ').contains(QStringLiteral("EW_RESIZING_MSG")));
  scene.Form->SetWindowState(wsNormal);
  // A size different from the 500 by 300 set while minimised, so that this call is a real change
  // of size again.
  scene.Panel->SetBounds(0, 0, 520, 320);
  EXPECT_EQ(document->DocStatus(), DOC_STATUS_RESIZING);
  EXPECT_TRUE(scene.DrainThreadMessages().join(u' ').contains(QStringLiteral("EW_RESIZING_MSG")));
}

TEST(DocPanelLoad, PagesSwitchTheShownDocument) {
  TDocPanelScene scene;
  const int second = scene.AddTab();
  TDocument* first = scene.PlantDocument(scene.FirstPageID);
  TDocument* other = scene.PlantDocument(second, QStringLiteral("http://127.0.0.1/other"));
  // The tab is selected before the panel is told to show its page, as both have to agree on the
  // current page.
  scene.SelectTab(second);
  EXPECT_TRUE(scene.Panel->ShowPageID(second));
  EXPECT_EQ(scene.Panel->Document(), other);
  EXPECT_TRUE(other->GetShowing());
  EXPECT_FALSE(first->GetShowing());
  // Removing the page ends its history and the document in it, so other is not used from here on.
  EXPECT_TRUE(scene.Panel->RemovePageID(second));
  EXPECT_TRUE(scene.Central.Calls.contains(QStringLiteral("SendFreeResources")));
  // -1 stands for a page the panel does not know.
  EXPECT_EQ(scene.Panel->SearchPageID(second), -1);
}

}  // namespace

// The document's life: creation without and with a central service, the text it
// reads, the start-up handshake of its timer threads, the messages it may post,
// and a whole load on its engine thread as the panel's host sees it.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "DocumentFixture.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uEngineWorkingThread.h"
#include "platform/win/Messages.h"
#include "platform/win/Thread.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

TEST(DocumentRuntime, WithoutACentralServiceTheDocumentRunsNothing) {
  TDocumentTestHost host;
  auto document = MakeDocument(nullptr, &host, QStringLiteral("http://127.0.0.1/"), QString());
  EXPECT_EQ(document->DocID(), 0);
  document->CreateThreads();
  EXPECT_EQ(document->EngineThread(), nullptr);
  EXPECT_EQ(document->EngineThreadID(), 0u);
  EXPECT_FALSE(document->SendEWThreadMessage(EW_READ_HTML_MSG, 0, 0));
  EXPECT_TRUE(document->LoadDocumentText());
  EXPECT_EQ(document->ResourceElement, nullptr);
  EXPECT_EQ(document->DocStatus(), DOC_STATUS_INITIALIZING);
  EXPECT_FALSE(document->ThreadsInitialized());
}

TEST(DocumentRuntime, TheTextComesFromTheURIBeforeTheDataString) {
  TRecordingCentral central;
  auto byURI = MakeDocument(&central, nullptr, QStringLiteral("http://127.0.0.1/a.html"), QStringLiteral("<p>data"));
  EXPECT_TRUE(byURI->LoadDocumentText());
  EXPECT_EQ(central.Calls().filter("LoadText"), QStringList{"LoadText http://127.0.0.1/a.html"});
  EXPECT_EQ(byURI->ResourceElement, nullptr);

  struct Row {
    const char* Name;
    qint32 DataType;
    QString Charset;
    QString ExpectedCharset;
  };
  const Row rows[] = {
      {"plain text without charset", 1, {}, "US-ASCII"},
      {"plain text", 1, "ISO-8859-2", "ISO-8859-2"},
      {"html without charset", 0, {}, {}},
      {"html", 2, "UTF-8", "UTF-8"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    auto byData = MakeDocument(&central, nullptr, QString(), QStringLiteral("plain words"), row.DataType, row.Charset);
    ASSERT_TRUE(byData->LoadDocumentText());
    ASSERT_NE(byData->ResourceElement, nullptr);
    // Plain text is read as such and shown wrapped in a page of its own.
    const auto* text = dynamic_cast<const TTextResourceElement*>(byData->ResourceElement);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->CharSet(), row.ExpectedCharset);
    EXPECT_EQ(text->TextString() != QStringLiteral("plain words"), row.DataType == 1);
    EXPECT_TRUE(byData->ResourceElement->HasContents);
  }
  auto empty = MakeDocument(&central, nullptr, QString(), QString());
  EXPECT_FALSE(empty->LoadDocumentText());
}

TEST(DocumentRuntime, ParametersReachTheDocument) {
  TDocParameters parameters = DefaultParameters();
  parameters.MinFontHeight = 12;
  parameters.UseMinFontHeight = true;
  parameters.UsedPPI = 192;
  parameters.ImageWidth = 1000;
  TRecordingCentral central;
  auto document = MakeDocument(&central, nullptr, QString(), QString(), 0, {}, parameters);
  EXPECT_EQ(document->FMinimumFontHeight, 12);
  EXPECT_TRUE(document->FUseMinimumFontHeight);
  EXPECT_FLOAT_EQ(document->FPPIRatio, 2.0f);
  EXPECT_FLOAT_EQ(document->FViewPortWidth_refr, 500.0f);
  EXPECT_EQ(document->FTimerInterval, 1000u);
  EXPECT_EQ(document->DocID(), 1);
  EXPECT_EQ(MakeDocument(&central, nullptr, QString(), QString())->DocID(), 2);
}

TEST(DocumentRuntime, ExternalResourcesByTab) {
  struct Row {
    TDocumentTab Tab;
    bool Allowed;
    bool Expected;
  };
  const Row rows[] = {{TDocumentTab::Browser, false, true}, {TDocumentTab::Feed, false, true},
                      {TDocumentTab::Email, false, false},  {TDocumentTab::Email, true, true},
                      {TDocumentTab::NNTP, true, true},     {TDocumentTab::None, true, false}};
  for (const Row& row : rows) {
    TDocumentTestHost host(false);
    host.SetTab(row.Tab);
    TDocParameters parameters = DefaultParameters();
    parameters.LoadExternalLinks = row.Allowed;
    EXPECT_EQ(MakeDocument(nullptr, &host, QString(), QString(), 0, {}, parameters)->LoadExternalLinks(), row.Expected);
  }
}

TEST(DocumentRuntime, CompMessagesOnlyOnceTheWindowExists) {
  TDocumentTestHost host(false);
  auto document = MakeDocument(nullptr, &host, QString(), QString());
  EXPECT_FALSE(document->SendCompMessage(DOC_FINISHED_MSG, 0));
  EXPECT_EQ(host.ExistingHandle(), 0u);  // asking made no window
  auto orphan = MakeDocument(nullptr, nullptr, QString(), QString());
  EXPECT_FALSE(orphan->SendCompMessage(DOC_FINISHED_MSG, 0));
  host.CreateHandle();
  EXPECT_TRUE(document->SendCompMessage(DOC_ERROR_MSG, 5));
  ASSERT_TRUE(host.WaitFor(DOC_ERROR_MSG));
  EXPECT_EQ(host.Messages().back().LParam, 5);
}

TEST(EngineThread, ALoadRunsEveryStageInOrder) {
  TRunningDocument run;
  run.Document->CreateThreads();
  ASSERT_NE(run.Document->EngineThreadID(), 0u);
  ASSERT_TRUE(run.Host.WaitFor(DOC_FINISHED_MSG));
  EXPECT_EQ(run.Host.MessageNames(), (QStringList{"DOC_TEXT_LOADED_MSG", "DOC_PROCESSED_MSG", "DOC_DRAW_MSG",
                                                  "DOC_DRAWN_MSG", "DOC_FINISHED_MSG"}));
  // The meta refresh is looked for right after the panel was told.
  EXPECT_TRUE(win::RunUntil([&] { return run.Stages.CountOf("CheckMetaRefresh") == 1; }, 5000));
  EXPECT_EQ(run.Stages.Calls(), (QStringList{"ParseHTMLText", "SelectRules", "EstimateMinWidths", "ProcessHTML",
                                             "DrawElements", "CheckMetaRefresh"}));
  EXPECT_EQ(run.Document->DocStatus(), DOC_STATUS_IDLE);
  EXPECT_TRUE(run.Document->ThreadsInitialized());
  EXPECT_TRUE(run.Document->FinishedDownloading());
  for (const auto& message : run.Host.Messages()) EXPECT_EQ(static_cast<qint32>(message.WParam), 1);
  // A caret blink of 530 ms (no dialog service) gives the held button 66 ms.
  EXPECT_EQ(run.Document->TimerThreadInterval(0x04), 530u);
  EXPECT_EQ(run.Document->TimerThreadInterval(0x10), 66u);
  EXPECT_EQ(run.Document->TimerThreadInterval(0x01), 1000u);
  // A ready message of a thread that is no timer of the document changes nothing.
  EXPECT_FALSE(run.Document->CheckTimerThreads(win::GetCurrentThreadId()));
  EXPECT_TRUE(run.Document->ThreadsInitialized());
}

// A sheet that the parse found is still loading: the parse wait ends with the
// resource timer's pulse, the page is drawn without it, and its late arrival re-runs
// rule selection before the document counts as finished.
TEST(EngineThread, ALateSheetRerunsRuleSelection) {
  TRunningDocument run;
  run.Document->FTimerInitialDelay = 50;
  TDocument* document = run.Document.get();
  run.Stages.OnParse = [document] {
    document->AddStyle(50);
    return true;
  };
  run.Document->CreateThreads();
  ASSERT_TRUE(run.Host.WaitFor(DOC_DRAWN_MSG));
  ASSERT_TRUE(win::RunUntil([&] { return run.Document->DocStatus() == DOC_STATUS_IDLE; }, 5000));
  EXPECT_EQ(run.Host.CountOf(DOC_FINISHED_MSG), 0);
  EXPECT_FALSE(run.Document->FinishedDownloadingCSS());

  ASSERT_TRUE(run.Document->SendEWThreadMessage(EW_STYLE_FINISHED_MSG, 50, 0));
  ASSERT_TRUE(run.Host.WaitFor(DOC_FINISHED_MSG));
  EXPECT_EQ(run.Stages.Calls().mid(0, 8),
            (QStringList{"ParseHTMLText", "SelectRules", "EstimateMinWidths", "ProcessHTML", "DrawElements",
                         "RerunSelectRules", "EstimateMinWidths", "ProcessHTML"}));
  EXPECT_EQ(run.Host.MessageNames(),
            (QStringList{"DOC_TEXT_LOADED_MSG", "DOC_DRAW_MSG", "DOC_DRAWN_MSG", "DOC_PROCESSED_MSG", "DOC_DRAW_MSG",
                         "DOC_DRAWN_MSG", "DOC_FINISHED_MSG"}));
}

TEST(EngineThread, AFailingStageReportsItsError) {
  struct Row {
    const char* Name;
    bool FailRules;
    bool FailProcessing;
    bool ThrowInParse;
    qint32 Error;
  };
  const Row rows[] = {{"rule selection", true, false, false, DOC_ERROR_SELECT_RULES},
                      {"processing", false, true, false, DOC_ERROR_PROCESSING},
                      // A stage that throws fails as one that answered false, and
                      // the engine thread goes on serving its document.
                      {"a parse that throws", false, false, true, DOC_ERROR_PARSE_HTML}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TRunningDocument run;
    run.Stages.SelectRulesResult = !row.FailRules;
    run.Stages.ProcessResult = !row.FailProcessing;
    if (row.ThrowInParse) run.Stages.OnParse = []() -> bool { throw std::runtime_error("broken page"); };
    run.Document->CreateThreads();
    ASSERT_TRUE(run.Host.WaitFor(DOC_ERROR_MSG));
    EXPECT_EQ(run.Host.Messages().back().LParam, row.Error);
    EXPECT_EQ(run.Document->DocStatus(), DOC_STATUS_ERROR);
    EXPECT_EQ(run.Host.CountOf(DOC_FINISHED_MSG), 0);
    EXPECT_TRUE(run.Settle());
  }
}

TEST(EngineThread, AnUnusableTextIsAnError) {
  // The central service hands out no text for the address.
  TRecordingCentral central;
  TDocumentTestHost host;
  auto document = MakeDocument(&central, &host, QStringLiteral("http://127.0.0.1/missing"), QString());
  document->CreateThreads();
  ASSERT_TRUE(host.WaitFor(DOC_ERROR_MSG));
  EXPECT_EQ(host.Messages().back().LParam, DOC_ERROR_TEXT_UNUSABLE);
}

TEST(EngineThread, EndsAtOnceWithoutAReadyCentralService) {
  TRecordingCentral central;
  central.ServiceStatus = 1;
  TDocumentTestHost host;
  auto document = MakeDocument(&central, &host, QString(), QStringLiteral("<p>x"));
  document->CreateThreads();
  TEngineWorkingThread* thread = document->EngineThread();
  ASSERT_NE(thread, nullptr);
  EXPECT_TRUE(win::RunUntil([&] { return thread->Finished(); }, 5000));
  EXPECT_FALSE(document->ThreadsInitialized());
  EXPECT_EQ(document->DocStatus(), DOC_STATUS_INITIALIZING);
  EXPECT_FALSE(document->SendEWThreadMessage(EW_READ_HTML_MSG, 0, 0));
}

TEST(EngineThread, ThreadInfo) {
  TRecordingCentral central;
  central.ServiceStatus = 1;
  auto document = MakeDocument(&central, nullptr, QString(), QString());
  document->CreateThreads();
  TEngineWorkingThread* thread = document->EngineThread();
  ASSERT_TRUE(win::RunUntil([&] { return thread->Finished(); }, 5000));
  const QString prefix = QStringLiteral("Doc Engine (%1) - Status: ").arg(thread->ThreadID());
  EXPECT_EQ(thread->ThreadInfo(), prefix + "'IDLE'");
  thread->SetStatus(1);
  EXPECT_EQ(thread->ThreadInfo(), prefix + "'INITIALIZING'");
  for (int status : {2, 3, -1}) {
    thread->SetStatus(status);
    EXPECT_EQ(thread->ThreadInfo(), prefix + "'UNKNOWN'");
  }
}

TEST(EngineThread, DrawingWithFlagZeroPaintsNothingButMovesOn) {
  TRunningDocument run;
  run.Host.SetDocument(nullptr);  // the test answers the drawing messages itself
  run.Document->CreateThreads();
  ASSERT_TRUE(run.Host.WaitFor(DOC_DRAW_MSG));
  ASSERT_TRUE(run.Document->SendEWThreadMessage(EW_DRAWING_MSG, 1, 0));
  ASSERT_TRUE(run.Host.WaitFor(DOC_DRAWN_MSG));
  EXPECT_EQ(run.Stages.CountOf("DrawElements"), 0);
  EXPECT_EQ(run.Document->DocStatus(), DOC_STATUS_WAIT_FOR_REFRESH);
  // Another document's id is not this document's drawing.
  ASSERT_TRUE(run.Document->SendEWThreadMessage(EW_REFRESHED_MSG, 99, 0));
  ASSERT_TRUE(run.Document->SendEWThreadMessage(EW_REFRESHED_MSG, 1, 0));
  ASSERT_TRUE(run.Host.WaitFor(DOC_FINISHED_MSG));
}

TEST(EngineThread, ADocumentWithoutHeadHasNoFeeds) {
  TRunningDocument run;
  run.Document->CreateThreads();
  ASSERT_TRUE(run.Host.WaitFor(DOC_FINISHED_MSG));
  TReplyWindow asker;
  ASSERT_TRUE(run.Document->SendEWThreadMessage(EW_GET_FEED_INFO_MSG, asker.Handle(), 0));
  const TRecordedMessage answer = asker.AwaitMessage(DOC_FEED_INFO_MSG);
  EXPECT_EQ(answer.Msg, DOC_FEED_INFO_MSG);
  EXPECT_EQ(answer.WParam, 0u);
  EXPECT_EQ(answer.LParam, 0);
}

// Documents with their threads made and freed in a row; every third is freed while
// its engine thread waits for the main thread to paint.
TEST(EngineThread, CreateAndDestroyCyclesLeaveNoThreadBehind) {
  const int threadsBefore = win::LiveThreadCount();
  int freedWhilePainting = 0;
  for (int cycle = 0; cycle < 100; ++cycle) {
    TRecordingCentral central;
    TDocumentTestHost host;
    TRecordingStages stages;
    auto document = MakeDocument(&central, &host, QString(), QStringLiteral("<p>cycle</p>"));
    document->Stages = &stages;
    host.SetDocument(document.get());
    TDocument* raw = document.get();
    stages.OnDraw = [&] {
      if (raw->DocStatus() == DOC_STATUS_DESTROYING) ++freedWhilePainting;
    };
    document->CreateThreads();
    if (cycle % 3 == 0) {
      // Let the host ask for the drawing, then stop pumping so the engine thread
      // waits in its call to the main thread when the document goes.
      ASSERT_TRUE(host.WaitFor(DOC_DRAW_MSG));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } else if (cycle % 3 == 1) {
      win::RunUntil([&] { return false; }, 1);
    }
    // As the panel does, the host forgets the document before it goes: the
    // drawing messages still queued for it must not reach a freed document.
    host.SetDocument(nullptr);
    document.reset();
    win::ProcessMessages();
  }
  EXPECT_TRUE(win::RunUntil([&] { return win::LiveThreadCount() == threadsBefore; }, 5000))
      << win::LiveThreadCount() << " threads left";
  EXPECT_GT(freedWhilePainting, 0);
}

}  // namespace

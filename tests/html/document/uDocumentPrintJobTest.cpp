// Printing a document: the page breaks, the range, the header and footer bands,
// the status record for the panel, and whole jobs of real pages printed on a
// recording printer by a document on its engine threads.
#include "html/document/uDocumentPrintJob.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "DocumentFixture.h"
#include "PrintingDoubles.h"
#include "RecordingCentral.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uPrintLayout.h"
#include "platform/win/Messages.h"

using namespace Qt::StringLiterals;

namespace {

// --- The arithmetic of pages

TEST(PrintLayout, PageBreaksFollowTheSearchAndNeverLoop) {
  const auto none = [](float, float aProposed) { return aProposed; };
  struct Row {
    const char* Name;
    float Height;
    float Page;
    TPageBreakSearch Search;
    QList<float> Breaks;
  } rows[] = {
      {"one page exactly", 700.0f, 700.0f, none, {10.0f}},
      {"one page within the tolerance", 700.01f, 700.0f, none, {10.0f}},
      {"a little more makes two", 700.5f, 700.0f, none, {10.0f, 710.0f}},
      {"no page height", 700.0f, 0.0f, none, {}},
      {"no content", 0.0f, 700.0f, none, {}},
      {"three pages", 2000.0f, 700.0f, none, {10.0f, 710.0f, 1410.0f}},
      // The first break moves up by 100 to keep a box whole: the rest needs a page more.
      {"a break moved up adds a page",
       2050.0f,
       700.0f,
       [](float aTop, float aProposed) { return aTop < 100.0f ? aProposed - 100.0f : aProposed; },
       {10.0f, 610.0f, 1310.0f, 2010.0f}},
      // A box taller than a page: the search answers the page's own start.
      {"a box taller than a page is cut", 2000.0f, 700.0f, [](float aTop, float) { return aTop; },
       {10.0f, 710.0f, 1410.0f}},
      {"a break before the page start is cut too", 1000.0f, 700.0f, [](float aTop, float) { return aTop - 50.0f; },
       {10.0f, 710.0f}},
      {"a break below the proposed one is not taken", 1000.0f, 700.0f,
       [](float, float aProposed) { return aProposed + 50.0f; }, {10.0f, 710.0f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(CalculatePageBreaks(row.Height, row.Page, 10.0f, row.Search), row.Breaks);
  }
  EXPECT_EQ(PlainPageCount(2050.0f, 700.0f), 3);
}

TEST(PrintLayout, TheRangeEndsAtTheLastPage) {
  struct Row {
    int Total;
    int PrintTo;
    int Last;
  } rows[] = {{5, 0, 5}, {5, -1, 5}, {5, 2, 2}, {5, 5, 5}, {5, 6, 5}, {0, 3, 0}};
  for (const Row& row : rows) EXPECT_EQ(LastPrintedPage(row.Total, row.PrintTo), row.Last) << row.PrintTo;
}

TEST(PrintLayout, HeaderAndFooterTextsAreCentredInTheirMarginBands) {
  const TSize page{600, 800};
  const TRect margins{40, 50, 60, 70};
  const TSize text{100, 20};
  struct Row {
    int Position;
    bool Placed;
    TRect Rect;
  } rows[] = {
      {0, false, {}},
      {1, true, {20, 15, 119, 34}},
      {2, true, {250, 15, 349, 34}},
      {3, true, {470, 15, 569, 34}},
      {4, true, {20, 755, 119, 774}},
      {5, true, {250, 755, 349, 774}},
      {6, true, {470, 755, 569, 774}},
      {7, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Position);
    TRect rect;
    ASSERT_EQ(DocInfoTextRect(row.Position, text, page, margins, rect), row.Placed);
    if (row.Placed) {
      EXPECT_EQ(rect, row.Rect);
    }
  }
}

// --- The status record

TEST(PrinterStatusRecord, OnlyTheDocumentItNamesCopiesIt) {
  TDocument document;
  TPrinterStatusMsg record;
  document.SetPrinterStatusMsg(3, 7, u"http://127.0.0.1/a.html"_s, u"Out of paper"_s);
  EXPECT_FALSE(document.CopyPrinterStatusMsg(record, 8));
  ASSERT_TRUE(document.CopyPrinterStatusMsg(record, 7));
  EXPECT_EQ(record.MsgType, 3);
  EXPECT_EQ(record.URI, u"http://127.0.0.1/a.html"_s);
  EXPECT_EQ(record.StatusMsg, u"Out of paper"_s);
}

// --- Whole jobs

// The recording central service that answers every picture with one that never
// arrives until the test completes it.
class TWaitingPictureCentral : public TRecordingCentral {
 public:
  bool LoadImage(const QString&, const TURI*, const TURI*, IResourceDocument* aDocument, quint8, bool, bool,
                 TResourceElement*& aImageElement, bool) override {
    if (!Picture) Picture = std::make_unique<TImageResourceElement>(kPictureID, false);
    aImageElement = Picture.get();
    // The document waits for the picture, as for one the service still fetches.
    if (aDocument != nullptr) aDocument->AddImage(static_cast<qint32>(kPictureID));
    return true;
  }
  static constexpr quint32 kPictureID = 700;
  std::unique_ptr<TImageResourceElement> Picture;
};

// A page of the runtime on its engine threads in a host of the page's size,
// printed on a recording printer of 600 x 800 pixels at 96 pixels per inch with
// margins of 50 on each side: 500 x 700 of content on each page.
class TPrintedDocument {
 public:
  explicit TPrintedDocument(const QString& aHtml) {
    TDocParameters parameters = DefaultParameters();
    parameters.ImageWidth = parameters.DCWidth = 600;
    parameters.ImageHeight = parameters.DCHeight = 400;
    Document = std::make_unique<TDocument>(parameters, &Central, QString(), &Host, 1, 0xFFFF, aHtml, 0,
                                           u"utf-8"_s, false);
    auto job = std::make_unique<TDocumentPrintJob>(*Document, PrintHost);
    Job = job.get();
    Document->SetPrintJob(std::move(job));
    Host.SetDocument(Document.get());
  }
  ~TPrintedDocument() {
    Host.SetDocument(nullptr);
    Document.reset();
    win::ProcessMessages();
  }
  [[nodiscard]] bool Load(win::UINT aUntil = DOC_FINISHED_MSG) {
    Document->CreateThreads();
    return Host.WaitFor(aUntil, 1, 20000);
  }
  // Asks for printing and waits for the job's end (or its error); false on time-out.
  [[nodiscard]] bool Print() {
    const int before = Host.CountOf(DOC_PRINTER_STATUS_MSG);
    if (!Document->SendEWThreadMessage(EW_POPUP_COMMAND_MSG, POPUP_CMD_PRINT, Document->DocID())) return false;
    return win::RunUntil([&] { return Ended(before); }, 20000);
  }
  // The DOC_PRINTER_STATUS_MSG types the host got, in order.
  QList<int> StatusTypes() const {
    QList<int> types;
    for (const TRecordedMessage& message : Host.Messages())
      if (message.Msg == DOC_PRINTER_STATUS_MSG) types << static_cast<int>(message.LParam);
    return types;
  }
  const TPrintRecord& Record() const { return PrintHost.Record; }

  TWaitingPictureCentral Central;
  TDocumentTestHost Host{true, 600, 400};
  TRecordingPrintHost PrintHost;
  TDocumentPrintJob* Job = nullptr;
  std::unique_ptr<TDocument> Document;

 private:
  bool Ended(int aBefore) const {
    const QList<int> types = StatusTypes();
    for (int i = aBefore; i < types.size(); ++i)
      if (types[i] != 1) return true;
    return false;
  }
};

// Rows aTop to aBottom of the page hold something that is not white, between
// columns aLeft and aRight.
bool Inked(const QImage& aPage, int aLeft, int aTop, int aRight, int aBottom) {
  for (int y = aTop; y <= aBottom; ++y)
    for (int x = aLeft; x <= aRight; ++x)
      if ((aPage.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
  return false;
}

QString Blocks(int aHeight) { return u"<div style=\"height:%1px\"></div>"_s.arg(aHeight); }

TEST(DocumentPrintJob, TheRangeChoosesThePrintedPages) {
  struct Row {
    int From;
    int To;
    QList<int> Printed;
  } rows[] = {
      {3, 2, {}}, {0, 0, {1, 2, 3}}, {2, 0, {2, 3}}, {1, 4, {1, 2, 3}}, {2, 2, {2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(u"%1 to %2"_s.arg(row.From).arg(row.To).toStdString());
    TPrintedDocument page(u"<html><body style=\"margin:0\">"_s + Blocks(2000) + u"</body></html>"_s);
    page.PrintHost.Settings.PrintFrom = row.From;
    page.PrintHost.Settings.PrintTo = row.To;
    ASSERT_TRUE(page.Load());
    ASSERT_TRUE(page.Print()) << page.Host.MessageNames().join(u' ').toStdString();
    EXPECT_EQ(page.Job->TotalPages(), 3);
    EXPECT_EQ(page.Job->PrintedPages(), row.Printed);
    EXPECT_EQ(page.Record().Calls.count(u"NewPage"_s), std::max<qsizetype>(0, row.Printed.size() - 1));
    EXPECT_EQ(page.StatusTypes(), (QList<int>{1, 2}));
    EXPECT_TRUE(page.Record().AllOnMainThread);
  }
}

// Prints the body on the recording printer; the job, or nullptr when it did not end.
struct TPrintedBody {
  explicit TPrintedBody(const QString& aBody)
      : Page(u"<html><body style=\"margin:0\">"_s + aBody + u"</body></html>"_s) {}
  [[nodiscard]] bool Print() { return Page.Load() && Page.Print() && Page.StatusTypes() == QList<int>{1, 2}; }
  TPrintedDocument Page;
};

TEST(DocumentPrintJob, PageHeightsAndBoxesDecideTheBreaks) {
  const float page = 700.0f;
  // A printed body starts with its (here empty) message header line: what it adds
  // is measured first, so that the content is one page high exactly.
  float header = 0.0f;
  {
    // Taller than a page: a shorter one counts as a page high.
    TPrintedBody body(Blocks(1000));
    ASSERT_TRUE(body.Print());
    header = body.Page.Job->ContentHeight() - 1000.0f;
    ASSERT_GE(header, 0.0f);
  }
  const int exact = static_cast<int>(page - header);
  ASSERT_EQ(static_cast<float>(exact), page - header) << "whole pixels";
  for (const auto& [height, pages] : {std::pair{exact, 1}, std::pair{exact + 1, 2}}) {
    TPrintedBody body(Blocks(height));
    ASSERT_TRUE(body.Print());
    EXPECT_EQ(body.Page.Job->TotalPages(), pages) << height;
    EXPECT_EQ(static_cast<int>(body.Page.Record().Pages.size()), pages) << height;
  }
  {
    // The inline box from 600 to 800 would be cut at the first break: the second
    // page starts at the box, and what is left then needs a page more.
    TPrintedBody body(Blocks(600) + u"<div style=\"display:inline-block;width:50px;height:200px\"></div>"_s +
                      Blocks(1250));
    ASSERT_TRUE(body.Print());
    const TDocumentPrintJob& job = *body.Page.Job;
    ASSERT_GE(job.LastPageBreaks().size(), 2);
    EXPECT_LT(job.LastPageBreaks()[1] - job.LastPageBreaks()[0], page);
    EXPECT_EQ(job.TotalPages(), PlainPageCount(job.ContentHeight(), page) + 1);
    EXPECT_EQ(static_cast<int>(body.Page.Record().Pages.size()), job.TotalPages());
  }
  {
    // A box taller than a page: its break cannot move up past the page's start, so
    // it is cut at every page and printing ends.
    TPrintedBody body(u"<div style=\"display:inline-block;width:50px;height:2000px\"></div>"_s);
    ASSERT_TRUE(body.Print());
    const QList<float> breaks = body.Page.Job->LastPageBreaks();
    ASSERT_GE(breaks.size(), 3);
    for (qsizetype i = 2; i < breaks.size(); ++i) EXPECT_FLOAT_EQ(breaks[i] - breaks[i - 1], page);
    EXPECT_EQ(static_cast<int>(body.Page.Record().Pages.size()), breaks.size());
  }
}

TEST(DocumentPrintJob, HeaderAndFooterGoWhereTheSettingsSay) {
  const QString html = u"<html><head><title>Printed title</title></head><body style=\"margin:0\">"_s + Blocks(1000) +
                       u"</body></html>"_s;
  {
    TPrintedDocument page(html);
    page.PrintHost.Settings.TitlePosition = kPrintTopLeft;
    page.PrintHost.Settings.TimePosition = kPrintTopCentre;
    page.PrintHost.Settings.PageNumberPosition = kPrintTopRight;
    ASSERT_TRUE(page.Load());
    ASSERT_TRUE(page.Print());
    ASSERT_EQ(page.Record().Pages.size(), 2u);
    EXPECT_EQ(page.Record().Calls.first(), u"BeginDoc Printed title 1"_s);
    EXPECT_EQ(page.Job->DocTitle(), u"Printed title"_s);
    EXPECT_FALSE(page.Job->DocTime().isEmpty());
    for (const auto& printed : page.Record().Pages) {
      // The three texts side by side in the top band, nothing in the bottom one.
      EXPECT_TRUE(Inked(*printed, 0, 0, 149, 49));
      EXPECT_TRUE(Inked(*printed, 250, 0, 349, 49));
      EXPECT_TRUE(Inked(*printed, 450, 0, 599, 49));
      EXPECT_FALSE(Inked(*printed, 0, 750, 599, 799));
    }
  }
  {
    TPrintedDocument page(html);
    page.PrintHost.Settings.TitlePosition = kPrintNowhere;
    page.PrintHost.Settings.TimePosition = kPrintNowhere;
    page.PrintHost.Settings.PageNumberPosition = kPrintNowhere;
    ASSERT_TRUE(page.Load());
    ASSERT_TRUE(page.Print());
    ASSERT_EQ(page.Record().Pages.size(), 2u);
    for (const auto& printed : page.Record().Pages) {
      EXPECT_FALSE(Inked(*printed, 0, 0, 599, 49));
      EXPECT_FALSE(Inked(*printed, 0, 750, 599, 799));
    }
  }
}

TEST(DocumentPrintJob, PrintingAskedWhilePicturesLoadStartsOnceTheDocumentIsIdle) {
  TPrintedDocument page(u"<html><body><p>Text</p><img src=\"http://127.0.0.1/late.png\" width=20 height=20></body></html>"_s);
  ASSERT_TRUE(page.Load(DOC_DRAWN_MSG));
  ASSERT_TRUE(page.Document->SendEWThreadMessage(EW_POPUP_COMMAND_MSG, POPUP_CMD_PRINT, page.Document->DocID()));
  ASSERT_TRUE(win::RunUntil([&] { return page.Document->PendingPrinting(); }, 10000));
  win::ProcessMessages();
  EXPECT_TRUE(page.Record().Calls.isEmpty());
  EXPECT_FALSE(page.Document->IsPrinting());
  // The picture fails to arrive: the document is complete, and the job runs.
  page.Document->SetCompletedImage(TWaitingPictureCentral::kPictureID, false, true, false);
  ASSERT_TRUE(win::RunUntil([&] { return page.StatusTypes() == QList<int>{1, 2}; }, 20000))
      << page.Host.MessageNames().join(u' ').toStdString();
  EXPECT_EQ(page.Record().Calls.first(), u"BeginDoc Document 1"_s);
  EXPECT_EQ(page.Record().Pages.size(), 1u);
}

TEST(DocumentPrintJob, AJobThatCannotStartReportsTheErrorAndTheScreenComesBack) {
  TPrintedDocument page(u"<html><body><p>Hello</p></body></html>"_s);
  page.PrintHost.BeginError = u"Out of paper"_s;
  ASSERT_TRUE(page.Load());
  const float ratio = page.Document->FPPIRatio;
  ASSERT_TRUE(page.Print());
  EXPECT_EQ(page.StatusTypes(), (QList<int>{3}));
  TPrinterStatusMsg record;
  ASSERT_TRUE(page.Document->CopyPrinterStatusMsg(record, page.Document->DocID()));
  EXPECT_EQ(record.MsgType, 3);
  EXPECT_EQ(record.StatusMsg, u"Out of paper"_s);
  // An untitled page names its job "Document".
  EXPECT_EQ(page.Record().Calls, (QStringList{u"BeginDoc Document 1"_s}));
  // The same pass lays the page out for the screen and finishes it.
  ASSERT_TRUE(win::RunUntil([&] { return page.Host.CountOf(DOC_FINISHED_MSG) >= 2; }, 10000));
  EXPECT_FALSE(page.Document->IsPrinting());
  EXPECT_EQ(page.Document->FPPIRatio, ratio);
  EXPECT_EQ(page.Document->FMediaType, kDocumentMediaScreen);
}

TEST(DocumentPrintJob, TheScreenValuesComeBackAfterTheJob) {
  TPrintedDocument page(u"<html><body><p>Hello</p></body></html>"_s);
  page.PrintHost.Resolution = 192;
  page.PrintHost.PageSize = TSize{1200, 1600};
  ASSERT_TRUE(page.Load());
  ASSERT_TRUE(page.Print());
  EXPECT_EQ(page.Record().Pages.size(), 1u);
  EXPECT_EQ(page.Record().Pages.front()->size(), QSize(1200, 1600));
  // Laid out for the screen again once the job ended: the load, the printed pass
  // and the screen's pass each finish.
  ASSERT_TRUE(win::RunUntil([&] { return page.Host.CountOf(DOC_FINISHED_MSG) >= 3; }, 10000));
  EXPECT_EQ(page.Document->FPPIRatio, 1.0f);
  EXPECT_EQ(page.Document->FViewPortWidth_orig, 600);
  EXPECT_EQ(page.Document->FViewPortHeight_orig, 400);
  EXPECT_EQ(page.Document->FMediaType, kDocumentMediaScreen);
  EXPECT_FALSE(page.Document->IsPrinting());
}

}  // namespace

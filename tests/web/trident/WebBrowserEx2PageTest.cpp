// The wrapper's page queries on fixture documents, the page's source through a
// stream, and the picture of the page.
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "platform/gfx/Bitmap.h"
#include "web/trident/WebBrowserEx2PageFixture.h"

namespace tridenttest {

namespace {

// The page lies in a directory, so a relative address resolves differently from one at the root of
// the host.
const QString kPage = QStringLiteral("http://pages.test/dir/page.html");

// body (with a relative background) holding: a link around an image, an image
// object, an object of another type inside an image, an input image, and a box
// with a data: background; beside the body a box of its own with a data: background.
QJsonObject QueryDocument(bool aWithBase) {
  // The number after each rectangle is the parent's index in this same array: 0 is the body, 1 the
  // link, 4 the outer image. Inserting an element in front of these shifts the indexes and breaks
  // the parents.
  const QJsonArray elements{
      Element(QStringLiteral("body"), {0, 0, 400, 200}, -1,
              {{QStringLiteral("backgroundImage"), QStringLiteral("url('a/b.png')")}}),
      Element(QStringLiteral("A"), {10, 10, 100, 40}, 0, {{QStringLiteral("href"), QStringLiteral("link.html")}}),
      Element(QStringLiteral("img"), {20, 15, 50, 20}, 1, {{QStringLiteral("src"), QStringLiteral("pic.png")}}),
      Element(QStringLiteral("object"), {200, 10, 50, 50}, 0,
              {{QStringLiteral("type"), QStringLiteral("image/png")}, {QStringLiteral("data"), QStringLiteral("obj.png")}}),
      Element(QStringLiteral("img"), {260, 10, 60, 60}, 0, {{QStringLiteral("src"), QStringLiteral("outer.png")}}),
      Element(QStringLiteral("object"), {265, 15, 40, 40}, 4,
              {{QStringLiteral("type"), QStringLiteral("application/x-thing")},
               {QStringLiteral("data"), QStringLiteral("thing.bin")}}),
      Element(QStringLiteral("input"), {10, 100, 40, 20}, 0,
              {{QStringLiteral("type"), QStringLiteral(" Image ")}, {QStringLiteral("src"), QStringLiteral("go.png")}}),
      Element(QStringLiteral("input"), {60, 100, 40, 20}, 0,
              {{QStringLiteral("type"), QStringLiteral("submit")}, {QStringLiteral("src"), QStringLiteral("no.png")}}),
      Element(QStringLiteral("div"), {300, 250, 50, 40}, -1,
              {{QStringLiteral("backgroundImage"), QStringLiteral("url(data:image/png;base64,AAAA)")}}),
  };
  // The visible text and the source differ on purpose, so a test can tell whether
  // DocumentTextString or SaveToStream read the right one.
  QJsonObject document{{QStringLiteral("bodyText"), QStringLiteral("The page's text")},
                       {QStringLiteral("source"), QStringLiteral("<html><body>Source</body></html>")},
                       {QStringLiteral("elements"), elements}};
  // The base names another host than the page, so a completed address shows which of the two it
  // was built on.
  if (aWithBase) document.insert(QStringLiteral("baseUrl"), QStringLiteral("http://static.test/base/"));
  return document;
}

}  // namespace

TEST_F(WebBrowserEx2PageTest, TheLinkImageAndBackgroundUnderAPointAreFound) {
  ShowPage(kPage, QueryDocument(true));
  // An empty string in a row stands for both a false answer and an emptied result, so one field
  // gives both expectations.
  struct TRow {
    TPoint Point;
    const char* Link;
    const char* Image;
    const char* Background;
  };
  // Empty: none found.
  const TRow rows[] = {
      {{30, 20}, "link.html", "pic.png", "a/b.png"},   // an image inside a link: both
      {{90, 40}, "link.html", "", "a/b.png"},          // the link beside its image
      {{210, 20}, "", "obj.png", "a/b.png"},           // an object of an image type
      {{280, 30}, "", "outer.png", "a/b.png"},         // another type passes to its parent
      {{20, 110}, "", "go.png", "a/b.png"},            // an input of type image
      {{70, 110}, "", "", "a/b.png"},                  // another input type: no image
      {{310, 260}, "", "", ""},                        // a data: background is not offered
      {{390, 290}, "", "", ""},                        // nothing at the point
  };
  // Two of the points: 90,40 is inside the link (x 10 to 110, y 10 to 50) but right of its image,
  // which ends at x 70. 280,30 is inside the object of another type, whose parent, the outer
  // image, supplies the address.
  for (const TRow& row : rows) {
    const std::string at = std::to_string(row.Point.X) + "," + std::to_string(row.Point.Y);
    // The strings start as "old" to show that a query which finds nothing clears its result
    // instead of leaving the previous value.
    QString link = QStringLiteral("old"), image = QStringLiteral("old"), background = QStringLiteral("old");
    EXPECT_EQ(fWrapper->GetLinkPartialURI(link, row.Point), *row.Link != 0) << at;
    EXPECT_EQ(link, QLatin1String(row.Link)) << at;
    EXPECT_EQ(fWrapper->GetImagePartialURI(image, row.Point), *row.Image != 0) << at;
    EXPECT_EQ(image, QLatin1String(row.Image)) << at;
    EXPECT_EQ(fWrapper->GetBkgImagePartialURI(background, row.Point), *row.Background != 0) << at;
    EXPECT_EQ(background, QLatin1String(row.Background)) << at;
  }

  // Made absolute against the page's base.
  QString address;
  ASSERT_TRUE(fWrapper->SearchBkgImageURI(address, {30, 20}));
  EXPECT_EQ(address, QLatin1String("http://static.test/base/a/b.png"));
  ASSERT_TRUE(fWrapper->SearchLinkURI(address, {30, 20}));
  EXPECT_EQ(address, QLatin1String("http://static.test/base/link.html"));
  ASSERT_TRUE(fWrapper->SearchImageURI(address, {210, 20}));
  EXPECT_EQ(address, QLatin1String("http://static.test/base/obj.png"));
  // The background at this point is a data: address, so the Search method refuses it just as
  // GetBkgImagePartialURI does above.
  EXPECT_FALSE(fWrapper->SearchBkgImageURI(address, {310, 260}));

  com::TComPtr<webbrowser::IHTMLElement> element;
  EXPECT_TRUE(fWrapper->ElementFromPoint(30, 20, element));
  EXPECT_TRUE(element);
  // The same pointer is passed in still holding the element found before; a miss must release it
  // and leave it null.
  EXPECT_FALSE(fWrapper->ElementFromPoint(390, 290, element));
  EXPECT_FALSE(element);
}

TEST_F(WebBrowserEx2PageTest, AddressesCompleteAgainstTheBaseOrElseTheDocument) {
  ShowPage(kPage, QueryDocument(false));
  EXPECT_EQ(fWrapper->DocumentBaseURL(), QString());
  // Resolved by hand: the page's directory is /dir/, ".." goes up to the root, and up/x.png is
  // added there.
  EXPECT_EQ(fWrapper->CompleteURI(QStringLiteral("../up/x.png")), QLatin1String("http://pages.test/up/x.png"));
  QString address;
  ASSERT_TRUE(fWrapper->SearchBkgImageURI(address, {30, 20}));
  EXPECT_EQ(address, QLatin1String("http://pages.test/dir/a/b.png"));
  // An address that is already absolute passes through with neither base nor document applied.
  EXPECT_EQ(fWrapper->CompleteURI(QStringLiteral("https://other.test/y")), QLatin1String("https://other.test/y"));

  EXPECT_EQ(fWrapper->DocumentTitle(), QLatin1String("Fixture page"));
  EXPECT_EQ(fWrapper->DocumentURL(), kPage);
  EXPECT_EQ(fWrapper->DocumentTextString(), QLatin1String("The page's text"));
}

TEST_F(WebBrowserEx2PageTest, TheSelectionGivesTextOnlyForATextRange) {
  struct TRow {
    const char* Type;
    bool TextSelected;
    const char* Text;
  };
  // HasSelection is true for all three rows, "None" included, so code that needs actual words has
  // to ask HasTextSelection or TextSelection. The fixture gives each row the same text, and only
  // the type "Text" lets it through.
  const TRow rows[] = {{"Text", true, "chosen words"}, {"None", false, ""}, {"Control", false, ""}};
  for (const TRow& row : rows) {
    ShowPage(QStringLiteral("http://pages.test/%1").arg(QLatin1String(row.Type)),
             SelectionDocument(QLatin1String(row.Type), QStringLiteral("chosen words")));
    EXPECT_TRUE(fWrapper->HasSelection()) << row.Type;
    EXPECT_EQ(fWrapper->HasTextSelection(), row.TextSelected) << row.Type;
    EXPECT_EQ(fWrapper->TextSelection(), QLatin1String(row.Text)) << row.Type;
  }
}

TEST_F(WebBrowserEx2PageTest, WithoutAPageEveryQueryAnswersEmpty) {
  // A starting value other than empty makes the check after GetLinkPartialURI meaningful: the
  // failed query has to clear it.
  QString address = QStringLiteral("old");
  EXPECT_FALSE(fWrapper->HasSelection());
  EXPECT_FALSE(fWrapper->HasTextSelection());
  EXPECT_EQ(fWrapper->TextSelection(), QString());
  EXPECT_EQ(fWrapper->DocumentTitle(), QString());
  EXPECT_EQ(fWrapper->DocumentURL(), QString());
  EXPECT_EQ(fWrapper->DocumentTextString(), QString());
  EXPECT_FALSE(fWrapper->GetLinkPartialURI(address, {1, 1}));
  EXPECT_EQ(address, QString());
  EXPECT_FALSE(fWrapper->SearchImageURI(address, {1, 1}));
  EXPECT_FALSE(fWrapper->InitializeRootDocument());
  QBuffer buffer;
  ASSERT_TRUE(buffer.open(QIODevice::ReadWrite));
  EXPECT_FALSE(fWrapper->SaveToStream(buffer));
  EXPECT_FALSE(fWrapper->LoadFromStream(buffer));
  // The refused save must not have written anything to the stream before giving up.
  EXPECT_EQ(buffer.size(), 0);
}

TEST_F(WebBrowserEx2PageTest, ThePageSourceRoundTripsThroughAStream) {
  ShowPage(kPage, QueryDocument(true));
  // The buffer is open for both directions because it is written here and read back by
  // LoadFromStream below.
  QBuffer saved;
  ASSERT_TRUE(saved.open(QIODevice::ReadWrite));
  ASSERT_TRUE(fWrapper->SaveToStream(saved));
  EXPECT_EQ(saved.data(), QByteArray("<html><body>Source</body></html>"));

  // An empty document in place of the page: nothing to save.
  ASSERT_TRUE(fWrapper->InitializeRootDocument());
  QBuffer empty;
  ASSERT_TRUE(empty.open(QIODevice::ReadWrite));
  ASSERT_TRUE(fWrapper->SaveToStream(empty));
  EXPECT_TRUE(empty.data().isEmpty());

  // The saved source loaded back.
  Exports().clearCallLog();
  // Saving left the position at the end of the buffer. Without the rewind the load would start
  // behind the last byte and find nothing.
  ASSERT_TRUE(saved.seek(0));
  ASSERT_TRUE(fWrapper->LoadFromStream(saved));
  const QList<QJsonObject> loads = Calls(QStringLiteral("Document"), QStringLiteral("Load"));
  ASSERT_EQ(loads.size(), 1);
  // The log gives the number of bytes the control was handed, which shows that the whole source
  // arrived and in a single load.
  EXPECT_EQ(loads[0].value(QLatin1String("bytes")).toInt(), saved.size());
  QBuffer again;
  ASSERT_TRUE(again.open(QIODevice::ReadWrite));
  ASSERT_TRUE(fWrapper->SaveToStream(again));
  EXPECT_EQ(again.data(), saved.data());
}

TEST_F(WebBrowserEx2PageTest, ASnapshotHasTheWrappersSizeAlsoWhenDrawingFails) {
  std::unique_ptr<TBitmap> bitmap;
  // Not connected: no bitmap is made.
  EXPECT_FALSE(fWrapper->TakeSnapshot(bitmap));
  EXPECT_FALSE(bitmap);

  // Connected without a page: the drawing fails, the new bitmap is kept.
  Show();
  Pump();
  // A false answer does not mean an untouched argument: here the bitmap exists afterwards with the
  // size of the wrapper. Callers must go by the return value and not by whether the pointer is
  // set.
  EXPECT_FALSE(fWrapper->TakeSnapshot(bitmap));
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->Width(), 400);
  EXPECT_EQ(bitmap->Height(), 300);

  ShowPage(kPage, QueryDocument(true));
  // This pointer is kept for comparison only. The snapshot replaces the bitmap behind it, so it
  // must not be dereferenced afterwards.
  TBitmap* before = bitmap.get();
  ASSERT_TRUE(fWrapper->TakeSnapshot(bitmap));
  EXPECT_NE(bitmap.get(), before) << "the old bitmap is replaced";
  ASSERT_EQ(bitmap->Width(), 400);
  ASSERT_EQ(bitmap->Height(), 300);
  // The scripted control draws a white sheet.
  EXPECT_EQ(bitmap->ScanLine(0)[0] & 0xFFFFFFu, 0xFFFFFFu);
  // Row 299 and column 399 are the last ones of a 400 by 300 picture, so the sheet was drawn right
  // into the far corner. The mask drops the top byte and compares only the colour.
  EXPECT_EQ(bitmap->ScanLine(299)[399] & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(WebBrowserEx2PageTest, ThePagePictureIsSavedAsBitmapAndPNG) {
  // The directory deletes itself with its files when the test ends, also after a failed ASSERT.
  const QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QString folder = temporary.path();
  EXPECT_FALSE(fWrapper->SaveAsPNG(folder + QStringLiteral("/none.png"))) << "not connected";
  ShowPage(kPage, QueryDocument(true));
  for (const char* name : {"/page.bmp", "/page.png"}) {
    const QString file = folder + QLatin1String(name);
    // The extension picks the method under test; both files then go through the same checks with
    // QImage as an independent reader.
    ASSERT_TRUE(QLatin1String(name).endsWith(QLatin1String(".bmp")) ? fWrapper->SaveAsBitmap(file)
                                                                      : fWrapper->SaveAsPNG(file))
        << name;
    const QImage picture(file);
    EXPECT_EQ(picture.size(), QSize(400, 300)) << name;
    EXPECT_EQ(picture.pixel(5, 5) & 0xFFFFFFu, 0xFFFFFFu) << name;
  }
  // Checks the refused save from the start of the test: it must not have left a file behind.
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/none.png")));
}

}  // namespace tridenttest

// The message page: its text byte for byte, the icon per message type, the data
// address that carries it (decoded again through the image codec) and the icon
// background under each visual-style situation.
#include <gtest/gtest.h>

#include <QUrl>

#include "foundation/TestDialogService.h"
#include "platform/gfx/ImageCodec.h"
#include "resources/elements/uHTMLMessagePage.h"
#include "support/IconSourceDouble.h"

namespace {

// These fragments join in page order: head, title, body, optional image, inner div. The tests
// spell out just the text that goes between them.
const QString kHead = QStringLiteral(
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"
    "<html><head><title>");
const QString kBody = QStringLiteral(
    "<body style=\"margin:0px; padding:0px; font-size:1.2em; font-family:Tahoma\">"
    "<div style=\"width:50%; margin:200px auto 0px auto\">");
const QString kInner = QStringLiteral("<div style=\"padding:0px 40px 0px 40px\">");
// Stops right after the opening quote of src, so whatever follows up to the next quote is the
// address. IconAddress depends on this.
const QString kImgStart =
    QStringLiteral("<img width=\"32\" height=\"32\" style=\"float:left; margin:8px 8px 8px 0px\" src=\"");
const QString kDataPrefix = QStringLiteral("data:image/bmp;base64,");

class MessagePage : public testing::Test {
 protected:
  void SetUp() override {
    // Both registrations outlive the fixture object, so TearDown clears them; otherwise a later
    // test would meet these doubles.
    RegisterMessagePageIconSource(icons);
    SetDialogService(dialogs);
  }
  void TearDown() override {
    RegisterMessagePageIconSource(nullptr);
    SetDialogService(nullptr);
  }
  static QString Page(bool aDefaultStyle, qint32 aMsgType, const QString& aTitle, const QString& aText) {
    THTMLMessagePage page(aDefaultStyle);
    page.SetMsgType(aMsgType);
    page.SetTitle(aTitle);
    page.SetText(aText);
    return page.HTML();
  }
  // The data address of the page's icon; empty when it has none.
  static QString IconAddress(const QString& aPage) {
    const qsizetype start = aPage.indexOf(kImgStart);
    if (start < 0) return {};
    const qsizetype from = start + kImgStart.size();
    // The search for the closing quote starts behind the prefix. Started at the image tag itself,
    // it would stop at the first quote of the width attribute.
    return aPage.mid(from, aPage.indexOf(QLatin1Char('"'), from) - from);
  }

  std::shared_ptr<TIconSourceDouble> icons = std::make_shared<TIconSourceDouble>();
  std::shared_ptr<TTestDialogService> dialogs = std::make_shared<TTestDialogService>();
};

TEST_F(MessagePage, TheTextOfEachMessageType) {
  struct {
    qint32 msgType;
    int iconNumber;  // 0: no icon
  } const rows[] = {{0, 0}, {1, 32}, {2, 132}, {3, 172}, {4, 0}};
  for (const auto& row : rows) {
    // Emptied so that the counts below belong to this row alone.
    icons->asked.clear();
    const QString page = Page(false, row.msgType, QStringLiteral("Connection error"), QStringLiteral("Refused."));
    const QString address = IconAddress(page);
    // The expected image reuses the address found in the page. This comparison therefore pins the
    // markup around the icon, not the picture; the BMP test below decodes the picture.
    const QString icon =
        row.iconNumber == 0 ? QString() : kImgStart + address + QStringLiteral("\" />");
    EXPECT_EQ(page, kHead + QStringLiteral("Connection error</title></head>") + kBody + icon + kInner +
                        QStringLiteral("<h1>Connection error</h1><p>Refused.</p></div></div></body></html>"))
        << row.msgType;
    // Catches an image tag with an empty src, which the comparison above would accept.
    EXPECT_EQ(address.isEmpty(), row.iconNumber == 0) << row.msgType;
    if (row.iconNumber != 0) {
      ASSERT_EQ(icons->asked.size(), 1u);
      EXPECT_EQ(icons->asked[0].first, row.iconNumber);
    } else {
      EXPECT_TRUE(icons->asked.empty()) << "no icon is loaded for type " << row.msgType;
    }
  }
}

TEST_F(MessagePage, WithoutATitleTheTitleIsEmptyAndThereIsNoHeadingAndMarkupPassesUnchanged) {
  // A null title leaves an empty title element and drops the h1 altogether. The text is inserted
  // raw, so its tags and its entity are not escaped a second time.
  EXPECT_EQ(Page(false, 0, QString(), QStringLiteral("Line<br>two &amp; <b>bold</b>")),
            kHead + QStringLiteral("</title></head>") + kBody + kInner +
                QStringLiteral("<p>Line<br>two &amp; <b>bold</b></p></div></div></body></html>"));
}

TEST_F(MessagePage, TheIconIsA32By32BMPInADataAddressWithoutPlusSlashOrEquals) {
  const QString address = IconAddress(Page(false, 1, QStringLiteral("T"), QStringLiteral("X")));
  ASSERT_TRUE(address.startsWith(kDataPrefix));
  const QString encoded = address.mid(kDataPrefix.size());
  EXPECT_FALSE(encoded.contains(QLatin1Char('+')));
  EXPECT_FALSE(encoded.contains(QLatin1Char('/')));
  EXPECT_FALSE(encoded.contains(QLatin1Char('=')));
  for (const QChar c : encoded)
    EXPECT_TRUE(c.isLetterOrNumber() || QStringLiteral("-._~%").contains(c)) << "unexpected " << int(c.unicode());

  // Percent decoding has to come first: fromBase64 skips characters outside its alphabet, so an
  // escape such as %2B would lose its percent sign and feed "2B" in as data.
  const QByteArray bmp = QByteArray::fromBase64(QByteArray::fromPercentEncoding(encoded.toLatin1()));
  ASSERT_EQ(bmp.left(2), "BM");
  // A BMP has a 14-byte file header, and the bit count sits 14 bytes into the header after it.
  // Offset 28 is its low byte.
  EXPECT_EQ(static_cast<uchar>(bmp[28]), 32) << "32 bits per pixel";
  gfx::TImageData icon;
  ASSERT_TRUE(gfx::DecodeImage(bmp, icon));
  EXPECT_EQ(icon.Width, 32);
  EXPECT_EQ(icon.Height, 32);
  // 0x20 is 32, the icon number for message type 1. Two opposite corners are read, so a picture
  // drawn in part or with the wrong size would show.
  EXPECT_EQ(icon.Pixel(0, 0), 0xFF000020u) << "icon 32, as the source drew it";
  EXPECT_EQ(icon.Pixel(31, 31), 0xFF000020u);
}

TEST_F(MessagePage, TheBackgroundFollowsTheStyleOnlyWhenTheDefaultStyleIsInUse) {
  struct {
    const char* name;
    bool defaultStyle;
    bool stylesEnabled;
    TColor background;
  } const rows[] = {
      {"default style, styles on: the panel colour", true, true, 0x00C0D0E0},
      {"default style, styles off: white", true, false, 0xFFFFFF},
      {"custom style, styles on: white", false, true, 0xFFFFFF},
      {"custom style, styles off: white", false, false, 0xFFFFFF},
  };
  for (const auto& row : rows) {
    icons->asked.clear();
    // The fixture keeps a pointer to the registered service, so the change reaches the page built
    // on the next line.
    dialogs->Styles = row.stylesEnabled;
    // The page text is ignored; what counts is the background the source was asked for. Type 2 is
    // used because it loads an icon, where types 0 and 4 would ask for nothing.
    Page(row.defaultStyle, 2, QStringLiteral("T"), QStringLiteral("X"));
    ASSERT_EQ(icons->asked.size(), 1u) << row.name;
    EXPECT_EQ(icons->asked[0].second, row.background) << row.name;
  }
}

// Type 3 normally shows icon 172, so a page without an image tag is due to the failed load first
// and to the absent source second.
TEST_F(MessagePage, AnIconThatDoesNotLoadOrNoSourceLeavesTheImageOut) {
  icons->loads = false;
  EXPECT_FALSE(Page(false, 3, QStringLiteral("T"), QStringLiteral("X")).contains(QStringLiteral("<img")));
  RegisterMessagePageIconSource(nullptr);
  EXPECT_FALSE(Page(false, 3, QStringLiteral("T"), QStringLiteral("X")).contains(QStringLiteral("<img")));
}

// FB FF BF splits into the six-bit values 62, 63, 62, 63, which is "+/+/", and the lone FE gives
// "/g==". Escaping turns "+/+//g==" into %2B%2F%2B%2F%2Fg%3D%3D, while the letter stays as it is.
TEST(MessagePageDataURI, PercentEncodesTheBase64Text) {
  // Bytes whose base64 text holds "+", "/" and "=".
  EXPECT_EQ(THTMLMessagePage::StreamToDataURI(QByteArray("\xFB\xFF\xBF\xFE", 4)),
            QStringLiteral("data:image/bmp;base64,%2B%2F%2B%2F%2Fg%3D%3D"));
}

}  // namespace

// The QR code generator dialog: the picture it shows, read back by zbarimg, gives
// the text it was opened with; a text no symbol holds shows no picture.
#include "web/common/uQRCodeGenFrm.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <QTemporaryDir>

#include "WebDialogTestSupport.h"
#include "platform/gfx/QRCode.h"
#include "support/ExternalTool.h"

namespace {

QImage ToImage(TBitmap& aBitmap) {
  QImage Image(aBitmap.Width(), aBitmap.Height(), QImage::Format_RGB32);
  for (int Y = 0; Y < aBitmap.Height(); ++Y)
    std::copy_n(aBitmap.ScanLine(Y), aBitmap.Width(), reinterpret_cast<std::uint32_t*>(Image.scanLine(Y)));
  return Image;
}

// What zbarimg reads from the picture, or an error text.
QString Decode(const QImage& aImage) {
  QTemporaryDir Folder;
  if (!Folder.isValid()) return QStringLiteral("<no folder>");
  const QString File = Folder.filePath(QStringLiteral("code.png"));
  if (!aImage.save(File)) return QStringLiteral("<not saved>");
  const TToolResult Reader =
      RunTool(QStringLiteral("/usr/bin/zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), File});
  if (!Reader.finished || Reader.exitCode != 0)
    return QStringLiteral("<zbarimg failed: %1>").arg(QString::fromUtf8(Reader.errors));
  QByteArray Out = Reader.output;
  if (Out.endsWith('\n')) Out.chop(1);
  return QString::fromUtf8(Out);
}

class QRCodeGen : public testing::Test {
 protected:
  // What the dialog showed for aText: its caption, text field and picture.
  void Run(const QString& aText) {
    Scripts.Then<TQRCodeGenFrm>([this](TQRCodeGenFrm& aForm) {
      Caption = aForm.Caption();
      Field = aForm.TextEdt->Text();
      Picture = ToImage(aForm.CodeImg->Picture());
      aForm.OkBtn->PerformClick();
    });
    Viewer.Execute(Main.Form.get(), aText);
    EXPECT_TRUE(Scripts.Done());
    EXPECT_EQ(Viewer.Dialog(), nullptr);
  }

  TMainFormScope Main;
  TModalScripts Scripts;
  TQRCodeGenFrmViewer Viewer;
  QString Caption, Field;
  QImage Picture;
};

TEST_F(QRCodeGen, ThePictureReadsBackAsTheAddress) {
  for (const QString& Address :
       {QStringLiteral("http://127.0.0.1:8080/"),
        QStringLiteral("https://www.example.test/search?q=a+b&lang=en#results"),
        QStringLiteral("https://www.example.test/") + QString(600, QLatin1Char('x'))}) {
    Run(Address);
    EXPECT_EQ(Caption, QStringLiteral("QR code generator"));
    EXPECT_EQ(Field, Address);
    ASSERT_FALSE(Picture.isNull());
    // Whole-pixel modules fill at least half the room, whatever the symbol's size.
    EXPECT_GE(Picture.width(), 150) << Address.size();
    EXPECT_LE(Picture.width(), 300) << Address.size();
    EXPECT_EQ(Decode(Picture), Address);
  }
}

TEST_F(QRCodeGen, ATextNoSymbolHoldsShowsNoPicture) {
  const QString TooLong(4000, QLatin1Char('a'));
  Run(TooLong);
  EXPECT_EQ(Field, TooLong);
  EXPECT_EQ(Picture.width(), 0);
  TBitmap Bitmap;
  EXPECT_FALSE(DrawQRCode(QByteArray(), 300, Bitmap));
  EXPECT_FALSE(DrawQRCode(TooLong.toUtf8(), 300, Bitmap));
  // A room smaller than the symbol still gives one pixel per module.
  ASSERT_TRUE(DrawQRCode("http://127.0.0.1/", 1, Bitmap));
  // 17 bytes at level M take a symbol of 25 modules, plus the quiet zone.
  EXPECT_EQ(Bitmap.Width(), 25 + 8);
  EXPECT_EQ(Decode(ToImage(Bitmap).scaled(33 * 8, 33 * 8)), QStringLiteral("http://127.0.0.1/"));
}

}  // namespace

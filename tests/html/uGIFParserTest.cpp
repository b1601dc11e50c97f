// The GIF block walk on files made by gifsicle and ImageMagick, and on small
// changes of them.
#include <gtest/gtest.h>

#include <QBuffer>

#include "ImageTestSupport.h"
#include "html/document/uGIFParser.h"

namespace {

// A graphic control extension with disposal method aMethod.
QByteArray Control(int aMethod) {
  // The method sits above the two lowest bits of the packed byte, hence the shift: method 3 gives
  // 0x0C. The lengths are given explicitly because the last part consists of zero bytes, at which
  // a plain C string would end.
  return QByteArray("\x21\xF9\x04", 3) + char(aMethod << 2) + QByteArray("\x00\x00\x00\x00", 4);
}

// The outcome of one walk. Methods is empty if copying failed, and Blocks stays 0 if there is no
// header block.
struct TWalk {
  bool Parsed = false;
  std::vector<quint8> Methods;
  int Blocks = 0;
};

// Parses aFile and fills an array of aEntries entries that start as 9.
TWalk Walk(const QByteArray& aFile, std::size_t aEntries) {
  // QBuffer reads in place from an array it can change, so it gets a copy that lives as long as
  // the stream.
  QByteArray Copy = aFile;
  QBuffer Stream(&Copy);
  EXPECT_TRUE(Stream.open(QIODevice::ReadOnly));
  TGIFParser Parser;
  TWalk Result;
  Result.Parsed = Parser.Parse(&Stream);
  // The method field is three bits wide, so 9 cannot come from a file and marks an entry that was
  // not written.
  Result.Methods.assign(aEntries, 9);
  // Copying is tried even if Parse failed, which shows what a broken file yielded up to the break.
  if (!Parser.CopyDisposalMethod(Result.Methods)) Result.Methods.clear();
  if (Parser.HeaderBlock() != nullptr) Result.Blocks = static_cast<int>(Parser.HeaderBlock()->SubBlocks().size());
  return Result;
}

TEST(GIFParser, EachImageTakesTheDisposalMethodOfTheControlExtensionBeforeIt) {
  const QByteArray TwoImages = ImageFile(QStringLiteral("disposal-1-2.gif"));
  const QByteArray OneImage = ImageFile(QStringLiteral("no-control.gif"));
  ASSERT_FALSE(TwoImages.isEmpty());
  ASSERT_FALSE(OneImage.isEmpty());
  // The image descriptor of the one-image file follows its 2-colour table.
  constexpr int kImageAt = 13 + 6;
  // Offset 19 is 6 bytes of signature and version, 7 of the screen descriptor and 2 * 3 of
  // colours. The cases below cut the file here, so they need the image separator at this place.
  ASSERT_EQ(OneImage[kImageAt], ',');
  struct TCase {
    const char* Name;
    QByteArray File;
    std::size_t Entries;
    bool Parsed;
    std::vector<quint8> Methods;
  };
  // To add a block at the end, a case cuts off the last byte, the trailer, and puts it back behind
  // the new block. Control(3) then follows both images and belongs to neither, so the third entry
  // stays 9.
  const TCase Cases[] = {
      {"two images with disposal 1 and 2", TwoImages, 2, true, {1, 2}},
      {"an image without a control extension gets 0", OneImage, 1, true, {0}},
      {"an extension after the last image is ignored; later entries keep their values",
       TwoImages.left(TwoImages.size() - 1) + Control(3) + ';', 3, true, {1, 2, 9}},
      {"of two extensions before one image the second counts",
       OneImage.left(kImageAt) + Control(2) + Control(3) + OneImage.mid(kImageAt), 1, true, {3}},
      {"a short array is filled up to its length", TwoImages, 1, true, {1}},
      {"a file without its trailer fails, its blocks still count", TwoImages.chopped(1), 2, false, {1, 2}},
      {"any version bytes are taken", "GIF12x" + TwoImages.mid(6), 2, true, {1, 2}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TWalk Result = Walk(Case.File, Case.Entries);
    EXPECT_EQ(Result.Parsed, Case.Parsed);
    EXPECT_EQ(Result.Methods, Case.Methods);
  }
}

TEST(GIFParser, BrokenFilesFail) {
  const QByteArray TwoImages = ImageFile(QStringLiteral("disposal-1-2.gif"));
  struct TCase {
    const char* Name;
    QByteArray File;
  };
  // The first file has 2 of the 7 descriptor bytes. The fourth replaces the trailer with an
  // extension whose size byte announces 200 bytes that do not follow. The one with X keeps a
  // trailer behind it, so the X itself has to stop the walk.
  const TCase Cases[] = {
      {"a truncated screen descriptor", QByteArray("GIF89a\x08\x00", 8)},
      {"no signature", "GIX" + TwoImages.mid(3)},
      {"not a GIF", "PNG" + TwoImages.mid(3)},
      {"an unknown block", TwoImages.left(TwoImages.size() - 1) + "!" + char(0xF9) + QByteArray(1, char(200))},
      {"a sub-block running past the end", TwoImages.left(40)},
      {"an unknown introducer", TwoImages.left(TwoImages.size() - 1) + "X;"},
      {"nothing", QByteArray()},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_FALSE(Walk(Case.File, 2).Parsed);
  }
}

TEST(GIFParser, AGlobalTableOfSizeSevenIsSkippedWhole) {
  const QByteArray File = ImageFile(QStringLiteral("table256.gif"));
  // The top bit of this byte announces a global table, and the low three bits give its size as 2
  // to the power n + 1: 7 means 256 colours, or 768 bytes.
  ASSERT_EQ(static_cast<quint8>(File[10]) & 0x87, 0x87);
  const TWalk Result = Walk(File, 1);
  EXPECT_TRUE(Result.Parsed);
  EXPECT_EQ(Result.Methods, std::vector<quint8>{0});
  // A 768-byte table of image separators is not taken for blocks.
  QByteArray Planted = QByteArray("GIF89a\x01\x00\x01\x00\x87\x00\x00", 13) + QByteArray(768, ',') + ';';
  const TWalk Skipped = Walk(Planted, 1);
  EXPECT_TRUE(Skipped.Parsed);
  // A skip that ended too early would land on a comma and start an image; no blocks means the walk
  // went straight to the trailer.
  EXPECT_EQ(Skipped.Blocks, 0);
}

TEST(GIFParser, AnimationsByImageMagickWalkToTheirTrailer) {
  for (int Method = 0; Method < 4; ++Method) {
    SCOPED_TRACE(Method);
    const TWalk Result = Walk(ImageFile(QStringLiteral("anim-dispose%1.gif").arg(Method)), 3);
    EXPECT_TRUE(Result.Parsed);
    // Round brackets give three entries of one value; braces would make a list of the two numbers.
    EXPECT_EQ(Result.Methods, std::vector<quint8>(3, quint8(Method)));
  }
}

TEST(GIFParser, CopyingNeedsAWalkAndAnArray) {
  TGIFParser Parser;
  std::vector<quint8> Methods(2, 9);
  EXPECT_FALSE(Parser.CopyDisposalMethod(Methods));
  QByteArray File = ImageFile(QStringLiteral("disposal-1-2.gif"));
  QBuffer Stream(&File);
  ASSERT_TRUE(Stream.open(QIODevice::ReadOnly));
  ASSERT_TRUE(Parser.Parse(&Stream));
  // Parse leaves the stream at the position it had before the walk, so it can be read again from
  // the start.
  EXPECT_EQ(Stream.pos(), 0);
  std::vector<quint8> None;
  EXPECT_FALSE(Parser.CopyDisposalMethod(None));
  // A second walk replaces the first.
  QByteArray Other = ImageFile(QStringLiteral("no-control.gif"));
  QBuffer OtherStream(&Other);
  ASSERT_TRUE(OtherStream.open(QIODevice::ReadOnly));
  ASSERT_TRUE(Parser.Parse(&OtherStream));
  ASSERT_TRUE(Parser.CopyDisposalMethod(Methods));
  // The second file has one image without a control extension. Had the first walk's methods
  // stayed, the second entry would now be 2.
  EXPECT_EQ(Methods, (std::vector<quint8>{0, 9}));
}

TEST(DataBuffer, ReadsAndWritesStayInside) {
  TDataBuffer Buffer;
  // A read outside the data gives 0, even when nothing has been loaded.
  EXPECT_EQ(Buffer.GetData(0), 0);
  EXPECT_FALSE(Buffer.LoadFromStream(nullptr));
  const QByteArray Source("abcdef");
  EXPECT_FALSE(Buffer.LoadFromBuffer(Source, 4, 3));
  EXPECT_FALSE(Buffer.LoadFromBuffer(QByteArray(), 0, 0));
  // In 32 bits 0xFFFFFFFF + 2 wraps around to 1, which a check on the plain sum would accept.
  EXPECT_FALSE(Buffer.LoadFromBuffer(Source, 0xFFFFFFFFu, 2));
  ASSERT_TRUE(Buffer.LoadFromBuffer(Source, 2, 3));
  EXPECT_EQ(Buffer.DataLength(), 3u);
  EXPECT_EQ(Buffer.GetData(0), 'c');
  EXPECT_EQ(Buffer.GetData(3), 0);
  // Index 3 is one past the end of cde, so this write is dropped; the next one turns d into x.
  Buffer.SetData(3, 'z');
  Buffer.SetData(1, 'x');
  EXPECT_EQ(Buffer.Buffer(), QByteArray("cxe"));
  TGIFBlock Block(0, 0);
  ASSERT_TRUE(Block.LoadFromBuffer(QByteArray("GIF89a\0", 7), 0, 7));
  EXPECT_TRUE(Block.CheckString(QStringLiteral("GIF"), 0));
  // The a at offset 5 matches, but the zero byte after it is no b.
  EXPECT_FALSE(Block.CheckString(QStringLiteral("ab"), 5));
  // A zero byte ends a block. Index 7 lies outside and is no end, although a read there gives 0.
  EXPECT_TRUE(Block.GetBlockEnd(6));
  EXPECT_FALSE(Block.GetBlockEnd(7));
}

}  // namespace

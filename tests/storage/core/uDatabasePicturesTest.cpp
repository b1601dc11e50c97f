// Pictures through BLOB columns: a 32-bit picture stored with GraphicToBlob reads
// back pixel for pixel once its column's bytes are decoded, as the callers above the
// storage layer decode them; empty pictures and non-pictures are refused.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "platform/gfx/ImageCodec.h"

#include "storage/core/StorageTestSupport.h"
#include "storage/core/TestDatabaseThread.h"

namespace {

// Opens pictures.db directly, without starting the thread, so the database calls run in the test
// itself and their results can be checked at once.
class DatabasePictures : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureSQLite());
    ASSERT_TRUE(dir.isValid());
    thread = CreateDatabaseThread<TTestDatabaseThread>(&owner, dir.filePath(QStringLiteral("pictures.db")),
                                                       UniqueMutexName());
    ASSERT_TRUE(thread->OpenDatabase(false));
    ASSERT_EQ(thread->ExecuteSQL(QStringLiteral("CREATE TABLE pictures (id INTEGER PRIMARY KEY, picture BLOB);")),
              SQLITE_DONE);
  }
  void Insert(int aID, const QByteArray& aBlob) {
    TSQLiteStatement statement;
    ASSERT_TRUE(thread->PrepareStatement(QStringLiteral("INSERT INTO pictures VALUES (?, ?);"), statement));
    ASSERT_TRUE(TDatabaseThread::BindInt64(statement, 1, aID));
    // A null array leaves the second parameter unbound, which SQLite stores as NULL. An empty
    // array that is not null would still be bound as a blob.
    if (!aBlob.isNull()) {
      ASSERT_TRUE(TDatabaseThread::BindBlob(statement, 2, aBlob));
    }
    ASSERT_EQ(TDatabaseThread::StepStatement(statement), SQLITE_DONE);
  }
  // Reads the column into a buffer first and touches aBitmap only once there are bytes to decode.
  // A missing row, a NULL column, undecodable bytes and an empty result all return false.
  bool Read(int aID, std::unique_ptr<gfx::TImageData>& aBitmap) {
    TSQLiteStatement statement;
    if (!thread->PrepareStatement(QStringLiteral("SELECT picture FROM pictures WHERE id = %1;").arg(aID), statement) ||
        TDatabaseThread::StepStatement(statement) != SQLITE_ROW)
      return false;
    std::unique_ptr<QBuffer> stream;
    if (!TDatabaseThread::ColumnToStream(statement, 0, stream)) return false;
    if (!aBitmap) aBitmap = std::make_unique<gfx::TImageData>();
    return gfx::DecodeImage(stream->data(), *aBitmap) && !aBitmap->Empty();
  }

  QTemporaryDir dir;
  TRecordingDatabaseOwner owner;
  std::unique_ptr<TTestDatabaseThread> thread;
};

TEST_F(DatabasePictures, APictureRoundTripsThroughABlobColumn) {
  gfx::TImageData picture;
  ASSERT_TRUE(picture.Resize(16, 16, 0xFF336699));
  // The three pixel values differ in the top byte as well, so a round trip that dropped or fixed
  // that byte would fail the comparison of all pixels.
  picture.SetPixel(3, 4, 0x80FF0000);
  picture.SetPixel(15, 15, 0x00000000);
  QByteArray blob;
  ASSERT_TRUE(TDatabaseThread::GraphicToBlob(&picture, blob));
  Insert(1, blob);

  std::unique_ptr<gfx::TImageData> bitmap;
  ASSERT_TRUE(Read(1, bitmap)) << "a new picture is made for a null one";
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width, 16);
  EXPECT_EQ(bitmap->Height, 16);
  EXPECT_EQ(bitmap->Pixels, picture.Pixels);
}

TEST_F(DatabasePictures, EmptyPicturesAndOtherBytesAreRefused) {
  // Filled beforehand to show that a refused picture also empties the output.
  QByteArray blob("left over");
  EXPECT_FALSE(TDatabaseThread::GraphicToBlob(nullptr, blob));
  EXPECT_TRUE(blob.isEmpty());
  gfx::TImageData empty;
  EXPECT_FALSE(TDatabaseThread::GraphicToBlob(&empty, blob));
  EXPECT_TRUE(empty.Resize(1, 1));
  // Pixel data is still there, but the picture has no area, so the size must be enough to refuse
  // it.
  empty.Width = 0;  // a picture of 0 pixels
  EXPECT_FALSE(TDatabaseThread::GraphicToBlob(&empty, blob));

  Insert(1, QByteArray());  // NULL
  Insert(2, QByteArray("not a picture"));
  auto bitmap = std::make_unique<gfx::TImageData>();
  // The given size tells the two failures apart: NULL returns before decoding and keeps the 2 by 2
  // picture, while bad bytes reach the decoder, which leaves the picture empty.
  ASSERT_TRUE(bitmap->Resize(2, 2, 0xFFFFFFFF));
  EXPECT_FALSE(Read(1, bitmap));
  EXPECT_EQ(bitmap->Width, 2) << "a NULL column leaves the given picture alone";
  EXPECT_FALSE(Read(2, bitmap));
  EXPECT_TRUE(bitmap->Empty());
}

}  // namespace

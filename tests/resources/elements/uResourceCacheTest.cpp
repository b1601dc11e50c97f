// Elements through the real cache database and back: a text element stored through
// its cache view comes back as a new text element with its bytes and headers, the
// stored charset over the type's, and the next resource ID; kinds that are not
// registered give nothing until they register.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUuid>
#include <atomic>

#include "TaskThreadSupport.h"
#include "foundation/uMimeTypeList.h"
#include "platform/win/Messages.h"
#include "resources/elements/uResourceCache.h"
#include "resources/elements/uTextResourceElement.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uSQLite3Lib.h"

namespace {

class TOwner final : public IDatabaseOwner, public ICacheDBOwner {
 public:
  explicit TOwner(TCachedElementFactory& aFactory) : FFactory(aFactory) {}
  void NextStatus(unsigned, bool aSuccess) override { status.store(aSuccess ? 1 : 0); }
  void SendDMMessage(win::UINT, win::WPARAM, win::LPARAM) override {}
  qint64 MaxDatabaseSize() override { return 0; }
  int MaxHistoryLongevity() override { return -1; }
  ICachedElementFactory* CachedElementFactory() override { return &FFactory; }
  std::atomic<int> status{-1};

 private:
  TCachedElementFactory& FFactory;
};

class TTestCacheThread final : public TCacheDBThread {
 public:
  TTestCacheThread(TOwner* aOwner, const QString& aPath) : TCacheDBThread(aOwner, aOwner) { FDBPath = aPath; }
  ~TTestCacheThread() override { StopThread(); }
  QString GetMutexName() const override { return FMutexName; }

 private:
  const QString FMutexName =
      QStringLiteral("Quillmere_test_%1_mutex").arg(QUuid::createUuid().toString(QUuid::Id128));
};

class ResourceCache : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    static_cast<void>(LoadSQLiteLibrary());  // false once loaded: the next line checks
    ASSERT_TRUE(SQLiteLibraryLoaded());
    SQLite3().sqlite3_initialize();
    EnsureGlobalLists();
    thread = CreateDatabaseThread<TTestCacheThread>(&owner, dir.filePath(QStringLiteral("cache.db")));
    thread->Start();
    ASSERT_TRUE(win::RunUntil([&] { return owner.status.load() >= 0; }, 10000));
    ASSERT_EQ(owner.status.load(), 1);
  }
  // Every store posted before has been written.
  void Barrier() {
    const std::size_t before = window.Received().size();
    ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), DB_QUICK_CHECK_MSG, window.Handle(), 0));
    ASSERT_TRUE(window.AwaitCount(before + 1));
  }

  QTemporaryDir dir;
  std::atomic<quint32> nextID{500};
  TCachedElementFactory factory{[this] { return ++nextID; }};
  TOwner owner{factory};
  std::unique_ptr<TTestCacheThread> thread;
  TWindowRecorder window;
};

TEST_F(ResourceCache, ATextElementComesBackWithItsBytesHeadersAndTheStoredCharset) {
  TTextResourceElement stored(7);
  stored.SetURI(QStringLiteral("http://example.com/caf\u00E9.html"));
  stored.SetContentType(QStringLiteral("text/html; charset=UTF-8"));
  stored.SetCharSet(QStringLiteral("ISO-8859-1"));
  stored.CacheControl()->SetRawValue(QStringLiteral("max-age=600, must-revalidate"));
  stored.ETag = QStringLiteral("\"abc\"");
  stored.LastModified = 44197.5;
  stored.Date = 44198.25;
  stored.Age = 30;
  ASSERT_TRUE(stored.CopyFromBuffer("<p>caf\xE9</p>"));
  TResourceCacheSource source(stored);
  thread->StoreResourceElement(&source);
  Barrier();

  TURI address;
  address.SetURI(QStringLiteral("http://example.com/caf\u00E9.html"));
  std::unique_ptr<ICachedElement> copy;
  ASSERT_TRUE(thread->GetTextResourceElement(&address, copy));
  std::unique_ptr<TResourceElement> element = TakeCachedResource(std::move(copy));
  auto* text = dynamic_cast<TTextResourceElement*>(element.get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->ID(), 501);
  EXPECT_TRUE(text->IsCacheCopy);
  EXPECT_EQ(text->URI(), nullptr) << "the caller gives the address";
  EXPECT_EQ(text->RawData(), QByteArray("<p>caf\xE9</p>"));
  EXPECT_EQ(text->ContentType(), QStringLiteral("text/html"));
  EXPECT_EQ(text->CharSet(), QStringLiteral("ISO-8859-1"));
  EXPECT_EQ(text->CacheControl()->RawValue(), QStringLiteral("max-age=600, must-revalidate"));
  EXPECT_TRUE(text->MustRevalidate()) << "the Cache-Control value is parsed again";
  EXPECT_EQ(text->ETag, QStringLiteral("\"abc\""));
  EXPECT_EQ(text->LastModified, 44197.5);
  EXPECT_EQ(text->Date, 44198.25);
  EXPECT_EQ(text->Age, 30);
  ASSERT_TRUE(text->DecodeText());
  EXPECT_EQ(text->TextString(), QStringLiteral("<p>caf\u00E9</p>")) << "decoded with the stored charset";
}

TEST_F(ResourceCache, KindsGiveElementsOnlyOnceRegistered) {
  TTextResourceElement stored(7);
  stored.SetURI(QStringLiteral("http://example.com/logo.png"));
  ASSERT_TRUE(stored.CopyFromBuffer("png bytes"));
  TResourceCacheSource source(stored);
  thread->StoreResourceElement(&source);
  Barrier();
  TURI address;
  address.SetURI(QStringLiteral("http://example.com/logo.png"));
  std::unique_ptr<ICachedElement> copy;
  EXPECT_FALSE(thread->GetImageResourceElement(&address, copy));
  EXPECT_EQ(copy, nullptr);

  factory.RegisterKind(TCachedElementKind::Image, [](quint32 aID) -> std::unique_ptr<TResourceElement> {
    return std::make_unique<TResourceElement>(aID);
  });
  ASSERT_TRUE(thread->GetImageResourceElement(&address, copy));
  std::unique_ptr<TResourceElement> image = TakeCachedResource(std::move(copy));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->RawData(), QByteArray("png bytes"));
  EXPECT_EQ(TakeCachedResource(nullptr), nullptr);
}

}  // namespace

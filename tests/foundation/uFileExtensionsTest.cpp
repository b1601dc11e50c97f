/*
 * Checks the mapping between media types and file extensions in both directions. A media type is
 * parsed into a TContentType, which gives its default extension; an extension is looked up in the
 * registry's class root first and in the built-in table second. The fixture points the registry at
 * a temporary folder before a test body runs, so results do not depend on what the machine has
 * registered. A test that needs a registry entry writes it through Register before asking for the
 * media type.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

#include "foundation/uContentType.h"
#include "foundation/uFileExtensions.h"
#include "foundation/uFileExtensionsTable.h"
#include "foundation/GlobalLookupListsForTests.h"
#include "platform/win/Registry.h"

namespace {
// Every test reads a class root of its own, empty unless the test fills it.
class FileExtensionsTest : public testing::Test {
 protected:
  // The folder is checked before its path is used: a QTemporaryDir that could not be created has
  // an empty path, and the empty path is what TearDown passes to end the redirection.
  void SetUp() override {
    EnsureGlobalLookupLists();
    ASSERT_TRUE(FRegistry.isValid());
    win::SetRegistryRoot(FRegistry.path());
  }
  // Runs before the fixture is destroyed, so the registry root has left the folder by the time
  // FRegistry deletes it.
  void TearDown() override { win::SetRegistryRoot(QString()); }

  // Because the root starts empty, OpenKey has to create the key here. aWrite gets the open key
  // and reports success by its result. A failed ASSERT returns from Register alone; the calling
  // test goes on, so its later expectations can fail as a consequence.
  static void Register(const QString& aExtension, const std::function<bool(win::TRegistryKey&)>& aWrite) {
    win::TRegistryKey key;
    ASSERT_TRUE(key.OpenKey(win::HKEY_CLASSES_ROOT, aExtension, true));
    ASSERT_TRUE(aWrite(key));
    ASSERT_TRUE(key.CloseKey());
  }

 private:
  QTemporaryDir FRegistry;
};

// Goes through the text parser, so the rows below also cover incomplete texts such as "image" and
// "/jpeg", which give an empty extension.
QString ExtensionOf(const QString& aMediaType) {
  TContentType value;
  value.SetAsString(aMediaType);
  return value.DefaultExtension();
}
}  // namespace

TEST_F(FileExtensionsTest, DefaultExtensionOfMediaTypes) {
  // Several types may share an extension, and letter case does not matter: application/X-BMP and
  // application/x-win-bitmap both give .bmp. An empty extension means that the type has no
  // default.
  const struct {
    const char* mediaType;
    const char* extension;
  } rows[] = {
      {"image/jpeg", ".jpg"},
      {"image/jpg", ".jpg"},
      {"text/html", ".htm"},
      {"application/zip", ""},  // only x-zip-compressed has one
      {"application/x-zip-compressed", ".zip"},
      {"application/json", ""},
      {"application/xml-dtd", ".dtd"},
      {"application/vnd.openxmlformats-officedocument.presentationml.presentation", ".pptx"},
      {"application/X-BMP", ".bmp"},
      {"application/x-win-bitmap", ".bmp"},
      {"application/x-netcdf", ".cdf"},
      {"application/ynd.ms-pkipko", ".pko"},
      {"application/x-rar", ".rar"},
      {"application/x-rar-compressed", ".rar"},
      {"audio/x-ms-wmv", ".wmv"},
      {"audio/mid", ".mid"},
      {"audio/x-wav", ".wav"},
      {"image/heic", ".heic"},
      {"image/x-xbitmap", ".bmp"},
      {"image/svg+xml", ".svg"},
      {"message/rfc822", ".eml"},
      {"message/delivery-status", ".txt"},
      {"text/plain", ".txt"},
      {"text/x-opml", ".opml"},
      {"text/webviewhtml", ".htt"},
      {"text/h323", ".323"},
      {"video/x-msvideo", ".avi"},
      {"video/flv", ".flv"},
      {"video/x-flv", ".flv"},
      // A type listed by text under another type gives nothing here.
      {"image/x-bmp", ".bmp"},
      {"text/x-bmp", ""},
      {"model/iges", ""},
      {"multipart/mixed", ""},
      {"example/jpeg", ""},
      {"x-world/x-vrml", ""},
      {"image", ""},
      {"", ""},
      {"/jpeg", ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ExtensionOf(QString::fromLatin1(row.mediaType)), QString::fromLatin1(row.extension)) << row.mediaType;
  }
}

TEST_F(FileExtensionsTest, DefaultExtensionReadsIdsAndTheUnknownText) {
  TContentType value;
  // With kMimeIdUnknown the subtype text decides, whatever its case.
  value.SetAllInfo(QStringLiteral("application"), QStringLiteral("X-BMP"), 0, kMimeIdUnknown);
  EXPECT_EQ(value.DefaultExtension(), QStringLiteral(".bmp"));
  // A known subtype id is read by id alone; its text is not looked at.
  value.SetAllInfo(QStringLiteral("application"), QStringLiteral("x-bmp"), 0, 127);
  EXPECT_EQ(value.DefaultExtension(), QStringLiteral(".pdf"));
  value.SetAllInfo(QStringLiteral("application"), QStringLiteral("x-bmp"), 0, 3);
  EXPECT_EQ(value.DefaultExtension(), QStringLiteral(".ez"));
  // With kMimeIdNone and no type text the result is empty, although the subtype text is one that
  // gave .bmp above.
  value.SetAllInfo(QString(), QStringLiteral("x-bmp"), 0, kMimeIdNone);
  EXPECT_EQ(value.DefaultExtension(), QString());
}

TEST_F(FileExtensionsTest, TheTablesHoldWhatWasListed) {
  // Together with the 273 distinct extensions below, this shows that no extension is listed twice,
  // so a lookup has one possible row. Only 184 types are distinct, so 89 rows repeat a type that
  // another row has.
  EXPECT_EQ(kMediaTypesOfExtensionsCount, 273);
  QSet<QString> types;
  QSet<QString> extensions;
  for (const TMediaTypeOfExtension& row : kMediaTypesOfExtensions) {
    types.insert(QString::fromLatin1(row.mediaType));
    // Lower case makes rows that differ only in case fall together, which would bring the set
    // below 273.
    extensions.insert(QString::fromLatin1(row.extension).toLower());
  }
  EXPECT_EQ(types.size(), 184);
  EXPECT_EQ(extensions.size(), 273);
  // Only the sum is checked: a row moved from one of the six tables to another leaves it at 122.
  EXPECT_EQ(kExtensionsByApplicationIdCount + kExtensionsByAudioIdCount + kExtensionsByImageIdCount +
                kExtensionsByMessageIdCount + kExtensionsByTextIdCount + kExtensionsByVideoIdCount,
            122);
}

TEST_F(FileExtensionsTest, MediaTypeOfAnExtensionFromTheTable) {
  // No registry entry exists in this test, so the answer comes from the table or is the caller's
  // default. The default is a text that no row holds, which tells it apart from a real answer.
  const struct {
    const char* extension;
    const char* mediaType;
  } rows[] = {
      {".PDF", "application/pdf"},
      {".cdf", "application/x-cdf"},
      {".wmv", "audio/x-ms-wmv"},
      {".zleml", "application/x-compress"},
      {".pko", "application/ynd.ms-pkipko"},
      {".wrz", "x-world/x-vrml"},
      {".Jpe", "image/jpeg"},
      {".mhtml", "message/rfc822"},
      {".323", "text/h323"},
      {"pdf", "the default"},  // without its dot
      {"", "the default"},
      {".", "the default"},
      {".pdf ", "the default"},
      {".ſh", "the default"},  // no Unicode case folding: only ".sh" is listed
  };
  for (const auto& row : rows) {
    // The extension is decoded as UTF-8 because the row with the long s is not Latin-1.
    EXPECT_EQ(GetMimeTypeFromExtension(QString::fromUtf8(row.extension), QStringLiteral("the default")),
              QString::fromLatin1(row.mediaType))
        << row.extension;
  }
  // The round trip of the listed example.
  EXPECT_EQ(ExtensionOf(GetMimeTypeFromExtension(QStringLiteral(".wmv"), QString())), QStringLiteral(".wmv"));
}

TEST_F(FileExtensionsTest, TheRegistryComesFirst) {
  // The steps of this test share one root, so this entry is still there when the last step deletes
  // its value.
  Register(QStringLiteral(".png"), [](win::TRegistryKey& key) {
    return key.WriteString(QStringLiteral("Content Type"), QStringLiteral("image/X-PNG"));
  });
  // The capitals in image/X-PNG show where the answer came from, as the table has image/png, and
  // that the stored text comes back unchanged.
  EXPECT_EQ(GetMimeTypeFromExtension(QStringLiteral(".png"), QString()), QStringLiteral("image/X-PNG"));
  // Key names ignore case as the class root's do.
  EXPECT_EQ(GetMimeTypeFromExtension(QStringLiteral(".PNG"), QString()), QStringLiteral("image/X-PNG"));

  // An extension no table knows.
  Register(QStringLiteral(".qdoc"), [](win::TRegistryKey& key) {
    // An expandable string counts as text too, and the value's name is found in lower case as
    // well.
    return key.WriteExpandString(QStringLiteral("content type"), QStringLiteral("text/x-qdoc"));
  });
  EXPECT_EQ(GetMimeTypeFromExtension(QStringLiteral(".qdoc"), QString()), QStringLiteral("text/x-qdoc"));

  // An empty value, or a key without the value, leaves the table to answer.
  Register(QStringLiteral(".gif"), [](win::TRegistryKey& key) {
    return key.WriteString(QStringLiteral("Content Type"), QString());
  });
  EXPECT_EQ(GetMimeTypeFromExtension(QStringLiteral(".gif"), QString()), QStringLiteral("image/gif"));
  Register(QStringLiteral(".css"), [](win::TRegistryKey& key) {
    return key.WriteString(QStringLiteral("PerceivedType"), QStringLiteral("text"));
  });
  EXPECT_EQ(GetMimeTypeFromExtension(QStringLiteral(".css"), QString()), QStringLiteral("text/css"));

  // A value that is not text is a failed read: the default, and no look at the table.
  Register(QStringLiteral(".pdf"), [](win::TRegistryKey& key) {
    return key.WriteDWord(QStringLiteral("Content Type"), 7);
  });
  // The table would have answered application/pdf, so text/vcard can only be the default.
  EXPECT_EQ(GetMimeTypeFromExtension(QStringLiteral(".pdf"), QStringLiteral("text/vcard")),
            QStringLiteral("text/vcard"));

  // The registry is read again on every call.
  Register(QStringLiteral(".png"), [](win::TRegistryKey& key) { return key.DeleteValue(QStringLiteral("Content Type")); });
  // The key .png still exists without its value, which is enough for the table to answer again.
  EXPECT_EQ(GetMimeTypeFromExtension(QStringLiteral(".png"), QString()), QStringLiteral("image/png"));
}

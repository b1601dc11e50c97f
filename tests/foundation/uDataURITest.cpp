#include <gtest/gtest.h>

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "foundation/uCodePages.h"
#include "foundation/uDataURI.h"
#include "foundation/uTextHelpers.h"
#include "foundation/GlobalLookupListsForTests.h"
#include "platform/win/Registry.h"
#include "support/ExternalTool.h"

namespace {
class DataURITest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureGlobalLookupLists();
    // The media type of an extension asks the registry first: an empty one of our own.
    ASSERT_TRUE(FRegistry.isValid());
    win::SetRegistryRoot(FRegistry.path());
  }
  void TearDown() override { win::SetRegistryRoot(QString()); }

 private:
  QTemporaryDir FRegistry;
};

QString Q(const char* aText) { return QString::fromUtf8(aText); }

// A fetched image as the engine would hand it over.
class TFakeImageResource : public IImageResourceElement {
 public:
  TFakeImageResource(QByteArray aData, QString aExtension) : FData(std::move(aData)), FExtension(std::move(aExtension)) {}
  bool SaveToStream(QIODevice* aStream) override {
    if (FData.isEmpty()) return false;
    aStream->seek(0);
    aStream->write(FData);
    aStream->seek(0);
    return true;
  }
  QString DefaultExtension() const override { return FExtension; }

 private:
  QByteArray FData;
  QString FExtension;
};

QByteArray PythonDataURI(const QByteArray& aBytes, const QString& aType) {
  const TToolResult tool = RunTool(
      QStringLiteral("/usr/bin/python3"),
      {QStringLiteral("-c"),
       QStringLiteral("import sys,base64,urllib.parse as u;b=sys.stdin.buffer.read();"
                      "print('data:%1;base64,'+u.quote(base64.b64encode(b).decode(),safe=''),end='')")
           .arg(aType)},
      aBytes);
  EXPECT_TRUE(tool.finished && tool.exitCode == 0) << tool.errors.constData();
  return tool.output;
}
}  // namespace

TEST_F(DataURITest, TakesOutTypeFlagAndPayload) {
  const QString ascii = QStringLiteral("text/plain;charset=US-ASCII");
  const struct {
    const char* name;
    const char* input;
    const char* type;       // bare, as the type questions see it
    QString mediaType;      // with the parameters
    bool base64;
    QString data;
  } rows[] = {
      {"no type means plain ASCII text", "data:,Hello%20World", "text/plain", ascii, false, "Hello World"},
      {"parameters stay with the media type, not the type", "data:text/html;charset=utf-8,%3Cp%3E", "text/html",
       "text/html;charset=utf-8", false, "<p>"},
      {"base64 with a type", "data:image/png;base64,iVBO", "image/png", "image/png", true, QString(QChar(0x89)) + "PN"},
      {"base64 without a type", "data:;base64,QUJD", "text/plain", ascii, true, "ABC"},
      {"a bare base64 word is a type name, not the flag", "data:base64,QUJD", "text/plain", ascii, false, "QUJD"},
      {"a question mark is part of the payload, a fragment is not", "data:text/plain,a?b#c", "text/plain",
       "text/plain", false, "a?b"},
      {"no comma: the whole path is the payload", "data:text/plain", "text/plain", ascii, false, "text/plain"},
      {"an escape is one code unit", "data:,%E9", "text/plain", ascii, false, QString(QChar(0xE9))},
      {"a zero escape is a zero byte", "data:,%00x", "text/plain", ascii, false, QString::fromUtf16(u"\0x", 2)},
      {"a percent sign that is no escape stays", "data:,50% off", "text/plain", ascii, false, "50% off"},
      {"so does one at the end", "data:,100%", "text/plain", ascii, false, "100%"},
      {"%u is no escape of data: addresses", "data:,%u20AC%uZZZZ", "text/plain", ascii, false, "%u20AC%uZZZZ"},
      {"the flag word in any case, spaced", "data:Image/GIF ; BASE64 ,R0lG", "image/gif", "image/gif", true, "GIF"},
      {"header and payload are trimmed", "data: text/css , a b ", "text/css", "text/css", false, "a b"},
      {"RFC 2397: a brief note", "data:,A%20brief%20note", "text/plain", ascii, false, "A brief note"},
      {"RFC 2397: bytes of another charset; a bad escape stays",
       "data:text/plain;charset=iso-8859-7,%be%fg%be", "text/plain", "text/plain;charset=iso-8859-7", false,
       QString(QChar(0xBE)) + "%fg" + QChar(0xBE)},
      {"RFC 2397: a charset without a type is plain text in it", "data:;charset=utf-8,x", "text/plain",
       "text/plain;charset=utf-8", false, "x"},
      {"base64 that is escaped", "data:;base64,QU%4AD", "text/plain", ascii, true, "ABC"},
      {"nothing after the scheme", "data:", "text/plain", ascii, false, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TDataURI uri;
    uri.SetURI(Q(row.input));
    EXPECT_EQ(uri.ContentType().AsString().toStdString(), row.type);
    EXPECT_EQ(uri.MediaType(), row.mediaType);
    EXPECT_EQ(uri.Base64Enc(), row.base64);
    EXPECT_EQ(uri.Data(), row.data);
  }
}

// The type questions see the bare type: a charset parameter does not make HTML or
// plain text an unknown type.
TEST_F(DataURITest, TypeQuestionsIgnoreTheParameters) {
  TDataURI uri;
  uri.SetURI(QStringLiteral("data:,x"));
  EXPECT_TRUE(uri.ContentType().PlainTextMIMEType());
  EXPECT_EQ(uri.Charset(), QStringLiteral("US-ASCII"));
  uri.SetURI(QStringLiteral("data:text/html;charset=utf-8,%3Cp%3E"));
  EXPECT_TRUE(uri.ContentType().HTMLMIMEType());
  EXPECT_EQ(uri.ContentType().MimeSubType(), 10);
  EXPECT_EQ(uri.Charset(), QStringLiteral("utf-8"));
  uri.SetURI(QStringLiteral("data:image/svg+xml;foo=bar; Charset=\"UTF-8\";base64,PHN2Zy8+"));
  EXPECT_EQ(uri.ContentType().AsString(), QStringLiteral("image/svg+xml"));
  EXPECT_EQ(uri.MediaType(), QStringLiteral("image/svg+xml;foo=bar; Charset=\"UTF-8\""));
  EXPECT_EQ(uri.Charset(), QStringLiteral("UTF-8"));
  EXPECT_EQ(uri.Data(), QStringLiteral("<svg/>"));
  uri.SetURI(QStringLiteral("data:image/png;base64,iVBO"));
  EXPECT_TRUE(uri.Charset().isEmpty());

  QBuffer stream;
  ASSERT_TRUE(stream.open(QIODevice::ReadWrite));
  stream.write("<p>");
  ASSERT_TRUE(uri.LoadFromStream(&stream, QStringLiteral("text/html;charset=utf-8")));
  EXPECT_TRUE(uri.ContentType().HTMLMIMEType());
  EXPECT_EQ(uri.MediaType(), QStringLiteral("text/html;charset=utf-8"));
}

TEST_F(DataURITest, TheTypeIsLookedUpInTheTables) {
  TDataURI uri;
  uri.SetURI(QStringLiteral("data:image/png;base64,iVBO"));
  EXPECT_EQ(uri.ContentType().MimeType(), 3);
  EXPECT_EQ(uri.ContentType().MimeSubType(), 17);
  EXPECT_TRUE(uri.ContentType().PNGMIMEType());
  EXPECT_EQ(uri.Query(), QString());
  EXPECT_EQ(uri.SHA256Hash(), SHA256Text(QStringLiteral("data:image/png;base64,iVBO")));
}

TEST_F(DataURITest, MalformedAddressesGiveEmptyData) {
  const char* inputs[] = {
      "data:;base64,!!!!", "data:;base64,Q===", "data:;base64,QUJD=QUJD", "data:;base64,%", "data:;;;,",
      "data:\x01\x02;base64,\x7f", "data:%;base64,,,,", "data:/,", "data:;base64,====",
  };
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    TDataURI uri;
    uri.SetURI(Q(input));
    EXPECT_TRUE(uri.Data().isEmpty());
  }
  // Reusing an object drops what the previous address gave.
  TDataURI uri;
  uri.SetURI(QStringLiteral("data:image/png;base64,QUJD"));
  uri.SetURI(QStringLiteral("data:,"));
  EXPECT_FALSE(uri.Base64Enc());
  EXPECT_TRUE(uri.Data().isEmpty());
  EXPECT_EQ(uri.MediaType(), QStringLiteral("text/plain;charset=US-ASCII"));
}

TEST_F(DataURITest, FilledFromAStream) {
  QBuffer stream;
  ASSERT_TRUE(stream.open(QIODevice::ReadWrite));
  stream.write("abc");
  TDataURI uri;
  ASSERT_TRUE(uri.LoadFromStream(&stream, QStringLiteral("text/plain")));
  EXPECT_EQ(uri.Data(), QStringLiteral("abc"));
  EXPECT_TRUE(uri.Base64Enc());
  EXPECT_EQ(uri.URI(), QStringLiteral("data:text/plain;base64,YWJj"));
  EXPECT_EQ(uri.ContentType().AsString(), QStringLiteral("text/plain"));
  EXPECT_EQ(uri.Hash(), HashString(uri.URI()));

  QBuffer empty;
  ASSERT_TRUE(empty.open(QIODevice::ReadWrite));
  TDataURI fromEmpty;
  EXPECT_FALSE(fromEmpty.LoadFromStream(&empty, QStringLiteral("text/plain")));
  EXPECT_FALSE(fromEmpty.LoadFromStream(nullptr, QStringLiteral("text/plain")));
}

// Bytes -> address -> bytes, with the address text compared to Python's own base64
// and escaping of the same bytes.
TEST_F(DataURITest, StreamToAddressToBytesRoundTrip) {
  for (const int size : {1, 2, 3, 57, 58, 1000, 65536}) {
    SCOPED_TRACE(size);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    QBuffer stream(&bytes);
    ASSERT_TRUE(stream.open(QIODevice::ReadWrite));
    TDataURI written;
    ASSERT_TRUE(written.LoadFromStream(&stream, QStringLiteral("application/octet-stream")));
    EXPECT_EQ(written.URI().toLatin1(), PythonDataURI(bytes, QStringLiteral("application/octet-stream")));

    TDataURI read;
    read.SetURI(written.URI());
    EXPECT_TRUE(read.Base64Enc());
    EXPECT_TRUE(read.ContentType().OctetStreamMIMEType());
    EXPECT_EQ(ByteStringToBytes(read.Data()), bytes);
  }
}

TEST_F(DataURITest, FilledFromAnImage) {
  const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a");
  TFakeImageResource image(png, QStringLiteral(".png"));
  TDataURI uri;
  ASSERT_TRUE(uri.LoadImageRsc(&image));
  EXPECT_EQ(uri.URI(), QStringLiteral("data:image/png;base64,iVBORw0KGgo%3D"));
  EXPECT_EQ(ByteStringToBytes(uri.Data()), png);

  // An extension nobody knows gives no type; no data gives no address.
  TFakeImageResource unknown(png, QStringLiteral(".qqq"));
  ASSERT_TRUE(uri.LoadImageRsc(&unknown));
  EXPECT_EQ(uri.URI(), QStringLiteral("data:;base64,iVBORw0KGgo%3D"));
  TFakeImageResource noData(QByteArray(), QStringLiteral(".png"));
  EXPECT_FALSE(uri.LoadImageRsc(&noData));
  EXPECT_FALSE(uri.LoadImageRsc(nullptr));
}

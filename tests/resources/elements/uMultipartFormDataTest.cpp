/*
 * Builds form bodies from lists of fields and checks them both against expected bytes and by
 * letting Python parse them again, so /usr/bin/python3 has to be present. Fields go into a
 * TFormDataSetList, BuildMultipartFormData writes them into a TMultiPartFormDataStream, and a
 * callback decides which file paths may be read. The stream's encoding type, set before any field
 * is added, selects multipart, urlencoded or plain text. Body and RequestContentType belong
 * together, since a multipart body cannot be split without the boundary named in the content type.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

#include "foundation/uGlobalVarInitialization.h"
#include "resources/elements/uMultipartFormData.h"
#include "support/ExternalTool.h"

namespace {

// Python's email parser reads the body back; each part as name, filename,
// content type and payload (Base64, so binary survives the trip).
const char* kParser =
    "import sys,json,base64,email,email.policy\n"
    "ct=sys.argv[1]\n"
    "raw=sys.stdin.buffer.read()\n"
    "m=email.message_from_bytes(b'Content-Type: '+ct.encode()+b'\\r\\n\\r\\n'+raw,policy=email.policy.HTTP)\n"
    "out=[]\n"
    "for p in m.iter_parts():\n"
    "  out.append({'name':p.get_param('name',header='content-disposition'),\n"
    "   'filename':p.get_filename(),'type':p.get_content_type(),\n"
    "   'data':base64.b64encode(p.get_payload(decode=True)).decode()})\n"
    "print(json.dumps(out))\n";

// One part as the parser reports it. A part without a file name arrives as JSON null, which
// toString turns into an empty text, so an absent and an empty name look alike here.
struct Part {
  QString name, filename, type;
  QByteArray data;
};

std::vector<Part> ParseWithPython(const TMultiPartFormDataStream& aSource) {
  // The content type travels as an argument and the body through standard input. The script puts
  // the two together as one message, because the parser takes the boundary from the header.
  const TToolResult r = RunTool(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral("-c"), QString::fromLatin1(kParser), aSource.RequestContentType()},
                                aSource.Body());
  // Not fatal, since this function returns a value. If the script fails, its output does not parse
  // as JSON, the result is empty and the caller's check of the size stops the test.
  EXPECT_TRUE(r.finished && r.exitCode == 0) << r.errors.constData();
  std::vector<Part> parts;
  for (const QJsonValue v : QJsonDocument::fromJson(r.output).array()) {
    const QJsonObject o = v.toObject();
    parts.push_back({o.value(QStringLiteral("name")).toString(), o.value(QStringLiteral("filename")).toString(),
                     o.value(QStringLiteral("type")).toString(),
                     QByteArray::fromBase64(o.value(QStringLiteral("data")).toString().toLatin1())});
  }
  return parts;
}

TEST(MultipartFormData, ReadBackFieldByFieldByPythonEmail) {
  CreateMimeTypeLists();
  // The repeated call is part of the test: the type looked up for photo.png below must still be
  // right after it.
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  QTemporaryDir dir;
  const QString picked = dir.path() + QStringLiteral("/photo.png");
  const QString secret = dir.path() + QStringLiteral("/secret.txt");
  // The length is given because the text contains a zero byte, at which a plain literal would end
  // after 8 of the 21 bytes. Line breaks, a byte above 127 and a piece resembling a delimiter are
  // there to upset a careless writer or reader.
  const QByteArray binary("\x89PNG\r\n\x1a\n\0\xff--boundary?", 21);
  for (const auto& [path, data] : {std::pair{picked, binary}, std::pair{secret, QByteArray("do not send")}}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
  }
  TFormDataSetList list;
  const auto add = [&list](const QString& name, const QString& value, quint8 type) {
    auto item = std::make_unique<TFormDataSetItem>();
    item->Name = name;
    item->Value = value;
    item->ValueType = type;
    // The unique_ptr gives up the item here, so from now on the list holds it.
    list.Add(item.release());
  };
  // The order of these calls is the order of the parts, which the checks below address by index.
  add(QStringLiteral("q"), QStringLiteral("héllo wörld"), 0);
  add(QStringLiteral("upload"), picked, kFormDataFileValue);
  add(QStringLiteral("sneaky"), secret, kFormDataFileValue);
  add(QStringLiteral("empty"), QString(), 0);
  add(QStringLiteral("gone"), dir.path() + QStringLiteral("/gone.txt"), kFormDataFileValue);
  // Written as it is, this name would end the header line and close the quoted parameter early.
  add(QStringLiteral("multi\r\nline \"name\""), QStringLiteral("line1\r\nline2"), 0);

  // 65001 is the UTF-8 code page, so the accented text can be read back with fromUtf8.
  TMultiPartFormDataStream source(65001);
  // The callback stands for the user's choice of files. It refuses secret.txt, which exists, and
  // accepts gone.txt, which does not, so the two ways to an empty file part are tested apart.
  ASSERT_TRUE(BuildMultipartFormData(list, [&](const QString& p) { return p == picked || p.endsWith(QStringLiteral("/gone.txt")); }, source));
  const std::vector<Part> parts = ParseWithPython(source);
  // Six fields give six parts: a refused or absent file keeps its place in the form.
  ASSERT_EQ(parts.size(), 6u);
  EXPECT_EQ(parts[0].name, QStringLiteral("q"));
  EXPECT_EQ(QString::fromUtf8(parts[0].data), QStringLiteral("héllo wörld"));
  EXPECT_EQ(parts[1].name, QStringLiteral("upload"));
  // The name alone, without the temporary directory it was picked from.
  EXPECT_EQ(parts[1].filename, QStringLiteral("photo.png"));
  EXPECT_EQ(parts[1].type, QStringLiteral("image/png"));
  EXPECT_EQ(parts[1].data, binary);
  // Not picked by the user, or no such file: an empty file part, never the file's
  // bytes nor its local path as text.
  for (const qsizetype i : {2, 4}) {
    EXPECT_EQ(parts[i].name, i == 2 ? QStringLiteral("sneaky") : QStringLiteral("gone"));
    EXPECT_TRUE(parts[i].filename.isEmpty());
    EXPECT_EQ(parts[i].type, QStringLiteral("application/octet-stream"));
    EXPECT_TRUE(parts[i].data.isEmpty());
    EXPECT_FALSE(source.Body().contains(secret.toUtf8()));
  }
  EXPECT_EQ(parts[3].name, QStringLiteral("empty"));
  EXPECT_TRUE(parts[3].data.isEmpty());
  // CR, LF and the quotes become %0D, %0A and %22, while the space stays. The value on the next
  // line needs no such escaping and keeps its line break.
  EXPECT_EQ(parts[5].name, QStringLiteral("multi%0D%0Aline %22name%22"));
  EXPECT_EQ(parts[5].data, QByteArray("line1\r\nline2"));
}

TEST(MultipartFormData, EmptyFormAndCodePage) {
  TFormDataSetList list;
  TMultiPartFormDataStream source(1252);
  // An empty list yields false. No file field is looked at, so the null callback is not called.
  EXPECT_FALSE(BuildMultipartFormData(list, nullptr, source));
  source.AddFormField(QStringLiteral("k"), QStringLiteral("café"));
  // In code page 1252 the accented letter is the single byte E9; in UTF-8 it would take two.
  EXPECT_TRUE(source.Body().contains(QByteArray("caf\xE9\r\n")));
  // The closing delimiter is the boundary with two hyphens on either side, and it is there without
  // a separate call to finish the body.
  EXPECT_TRUE(source.Body().endsWith("--" + source.Boundary() + "--\r\n"));
}

// Outside multipart a picked file gives its name alone and any other file field an
// empty value; texts keep the document's code page. Python's parser reads the
// urlencoded body back.
TEST(MultipartFormData, UrlEncodedAndPlainTextBodies) {
  QTemporaryDir dir;
  const QString picked = dir.path() + QStringLiteral("/photo one.png");
  const QString secret = dir.path() + QStringLiteral("/secret.txt");
  for (const QString& path : {picked, secret}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bytes");
  }
  TFormDataSetList list;
  for (const auto& [name, value, type] :
       {std::tuple{"q", QStringLiteral("caf\u00e9 & co=1"), quint8{0}},
        std::tuple{"upload", picked, kFormDataFileValue}, std::tuple{"sneaky", secret, kFormDataFileValue}}) {
    auto item = std::make_unique<TFormDataSetItem>();
    item->Name = QString::fromLatin1(name);
    item->Value = value;
    item->ValueType = type;
    list.Add(item.release());
  }
  struct TCase {
    const char* EncType;
    const char* ContentType;
    QByteArray Body;
  };
  // The type is matched without regard to outer blanks and letter case; an empty or unknown one
  // falls back to urlencoded. There the accented letter is %E9, a space is "+", "&" is %26 and "="
  // is %3D. Plain text escapes nothing and ends each field with CR LF. The refused file leaves
  // "sneaky=" with nothing behind it.
  const TCase cases[] = {
      {"", "application/x-www-form-urlencoded", "q=caf%E9+%26+co%3D1&upload=photo+one.png&sneaky="},
      {" Text/Plain ", "text/plain", "q=caf\xE9 & co=1\r\nupload=photo one.png\r\nsneaky=\r\n"},
      {"image/png", "application/x-www-form-urlencoded", "q=caf%E9+%26+co%3D1&upload=photo+one.png&sneaky="},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.EncType);
    // A new stream per case, because fields add up in the body. 28591 is ISO 8859-1.
    TMultiPartFormDataStream source(28591);
    source.SetEncType(QString::fromLatin1(c.EncType));
    ASSERT_TRUE(BuildMultipartFormData(list, [&](const QString& p) { return p == picked; }, source));
    EXPECT_EQ(source.RequestContentType(), QString::fromLatin1(c.ContentType));
    EXPECT_EQ(source.Body(), c.Body);
  }
  TMultiPartFormDataStream source(0xFFFF);
  source.SetEncType(QStringLiteral("application/x-www-form-urlencoded"));
  // The euro sign does not exist in ISO 8859-1, so it shows that this code page value leads to
  // UTF-8, which parse_qsl expects. The bare line feed is sent as CR LF.
  source.AddFormField(QStringLiteral("k"), QStringLiteral("\u00e9\u20ac\nnext"));
  // The ascii call keeps the printed result independent of the output encoding Python picks.
  const QString parser = QStringLiteral("import sys,urllib.parse;print(ascii(urllib.parse.parse_qsl(sys.stdin.read())))");
  const TToolResult r = RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), parser}, source.Body());
  EXPECT_EQ(QString::fromUtf8(r.output).trimmed(), QStringLiteral("[('k', '\\xe9\\u20ac\\r\\nnext')]"));
  TMultiPartFormDataStream multipart;
  // The streams of the first two tests set no type and write multipart; here it is asked for by
  // name, with a leading blank and capitals.
  multipart.SetEncType(QStringLiteral(" Multipart/Form-Data"));
  EXPECT_TRUE(multipart.RequestContentType().startsWith(QStringLiteral("multipart/form-data; boundary=")));
}

}  // namespace

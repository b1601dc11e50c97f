/*
 * Exercises the content side of a resource element: raw bytes copied in and saved out, views of
 * its address, and data it fetches through the documents that own it. FormDocument plays such a
 * document, answering from plain fields that a test sets before calling the element, and it
 * records which content IDs it was asked for. The ElementContent fixture fills the global lookup
 * lists before each test. Control runs from the element through its owner list into the fake, so
 * the order in which owners are added decides several results.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "foundation/uGlobalVarInitialization.h"
#include "platform/win/FileStreams.h"
#include "resources/elements/uResourceElement.h"

namespace {

class FormDocument : public IResourceDocument {
 public:
  qint32 DocID() const override { return docID; }
  qint32 PageID() const override { return 1; }
  win::DWORD EngineThreadID() const override { return 0; }
  bool IsReloading() const override { return false; }
  quint32 LastTickCount() const override { return 0; }
  void AddText(qint32) override {}
  void SetCompletedText(qint32, bool) override {}
  bool RecursiveParentURI(const QString&) const override { return false; }
  const TFormDataSetList* FormDataSetList() const override { return form.get(); }
  QString EncType() const override { return encType; }
  qint32 PrevCodePage() const override { return 28591; }
  // Notes the ID before comparing it, so a test can tell a document that was asked and refused
  // from one that was not asked at all.
  bool CopyCIDToStream(const QString& aContentID, QByteArray& aStream, QString& aContentType) override {
    asked.push_back(aContentID);
    if (aContentID != cid) return false;
    aStream = part;
    aContentType = QStringLiteral("image/gif");
    return true;
  }
  bool IsUserPickedFile(const QString& aPath) const override { return aPath == picked; }

  // The form comes into being with the first field; until then FormDataSetList() returns null,
  // which is how a test gets a document without a form. The item is handed to the list as a raw
  // pointer, and nothing here deletes it afterwards.
  void AddField(const QString& aName, const QString& aValue, quint8 aType = 0) {
    if (!form) form = std::make_unique<TFormDataSetList>();
    form->Add(std::make_unique<TFormDataSetItem>(TFormDataSetItem{aName, aValue, aType}).release());
  }
  qint32 docID = 1;
  std::unique_ptr<TFormDataSetList> form;
  QString encType, cid, picked;
  QByteArray part;
  std::vector<QString> asked;
};

class ElementContent : public testing::Test {
 protected:
  void SetUp() override {
    CreateMimeTypeLists();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  }
};

TEST_F(ElementContent, SaveToStreamKeepsALongerStreamAndRewindsBoth) {
  TResourceElement e(1);
  QByteArray target("0123456789");
  QBuffer out(&target);
  ASSERT_TRUE(out.open(QIODevice::ReadWrite));
  EXPECT_FALSE(e.SaveToStream(&out));  // no data yet
  e.CopyFromBuffer(QByteArray("abc"));
  // Position 7 shows that saving starts at the beginning of the stream, not at its current
  // position.
  out.seek(7);
  ASSERT_TRUE(e.SaveToStream(&out));
  // Three bytes replace "012" and the other seven stay: the target is overwritten in place and not
  // shortened to the size of the data.
  EXPECT_EQ(target, QByteArray("abc3456789"));
  EXPECT_EQ(out.pos(), 0);
  EXPECT_FALSE(e.SaveToStream(nullptr));

  EXPECT_EQ(e.StreamSize(), 3);
  e.DestroyRawStream();
  EXPECT_EQ(e.StreamSize(), 0);
  EXPECT_FALSE(e.SaveToStream(&out));
  EXPECT_EQ(target, QByteArray("abc3456789"));
}

TEST_F(ElementContent, CopyFileStreamRefusesMissingAndEmpty) {
  TResourceElement e(1);
  // Gives the refused copies something to destroy: a null or empty stream must leave these four
  // bytes alone.
  e.CopyFromBuffer(QByteArray("kept"));
  QByteArray none;
  QBuffer empty(&none);
  empty.open(QIODevice::ReadOnly);
  EXPECT_FALSE(e.CopyFileStream(nullptr));
  EXPECT_FALSE(e.CopyFileStream(&empty));
  EXPECT_EQ(e.RawData(), QByteArray("kept"));
  QTemporaryDir dir;
  QFile f(dir.path() + QStringLiteral("/in.bin"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.write("from file");
  // After the write the file stands at position 9, its end, yet all nine bytes arrive, so the copy
  // must start from the beginning. Afterwards the source is back at 0.
  ASSERT_TRUE(e.CopyFileStream(&f));
  EXPECT_EQ(e.RawData(), QByteArray("from file"));
  EXPECT_EQ(f.pos(), 0);
}

TEST_F(ElementContent, SaveToFileOnlyWithContentsAndMarksTheFile) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/saved.bin");
  TResourceElement e(1);
  e.CopyFromBuffer(QByteArray("payload"));
  EXPECT_FALSE(e.SaveToFile(path));  // not processed into contents
  EXPECT_FALSE(QFile::exists(path));
  // Raw data alone was refused above. The flag is set by hand here because no processing step runs
  // in this test.
  e.HasContents = true;
  ASSERT_TRUE(e.SaveToFile(path));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("payload"));
  // The mark is a named stream beside the file data, so the nine or so bytes read back above must
  // not contain it.
  QByteArray mark;
  // Where the file system keeps no user attributes the mark is lost, not the file.
  if (win::ReadFileStream(path, QStringLiteral("Zone.Identifier"), mark)) {
    EXPECT_EQ(mark, QByteArray("[ZoneTransfer]\r\nZoneId=3\r\n"));
  }

  // Receives the full path, because here the element picks the file name itself inside the given
  // directory.
  QString saved;
  e.SetURI(QStringLiteral("http://h.example/x.txt"));
  ASSERT_TRUE(e.SaveToDirectory(dir.path(), &saved));
  if (win::ReadFileStream(saved, QStringLiteral("Zone.Identifier"), mark)) {
    EXPECT_EQ(mark, QByteArray("[ZoneTransfer]\r\nZoneId=3\r\n"));
  }
}

TEST_F(ElementContent, AddressViews) {
  // Each row pairs an address with a content type; the two are independent and share a loop only
  // to keep the table short. In the first row %20 becomes a space in the decoded view.
  struct Row {
    const char* uri;
    const char* decoded;
    qint32 scheme;
    bool xhtml;
    const char* contentType;
  };
  for (const Row& r :
       {Row{"https://h.example/a%20b", "https://h.example/a b", kSchemeHttps, true, "application/xhtml+xml"},
        Row{"http://h.example/x", "http://h.example/x", kSchemeHttp, false, "text/html"}}) {
    TResourceElement e(1);
    e.SetURI(QString::fromUtf8(r.uri));
    e.SetContentType(QString::fromUtf8(r.contentType));
    EXPECT_EQ(e.DecodedBaseURIStr(), QString::fromUtf8(r.decoded));
    EXPECT_EQ(e.Scheme(), r.scheme);
    EXPECT_EQ(e.XHTMLMIMEType(), r.xhtml) << r.contentType;
  }
  TResourceElement none(2);
  EXPECT_TRUE(none.DecodedBaseURIStr().isEmpty());
}

// Owners are added as third, second, first, then a thread. The search runs from the newest back:
// the thread is no document and is passed over, document 1 is asked and refuses, document 2
// delivers "GIF89a", and document 3, which has the same ID, is not reached.
TEST_F(ElementContent, CidPartFromTheFirstDocumentThatHasIt) {
  FormDocument first, second, third;
  first.docID = 1;
  second.docID = 2;
  third.docID = 3;
  second.cid = QStringLiteral("part1@example");
  second.part = QByteArray("GIF89a");
  third.cid = second.cid;
  third.part = QByteArray("other");
  TResourceElement e(1);
  // The %40 has to be decoded to @ before the documents are asked, since the fake compares the ID
  // exactly.
  e.SetURI(QStringLiteral("cid:part1%40example"));
  e.AddDocument(&third);
  e.AddDocument(&second);
  e.AddDocument(&first);
  e.AddThreadID(5, 1, 1);
  QByteArray body;
  QString type;
  ASSERT_TRUE(e.CopyCIDToStream(body, type));
  EXPECT_EQ(body, QByteArray("GIF89a"));
  EXPECT_EQ(type, QStringLiteral("image/gif"));
  EXPECT_EQ(first.asked, std::vector<QString>{QStringLiteral("part1@example")});
  EXPECT_TRUE(third.asked.empty());

  TResourceElement missing(2);
  missing.SetURI(QStringLiteral("cid:nothing"));
  missing.AddDocument(&first);
  EXPECT_FALSE(missing.CopyCIDToStream(body, type));
}

TEST_F(ElementContent, FormDataOfTheEarliestOwner) {
  FormDocument doc;
  doc.AddField(QStringLiteral("q"), QStringLiteral("caf\u00e9"));
  doc.encType = QStringLiteral("multipart/form-data");
  TResourceElement e(1);
  std::unique_ptr<TFormDataSetList> form;
  // Starts non-null, and the code page starts at 0, so that the failing call can be seen to reset
  // both: to null and to 0xFFFF.
  std::unique_ptr<TContentType> encType = std::make_unique<TContentType>();
  qint32 codePage = 0;
  EXPECT_FALSE(e.CopyFormDataSetList(form, encType, codePage));  // no owner
  EXPECT_EQ(encType, nullptr);
  EXPECT_EQ(codePage, 0xFFFF);

  // The thread goes in first and is therefore the earliest owner. Unlike the cid lookup, this one
  // doesn't move on to the document added after it.
  e.AddThreadID(5, 1, 1);
  e.AddDocument(&doc);
  EXPECT_FALSE(e.CopyFormDataSetList(form, encType, codePage));  // the earliest owner is no document
  EXPECT_EQ(form, nullptr);

  TResourceElement submitted(2);
  submitted.AddDocument(&doc);
  ASSERT_TRUE(submitted.CopyFormDataSetList(form, encType, codePage));
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->Count(), 1);
  // The pointers must differ, as the caller's list has to stay usable independently of the
  // document's own form.
  EXPECT_NE((*form)[0], (*doc.form)[0]);  // a copy
  EXPECT_EQ((*form)[0]->Value, QStringLiteral("caf\u00e9"));
  ASSERT_NE(encType, nullptr);
  EXPECT_EQ(encType->AsString(), QStringLiteral("multipart/form-data"));
  EXPECT_EQ(codePage, 28591);
}

// A file field names a local path, and only the document's IsUserPickedFile decides whether that
// file may be read. Both files exist and hold different text, so the absence of the second text
// comes from the check and not from a missing file.
TEST_F(ElementContent, MultipartBodySendsOnlyPickedFiles) {
  QTemporaryDir dir;
  const QString picked = dir.path() + QStringLiteral("/picked.txt");
  const QString secret = dir.path() + QStringLiteral("/secret.txt");
  for (const QString& path : {picked, secret}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(path == picked ? "PICKED-CONTENT" : "SECRET-CONTENT");
  }
  FormDocument doc;
  doc.picked = picked;
  doc.AddField(QStringLiteral("name"), QStringLiteral("caf\u00e9"));
  doc.AddField(QStringLiteral("upload"), picked, kFormDataFileValue);
  doc.AddField(QStringLiteral("sneaky"), secret, kFormDataFileValue);
  TResourceElement e(1);
  e.AddDocument(&doc);
  std::unique_ptr<TMultiPartFormDataStream> source;
  ASSERT_TRUE(e.CreateMultipartFormData(source));
  ASSERT_NE(source, nullptr);
  const QByteArray body = source->Body();
  // In code page 28591 the é is the single byte E9; a UTF-8 body would hold C3 A9 and fail here.
  EXPECT_TRUE(body.contains("caf\xE9"));  // the document's code page, Latin-1
  EXPECT_TRUE(body.contains("PICKED-CONTENT"));
  EXPECT_TRUE(body.contains("filename=\"picked.txt\""));
  EXPECT_FALSE(body.contains("SECRET-CONTENT"));
  // Not picked: an empty file part, and the local path never leaves the machine.
  EXPECT_FALSE(body.contains(secret.toUtf8()));
  EXPECT_TRUE(body.contains("name=\"sneaky\"; filename=\"\""));

  // Both remaining calls return false, so the result alone can't tell them apart. The pointer
  // does: it is non-null when a document owner exists but has no fields, and null when the element
  // has no owner.
  FormDocument noForm;
  TResourceElement empty(2);
  empty.AddDocument(&noForm);
  EXPECT_FALSE(empty.CreateMultipartFormData(source));
  EXPECT_NE(source, nullptr);  // the form was found: the empty body is the caller's
  TResourceElement orphan(3);
  EXPECT_FALSE(orphan.CreateMultipartFormData(source));
  EXPECT_EQ(source, nullptr);
}

}  // namespace

/*
 * Checks the record that holds a message being edited, together with the attachment and recipient
 * lists inside it. The tests fill a record through the two helpers below, run one operation on it
 * (rendering the body as HTML, resetting, copying) and compare what is left. Ownership matters
 * throughout: lists own their items, a reset drops two of the three lists, and a copy makes new
 * items. The last tests take a single attachment item and follow its name, type and bytes through
 * loads from file, stream and another item.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "editors/uArticleInfo.h"

namespace {

// The wrapper expected around a plain text body. The pre-wrap style makes raw line breaks and runs
// of spaces show as typed, which is why the expected text between the two halves needs no break
// tags or hard spaces.
const QString kWrapStart = QStringLiteral(
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"
    "<html><head></head><body><span style=\"white-space:pre-wrap\">");
const QString kWrapEnd = QStringLiteral("</span></body></html>");

// Builds an attachment from bytes and hands it to the list. The raw pointer is taken before
// release() empties the unique_ptr; it stays valid only while the list keeps the item.
TAttachmentItem* AddItem(TAttachmentList& aList, const QString& aName, const QByteArray& aBytes) {
  auto Item = std::make_unique<TAttachmentItem>();
  Item->SetFileName(aName);
  Item->SetContentType(QStringLiteral("application/octet-stream"));
  Item->LoadFromBytes(aBytes);
  TAttachmentItem* const Raw = Item.get();
  aList.Add(Item.release());
  return Raw;
}

// Leaves the recipient's kind at its default. Either string may be empty, which the copy test uses
// to see which entries are kept.
void AddRecipient(TRecipientList& aList, const QString& aName, const QString& aAddress) {
  auto Item = std::make_unique<TRecipientItem>();
  Item->SetName(aName);
  Item->SetAddress(aAddress);
  aList.Add(Item.release());
}

}  // namespace

// EditorHTML() picks between two sources: a body in HTML wins whenever it is not empty, otherwise
// Text is escaped and wrapped. The rows cover both branches and the border between them.
TEST(ArticleInfo, EditorHTMLTable) {
  struct TCase {
    const char* Name;
    QString Text;
    QString HTML;
    QString Expected;
  };
  // The last row marks that border: a single space is not an empty string, so it is returned as it
  // is and "text" is ignored. In the row before it the existing &amp; is not escaped a second
  // time.
  const TCase Cases[] = {
      {"empty record gives the wrapper with an empty span", {}, {}, kWrapStart + kWrapEnd},
      {"line breaks stay raw inside the span", QStringLiteral("one\r\ntwo\nthree"), {},
       kWrapStart + QStringLiteral("one\r\ntwo\nthree") + kWrapEnd},
      {"markup characters become entities", QStringLiteral("a<b & c>d"), {},
       kWrapStart + QStringLiteral("a&lt;b &amp; c&gt;d") + kWrapEnd},
      {"spaces are not cleaned up", QStringLiteral("  two  spaces "), {},
       kWrapStart + QStringLiteral("  two  spaces ") + kWrapEnd},
      {"an HTML body is returned unchanged", QStringLiteral("ignored <text>"), QStringLiteral("<p>x &amp; y</p>"),
       QStringLiteral("<p>x &amp; y</p>")},
      {"HTML of one space still counts", QStringLiteral("text"), QStringLiteral(" "), QStringLiteral(" ")},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TArticleInfo Info;
    Info.Text = Case.Text;
    Info.HTML = Case.HTML;
    EXPECT_EQ(Info.EditorHTML(), Case.Expected);
  }
}

// Compares a new record, which has all three lists, with one that Initialize() has reset, which
// has just the related parts. Code that resets a record must create the other lists again before
// using them.
TEST(ArticleInfo, FreshRecordAndInitialize) {
  TArticleInfo Info;
  ASSERT_NE(Info.Recipients(), nullptr);
  ASSERT_NE(Info.Attachments(), nullptr);
  ASSERT_NE(Info.RelAttachments(), nullptr);
  EXPECT_EQ(Info.ID, -1);
  EXPECT_TRUE(Info.URI().isEmpty());

  // Every field set here differs from its reset value, so a field that Initialize() skipped would
  // show up below.
  Info.Subject = QStringLiteral("s");
  Info.Text = QStringLiteral("t");
  Info.ID = 7;
  Info.SignatureID = 3;
  Info.EditorAction = kEditorActionReply;
  Info.Date = 45000.5;
  Info.ModifiedAttch = true;
  Info.SetURI(QStringLiteral("nntp://news.example/comp.lang"));
  AddItem(*Info.RelAttachments(), QStringLiteral("logo.png"), "png");
  AddItem(*Info.Attachments(), QStringLiteral("a.txt"), "a");
  AddRecipient(*Info.Recipients(), QStringLiteral("A"), QStringLiteral("a@example.org"));

  // The reset clears the scalar fields and the URI and removes the recipients and attachments. The
  // related parts and ModifiedAttch come through untouched, so a caller that wants them cleared
  // has to do that itself.
  Info.Initialize();
  EXPECT_EQ(Info.Recipients(), nullptr);
  EXPECT_EQ(Info.Attachments(), nullptr);
  ASSERT_NE(Info.RelAttachments(), nullptr);
  EXPECT_EQ(Info.RelAttachments()->Count(), 1);
  EXPECT_TRUE(Info.ModifiedAttch);
  EXPECT_EQ(Info.ID, -1);
  EXPECT_EQ(Info.SignatureID, 0);
  EXPECT_EQ(Info.EditorAction, kEditorActionNone);
  EXPECT_EQ(Info.Date, 0);
  EXPECT_TRUE(Info.Subject.isEmpty());
  EXPECT_TRUE(Info.Text.isEmpty());
  EXPECT_TRUE(Info.URI().isEmpty());

  // With the attachment list absent, adding does nothing.
  QBuffer Stream;
  // The same open buffer serves both calls below: the first finds no list to add to, the second
  // stores the bytes.
  Stream.setData("bytes");
  ASSERT_TRUE(Stream.open(QIODevice::ReadOnly));
  Info.AddAttachment(&Stream, QStringLiteral("x.bin"), QStringLiteral("application/octet-stream"));
  EXPECT_EQ(Info.Attachments(), nullptr);

  // After a reset this call has to come before AddAttachment(), or the attachment is silently
  // dropped.
  Info.CreateAttachments();
  Info.AddAttachment(&Stream, QStringLiteral("x.bin"), QStringLiteral("application/octet-stream"));
  ASSERT_EQ(Info.Attachments()->Count(), 1);
  EXPECT_EQ((*Info.Attachments())[0]->DataStream(), QByteArray("bytes"));
  EXPECT_EQ((*Info.Attachments())[0]->FileName(), QStringLiteral("x.bin"));
  // Adding leaves the stream rewound to its start, so the caller can read it again without
  // seeking.
  EXPECT_EQ(Stream.pos(), 0);
}

// Copies a full record over one that already has content, to tell apart what is replaced, what is
// added to and what stays as it was.
TEST(ArticleInfo, CopyToArticleInfo) {
  TArticleInfo Src;
  Src.Newsgroups = QStringLiteral("comp.lang.c");
  Src.Subject = QStringLiteral("Subject");
  Src.FromAddress = QStringLiteral("me@example.org");
  Src.FromName = QStringLiteral("Me");
  Src.ReplyTo = QStringLiteral("r@example.org");
  Src.Date = 45001.25;
  Src.MessageID = QStringLiteral("<id@example.org>");
  Src.UID = QStringLiteral("42");
  Src.References = QStringLiteral("<r@example.org>");
  Src.ID = 9;
  Src.Text = QStringLiteral("text");
  Src.HTML = QStringLiteral("<p>html</p>");
  Src.SaveFileName = QStringLiteral("/tmp/x");
  Src.SignatureID = 2;
  Src.EditorAction = kEditorActionForward;
  Src.IMAPInternalDate = 45002;
  Src.ModifiedAttch = true;
  AddRecipient(*Src.Recipients(), QStringLiteral("Kept"), QStringLiteral("kept@example.org"));
  // An entry without an address is left out of the copy, while the next one, with an address but
  // no name, is kept. Three recipients therefore become two.
  AddRecipient(*Src.Recipients(), QStringLiteral("No address"), QString());
  AddRecipient(*Src.Recipients(), QString(), QStringLiteral("bare@example.org"));
  AddItem(*Src.Attachments(), QStringLiteral("report.pdf"), "%PDF");
  AddItem(*Src.RelAttachments(), QStringLiteral("src.png"), "new");

  TArticleInfo Dst;
  // The source has true here. The flag is still false after the copy, so it is not among the
  // fields carried over.
  Dst.ModifiedAttch = false;
  // The destination starts with one item in each list, so old content that is kept can be told
  // from old content that is dropped.
  AddItem(*Dst.RelAttachments(), QStringLiteral("old.png"), "old");
  AddItem(*Dst.Attachments(), QStringLiteral("dropped.txt"), "gone");
  AddRecipient(*Dst.Recipients(), QStringLiteral("Old"), QStringLiteral("old@example.org"));

  ASSERT_TRUE(Src.CopyToArticleInfo(Dst));
  EXPECT_EQ(Dst.Newsgroups, Src.Newsgroups);
  EXPECT_EQ(Dst.Subject, Src.Subject);
  EXPECT_EQ(Dst.FromAddress, Src.FromAddress);
  EXPECT_EQ(Dst.FromName, Src.FromName);
  EXPECT_EQ(Dst.ReplyTo, Src.ReplyTo);
  EXPECT_EQ(Dst.Date, Src.Date);
  EXPECT_EQ(Dst.MessageID, Src.MessageID);
  EXPECT_EQ(Dst.UID, Src.UID);
  EXPECT_EQ(Dst.References, Src.References);
  EXPECT_EQ(Dst.ID, 9);
  EXPECT_EQ(Dst.Text, Src.Text);
  EXPECT_EQ(Dst.HTML, Src.HTML);
  EXPECT_EQ(Dst.SaveFileName, Src.SaveFileName);
  EXPECT_EQ(Dst.SignatureID, 2);
  EXPECT_EQ(Dst.EditorAction, kEditorActionForward);
  EXPECT_EQ(Dst.IMAPInternalDate, Src.IMAPInternalDate);
  EXPECT_FALSE(Dst.ModifiedAttch);

  // Two of the source's three entries remain and the destination's own "Old" recipient is gone, so
  // this list is replaced and not extended.
  ASSERT_EQ(Dst.Recipients()->Count(), 2);
  EXPECT_EQ((*Dst.Recipients())[0]->Address(), QStringLiteral("kept@example.org"));
  EXPECT_EQ((*Dst.Recipients())[1]->Address(), QStringLiteral("bare@example.org"));

  // Initialize freed the destination's own attachments; the related parts it held stay
  // in front of the copies.
  ASSERT_EQ(Dst.Attachments()->Count(), 1);
  EXPECT_EQ((*Dst.Attachments())[0]->FileName(), QStringLiteral("report.pdf"));
  EXPECT_EQ((*Dst.Attachments())[0]->DataStream(), QByteArray("%PDF"));
  // One old part plus one copied part makes two. Copying repeatedly into the same record would
  // therefore keep adding related parts.
  ASSERT_EQ(Dst.RelAttachments()->Count(), 2);
  EXPECT_EQ((*Dst.RelAttachments())[0]->FileName(), QStringLiteral("old.png"));
  EXPECT_EQ((*Dst.RelAttachments())[1]->FileName(), QStringLiteral("src.png"));
  // The copies are items of their own.
  EXPECT_NE((*Dst.Attachments())[0], (*Src.Attachments())[0]);
}

TEST(ArticleInfo, CopyToArticleInfoGivesTheUriObject) {
  TArticleInfo Src;
  Src.SetURI(QStringLiteral("nntp://news.example/comp.lang.c"));
  TArticleInfo Dst;
  ASSERT_TRUE(Src.CopyToArticleInfo(Dst));
  EXPECT_EQ(Dst.URI(), Src.URI());
  // Two empty strings would also compare equal above, so this makes sure that a URI really
  // arrived.
  EXPECT_FALSE(Dst.URI().isEmpty());
}

TEST(AttachmentItem, FileExtensionAndDescription) {
  struct TCase {
    QString FileName;
    QString Extension;
    bool HasDescription;
  };
  // The extension runs from the last dot and includes it, so "report.tar.gz" gives ".gz". A dot in
  // a folder name does not count, whether the separator is a slash or a backslash. In these rows a
  // file without an extension has no description either.
  const TCase Cases[] = {
      {QStringLiteral("report.tar.gz"), QStringLiteral(".gz"), true},
      {QStringLiteral("README"), QString(), false},
      {QStringLiteral("dir.d/file"), QString(), false},
      {QStringLiteral("C:\\dir.d\\file"), QString(), false},
      {QStringLiteral("paper.pdf"), QStringLiteral(".pdf"), true},
      {QStringLiteral("odd.zzqx"), QStringLiteral(".zzqx"), true},
      {QString(), QString(), false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.FileName.toStdString());
    TAttachmentItem Item;
    Item.SetFileName(Case.FileName);
    EXPECT_EQ(Item.FileExtension(), Case.Extension);
    EXPECT_EQ(!Item.Description().isEmpty(), Case.HasDescription);
    // The description is held to 80 characters, whatever text a type supplies.
    EXPECT_LE(Item.Description().size(), 80);
  }
  TAttachmentItem Unknown;
  Unknown.SetFileName(QStringLiteral("odd.zzqx"));
  // For an extension with no known type the description is made from the extension itself: ".zzqx"
  // loses its dot, is put in upper case and gets " File" after it.
  EXPECT_EQ(Unknown.Description(), QStringLiteral("ZZQX File"));
}

TEST(AttachmentItem, LoadFromFile) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString LongPath = Dir.filePath(QStringLiteral("long.txt"));
  const QString ShortPath = Dir.filePath(QStringLiteral("short.dat"));
  // Each QFile closes at the end of its pass, which flushes the bytes to disk before the loads
  // below read them.
  for (const auto& [Path, Bytes] : {std::pair{LongPath, QByteArray("0123456789")}, std::pair{ShortPath, QByteArray("ab")}}) {
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    ASSERT_EQ(File.write(Bytes), Bytes.size());
  }

  TAttachmentItem Item;
  ASSERT_TRUE(Item.LoadFromFile(LongPath));
  // Loading takes the name from the last part of the path, without the folder.
  EXPECT_EQ(Item.FileName(), QStringLiteral("long.txt"));
  EXPECT_EQ(Item.DataStream(), QByteArray("0123456789"));

  // A missing path, and a folder, change nothing.
  EXPECT_FALSE(Item.LoadFromFile(Dir.filePath(QStringLiteral("missing.txt"))));
  EXPECT_FALSE(Item.LoadFromFile(Dir.path()));
  EXPECT_EQ(Item.FileName(), QStringLiteral("long.txt"));
  EXPECT_EQ(Item.DataStream(), QByteArray("0123456789"));

  // A short load after a long one leaves no tail of the old content.
  ASSERT_TRUE(Item.LoadFromFile(ShortPath));
  EXPECT_EQ(Item.DataStream(), QByteArray("ab"));
  EXPECT_EQ(Item.FileName(), QStringLiteral("short.dat"));
}

TEST(AttachmentItem, LoadFromStreamAndCopyToItem) {
  TAttachmentItem Item;
  EXPECT_FALSE(Item.LoadFromStream(nullptr));

  QBuffer Long;
  Long.setData("a long old content");
  ASSERT_TRUE(Long.open(QIODevice::ReadOnly));
  // The stream is moved off its start on purpose. A load from position 5 would give "g old
  // content", but the whole content is expected, so the load rewinds first.
  ASSERT_TRUE(Long.seek(5));
  ASSERT_TRUE(Item.LoadFromStream(&Long));
  EXPECT_EQ(Item.DataStream(), QByteArray("a long old content"));
  EXPECT_EQ(Long.pos(), 0);

  QBuffer Short;
  Short.setData("new");
  ASSERT_TRUE(Short.open(QIODevice::ReadOnly));
  ASSERT_TRUE(Item.LoadFromStream(&Short));
  EXPECT_EQ(Item.DataStream(), QByteArray("new"));
  // A stream carries no name, so unlike LoadFromFile() this load leaves FileName empty.
  EXPECT_TRUE(Item.FileName().isEmpty());

  Item.SetFileName(QStringLiteral("notes.txt"));
  Item.SetContentType(QStringLiteral("text/plain"));
  EXPECT_FALSE(Item.CopyToItem(nullptr));
  TAttachmentItem Copy;
  // The target begins with longer bytes than the source, so any tail left behind by the copy would
  // show in the comparison below.
  Copy.LoadFromBytes("a much longer previous content");
  ASSERT_TRUE(Item.CopyToItem(&Copy));
  EXPECT_EQ(Copy.FileName(), QStringLiteral("notes.txt"));
  EXPECT_EQ(Copy.ContentType(), QStringLiteral("text/plain"));
  EXPECT_EQ(Copy.DataStream(), QByteArray("new"));
  EXPECT_FALSE(Copy.Description().isEmpty());
  EXPECT_EQ(Copy.Description(), Item.Description());
}

// Messages built from composer records are read by another mail reader, Python's
// email package: what it sees must be what the records held.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "editors/uArticleInfo.h"
#include "mail/uArticle.h"
#include "mail/uArticleModel.h"
#include "storage/messages/uStoredMessage.h"
#include "support/ExternalTool.h"

namespace {

// The expected values of one message, used twice: to fill the composer record, and later to judge
// what Python and the table fields give back. An empty HTML or Bcc means that the message has
// none.
struct TBuilt {
  QString Subject;
  QString Text;
  QString HTML;
  QStringList AttachmentNames;
  QString Bcc;
};

// Thirty records of every shape: plain, HTML, with attachments, non-ASCII subjects
// and file names, long subjects, lines that begin with a full stop.
QList<TBuilt> MakeRecords() {
  // The 120 letters with an accented one after them cannot fit one encoded word, which may be 75
  // characters long, so that subject has to be split and joined again. The last looks like an
  // encoded word and must come back literally.
  const QString Subjects[] = {QStringLiteral("Plain ASCII subject"), QStringLiteral("Grüße aus Köln"),
                              QStringLiteral("日本語の件名"), QStringLiteral("Emoji 😀 in the subject"),
                              QString(120, QLatin1Char('x')) + QStringLiteral(" é"),
                              QStringLiteral("=?looks encoded?=")};
  // A line that begins with a full stop, or is nothing else, is altered by the dot-stuffed form
  // and must come out of the export unaltered. The last text is empty.
  const QString Texts[] = {QStringLiteral("Hello\r\n"), QStringLiteral(".starts with a dot\r\n.\r\nafter\r\n"),
                           QStringLiteral("Zeile mit Ümlaut\r\nzweite\r\n"), QString()};
  QList<TBuilt> Records;
  // Cycles of 6, 4, 3, 5 and 7 mix the shapes. Record 7, for example, gets the second subject, an
  // empty text, HTML (7 % 3 is 1), report.pdf (7 % 5 is 2) and a Bcc (7 % 7 is 0).
  for (int I = 0; I < 30; ++I) {
    TBuilt Built;
    Built.Subject = Subjects[I % 6];
    Built.Text = Texts[I % 4];
    if (I % 3 == 1) Built.HTML = QStringLiteral("<p>HTML ") + QString::number(I) + QStringLiteral(" &amp; ü</p>");
    if (I % 5 == 2) Built.AttachmentNames = {QStringLiteral("report.pdf")};
    if (I % 5 == 3) Built.AttachmentNames = {QStringLiteral("Übersicht März.xlsx"), QStringLiteral("b.bin")};
    if (I % 7 == 0) Built.Bcc = QStringLiteral("hidden") + QString::number(I) + QStringLiteral("@example.org");
    Records.append(Built);
  }
  return Records;
}

// One JSON object per file, in the order given.
QList<QJsonObject> ReadWithPython(const QStringList& aPaths) {
  // These are EXPECT checks because ASSERT cannot be used in a function that returns a value.
  // After a failed run the caller's count check stops the test.
  const TToolResult Python =
      RunTool(QStringLiteral("/usr/bin/python3"),
              QStringList{QStringLiteral(QUILL_TEST_DATA_DIR "/mail/data/read_messages.py")} + aPaths);
  EXPECT_TRUE(Python.finished);
  EXPECT_EQ(Python.exitCode, 0) << Python.errors.toStdString();
  QList<QJsonObject> Result;
  for (const QByteArray& Line : Python.output.split('\n')) {
    // The output's last line break leaves an empty piece, which is no message. A line that is not
    // JSON still adds an empty object, so later results keep their places.
    if (!Line.trimmed().isEmpty()) Result.append(QJsonDocument::fromJson(Line).object());
  }
  return Result;
}

QString Lf(QString aText) { return aText.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

// Works in two passes. The first builds, stores, reloads and exports each record; the second
// compares Python's one run over all the files with the records, by index.
TEST(ArticleOracle, PythonEmailReadsBuiltMessages) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  TArticleModel Model;
  const QList<TBuilt> Records = MakeRecords();
  QStringList Paths;
  QList<TArticleFields> StoredFields;
  for (int I = 0; I < Records.size(); ++I) {
    const TBuilt& Built = Records[I];
    SCOPED_TRACE(I);
    TArticleInfo Info;
    Info.FromName = QStringLiteral("Zoë Sender");
    Info.FromAddress = QStringLiteral("zoe@example.org");
    Info.Subject = Built.Subject;
    Info.Text = Built.Text;
    Info.HTML = Built.HTML;
    auto Recipient = std::make_unique<TRecipientItem>();
    Recipient->SetAddress(QStringLiteral("to@example.org"));
    // release gives up the unique_ptr's hold, so the item is the collection's from here on.
    Info.Recipients()->Add(Recipient.release());
    for (const QString& Name : Built.AttachmentNames) {
      auto Item = std::make_unique<TAttachmentItem>();
      Item->SetFileName(Name);
      Item->SetContentType(QStringLiteral("application/octet-stream"));
      // The size tells the records apart: record 27 attaches 127 bytes of 'b', and its size is
      // checked again below.
      Item->LoadFromBytes(QByteArray(100 + I, 'a' + static_cast<char>(I % 26)));
      Info.Attachments()->Add(Item.release());
    }
    TArticle Article;
    ASSERT_TRUE(Article.CopyFromInfo(Info, false));
    // Set on the finished message, so it has to come after CopyFromInfo, which builds that message
    // from the record.
    if (!Built.Bcc.isEmpty()) Article.EditMessage().Bcc = {{QString(), Built.Bcc}};

    // Through the stored form, as a database keeps it, then exported.
    QByteArray Stored;
    ASSERT_TRUE(SaveToCompressedStream(Model, Article, Stored));
    // A fresh article, so whatever the export contains must have come through the stored bytes.
    TArticle Loaded;
    ASSERT_TRUE(LoadFromCompressedStream(Model, Loaded, Stored));
    // A folder for each message, so the exported file is the one file in it and its name need not
    // be known.
    const QString Folder = Dir.filePath(QStringLiteral("m") + QString::number(I));
    ASSERT_TRUE(QDir().mkpath(Folder));
    ASSERT_TRUE(Loaded.ExportToPath(Folder));
    const QStringList Files = QDir(Folder).entryList(QDir::Files);
    ASSERT_EQ(Files.size(), 1);
    Paths.append(QDir(Folder).filePath(Files.first()));
    StoredFields.append(Model.Fields(Loaded));
  }

  const QList<QJsonObject> Read = ReadWithPython(Paths);
  ASSERT_EQ(Read.size(), Records.size());
  for (int I = 0; I < Records.size(); ++I) {
    const TBuilt& Built = Records[I];
    SCOPED_TRACE(I);
    const QJsonObject& Seen = Read[I];
    EXPECT_EQ(Seen.value(QStringLiteral("subject")).toString(), Built.Subject);
    EXPECT_EQ(Seen.value(QStringLiteral("from")).toString(), QStringLiteral("Zoë Sender <zoe@example.org>"));
    EXPECT_EQ(Seen.value(QStringLiteral("bcc")).toString(), Built.Bcc);
    // Python's parser lists what it finds malformed; a well-formed message gives none.
    EXPECT_EQ(Seen.value(QStringLiteral("defects")).toInt(), 0);
    // Trimmed on both sides, because writing may end the body with a line break the record did not
    // have.
    EXPECT_EQ(Lf(Seen.value(QStringLiteral("plain")).toString()).trimmed(), Lf(Built.Text).trimmed());
    if (Built.HTML.isEmpty()) {
      // A message without HTML must give a JSON null. A missing key would be undefined, for which
      // isNull is false.
      EXPECT_TRUE(Seen.value(QStringLiteral("html")).isNull());
    } else {
      EXPECT_EQ(Seen.value(QStringLiteral("html")).toString().trimmed(), Built.HTML);
    }
    QStringList Structure;
    for (const QJsonValue& Type : Seen.value(QStringLiteral("structure")).toArray()) Structure.append(Type.toString());
    // Containers are listed before what they hold. Record 7, with HTML and one file, gives
    // multipart/mixed, multipart/alternative, text/plain, text/html, application/octet-stream. The
    // plain part is expected even when the record's text is empty.
    QStringList Expected;
    if (Built.HTML.isEmpty() && Built.AttachmentNames.isEmpty()) Expected = {QStringLiteral("text/plain")};
    if (Built.HTML.isEmpty() && !Built.AttachmentNames.isEmpty())
      Expected = {QStringLiteral("multipart/mixed"), QStringLiteral("text/plain")};
    if (!Built.HTML.isEmpty() && Built.AttachmentNames.isEmpty())
      Expected = {QStringLiteral("multipart/alternative"), QStringLiteral("text/plain"), QStringLiteral("text/html")};
    if (!Built.HTML.isEmpty() && !Built.AttachmentNames.isEmpty())
      Expected = {QStringLiteral("multipart/mixed"), QStringLiteral("multipart/alternative"),
                  QStringLiteral("text/plain"), QStringLiteral("text/html")};
    for (int A = 0; A < Built.AttachmentNames.size(); ++A) Expected.append(QStringLiteral("application/octet-stream"));
    EXPECT_EQ(Structure, Expected);
    const QJsonArray Attachments = Seen.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(Attachments.size(), Built.AttachmentNames.size());
    for (int A = 0; A < Attachments.size(); ++A) {
      // Each attachment is a pair of name and size, in the order of the record.
      EXPECT_EQ(Attachments[A].toArray()[0].toString(), Built.AttachmentNames[A]);
      EXPECT_EQ(Attachments[A].toArray()[1].toInt(), 100 + I);
    }
    // The fields the tables keep.
    const TArticleFields& Fields = StoredFields[I];
    EXPECT_EQ(Fields.Subject, Built.Subject);
    EXPECT_EQ(Fields.FromText, QStringLiteral("Zoë Sender <zoe@example.org>"));
    // The To address alone, also for the records that have a Bcc.
    EXPECT_EQ(Fields.Recipients, QStringLiteral("to@example.org"));
    EXPECT_EQ(Fields.HasAttachments, !Built.AttachmentNames.isEmpty());
  }
}

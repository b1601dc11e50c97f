#include <gtest/gtest.h>

#include "foundation/uGlobalVarInitialization.h"
#include "resources/elements/uTextResourceElement.h"
#include "support/ExternalTool.h"

namespace {

const QString kSample = QStringLiteral("Grüße, café – 中文 ✓ <tag> a+b");

QByteArray Iconv(const char* aFrom, const char* aTo, const QByteArray& aInput) {
  const TToolResult r = RunTool(QStringLiteral("/usr/bin/iconv"),
                                {QStringLiteral("-f"), QString::fromLatin1(aFrom), QStringLiteral("-t"),
                                 QString::fromLatin1(aTo)},
                                aInput);
  EXPECT_TRUE(r.finished && r.exitCode == 0) << aFrom << " -> " << aTo << ": " << r.errors.constData();
  return r.output;
}

struct DecodeRow {
  const char* name;
  const char* iconvName;  // encoding of the body after the mark
  QByteArray mark;
  const char* charset;    // declared; empty for none
  const char* sample;     // UTF-8 text to encode
  qint32 bomType;
  qint32 codePage;
};

class TextDecoding : public testing::TestWithParam<DecodeRow> {
 protected:
  void SetUp() override {
    CreateMimeTypeLists();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  }
};

TEST_P(TextDecoding, AgreesWithIconv) {
  const DecodeRow& r = GetParam();
  const QByteArray body = Iconv("UTF-8", r.iconvName, QByteArray(r.sample));
  ASSERT_FALSE(body.isEmpty());
  TTextResourceElement e(1);
  if (*r.charset) e.SetContentType(QStringLiteral("text/plain; charset=") + QString::fromLatin1(r.charset));
  ASSERT_TRUE(e.CopyFromBuffer(r.mark + body));
  ASSERT_TRUE(e.DecodeText());
  EXPECT_EQ(e.TextString(), QString::fromUtf8(Iconv(r.iconvName, "UTF-8", body)));
  EXPECT_EQ(e.BOMType(), r.bomType);
  EXPECT_EQ(e.BOMLength(), r.mark.size());
  EXPECT_EQ(e.CodePage(), r.codePage);
  EXPECT_EQ(e.BufferSize(), r.mark.size() + body.size());
  EXPECT_TRUE(e.GetInfoString().contains(QStringLiteral(", BOM:") + BOMTypeName(r.bomType)));
}

const QByteArray kNoMark;
const QByteArray kUTF8Mark("\xEF\xBB\xBF", 3);
const QByteArray kUTF16BEMark("\xFE\xFF", 2);
const QByteArray kUTF16LEMark("\xFF\xFE", 2);
const QByteArray kUTF32LEMark("\xFF\xFE\x00\x00", 4);
const QByteArray kUTF32BEMark("\x00\x00\xFE\xFF", 4);
const QByteArray kUTF7Mark("+/v8", 4);
const QByteArray kGB18030Mark("\x84\x31\x95\x33", 4);
constexpr const char* kText = "Grüße, café – 中文 ✓ <tag> a+b";
constexpr const char* kLatin = "Grüße, café – “quoted” €5";

INSTANTIATE_TEST_SUITE_P(
    Rows, TextDecoding,
    testing::Values(DecodeRow{"MarkUTF8", "UTF-8", kUTF8Mark, "", kText, BOM_UTF_8, 65001},
                    DecodeRow{"MarkUTF16BE", "UTF-16BE", kUTF16BEMark, "", kText, BOM_UTF_16_BE, 1201},
                    DecodeRow{"MarkUTF16LE", "UTF-16LE", kUTF16LEMark, "", kText, BOM_UTF_16_LE, 1200},
                    DecodeRow{"MarkUTF32LE", "UTF-32LE", kUTF32LEMark, "", kText, BOM_UTF_32_LE, 12000},
                    DecodeRow{"MarkUTF32BE", "UTF-32BE", kUTF32BEMark, "", kText, BOM_UTF_32_BE, 12001},
                    DecodeRow{"MarkUTF7", "UTF-7", kUTF7Mark, "", kText, BOM_UTF_7, 65000},
                    DecodeRow{"MarkGB18030", "GB18030", kGB18030Mark, "", kText, BOM_GB_18030, 54936},
                    DecodeRow{"DeclaredWindows1252", "WINDOWS-1252", kNoMark, "windows-1252", kLatin, BOM_NONE, 1252},
                    DecodeRow{"DeclaredGB18030", "GB18030", kNoMark, "gb18030", kText, BOM_NONE, 54936},
                    DecodeRow{"DeclaredUTF7", "UTF-7", kNoMark, "utf-7", kText, BOM_NONE, 65000},
                    DecodeRow{"DetectedUTF8", "UTF-8", kNoMark, "", kText, BOM_NONE, 65001},
                    DecodeRow{"DeclaredWinsOverMarkButMarkSkipped", "WINDOWS-1252", kUTF8Mark, "windows-1252", kLatin,
                              BOM_UTF_8, 1252}),
    [](const testing::TestParamInfo<DecodeRow>& i) { return std::string(i.param.name); });

TEST_F(TextDecoding, EdgeCases) {
  {  // ASCII only: no detection, the platform's default decodes it
    TTextResourceElement e(1);
    e.CopyFromBuffer("plain ascii");
    ASSERT_TRUE(e.DecodeText());
    EXPECT_EQ(e.TextString(), QStringLiteral("plain ascii"));
    EXPECT_EQ(e.CodePage(), 0xFFFF);
  }
  {  // too short for mark detection; the UTF-8 scan takes it
    TTextResourceElement e(1);
    e.CopyFromBuffer(kUTF8Mark);
    ASSERT_TRUE(e.DecodeText());
    EXPECT_EQ(e.BOMType(), BOM_NONE);
    EXPECT_EQ(e.TextString(), QString(QChar(0xFEFF)));
  }
  {  // a zero byte cuts a multi-byte conversion
    TTextResourceElement e(1);
    e.CopyFromBuffer(QByteArray("caf\xC3\xA9\0tail", 10));
    ASSERT_TRUE(e.DecodeText());
    EXPECT_EQ(e.TextString(), QStringLiteral("café"));
  }
  {  // FF FE 41 00 is UTF-16 LE, not UTF-32
    EXPECT_EQ(DetectByteOrderMark(QByteArray("\xFF\xFE\x41\x00", 4)).Type, BOM_UTF_16_LE);
    EXPECT_EQ(BOMTypeName(12), QStringLiteral("UNKNOWN"));
  }
  {  // stopping, empty data and already-decoded text
    TTextResourceElement e(1);
    EXPECT_FALSE(e.DecodeText());
    e.CopyFromBuffer(QByteArray("x", 1));
    e.SetStopping(true);
    EXPECT_FALSE(e.DecodeText());
    TTextResourceElement d(2);
    const QString text = QStringLiteral("déjà");
    d.CopyFromBuffer(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    d.AlreadyDecoded = true;
    ASSERT_TRUE(d.DecodeText());
    EXPECT_EQ(d.TextString(), text);
    EXPECT_EQ(d.CodePage(), 1200);
  }
  {  // an owner changes the code page and decodes again
    TTextResourceElement e(1);
    e.CopyFromBuffer(QByteArray("caf\xE9 \xC3\xA9", 7));
    ASSERT_TRUE(e.DecodeText());
    EXPECT_EQ(e.CodePage(), 65001);
    e.SetCodePage(1252);
    ASSERT_TRUE(e.ReDecodeText());
    EXPECT_EQ(e.TextString(), QStringLiteral("café Ã©"));
  }
}

}  // namespace

#include "platform/win/Messages.h"
#include "resources/jobs/uJobSchedulerThread.h"

namespace {

class TextDocument : public IResourceDocument {
 public:
  qint32 DocID() const override { return 4; }
  qint32 PageID() const override { return 1; }
  win::DWORD EngineThreadID() const override { return 0; }
  bool IsReloading() const override { return false; }
  quint32 LastTickCount() const override { return 5; }
  void AddText(qint32 aResourceID) override { added.push_back(aResourceID); }
  void SetCompletedText(qint32 aResourceID, bool aError) override { completed.push_back({aResourceID, aError}); }
  bool RecursiveParentURI(const QString&) const override { return false; }
  std::vector<qint32> added;
  std::vector<std::pair<qint32, bool>> completed;
};

class TextProcessing : public TextDecoding {};

TEST_F(TextProcessing, PlainTextBecomesAPageAndOwnersHear) {
  CreateMimeTypeLists();
  TTextResourceElement e(0x1234567);
  TextDocument doc;
  win::MSG msg;
  win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  ASSERT_EQ(e.CheckDownloadStatus(&doc), RES_STATUS_IDLE);
  EXPECT_EQ(doc.added, std::vector<qint32>{0x1234567});
  e.AddThreadID(win::GetCurrentThreadId(), 77, 3);
  e.SetContentType(QStringLiteral("text/plain; charset=utf-8"));
  e.CopyFromBuffer(QByteArray("a < b\r\nnext"));
  e.SetStatus(RES_STATUS_PROCESSING);
  e.ProcessElement();
  EXPECT_EQ(e.Status(), RES_STATUS_OK);
  EXPECT_TRUE(e.HasContents);
  EXPECT_TRUE(e.Modified());
  EXPECT_EQ(e.ContentType(), QStringLiteral("text/html"));
  EXPECT_TRUE(e.TextString().startsWith(QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" ")));
  EXPECT_TRUE(e.TextString().contains(QStringLiteral("<span style=\"white-space:pre-wrap\">a &lt; b\r\nnext</span>")))
      << e.TextString().toStdString();
  EXPECT_EQ(e.GetTickCount(4), 5u);
  ASSERT_EQ(doc.completed.size(), 1u);
  EXPECT_EQ(doc.completed[0], (std::pair<qint32, bool>{0x1234567, false}));
  ASSERT_TRUE(win::PeekMessage(msg, 0, RESOURCE_FINISHED_JOB_MSG, RESOURCE_FINISHED_JOB_MSG, win::PM_REMOVE));
  EXPECT_EQ(msg.wParam, (win::WPARAM{3} << 24) | 0x234567);
  EXPECT_EQ(msg.lParam, 77);
}

TEST_F(TextProcessing, FailuresStoppingAndRestart) {
  TextDocument doc;
  {  // a style sheet that decodes to nothing fails
    TTextResourceElement e(1);
    e.AddDocument(&doc);
    e.SetContentType(QStringLiteral("text/css"));
    e.ProcessElement();
    EXPECT_EQ(e.Status(), RES_STATUS_PROCESSING_ERROR);
    EXPECT_FALSE(e.HasContents);
    ASSERT_EQ(doc.completed.size(), 1u);
    EXPECT_TRUE(doc.completed[0].second);
  }
  {  // a stopping element tells nobody
    TTextResourceElement e(2);
    e.AddDocument(&doc);
    e.SetStopping(true);
    e.OwnerSetCompleted();
    EXPECT_EQ(doc.completed.size(), 1u);
  }
  {  // finished: nothing; stopped: pending again with the document, no AddText
    TTextResourceElement done(3), stopped(4);
    done.SetStatus(RES_STATUS_OK);
    EXPECT_EQ(done.CheckDownloadStatus(&doc), RES_STATUS_OK);
    EXPECT_EQ(done.OwnerInfoListCount(), 0);
    stopped.SetStatus(RES_STATUS_ABORTED);
    EXPECT_EQ(stopped.CheckDownloadStatus(&doc), RES_STATUS_ABORTED);
    EXPECT_EQ(stopped.Status(), RES_STATUS_IDLE);
    EXPECT_TRUE(stopped.ExistsDocID(4));
    EXPECT_TRUE(doc.added.empty());
  }
  {  // body not read because of the content-type action: the empty page
    TTextResourceElement e(5);
    e.ThreadStatus = kThreadStatusBodyNotRead;
    e.ProcessElement();
    EXPECT_EQ(e.TextString(), TextPageEmpty());
    EXPECT_EQ(e.Status(), RES_STATUS_OK);
  }
}

}  // namespace

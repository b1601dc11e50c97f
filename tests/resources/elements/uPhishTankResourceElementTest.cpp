// The downloaded phishing list: the address column of the CSV layout the list
// service publishes, the line reading, and the element processing a real gzip file
// into the addresses it hands over.
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <mutex>

#include "ArchiveFixtures.h"
#include "resources/elements/uPhishTankResourceElement.h"

namespace {

class TRecordingPhishingList final : public IPhishingListManager {
 public:
  explicit TRecordingPhishingList(bool aAccept = true) : FAccept(aAccept) {}
  bool PhishTank_UpdateURIs(const QStringList& aURIs) override {
    ++Calls;
    URIs = aURIs;
    return FAccept;
  }
  int Calls = 0;
  QStringList URIs;

 private:
  bool FAccept;
};

const QByteArray kHeader = "phish_id,url,phish_detail_url,submission_time,verified,verification_time,online,target\n";

std::unique_ptr<TPhishTankResourceElement> ListElement(const QByteArray& aData, IPhishingListManager* aManager) {
  auto Element = std::make_unique<TPhishTankResourceElement>(7);
  Element->SetURI(QStringLiteral("https://lists.example/online-valid.csv.gz"));
  Element->SetPhishingListManager(aManager);
  if (!aData.isEmpty()) {
    EXPECT_TRUE(Element->CopyFromBuffer(aData));
  }
  return Element;
}

}  // namespace

TEST(PhishTankResourceElement, TakesTheAddressColumnOfALine) {
  struct TCase {
    const char* Name;
    QString Line;
    QString Expected;
  };
  const TCase Cases[] = {
      {"plain second field", QStringLiteral("1,http://a.example/x,http://d/1,2024"), QStringLiteral("http://a.example/x")},
      {"quoted field keeps its comma", QStringLiteral("2,\"http://b.example/?a=1,2\",d,2024"),
       QStringLiteral("http://b.example/?a=1,2")},
      {"unquoted field ends at the next comma", QStringLiteral("3,http://c.example/?a=1,2,d"),
       QStringLiteral("http://c.example/?a=1")},
      {"only one comma gives nothing", QStringLiteral("4,http://d.example/"), QString()},
      {"no comma gives nothing", QStringLiteral("http://e.example/"), QString()},
      {"spaces trimmed inside and outside the quotes", QStringLiteral("5,  \"  http://f.example/  \" ,d"),
       QStringLiteral("http://f.example/")},
      {"doubled quotes stay", QStringLiteral("6,\"http://g.example/\"\"q\"\"\",d"),
       QStringLiteral("http://g.example/\"\"q\"\"")},
      {"comma in a quoted first field is skipped", QStringLiteral("\"7,8\",http://h.example/,d"),
       QStringLiteral("http://h.example/")},
      {"empty field", QStringLiteral("9,,d"), QString()},
      {"empty line", QString(), QString()},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(GetCSVURLField(Case.Line), Case.Expected) << Case.Name;
}

TEST(PhishTankResourceElement, SkipsTheHeaderAndKeepsOneEntryPerLine) {
  QStringList URIs;
  EXPECT_FALSE(GetPhishingURLs({}, URIs));
  EXPECT_FALSE(GetPhishingURLs({QString::fromLatin1(kHeader).trimmed()}, URIs));
  EXPECT_TRUE(URIs.isEmpty());
  ASSERT_TRUE(GetPhishingURLs({QStringLiteral("id,url"), QStringLiteral("1,http://a.example/,x"),
                               QStringLiteral("2"), QStringLiteral("3,http://b.example/,y")},
                              URIs));
  EXPECT_EQ(URIs, QStringList({QStringLiteral("http://a.example/"), QString(), QStringLiteral("http://b.example/")}));
}

TEST(PhishTankResourceElement, ReadsLinesByTheirByteOrderMark) {
  EXPECT_EQ(PhishingListLines("a,b\r\nc,d\ne,f\rg"),
            QStringList({QStringLiteral("a,b"), QStringLiteral("c,d"), QStringLiteral("e,f"), QStringLiteral("g")}));
  EXPECT_EQ(PhishingListLines("\xEF\xBB\xBFid,url\n1,http://\xC3\xA9.example/,x\n"),
            QStringList({QStringLiteral("id,url"), QStringLiteral("1,http://\u00E9.example/,x")}));
  QByteArray Utf16("\xFF\xFE", 2);
  const QString Text = QStringLiteral("id,url\n1,http://u.example/,x");
  Utf16.append(reinterpret_cast<const char*>(Text.utf16()), Text.size() * 2);
  EXPECT_EQ(PhishingListLines(Utf16), QStringList({QStringLiteral("id,url"), QStringLiteral("1,http://u.example/,x")}));
  EXPECT_TRUE(PhishingListLines({}).isEmpty());
}

TEST(PhishTankResourceElement, ProcessingHandsTheAddressesOfARealGzipFileOver) {
  const QByteArray Csv = kHeader + "101,http://phish.example/login,http://d/101,2024,yes,2024,yes,Other\n" +
                         "102,\"http://bank.example/a,b\",http://d/102,2024,yes,2024,yes,Other\n";
  TRecordingPhishingList Manager;
  auto Element = ListElement(GzipOf(Csv), &Manager);
  Element->ProcessElement();
  EXPECT_EQ(Element->Status(), RES_STATUS_OK);
  EXPECT_TRUE(Element->HasContents);
  EXPECT_EQ(Manager.URIs,
            QStringList({QStringLiteral("http://phish.example/login"), QStringLiteral("http://bank.example/a,b")}));
}

TEST(PhishTankResourceElement, FailuresEndInAProcessingErrorAndHandNothingOver) {
  struct TCase {
    const char* Name;
    QByteArray Data;
    bool Accept;
    int ExpectedCalls;
  };
  const QByteArray Good = GzipOf(kHeader + "1,http://a.example/,d\n");
  const TCase Cases[] = {
      {"header only", GzipOf(kHeader), true, 0},
      {"empty file", GzipOf(QByteArray()), true, 0},
      {"not compressed", kHeader + "1,http://a.example/,d\n", true, 0},
      {"truncated archive", Good.left(Good.size() / 2), true, 0},
      {"no data", QByteArray(), true, 0},
      {"database refuses", Good, false, 1},
  };
  for (const TCase& Case : Cases) {
    TRecordingPhishingList Manager(Case.Accept);
    auto Element = ListElement(Case.Data, &Manager);
    Element->ProcessElement();
    EXPECT_EQ(Element->Status(), RES_STATUS_PROCESSING_ERROR) << Case.Name;
    EXPECT_FALSE(Element->HasContents) << Case.Name;
    EXPECT_EQ(Manager.Calls, Case.ExpectedCalls) << Case.Name;
  }
  auto Orphan = ListElement(Good, nullptr);
  EXPECT_FALSE(Orphan->ParsePhishingList());
}

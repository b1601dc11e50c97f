// The safe-browsing elements: the request bodies byte for byte, and the answer
// readers over answers written from the service's member lists (data/safebrowsing).
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/uGlobalVarInitialization.h"
#include "resources/elements/uJSONResourceElement.h"

namespace {
// 64 hex digits, thus 32 bytes. Requests send the first four bytes in Base64; answers are compared
// with the whole upper-case text.
const QString kDigest1 = QStringLiteral("F11A141C1022A84537CC06055BA268074028E56C3167DF65395CA6E47992ABC7");
const QString kDigest2 = QStringLiteral("E570DA57CCB846EA55506045D2AD02DA1FC5A56435379195505327DE4C3F3D2D");
const QString kClient = QStringLiteral(R"("client":{"clientId":"quillmere","clientVersion":"3.3.0"})");
const QString kThreatInfoHead = QStringLiteral(
    R"("threatTypes":["MALWARE","SOCIAL_ENGINEERING"],"platformTypes":["WINDOWS"],"threatEntryTypes":["URL"])");

// Keeps both list states in memory. The social engineering state contains a quote, so a request
// body that copied it without JSON escaping would differ from the expected text.
class TListStates : public ISafeBrowsingListStates {
 public:
  QString MalwareListState() override { return Malware; }
  void SetMalwareListState(const QString& aValue) override { Malware = aValue; }
  QString SocEngListState() override { return SocEng; }
  void SetSocEngListState(const QString& aValue) override { SocEng = aValue; }
  QString Malware = QStringLiteral("m-state");
  QString SocEng = QStringLiteral("s\"state");
};

class JSONResourceElement : public testing::Test {
 protected:
  void SetUp() override {
    CreateMimeTypeLists();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  }
  // An element of the type that got the fixture's bytes as its answer, processed.
  static std::unique_ptr<TJSONResourceElement> Answered(quint8 aType, const char* aFixture,
                                                        const QString& aContentType = QStringLiteral("application/json")) {
    // What ProcessElement works with is set beforehand: the type selects the reader, and the URL
    // and the hashes are what a reported threat is compared with to settle ThreatFound.
    auto element = std::make_unique<TJSONResourceElement>(7);
    element->JSONType = aType;
    element->SuspiciousURL = QStringLiteral("http://malware.example.test/");
    // The digest is in lower case while the answers yield it in upper case, so a match proves that
    // the comparison ignores letter case. The second entry matches nothing.
    const QStringList hashes = {kDigest1.toLower(), QStringLiteral("0000")};
    element->SetHashes(&hashes);
    QFile file(QStringLiteral(QUILL_TEST_DATA_DIR "/resources/elements/data/safebrowsing/") +
               QLatin1String(aFixture));
    // EXPECT and not ASSERT, since a fatal assertion needs a function returning void and this one
    // returns the element. An unopened file is reported and the processing goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << aFixture;
    element->SetContentType(aContentType);
    EXPECT_TRUE(element->CopyFromBuffer(file.readAll()));
    element->ProcessElement();
    return element;
  }
};
}  // namespace

// The two element types are told apart by IsJSON, IsSafeBrowsing and ResourceType, and neither
// counts as text although JSON is textual.
TEST_F(JSONResourceElement, KindAndDefaults) {
  TJSONResourceElement element(3);
  EXPECT_TRUE(element.IsJSON());
  EXPECT_FALSE(element.IsSafeBrowsing());
  EXPECT_FALSE(element.IsText());
  EXPECT_EQ(element.ResourceType(), 19);
  EXPECT_EQ(element.DefaultExtension(), QStringLiteral(".json"));
  // 33618 is 0x8352 in hexadecimal.
  EXPECT_EQ(element.RsltCompMsg, 33618u);
  EXPECT_EQ(element.Hashes(), nullptr);
  TSafeBrowsingResourceElement lookup(4);
  EXPECT_TRUE(lookup.IsSafeBrowsing());
  EXPECT_FALSE(lookup.IsText());
  EXPECT_EQ(lookup.ResourceType(), 21);
  EXPECT_FALSE(lookup.ThreatFound);
}

TEST_F(JSONResourceElement, RequestBodiesByteForByte) {
  // Declared before the element, which is handed its address, so it is destroyed after the
  // element.
  TListStates states;
  TJSONResourceElement element(1);
  element.ListStates = &states;
  // The quote and the backslash must both be escaped, so a"b\c has to appear in the body as
  // a\"b\\c.
  element.SuspiciousURL = QStringLiteral("http://example.test/a\"b\\c");
  // A type without a request, or an unknown one such as 9, gives an empty body even though a URL
  // and list states are set.
  for (const quint8 type : {JSON_TYPE_NONE, JSON_TYPE_GET, quint8{9}}) {
    element.JSONType = type;
    EXPECT_TRUE(element.POSTData().isEmpty()) << int(type);
  }
  element.JSONType = JSON_TYPE_THREAT_MATCHES;
  EXPECT_EQ(element.POSTData(), u'{' + kClient + QStringLiteral(R"(,"threatInfo":{)") + kThreatInfoHead +
                                    QStringLiteral(R"(,"threatEntries":[{"url":"http://example.test/a\"b\\c"}]}})"));

  element.JSONType = JSON_TYPE_FULL_HASHES;
  EXPECT_TRUE(element.POSTData().isEmpty());  // no digests
  // One digest is in upper and one in lower case; both must encode alike. F11A141C, the first
  // eight digits of kDigest1, are the bytes F1 1A 14 1C, which is 8RoUHA== in Base64. E570DA57
  // becomes 5XDaVw== in the same way. The rest of each digest is not sent.
  const QStringList hashes = {kDigest1, kDigest2.toLower()};
  element.SetHashes(&hashes);
  EXPECT_EQ(element.POSTData(),
            u'{' + kClient + QStringLiteral(R"(,"clientStates":["m-state","s\"state"],"threatInfo":{)") +
                kThreatInfoHead + QStringLiteral(R"(,"threatEntries":[{"hash":"8RoUHA=="},{"hash":"5XDaVw=="}]}})"));
  // The digests are still set, so the empty body comes from the stopping flag alone. The flag is
  // taken back afterwards because the list update body below would be empty too.
  element.SetStopping(true);
  EXPECT_TRUE(element.POSTData().isEmpty());
  element.SetStopping(false);

  element.JSONType = JSON_TYPE_LIST_UPDATES;
  // Shared by both requests of the body: the malware and the social engineering list differ in
  // threat type and state, not in constraints.
  const QString constraints =
      QStringLiteral(R"("constraints":{"maxUpdateEntries":0,"maxDatabaseEntries":0,"region":"","supportedCompressions":["RAW"]})");
  EXPECT_EQ(element.POSTData(),
            u'{' + kClient + QStringLiteral(R"(,"listUpdateRequests":[{"threatType":"MALWARE","platformType":"WINDOWS",)") +
                QStringLiteral(R"("threatEntryType":"URL","state":"m-state",)") + constraints +
                QStringLiteral(R"(},{"threatType":"SOCIAL_ENGINEERING","platformType":"WINDOWS","threatEntryType":"URL",)") +
                QStringLiteral(R"("state":"s\"state",)") + constraints + QStringLiteral("}]}"));
  // Without a source the states are empty.
  element.ListStates = nullptr;
  EXPECT_TRUE(element.POSTData().contains(QLatin1String(R"("state":"",)")));
}

TEST_F(JSONResourceElement, HashPrefixesAndDurations) {
  // The first eight hex digits count, so the 16-digit and the 8-digit text give the same 01 23 45
  // 67. A pair that is not hex becomes a zero byte: "0G12" is 00 12, or ABI=. An odd last digit is
  // dropped: "123" is the single byte 12, or Eg==.
  const struct {
    const char* hash;
    const char* base64;
  } prefixes[] = {{"0123456789ABCDEF", "ASNFZw=="}, {"01234567", "ASNFZw=="}, {"0123456789abcdef", "ASNFZw=="},
                  {"0G12", "ABI="},                 {"123", "Eg=="},         {"", ""}};
  for (const auto& row : prefixes) {
    EXPECT_EQ(TJSONResourceElement::HexPrefixToBase64(QString::fromLatin1(row.hash)), QString::fromLatin1(row.base64))
        << row.hash;
  }
  // The text needs a number with a decimal point and a final "s"; "300", "s", "1,5s" and "abcs"
  // all give 0. Fractions are rounded to the nearest millisecond: 0.0015 s is 1.5 ms and becomes
  // 2, while 2.4994 s is 2499.4 ms and becomes 2499. A negative value keeps its sign. 99999999 s
  // would be 99999999000 ms, beyond 32 bits, and gives 0 instead of a wrapped number.
  const struct {
    const char* text;
    qint32 milliseconds;
  } durations[] = {{"300s", 300000}, {"1.5s", 1500},  {"300", 0},        {"s", 0},      {"0.0015s", 2},
                   {"-1.5s", -1500}, {"1,5s", 0},     {"99999999s", 0},  {"abcs", 0},   {"2.4994s", 2499},
                   {"", 0},          {"600.25s", 600250}};
  for (const auto& row : durations) {
    EXPECT_EQ(TJSONResourceElement::DurationToMilliseconds(QString::fromLatin1(row.text)), row.milliseconds) << row.text;
  }
}

TEST_F(JSONResourceElement, ThreatMatchAnswers) {
  {
    const auto element = Answered(JSON_TYPE_THREAT_MATCHES, "threat-matches.json");
    EXPECT_EQ(element->Status(), RES_STATUS_OK);
    EXPECT_TRUE(element->HasContents);
    EXPECT_TRUE(element->ThreatFound);  // the url in other letter case
    // Fatal, because the lines below index the list.
    ASSERT_EQ(element->Threats().size(), 2);
    EXPECT_EQ(element->Threats()[0].threatType, QStringLiteral("MALWARE"));
    EXPECT_EQ(element->Threats()[0].cacheDuration, 300000);
    EXPECT_EQ(element->Threats()[1].platformType, QStringLiteral("ANY_PLATFORM"));
    EXPECT_EQ(element->Threats()[1].threat_url, QStringLiteral("http://phish.example.test/"));
    EXPECT_EQ(element->Threats()[1].cacheDuration, 1500);
    // The sign tells how the reading went: positive here, negative for the broken text further
    // down.
    EXPECT_GT(element->ParsingRslt(), 0);
  }
  {
    // An answer without matches is a success, not an error: the status is OK and ThreatFound stays
    // false.
    const auto element = Answered(JSON_TYPE_THREAT_MATCHES, "threat-matches-none.json");
    EXPECT_EQ(element->Status(), RES_STATUS_OK);
    EXPECT_TRUE(element->Threats().isEmpty());
    EXPECT_FALSE(element->ThreatFound);
  }
  // JSON of the wrong shape is refused as a whole: besides the error status, HasContents stays
  // false.
  for (const char* fixture : {"threat-matches-not-object.json", "threat-matches-no-entry.json"}) {
    const auto element = Answered(JSON_TYPE_THREAT_MATCHES, fixture);
    EXPECT_EQ(element->Status(), RES_STATUS_PROCESSING_ERROR) << fixture;
    EXPECT_FALSE(element->HasContents);
  }
  // Text that is not JSON yields no members: no matches, and the reader's position.
  const auto broken = Answered(JSON_TYPE_THREAT_MATCHES, "not-json.json");
  // The status is deliberately left unchecked in this case; the negative result is what tells
  // broken text from an answer without matches.
  EXPECT_LT(broken->ParsingRslt(), 0);
  EXPECT_TRUE(broken->Threats().isEmpty());
  // Another content type is not read at all.
  const auto html = Answered(JSON_TYPE_THREAT_MATCHES, "threat-matches.json", QStringLiteral("text/html"));
  EXPECT_EQ(html->Status(), RES_STATUS_PROCESSING_ERROR);
  EXPECT_TRUE(html->Threats().isEmpty());
  // Types without an answer always fail.
  for (const quint8 type : {JSON_TYPE_NONE, JSON_TYPE_GET})
    EXPECT_EQ(Answered(type, "threat-matches.json")->Status(), RES_STATUS_PROCESSING_ERROR) << int(type);
}

TEST_F(JSONResourceElement, FullHashAnswersAreReadButNotAccepted) {
  // For this type an error status does not mean that nothing was read. The waits, the threats and
  // ThreatFound are all filled in, so a caller has to look at them and not at the status.
  const auto element = Answered(JSON_TYPE_FULL_HASHES, "full-hashes.json");
  EXPECT_EQ(element->Status(), RES_STATUS_PROCESSING_ERROR);
  // Milliseconds, as with the cache durations: 120500 is 120.5 seconds.
  EXPECT_EQ(element->MinimumWait(), 120500);
  EXPECT_EQ(element->NegativeCacheDuration(), 45000);
  ASSERT_EQ(element->Threats().size(), 2);
  // Both fields hold the digest as upper-case hex, the form of the constants above.
  EXPECT_EQ(element->Threats()[0].threat_hash, kDigest1);
  EXPECT_EQ(element->Threats()[1].threat_digest, kDigest2);
  EXPECT_EQ(element->Threats()[1].cacheDuration, 600250);
  EXPECT_TRUE(element->ThreatFound);  // the hash is one of Hashes, letter case aside
}

TEST_F(JSONResourceElement, ListUpdateAnswers) {
  const auto element = Answered(JSON_TYPE_LIST_UPDATES, "list-updates.json");
  EXPECT_EQ(element->Status(), RES_STATUS_PROCESSING_ERROR);  // read, but never accepted
  EXPECT_EQ(element->MinimumWait(), 300500);
  // Refers into the element, which the unique_ptr keeps alive until the test ends.
  const TSafeBrowsingListUpdate& malware = element->MalwareUpdate();
  EXPECT_EQ(malware.responseType, QStringLiteral("FULL_UPDATE"));
  // The client state stays the Base64 text it came as, whereas the checksum below is turned into
  // hex.
  EXPECT_EQ(malware.newClientState, QStringLiteral("ChAIARgBIAEqBggBEAEYAQ=="));
  EXPECT_EQ(malware.checksum, kDigest1);
  EXPECT_EQ(malware.additions.compressionType, QStringLiteral("RAW"));
  // Ten bytes in prefixes of five, then one of four: one list for both sets.
  EXPECT_EQ(malware.additions.rawHashes,
            QStringList({QStringLiteral("0102030405"), QStringLiteral("060708090A"), QStringLiteral("AABBCCDD")}));
  // The order is kept and so are duplicates: 0 appears twice.
  EXPECT_EQ(malware.removals.rawIndices, QList<int>({0, 3, 0, 7}));
  const TSafeBrowsingListUpdate& socEng = element->SocEngUpdate();
  EXPECT_EQ(socEng.responseType, QStringLiteral("PARTIAL_UPDATE"));
  // Eight bytes in prefixes of four give two entries.
  EXPECT_EQ(socEng.additions.rawHashes, QStringList({QStringLiteral("01020304"), QStringLiteral("05060708")}));
  EXPECT_TRUE(socEng.checksum.isEmpty());

  // A platform other than WINDOWS fails the answer where it stands.
  const auto otherPlatform = Answered(JSON_TYPE_LIST_UPDATES, "list-updates-other-platform.json");
  // What was read before the refused entry stays in place: the malware update is filled, while the
  // social engineering one was never reached.
  EXPECT_EQ(otherPlatform->MalwareUpdate().newClientState, QStringLiteral("ChAIARgBIAEqBggBEAEYAQ=="));
  EXPECT_TRUE(otherPlatform->SocEngUpdate().newClientState.isEmpty());
  // Ten bytes do not cut into prefixes of four.
  const auto prefixSize = Answered(JSON_TYPE_LIST_UPDATES, "list-updates-prefix-size.json");
  EXPECT_EQ(prefixSize->Status(), RES_STATUS_PROCESSING_ERROR);
  // Ten bytes leave a rest of two, and none is kept, not even the two whole prefixes. The empty
  // list is the telling check, because a well-formed list answer ends with the same error status.
  EXPECT_TRUE(prefixSize->MalwareUpdate().additions.rawHashes.isEmpty());
}

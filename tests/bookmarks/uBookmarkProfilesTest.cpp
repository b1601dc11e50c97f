// The FTP site, IRC server and media bookmark profiles: their defaults, the content
// test, the root, and copying from every other kind of bookmark entry.
#include <gtest/gtest.h>

#include <functional>

#include "bookmarks/BookmarkProfileDumps.h"
#include "bookmarks/uBookmark.h"

namespace {

// Runs the same checks over FTP, IRC and media entries by way of a table of functions that make,
// fill and dump each kind. A dump joins the fields into one string with a bar between them, so a
// single comparison covers many fields; DumpCommon does this for the part that the kinds share.
// Copy tests fill source and target from different seeds, so a field that was wrongly copied or
// wrongly left alone shows up as a difference.
struct TKindCase {
  const char* Kind;
  std::function<std::unique_ptr<TCommonBookmark>()> Make;
  // Sets every field of the kind away from its default.
  std::function<void(TCommonBookmark&, int)> Fill;
  // Casts without a check, so it must be given an entry made by the same row; the same holds for
  // Fill.
  std::function<QString(const TCommonBookmark&)> Dump;
  QString Defaults;
};

const std::vector<TKindCase>& Kinds() {
  // Built on the first call and kept until the program ends, so the returned reference and the
  // rows in it stay valid for every test.
  static const std::vector<TKindCase> kKinds = {
      {"FTP site", [] { return std::make_unique<TFTPBookmark>(); },
       [](TCommonBookmark& B, int S) { FillSite(static_cast<TFTPBookmark&>(B), S); },
       [](const TCommonBookmark& B) { return DumpSite(static_cast<const TFTPBookmark&>(B)); },
       // Port 21, passive, no TLS, listen 10 s, keep-alive 15 s / 15 s, read 60 s,
       // EPSV/EPRT, MLSD and NAT fast track on, no proxy with proxy port 1.
       QStringLiteral("||||||0|21|0|0|0|0|0|0|10000|15000|15000|60000|0|0|1|0|0|1|1|1|0|1||||1|0")},
      {"IRC server", [] { return std::make_unique<TIRCBookmark>(); },
       [](TCommonBookmark& B, int S) { FillServer(static_cast<TIRCBookmark&>(B), S); },
       [](const TCommonBookmark& B) { return DumpServer(static_cast<const TIRCBookmark&>(B)); },
       QStringLiteral("||||||6667|0|0")},
      {"media", [] { return std::make_unique<TMPBookmark>(); },
       [](TCommonBookmark& B, int S) {
         auto& M = static_cast<TMPBookmark&>(B);
         M.SetURI(QStringLiteral("https://media.example.test/%1.m3u8").arg(S));
         // The default link type is 1, so starting at 2 keeps the filled value away from it for
         // any seed from 0 up; seed 3 gives 5.
         M.SetLinkType(2 + S);
       },
       [](const TCommonBookmark& B) { return DumpMedia(static_cast<const TMPBookmark&>(B)); }, QStringLiteral("|1")},
  };
  return kKinds;
}

// The offsets keep ID, parent and position apart, so a mix-up between them would show: seed 1
// gives 101, 201 and 301. The half day in the time makes sure that the fraction is carried along
// too.
void SetCommon(TCommonBookmark& aBookmark, int aSeed) {
  aBookmark.SetID(100 + aSeed);
  aBookmark.SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  aBookmark.SetName(QStringLiteral("Entry %1").arg(aSeed));
  aBookmark.SetParentID(200 + aSeed);
  aBookmark.SetPosition(300 + aSeed);
  aBookmark.SetLastModified(45000.5 + aSeed);
}

TEST(BookmarkProfiles, NewAndReinitialisedProfilesHaveTheDefaults) {
  for (const TKindCase& Kind : Kinds()) {
    SCOPED_TRACE(Kind.Kind);
    auto Fresh = Kind.Make();
    EXPECT_EQ(Kind.Dump(*Fresh), Kind.Defaults);
    EXPECT_EQ(DumpCommon(*Fresh), QStringLiteral("0|2||0|0|0.000000"));
    EXPECT_FALSE(Fresh->HasContent());

    auto Used = Kind.Make();
    Kind.Fill(*Used, 3);
    SetCommon(*Used, 3);
    // Has to clear the common fields as well as the kind's own, so that a used entry dumps exactly
    // like a fresh one, down to its ID and name.
    Used->Initialize();
    EXPECT_EQ(Kind.Dump(*Used), Kind.Defaults);
    EXPECT_EQ(DumpCommon(*Used), QStringLiteral("0|2||0|0|0.000000"));
  }
}

TEST(BookmarkProfiles, ContentNeedsANameAndAHostOrAddress) {
  struct TCase {
    const char* Kind;
    QString Name;
    QString Target;  // host or address
    bool HasContent;
  };
  const TCase Cases[] = {
      {"FTP site", QStringLiteral("Mirror"), QStringLiteral("ftp.example.test"), true},
      {"FTP site", QStringLiteral("Mirror"), {}, false},
      {"FTP site", {}, QStringLiteral("ftp.example.test"), false},
      {"IRC server", QStringLiteral("Net"), QStringLiteral("irc.example.test"), true},
      {"IRC server", QStringLiteral("Net"), {}, false},
      {"IRC server", {}, QStringLiteral("irc.example.test"), false},
      {"media", QStringLiteral("Radio"), QStringLiteral("https://radio.example.test/"), true},
      {"media", QStringLiteral("Radio"), {}, false},
      {"media", {}, QStringLiteral("https://radio.example.test/"), false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Kind) + " '" + Case.Name.toStdString() + "' '" + Case.Target.toStdString() + "'");
    std::unique_ptr<TCommonBookmark> Entry;
    // The setter for the target belongs to the concrete kind, so it is called before the entry
    // moves into the common pointer. Any kind not named here is treated as media.
    if (QByteArray(Case.Kind) == "FTP site") {
      auto Site = std::make_unique<TFTPBookmark>();
      Site->SetHost(Case.Target);
      Entry = std::move(Site);
    } else if (QByteArray(Case.Kind) == "IRC server") {
      auto Server = std::make_unique<TIRCBookmark>();
      Server->SetHost(Case.Target);
      Entry = std::move(Server);
    } else {
      auto Media = std::make_unique<TMPBookmark>();
      Media->SetURI(Case.Target);
      Entry = std::move(Media);
    }
    // Set after the host or address so that the name of the case, even an empty one, is what
    // HasContent sees, whatever the other setter may have done to it.
    Entry->SetName(Case.Name);
    EXPECT_EQ(Entry->HasContent(), Case.HasContent);
  }
}

TEST(BookmarkProfiles, ARootIsNamedAndAddressedRootAndKeepsTheOtherFields) {
  for (const TKindCase& Kind : Kinds()) {
    SCOPED_TRACE(Kind.Kind);
    auto Entry = Kind.Make();
    Kind.Fill(*Entry, 4);
    const QString Filled = Kind.Dump(*Entry);
    Entry->SetRoot();
    EXPECT_EQ(Entry->BookmarkType(), BOOKMARK_TYPE_ROOT);
    EXPECT_EQ(Entry->Name(), QStringLiteral("root"));
    EXPECT_EQ(Entry->ParentID(), -1);
    EXPECT_EQ(Entry->Position(), -1);
    // TDateTime counts days, and 40000 lies in the past. A time taken from the clock passes, while
    // a time left at 0 would fail.
    EXPECT_GT(Entry->LastModified(), 40000.0);
    EXPECT_TRUE(Entry->HasContent());
    // Only the host (or address) changes among the kind's own fields.
    QStringList Expected = Filled.split(QLatin1Char('|'));
    // The host or address is the first field of each dump. For media with seed 4 the link type is
    // 6, so the expected string is "root|6".
    Expected[0] = QStringLiteral("root");
    EXPECT_EQ(Kind.Dump(*Entry), Expected.join(QLatin1Char('|')));
  }
}

TEST(BookmarkProfiles, CopyingFromAnotherKindTakesOnlyTheCommonFields) {
  // Sources of every other kind, each with all its fields set.
  std::vector<std::unique_ptr<TCommonBookmark>> Sources;
  // With the plain common entry, the web bookmark and the three kinds there are five sources. Each
  // target skips its own kind, which leaves four copies per kind and twelve in all.
  Sources.push_back(std::make_unique<TCommonBookmark>());
  auto Web = std::make_unique<TBookmark>();
  Web->SetURI(QStringLiteral("https://web.example.test/"));
  Sources.push_back(std::move(Web));
  for (const TKindCase& Kind : Kinds()) {
    Sources.push_back(Kind.Make());
    Kind.Fill(*Sources.back(), 7);
  }
  for (const TKindCase& Kind : Kinds()) {
    for (const auto& Source : Sources) {
      auto Target = Kind.Make();
      // Compares the dynamic types behind the pointers. A source of the same kind is skipped
      // because its own fields would be copied, and the expectation below would not hold.
      if (typeid(*Target) == typeid(*Source)) continue;
      SCOPED_TRACE(std::string(Kind.Kind) + " from " + typeid(*Source).name());
      SetCommon(*Source, 1);
      Kind.Fill(*Target, 2);
      const QString Own = Kind.Dump(*Target);
      Target->CopyBookmark(Source.get());
      EXPECT_EQ(DumpCommon(*Target), DumpCommon(*Source));
      EXPECT_EQ(Kind.Dump(*Target), Own);
    }
  }
}

TEST(BookmarkProfiles, CopyingFromTheSameKindTakesEveryFieldButNotTheChildren) {
  for (const TKindCase& Kind : Kinds()) {
    SCOPED_TRACE(Kind.Kind);
    auto Source = Kind.Make();
    Kind.Fill(*Source, 5);
    SetCommon(*Source, 5);
    Source->Children().Add(Kind.Make().release());

    auto Target = Kind.Make();
    Kind.Fill(*Target, 6);
    Target->Children().Add(Kind.Make().release());
    Target->Children().Add(Kind.Make().release());
    Target->CopyBookmark(Source.get());
    EXPECT_EQ(Kind.Dump(*Target), Kind.Dump(*Source));
    EXPECT_EQ(DumpCommon(*Target), DumpCommon(*Source));
    // The source has one child and the target two, so a count of two rules out both replaced
    // children, which would give one, and appended ones, which would give three.
    EXPECT_EQ(Target->Children().Count(), 2);

    // A null source changes nothing; a clone is of the same kind with the same fields.
    Target->CopyBookmark(nullptr);
    EXPECT_EQ(Kind.Dump(*Target), Kind.Dump(*Source));
    // Called through the common pointer, so the type check below shows that the clone keeps the
    // concrete kind.
    const std::unique_ptr<TCommonBookmark> Clone = Source->Clone();
    EXPECT_EQ(typeid(*Clone), typeid(*Source));
    EXPECT_EQ(Kind.Dump(*Clone), Kind.Dump(*Source));
    EXPECT_EQ(Clone->Children().Count(), 0);
  }
}

TEST(BookmarkProfiles, TheIRCConnectionTakesTheLowSixteenPortBitsAndKnownEncodings) {
  TIRCBookmark Server;
  // 65536 + 6667 is 72203, and its low sixteen bits are 6667. The stored port keeps the full
  // number; only the value used to connect is cut down.
  Server.SetPort(65536 + 6667);
  EXPECT_EQ(Server.Port(), 65536 + 6667);
  EXPECT_EQ(Server.ConnectPort(), 6667);
  struct TCase {
    int Stored;
    int Spoken;
  };
  // 0, 4 and 6 pass through unchanged, while 7, 9 and the negative value fall back to 0.
  for (const TCase Case : {TCase{0, 0}, TCase{4, 4}, TCase{6, 6}, TCase{7, 0}, TCase{9, 0}, TCase{-1, 0}}) {
    Server.SetTextEncoding(Case.Stored);
    EXPECT_EQ(Server.ConnectTextEncoding(), Case.Spoken) << Case.Stored;
  }
}

}  // namespace

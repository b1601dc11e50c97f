/*
 * Feeds playlist bytes to ReadPlaylist together with a source address and a remote flag, then
 * checks the entries, titles, pictures, durations and refusal count left in the TPlaylist. Good
 * inputs sit in one table and bad ones in another, and each table runs through a single loop that
 * starts every row with a fresh playlist and error text. All data is in memory: a source name only
 * serves as the base for relative entries and as a hint at the format, so no file or server has to
 * exist. The last tests pin the limit on entries and the order in which content and name decide
 * the format.
 */
#include "media/uPlaylistReader.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// URIs and Titles run in parallel, one element per entry. An untitled entry therefore needs an
// empty string in Titles, or the lists differ in length and the comparison fails.
struct TRow {
  const char* Name;
  const char* Source;
  bool Remote;
  QByteArray Data;
  QStringList URIs;
  QStringList Titles;
  QString PlaylistTitle;
  int Refused;
};

QStringList URIsOf(const TPlaylist& aPlaylist) {
  QStringList Result;
  for (const TPlaylistItem& Item : aPlaylist.Items) Result << Item.URI;
  return Result;
}

QStringList TitlesOf(const TPlaylist& aPlaylist) {
  QStringList Result;
  for (const TPlaylistItem& Item : aPlaylist.Items) Result << Item.Title;
  return Result;
}

}  // namespace

TEST(PlaylistReader, EachFormatGivesItsEntriesResolvedAgainstThePlaylist) {
  const TRow Rows[] = {
      {"m3u with comments, titles and relative paths", "/music/lists/mix.m3u", false,
       "#EXTM3U\r\n# a comment line\r\n#EXTINF:123,Artist - First\r\nfirst song.ogg\r\n\r\n"
       "../other/second.ogg\r\n#EXTINF:-1,Radio\r\nhttp://radio.test/stream\r\n/abs/third.ogg\r\n",
       {"file:///music/lists/first%20song.ogg", "file:///music/other/second.ogg", "http://radio.test/stream",
        "file:///abs/third.ogg"},
       {"Artist - First", "", "Radio", ""},
       "",
       0},
      {"plain m3u8 of a web server, utf-8 and backslashes", "http://radio.test/lists/a.m3u8", true,
       "sub\\caf\xC3\xA9.mp3\nhttp://other.test/x.mp3\n",
       {"http://radio.test/lists/sub/caf%C3%A9.mp3", "http://other.test/x.mp3"},
       {"", ""},
       "",
       0},
      {"pls counts NumberOfEntries, in number order", "http://radio.test/radio.pls", true,
       "[playlist]\nFile2=second.mp3\nTitle2=Second\nFile1=http://a.test/one\nTitle1=One\nLength1=-1\n"
       "File3=beyond-the-count.mp3\nNumberOfEntries=2\nVersion=2\n",
       {"http://a.test/one", "http://radio.test/second.mp3"},
       {"One", "Second"},
       "",
       0},
      {"xspf with titles and the playlist's own", "/music/set.xspf", false,
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">"
       "<title>Evening</title><trackList>"
       "<track><location>file:///music/a.ogg</location><title>A</title><duration>61000</duration></track>"
       "<track><title>B</title><location>b%20side.ogg</location></track>"
       "</trackList></playlist>",
       {"file:///music/a.ogg", "file:///music/b%20side.ogg"},
       {"A", "B"},
       "Evening",
       0},
      {"wpl (smil) with relative media", "/music/list.wpl", false,
       "<?wpl version=\"1.0\"?>\n<smil><head><title>Work</title></head><body><seq>"
       "<media src=\"..\\songs\\one.wma\"/><media src=\"two.mp3\"/></seq></body></smil>",
       {"file:///songs/one.wma", "file:///music/two.mp3"},
       {"", ""},
       "Work",
       0},
      {"a remote playlist's local entries are refused", "http://radio.test/evil.m3u", true,
       "#EXTM3U\nfile:///etc/passwd\nC:\\Windows\\win.ini\nok.ogg\nFILE:/home/user/a.ogg\n",
       {"http://radio.test/ok.ogg"},
       {""},
       "",
       3},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TPlaylist Playlist;
    QString Error;
    // Reading still succeeds when some entries are refused, as in the last row, where one of four
    // remains.
    ASSERT_TRUE(ReadPlaylist(Row.Data, QString::fromUtf8(Row.Source), Row.Remote, Playlist, Error))
        << Error.toStdString();
    EXPECT_TRUE(Error.isEmpty());
    EXPECT_EQ(URIsOf(Playlist), Row.URIs);
    EXPECT_EQ(TitlesOf(Playlist), Row.Titles);
    EXPECT_EQ(Playlist.Title, Row.PlaylistTitle);
    EXPECT_EQ(Playlist.Refused, Row.Refused);
  }
}

TEST(PlaylistReader, AnXSPFNamesItsPicturesResolvedAsEntries) {
  TPlaylist Playlist;
  QString Error;
  ASSERT_TRUE(ReadPlaylist("<playlist><image>logo.png</image><trackList>"
                           "<track><location>a.ogg</location><image>file:///etc/a.png</image></track>"
                           "<track><location>b.ogg</location><image>b.png</image></track></trackList></playlist>",
                           "http://radio.test/l/list.xspf", true, Playlist, Error));
  EXPECT_EQ(Playlist.Image, QStringLiteral("http://radio.test/l/logo.png"));
  // Refusing a picture does not cost the track its place: both entries stay, and only the first
  // one's Image is empty.
  ASSERT_EQ(Playlist.Items.size(), 2);
  // A remote playlist's local picture is left out like a local entry.
  EXPECT_TRUE(Playlist.Items[0].Image.isEmpty());
  EXPECT_EQ(Playlist.Items[1].Image, QStringLiteral("http://radio.test/l/b.png"));
}

TEST(PlaylistReader, DurationsAreKeptInMilliseconds) {
  TPlaylist Playlist;
  QString Error;
  // The seconds may have a fraction and be followed by attributes before the comma: 2.5 gives
  // 2500. The second entry has no EXTINF line and gets -1, not the length of the entry before it.
  ASSERT_TRUE(ReadPlaylist("#EXTM3U\n#EXTINF:2.5 tvg-id=\"x\",T\na.ogg\nb.ogg\n", "/m/l.m3u", false, Playlist, Error));
  ASSERT_EQ(Playlist.Items.size(), 2);
  EXPECT_EQ(Playlist.Items[0].DurationMs, 2500);
  EXPECT_EQ(Playlist.Items[1].DurationMs, -1);
  // The same Playlist is filled again, so a read must replace the earlier entries, not append to
  // them. PLS lengths are whole seconds here: 42 gives 42000. A missing NumberOfEntries does not
  // hide File1.
  ASSERT_TRUE(ReadPlaylist("[playlist]\nFile1=a.ogg\nLength1=42\n", "/m/l.pls", false, Playlist, Error));
  EXPECT_EQ(Playlist.Items[0].DurationMs, 42000);
}

TEST(PlaylistReader, WhatIsNoPlaylistOrNamesNothingPlayableFails) {
  struct TBad {
    const char* Name;
    const char* Source;
    bool Remote;
    QByteArray Data;
  };
  // The third row differs from a partly refused list: with its only entry refused nothing playable
  // is left, and that is a failure. The last row is a single byte over the size limit.
  const TBad Rows[] = {
      {"no format at all", "/m/notes.txt", false, "just some words\n"},
      {"an m3u of comments only", "/m/l.m3u", false, "#EXTM3U\n# nothing here\n"},
      {"a remote list of only local files", "http://x.test/l.pls", true, "[playlist]\nFile1=file:///etc/shadow\n"},
      {"broken xml", "/m/l.xspf", false, "<playlist><trackList><track><location>a"},
      {"too big", "/m/l.m3u", false, QByteArray(kMaxPlaylistBytes + 1, 'a')},
  };
  for (const TBad& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TPlaylist Playlist;
    QString Error;
    EXPECT_FALSE(ReadPlaylist(Row.Data, QString::fromLatin1(Row.Source), Row.Remote, Playlist, Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_TRUE(Playlist.Items.isEmpty());
  }
}

TEST(PlaylistReader, TheEntryCountIsBounded) {
  QByteArray Data = "#EXTM3U\n";
  // The addresses are all remote, so none is refused for being local. The 5 in Refused are purely
  // the entries beyond the limit, which are counted but not stored.
  for (int I = 0; I < kMaxPlaylistItems + 5; ++I) Data += "http://a.test/" + QByteArray::number(I) + "\n";
  TPlaylist Playlist;
  QString Error;
  ASSERT_TRUE(ReadPlaylist(Data, "http://a.test/l.m3u", true, Playlist, Error));
  EXPECT_EQ(Playlist.Items.size(), kMaxPlaylistItems);
  EXPECT_EQ(Playlist.Refused, 5);
}

TEST(PlaylistReader, TheFormatComesFromTheContentBeforeTheName) {
  // A recognised header beats the extension, in any letter case and behind a UTF-8 byte order
  // mark. Without a header the name decides, and the query does not disturb it: "l.m3u8?x=1" still
  // counts as M3U.
  EXPECT_EQ(DetectPlaylistFormat("[Playlist]\nFile1=a", "/x.m3u"), TPlaylistFormat::pfPLS);
  EXPECT_EQ(DetectPlaylistFormat("\xEF\xBB\xBF#EXTM3U\n", "/x.pls"), TPlaylistFormat::pfM3U);
  EXPECT_EQ(DetectPlaylistFormat("<smil>", "/x"), TPlaylistFormat::pfWPL);
  EXPECT_EQ(DetectPlaylistFormat("<?xml?><playlist>", "/x"), TPlaylistFormat::pfXSPF);
  EXPECT_EQ(DetectPlaylistFormat("a.ogg", "http://h.test/l.m3u8?x=1"), TPlaylistFormat::pfM3U);
  EXPECT_EQ(DetectPlaylistFormat("a.ogg", "/x.ogg"), TPlaylistFormat::pfUnknown);
  EXPECT_TRUE(IsPlaylistName(QStringLiteral("/a/B.XSPF")));
  EXPECT_FALSE(IsPlaylistName(QStringLiteral("/a/b.ogg")));
  // Parameters after the semicolon do not take part in the match.
  EXPECT_TRUE(IsPlaylistContentType(QStringLiteral("audio/x-scpls; charset=utf-8")));
  EXPECT_FALSE(IsPlaylistContentType(QStringLiteral("audio/ogg")));
}

// The bookmarks table of a new bookmarks.db and the default content it starts with:
// the product's own pages, a shopping folder, search engines and the projects the
// program is built on. No address carries a referral or tracking parameter.
#include "bookmarks/uBookmarksDBThread.h"

#include <unordered_map>

#include "foundation/uProductAddresses.h"
#include "i18n/uTranslations.h"

namespace {

// Both texts are UTF-8 literals that InsertAll converts to QString. The order of the entries in an
// array becomes the order of their positions in the folder.
struct TDefaultBookmark {
  const char* Name;
  const char* URI;
};

const TDefaultBookmark kEbaySites[] = {
    {"eBay Australia", "https://www.ebay.com.au/"},   {"eBay Austria", "https://www.ebay.at/"},
    {"eBay Canada", "https://www.ebay.ca/"},          {"eBay France", "https://www.ebay.fr/"},
    {"eBay Germany", "https://www.ebay.de/"},         {"eBay Ireland", "https://www.ebay.ie/"},
    {"eBay Italy", "https://www.ebay.it/"},           {"eBay Netherlands", "https://www.ebay.nl/"},
    {"eBay Spain", "https://www.ebay.es/"},           {"eBay Switzerland", "https://www.ebay.ch/"},
    {"eBay United Kingdom", "https://www.ebay.co.uk/"}, {"eBay United States", "https://www.ebay.com/"},
};

const TDefaultBookmark kShoppingSites[] = {
    {"AliExpress", "https://www.aliexpress.com/"},
    {"Booking", "https://www.booking.com/"},
};

const TDefaultBookmark kSearchEngines[] = {
    {"Google", "https://www.google.com/"},
    {"Bing", "https://www.bing.com/"},
    {"DuckDuckGo", "https://duckduckgo.com/"},
    {"Yahoo Search", "https://search.yahoo.com/"},
    {"Yandex", "https://yandex.com/"},
    {"Baidu", "https://www.baidu.com/"},
    {"Ecosia", "https://www.ecosia.org/"},
    {"Startpage", "https://www.startpage.com/"},
    {"Qwant", "https://www.qwant.com/"},
    {"Brave Search", "https://search.brave.com/"},
    {"Mojeek", "https://www.mojeek.com/"},
    {"Swisscows", "https://swisscows.com/"},
    {"MetaGer", "https://metager.org/"},
    {"Ask", "https://www.ask.com/"},
    {"AOL Search", "https://search.aol.com/"},
    {"Naver", "https://www.naver.com/"},
    {"Seznam", "https://www.seznam.cz/"},
    {"Dogpile", "https://www.dogpile.com/"},
    {"Lycos", "https://www.lycos.com/"},
    {"Excite", "https://www.excite.com/"},
    {"WebCrawler", "https://www.webcrawler.com/"},
    {"Wolfram Alpha", "https://www.wolframalpha.com/"},
    {"Yep", "https://yep.com/"},
    {"Marginalia Search", "https://search.marginalia.nu/"},
    {"Wiby", "https://wiby.me/"},
    {"Gibiru", "https://gibiru.com/"},
    {"Daum", "https://www.daum.net/"},
    {"Sogou", "https://www.sogou.com/"},
    {"Presearch", "https://presearch.com/"},
};

// The projects and suppliers whose work the program uses or credits.
const TDefaultBookmark kCredits[] = {
    {"FFmpeg", "https://ffmpeg.org/"},
    {"Fugue Icons", "https://p.yusukekamiyama.com/"},
    {"curl", "https://curl.se/"},
    {"OpenSSL", "https://www.openssl.org/"},
    {"SQLite", "https://www.sqlite.org/"},
    {"Hunspell", "https://hunspell.github.io/"},
    {"DB-IP", "https://db-ip.com/"},
    {"Wikipedia", "https://www.wikipedia.org/"},
    {"Debian", "https://www.debian.org/"},
    {"Qt", "https://www.qt.io/"},
    {"GStreamer", "https://gstreamer.freedesktop.org/"},
    {"StevenBlack hosts", "https://github.com/StevenBlack/hosts"},
    {"KDE Breeze", "https://invent.kde.org/plasma/breeze"},
    {"FatCow Icons", "https://www.fatcow.com/free-icons"},
};

// Used for a page in the product folder and for the first entry of the search folder, so both rows
// carry the same address.
QString SearchURI() { return QStringLiteral("https://search.quillmere.example/"); }

}  // namespace

// The column order is a contract: ReadRow reads by number, from id as 0 to bk_position as 7, and
// the joined icon follows as 8. A column added at the end moves the icon to 9.
bool TBookmarksDBThread::CreateBookmarksTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  // An INTEGER PRIMARY KEY is SQLite's row id, so an insert that leaves id out gets one assigned.
  // Any result but SQLITE_DONE counts as a failure.
  return ExecuteSQL(QStringLiteral("CREATE TABLE bookmarks (id INTEGER PRIMARY KEY,bk_type INTEGER,bk_uri TEXT,bk_name "
                                   "TEXT,bk_icon_hash INTEGER,bk_parent_id INTEGER,bk_last_modified TEXT,bk_position "
                                   "INTEGER);")) == SQLITE_DONE;
}

// Writes the root first and each folder before its entries, because a row needs the id of its
// parent. The first failed insert ends the work with false, which makes CheckTables fail as well.
bool TBookmarksDBThread::InsertDefaultBookmarks() {
  // One object serves every row; each row but the root is reset first, so it
  // carries the zero date, which the insert trigger then copies up to the root.
  TBookmark Row;
  Row.SetRoot();
  if (!InsertBookmarkRow(Row, true)) return false;
  // The id exists only after the insert, and RootBookmarkID below hands it out as the parent of
  // the top level.
  SetRootBookmarkID(Row.ID());

  std::unordered_map<int, int> NextPosition;
  // Returns the id of the new row, which a folder passes on as the parent of its entries, or 0
  // when the insert failed.
  auto Insert = [&](int aType, const QString& aName, const QString& aURI, int aParentID) -> int {
    Row.Initialize();
    Row.SetBookmarkType(aType);
    Row.SetName(aName);
    Row.SetURI(aURI);
    Row.SetParentID(aParentID);
    // A parent not met before starts at 0, so each folder counts for itself. Under the root the
    // three folders take 0, 1 and 2, and the 14 entries of kCredits follow at 3 to 16.
    Row.SetPosition(NextPosition[aParentID]++);
    // Folders go in a transaction of their own, bookmarks without one.
    return InsertBookmarkRow(Row, aType == BOOKMARK_TYPE_FOLDER) ? Row.ID() : 0;
  };
  // Taking the list as auto keeps its array type, so the range loop knows the length of each table
  // without a count.
  auto InsertAll = [&](const auto& aList, int aParentID) {
    for (const TDefaultBookmark& Entry : aList)
      if (Insert(BOOKMARK_TYPE_BOOKMARK, QString::fromUtf8(Entry.Name), QString::fromUtf8(Entry.URI), aParentID) ==
          0)
        return false;
    return true;
  };
  const int Root = RootBookmarkID();
  TTranslationsEx& Texts = GlobalTranslations();

  const int Product = Insert(BOOKMARK_TYPE_FOLDER, QStringLiteral("Quillmere"), {}, Root);
  const TDefaultBookmark ProductPages[] = {
      {"Quillmere", nullptr}, {"Quillmere (FaceBook)", nullptr}, {"Quillmere (Twitter)", nullptr},
      {"Quillmere Web Search", nullptr}, {"Quillmere Forum", nullptr}};
  // Paired with ProductPages by index, because these addresses are put together at run time; the
  // null addresses above are not read. A further page needs an entry in both arrays and a higher
  // loop bound.
  const QString ProductURIs[] = {ProductHomeURI(), ProductHomeURI() + QStringLiteral("facebook"),
                                 ProductHomeURI() + QStringLiteral("twitter"), SearchURI(), ProductForumURI()};
  if (Product == 0) return false;
  for (int I = 0; I < 5; ++I)
    if (Insert(BOOKMARK_TYPE_BOOKMARK, QString::fromUtf8(ProductPages[I].Name), ProductURIs[I], Product) == 0)
      return false;

  const int Shopping = Insert(BOOKMARK_TYPE_FOLDER, Texts.GetItem(1338), {}, Root);
  if (Shopping == 0) return false;
  // This folder takes position 0 inside the shopping folder, so the two entries of kShoppingSites
  // come after it at 1 and 2.
  const int Ebay = Insert(BOOKMARK_TYPE_FOLDER, QStringLiteral("eBay"), {}, Shopping);
  if (Ebay == 0 || !InsertAll(kEbaySites, Ebay) || !InsertAll(kShoppingSites, Shopping)) return false;

  const int Search = Insert(BOOKMARK_TYPE_FOLDER, Texts.GetItem(1301), {}, Root);
  // Inserted ahead of the list, this entry gets position 0 and kSearchEngines begins at 1.
  if (Search == 0 || Insert(BOOKMARK_TYPE_BOOKMARK, QStringLiteral("Quillmere web search"), SearchURI(), Search) == 0 ||
      !InsertAll(kSearchEngines, Search))
    return false;
  return InsertAll(kCredits, Root);
}

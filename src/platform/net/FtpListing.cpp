/*
 * Reads detailed folder listings into one kind of item, whichever form the server uses.
 * ParseFtpDirListing splits the text into lines and sends each to the MLSD parser or, for LIST, to
 * ParseListLine, which picks EPLF by its leading plus sign and leaves the other forms to
 * ParseFtpListLine. Each parser resets the item first and returns false for a line that is no
 * entry. Lines refused this way can be collected for the caller, and one bad line never ends the
 * listing.
 */
#include "platform/net/FtpListing.h"

#include "platform/net/FtpListParser.h"

namespace net {

namespace {

// Digits of a size that stay below 2^63.
constexpr int kMaxSizeDigits = 18;

bool AcceptName(const QByteArray& aName, TFtpDirItem& aItem) {
  if (aName.isEmpty() || aName.contains('/') || aName.contains('\0')) return false;
  aItem.FileName = QString::fromUtf8(aName);
  return true;
}

// Gives 0 for a missing, overlong or unreadable size, since the items here have no separate mark
// for an unknown one.
qint64 SizeOf(const QByteArray& aDigits) {
  if (aDigits.isEmpty() || aDigits.size() > kMaxSizeDigits) return 0;
  bool Ok = false;
  const qint64 Value = aDigits.toLongLong(&Ok);
  return Ok && Value >= 0 ? Value : 0;
}

// MLSD's time-val: YYYYMMDDHHMMSS with an optional fraction, always UTC.
QDateTime MlsdTime(const QByteArray& aText) {
  const QByteArray Whole = aText.left(14);
  if (Whole.size() != 14) return {};
  for (const char Char : Whole)
    if (Char < '0' || Char > '9') return {};
  const QDate Date(Whole.mid(0, 4).toInt(), Whole.mid(4, 2).toInt(), Whole.mid(6, 2).toInt());
  const QTime Time(Whole.mid(8, 2).toInt(), Whole.mid(10, 2).toInt(), Whole.mid(12, 2).toInt());
  if (!Date.isValid() || !Time.isValid()) return {};
  QDateTime Result(Date, Time, Qt::UTC);
  if (aText.size() > 15 && aText[14] == '.') {
    // Only milliseconds are kept: ".5" is padded to "500" and adds 500 ms, while ".1234" is cut to
    // "123" and adds 123 ms.
    const QByteArray Fraction = aText.mid(15, 3).leftJustified(3, '0');
    bool Ok = false;
    const int Ms = Fraction.toInt(&Ok);
    if (Ok) Result = Result.addMSecs(Ms);
  }
  return Result;
}

}  // namespace

bool ParseMlsdLine(const QByteArray& aLine, TFtpDirItem& aItem) {
  aItem = TFtpDirItem();
  QByteArray Line = aLine;
  while (Line.endsWith('\r') || Line.endsWith('\n')) Line.chop(1);
  // The first space ends the facts, so the name after it may itself hold spaces, semicolons and
  // equals signs.
  const qsizetype Space = Line.indexOf(' ');
  if (Space < 0) return false;
  bool Typed = false;
  // Facts may come in any order, so link and folder are only noted during the loop and combined
  // after it.
  bool Link = false;
  bool Folder = false;
  for (const QByteArray& Fact : Line.left(Space).split(';')) {
    const qsizetype Equals = Fact.indexOf('=');
    // Passes over pieces without a fact name, such as the empty one after the closing semicolon.
    if (Equals <= 0) continue;
    const QByteArray Name = Fact.left(Equals).toLower();
    const QByteArray Value = Fact.mid(Equals + 1);
    const QByteArray Lower = Value.toLower();
    if (Name == "type") {
      Typed = true;
      if (Lower == "cdir" || Lower == "pdir") return false;
      if (Lower == "dir") {
        Folder = true;
      } else if (Lower.startsWith("os.unix=slink") || Lower.startsWith("os.unix=symlink")) {
        Link = true;
      } else if (Lower.startsWith("os.unix=blk") || Lower.startsWith("os.unix=block")) {
        aItem.ItemType = TFtpDirItemType::ditBlockDev;
      } else if (Lower.startsWith("os.unix=chr")) {
        aItem.ItemType = TFtpDirItemType::ditCharDev;
      } else if (Lower.startsWith("os.unix=fifo")) {
        aItem.ItemType = TFtpDirItemType::ditFIFO;
      } else if (Lower.startsWith("os.unix=socket")) {
        aItem.ItemType = TFtpDirItemType::ditSocket;
      }
    } else if (Name == "size" || Name == "sizd") {
      aItem.Size = SizeOf(Value);
    } else if (Name == "modify") {
      aItem.ModifiedDate = MlsdTime(Value);
    } else if (Name == "unix.mode" || Name == "unix.type") {
      // Some servers name a link in the mode's file type bits (0120000).
      bool Ok = false;
      const int Mode = Value.toInt(&Ok, 8);
      // 0120777 masked with 0170000 leaves 0120000, a link; 0100644 leaves 0100000 and is none.
      if (Ok && Name == "unix.mode" && (Mode & 0170000) == 0120000) Link = true;
    } else if (Name == "os.unix" && Lower.startsWith("slink")) {
      Link = true;
    }
  }
  // A line without a type fact is refused, which also keeps out ordinary text that happens to hold
  // a space.
  if (!Typed) return false;
  if (Folder)
    aItem.ItemType = Link ? TFtpDirItemType::ditSymbolicLinkDir : TFtpDirItemType::ditDirectory;
  else if (Link)
    aItem.ItemType = TFtpDirItemType::ditSymbolicLink;
  return AcceptName(Line.mid(Space + 1), aItem);
}

bool ParseEplfLine(const QByteArray& aLine, TFtpDirItem& aItem) {
  aItem = TFtpDirItem();
  QByteArray Line = aLine;
  while (Line.endsWith('\r') || Line.endsWith('\n')) Line.chop(1);
  if (!Line.startsWith('+')) return false;
  const qsizetype Tab = Line.indexOf('\t');
  if (Tab < 0) return false;
  bool Folder = false;
  bool Retrievable = false;
  // In "+r,s280,m0\tnotes.txt" the pieces between the plus sign and the tab are "r", "s280" and
  // "m0": a file of 280 bytes changed at the start of 1970.
  for (const QByteArray& Fact : Line.mid(1, Tab - 1).split(',')) {
    if (Fact.isEmpty()) continue;
    switch (Fact[0]) {
      case '/': Folder = true; break;
      case 'r': Retrievable = true; break;
      case 's': aItem.Size = SizeOf(Fact.mid(1)); break;
      case 'm': {
        bool Ok = false;
        const qint64 Seconds = Fact.mid(1).toLongLong(&Ok);
        if (Ok && Seconds >= 0) aItem.ModifiedDate = QDateTime::fromSecsSinceEpoch(Seconds, Qt::UTC);
        break;
      }
      default: break;
    }
  }
  // An entry must be something to enter or to fetch. When both facts are given, the folder wins.
  if (!Folder && !Retrievable) return false;
  aItem.ItemType = Folder ? TFtpDirItemType::ditDirectory : TFtpDirItemType::ditFile;
  return AcceptName(Line.mid(Tab + 1), aItem);
}

bool ParseListLine(const QByteArray& aLine, const QDateTime& aNow, TFtpDirItem& aItem) {
  aItem = TFtpDirItem();
  // The plus sign settles the form: a line that starts with it but fails as EPLF is not tried as
  // anything else.
  if (aLine.startsWith('+')) return ParseEplfLine(aLine, aItem);
  TFtpListItem Item;
  if (!ParseFtpListLine(aLine, aNow, Item)) return false;
  aItem.FileName = Item.Name;
  // The other parser marks an unknown size with -1; here that becomes 0.
  aItem.Size = Item.Size > 0 ? Item.Size : 0;
  aItem.ModifiedDate = Item.Modified;
  switch (Item.Kind) {
    case TFtpItemKind::fkFile: aItem.ItemType = TFtpDirItemType::ditFile; break;
    case TFtpItemKind::fkDirectory: aItem.ItemType = TFtpDirItemType::ditDirectory; break;
    case TFtpItemKind::fkLink: aItem.ItemType = TFtpDirItemType::ditSymbolicLink; break;
    case TFtpItemKind::fkOther:
      // The item only says "other", so the type letter is read again from the line itself. A
      // letter without a case here, such as "D", is shown as a file.
      switch (aLine.isEmpty() ? '\0' : aLine[0]) {
        case 'b': aItem.ItemType = TFtpDirItemType::ditBlockDev; break;
        case 'c': aItem.ItemType = TFtpDirItemType::ditCharDev; break;
        case 'p': aItem.ItemType = TFtpDirItemType::ditFIFO; break;
        case 's': aItem.ItemType = TFtpDirItemType::ditSocket; break;
        default: aItem.ItemType = TFtpDirItemType::ditFile; break;
      }
      // A device line gives "major, minor" where a size stands: no size.
      if (aItem.ItemType == TFtpDirItemType::ditBlockDev || aItem.ItemType == TFtpDirItemType::ditCharDev)
        aItem.Size = 0;
      break;
  }
  return true;
}

QList<TFtpDirItem> ParseFtpDirListing(const QByteArray& aText, bool aMlsd, const QDateTime& aNow,
                                      QStringList* aSkipped) {
  QList<TFtpDirItem> Items;
  for (QByteArray Line : aText.split('\n')) {
    if (Line.endsWith('\r')) Line.chop(1);
    if (Line.trimmed().isEmpty()) continue;
    TFtpDirItem Item;
    const bool Parsed = aMlsd ? ParseMlsdLine(Line, Item) : ParseListLine(Line, aNow, Item);
    if (!Parsed) {
      // The entries for the current and parent folder and the "total" line are expected in a
      // listing, so they are dropped without a report.
      const bool Quiet = aMlsd ? Line.contains("type=cdir") || Line.contains("type=pdir")
                               : Line.startsWith("total ");
      // Caps what one bad line can add to the log at 256 bytes.
      if (!Quiet && aSkipped) aSkipped->append(QString::fromUtf8(Line.left(256)));
      continue;
    }
    if (Item.FileName == QLatin1String(".") || Item.FileName == QLatin1String("..")) continue;
    Items.append(Item);
  }
  return Items;
}

}  // namespace net

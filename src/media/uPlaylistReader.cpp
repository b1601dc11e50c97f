#include "media/uPlaylistReader.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

QString Extension(const QString& aName) {
  QString Path = aName;
  const QUrl Url(aName);
  if (Url.isValid() && Url.scheme().size() > 1) Path = Url.path();
  const qsizetype Dot = Path.lastIndexOf(QLatin1Char('.'));
  const qsizetype Slash = std::max(Path.lastIndexOf(QLatin1Char('/')), Path.lastIndexOf(QLatin1Char('\\')));
  return Dot > Slash ? Path.mid(Dot + 1).toLower() : QString();
}

// UTF-8 when the bytes are valid UTF-8 (M3U8, XML, most PLS files today), else the
// Latin-1 that older M3U writers used. A byte-order mark goes.
QString DecodeText(QByteArray aData) {
  if (aData.startsWith("\xEF\xBB\xBF")) aData.remove(0, 3);
  QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString Text = Decoder(aData);
  if (Decoder.hasError()) Text = QString::fromLatin1(aData);
  return Text;
}

// A drive-letter path of a playlist written on Windows ("C:\music\a.mp3").
bool IsDrivePath(const QString& aEntry) {
  return aEntry.size() >= 3 && aEntry[0].isLetter() && aEntry[1] == QLatin1Char(':') &&
         (aEntry[2] == QLatin1Char('\\') || aEntry[2] == QLatin1Char('/'));
}

class TResolver {
 public:
  TResolver(const QString& aSourceURI, bool aRemoteSource) : FRemote(aRemoteSource) {
    const QUrl Url(aSourceURI);
    FBase = Url.isValid() && Url.scheme().size() > 1 ? Url : QUrl::fromLocalFile(QDir::cleanPath(aSourceURI));
  }

  // The entry's full address; empty when it is refused or names nothing. A URI
  // reference (XSPF) is an encoded address; the other formats name files.
  QString Resolve(QString aEntry, bool aURIReference) const {
    aEntry = aEntry.trimmed();
    if (aEntry.isEmpty() || IsDrivePath(aEntry)) return {};
    QUrl Url;
    const qsizetype Colon = aEntry.indexOf(QLatin1Char(':'));
    static const QRegularExpression Scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+$"));
    if (Colon > 1 && Scheme.match(aEntry.left(Colon)).hasMatch()) {
      Url = QUrl(aEntry, QUrl::TolerantMode);
    } else if (aEntry.startsWith(QLatin1Char('/')) && FBase.isLocalFile()) {
      Url = QUrl::fromLocalFile(aEntry);
    } else {
      // Relative to the playlist; Windows writers separate with backslashes.
      aEntry.replace(QLatin1Char('\\'), QLatin1Char('/'));
      QUrl Relative;
      if (FBase.isLocalFile() && !aURIReference) Relative.setPath(aEntry);
      else Relative = QUrl(aEntry, QUrl::TolerantMode);
      Url = FBase.resolved(Relative);
    }
    if (!Url.isValid() || Url.scheme().isEmpty()) return {};
    if (FRemote && (Url.isLocalFile() || Url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0))
      return {};
    return Url.toString(QUrl::FullyEncoded);
  }

 private:
  QUrl FBase;
  bool FRemote;
};

class TCollector {
 public:
  TCollector(const TResolver& aResolver, TPlaylist& aPlaylist) : FResolver(aResolver), FPlaylist(aPlaylist) {}

  void Add(const QString& aEntry, const QString& aTitle, qint64 aDurationMs, bool aURIReference = false,
           const QString& aImage = QString()) {
    if (aEntry.trimmed().isEmpty()) return;
    const QString URI = FResolver.Resolve(aEntry, aURIReference);
    if (URI.isEmpty() || FPlaylist.Items.size() >= kMaxPlaylistItems) {
      ++FPlaylist.Refused;
      return;
    }
    FPlaylist.Items.append({URI, aTitle.trimmed(), aDurationMs, Picture(aImage)});
  }
  // A picture's address resolves as an entry does: a remote playlist names none of
  // this computer's files.
  QString Picture(const QString& aImage) const { return FResolver.Resolve(aImage, true); }

 private:
  const TResolver& FResolver;
  TPlaylist& FPlaylist;
};

void ReadM3U(const QString& aText, TCollector& aOut) {
  QString Title;
  qint64 Duration = -1;
  for (QStringView Line : QStringView(aText).split(QLatin1Char('\n'))) {
    Line = Line.trimmed();
    if (Line.isEmpty()) continue;
    if (Line.startsWith(QLatin1Char('#'))) {
      // #EXTINF:<seconds>[ attributes],<title> describes the entry that follows.
      if (Line.startsWith(QLatin1String("#EXTINF:"), Qt::CaseInsensitive)) {
        const QStringView Info = Line.mid(8);
        const qsizetype Comma = Info.indexOf(QLatin1Char(','));
        const QStringView Seconds = (Comma < 0 ? Info : Info.left(Comma)).trimmed().split(QLatin1Char(' ')).value(0);
        bool Ok = false;
        const double Value = Seconds.toDouble(&Ok);
        Duration = Ok && Value >= 0 && Value < 1e9 ? static_cast<qint64>(Value * 1000) : -1;
        Title = Comma < 0 ? QString() : Info.mid(Comma + 1).toString();
      }
      continue;
    }
    aOut.Add(Line.toString(), Title, Duration);
    Title.clear();
    Duration = -1;
  }
}

void ReadPLS(const QString& aText, TPlaylist& aPlaylist, TCollector& aOut) {
  QMap<int, QString> Files;
  QMap<int, QString> Titles;
  QMap<int, qint64> Lengths;
  int Declared = -1;
  bool InPlaylist = false;
  for (QStringView Line : QStringView(aText).split(QLatin1Char('\n'))) {
    Line = Line.trimmed();
    if (Line.startsWith(QLatin1Char('['))) {
      InPlaylist = Line.compare(QLatin1String("[playlist]"), Qt::CaseInsensitive) == 0;
      continue;
    }
    const qsizetype Equals = Line.indexOf(QLatin1Char('='));
    if (!InPlaylist || Equals <= 0) continue;
    const QString Key = Line.left(Equals).trimmed().toString().toLower();
    const QString Value = Line.mid(Equals + 1).trimmed().toString();
    if (Key == QLatin1String("numberofentries")) {
      bool Ok = false;
      Declared = Value.toInt(&Ok);
      if (!Ok || Declared < 0) Declared = -1;
      continue;
    }
    if (Key == QLatin1String("x-gnome-title") || Key == QLatin1String("title")) {
      aPlaylist.Title = Value;
      continue;
    }
    static const QRegularExpression Numbered(QStringLiteral("^(file|title|length)(\\d{1,6})$"));
    const QRegularExpressionMatch Match = Numbered.match(Key);
    if (!Match.hasMatch()) continue;
    const int Index = Match.captured(2).toInt();
    if (Match.captured(1) == QLatin1String("file")) Files.insert(Index, Value);
    else if (Match.captured(1) == QLatin1String("title")) Titles.insert(Index, Value);
    else Lengths.insert(Index, Value.toLongLong() > 0 ? Value.toLongLong() * 1000 : -1);
    if (Files.size() > kMaxPlaylistItems) break;
  }
  // NumberOfEntries says how many FileN count; without it every FileN does, in order.
  for (auto It = Files.cbegin(); It != Files.cend(); ++It) {
    if (Declared >= 0 && (It.key() < 1 || It.key() > Declared)) continue;
    aOut.Add(It.value(), Titles.value(It.key()), Lengths.value(It.key(), -1));
  }
}

void ReadXSPF(const QByteArray& aData, TPlaylist& aPlaylist, TCollector& aOut) {
  QXmlStreamReader Xml(aData);
  bool InTrackList = false;
  bool InTrack = false;
  QString Location, Title, Image;
  qint64 Duration = -1;
  const auto Text = [&Xml] { return Xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed(); };
  while (!Xml.atEnd() && !Xml.hasError()) {
    const QXmlStreamReader::TokenType Token = Xml.readNext();
    const QStringView Name = Xml.name();
    if (Token == QXmlStreamReader::EndElement) {
      if (Name == QLatin1String("trackList")) InTrackList = false;
      if (Name == QLatin1String("track") && InTrack) {
        InTrack = false;
        aOut.Add(Location, Title, Duration, true, Image);
      }
      continue;
    }
    if (Token != QXmlStreamReader::StartElement) continue;
    if (Name == QLatin1String("trackList")) {
      InTrackList = true;
    } else if (InTrackList && Name == QLatin1String("track")) {
      InTrack = true;
      Location.clear();
      Title.clear();
      Image.clear();
      Duration = -1;
    } else if (Name == QLatin1String("image")) {
      if (InTrack) Image = Text();
      else if (!InTrackList) aPlaylist.Image = aOut.Picture(Text());
    } else if (Name == QLatin1String("title")) {
      // The playlist's own title stands outside the track list.
      if (InTrack) Title = Text();
      else if (!InTrackList) aPlaylist.Title = Text();
    } else if (InTrack && Name == QLatin1String("location")) {
      const QString Value = Text();
      if (Location.isEmpty()) Location = Value;
    } else if (InTrack && Name == QLatin1String("duration")) {
      bool Ok = false;
      const qint64 Value = Text().toLongLong(&Ok);
      Duration = Ok && Value >= 0 ? Value : -1;
    }
  }
}

// WPL is SMIL: <smil><head><title/></head><body><seq><media src=""/></seq></body></smil>;
// other SMIL writers use audio, video or ref for the same.
void ReadWPL(const QByteArray& aData, TPlaylist& aPlaylist, TCollector& aOut) {
  QXmlStreamReader Xml(aData);
  bool InHead = false;
  while (!Xml.atEnd() && !Xml.hasError()) {
    const QXmlStreamReader::TokenType Token = Xml.readNext();
    if (Token == QXmlStreamReader::EndElement && Xml.name() == QLatin1String("head")) InHead = false;
    if (Token != QXmlStreamReader::StartElement) continue;
    const QStringView Name = Xml.name();
    if (Name == QLatin1String("head")) {
      InHead = true;
    } else if (InHead && Name == QLatin1String("title")) {
      aPlaylist.Title = Xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
    } else if (Name == QLatin1String("media") || Name == QLatin1String("audio") || Name == QLatin1String("video") ||
               Name == QLatin1String("ref")) {
      const QXmlStreamAttributes Attributes = Xml.attributes();
      aOut.Add(Attributes.value(QLatin1String("src")).toString(), Attributes.value(QLatin1String("title")).toString(),
               -1);
    }
  }
}

QByteArray Head(const QByteArray& aData) {
  QByteArray Start = aData.left(512);
  if (Start.startsWith("\xEF\xBB\xBF")) Start.remove(0, 3);
  return Start.trimmed().toLower();
}

}  // namespace

TPlaylistFormat DetectPlaylistFormat(const QByteArray& aData, const QString& aSourceURI) {
  const QByteArray Start = Head(aData);
  if (Start.startsWith("#extm3u")) return TPlaylistFormat::pfM3U;
  if (Start.startsWith("[playlist]")) return TPlaylistFormat::pfPLS;
  if (Start.startsWith("<")) {
    if (Start.contains("<?wpl") || Start.contains("<smil")) return TPlaylistFormat::pfWPL;
    if (Start.contains("<playlist")) return TPlaylistFormat::pfXSPF;
  }
  const QString Ext = Extension(aSourceURI);
  if (Ext == QLatin1String("m3u") || Ext == QLatin1String("m3u8")) return TPlaylistFormat::pfM3U;
  if (Ext == QLatin1String("pls")) return TPlaylistFormat::pfPLS;
  if (Ext == QLatin1String("xspf")) return TPlaylistFormat::pfXSPF;
  if (Ext == QLatin1String("wpl") || Ext == QLatin1String("smil") || Ext == QLatin1String("smi"))
    return TPlaylistFormat::pfWPL;
  return TPlaylistFormat::pfUnknown;
}

bool IsPlaylistName(const QString& aFileName) {
  static const QStringList Known = {QStringLiteral("m3u"),  QStringLiteral("m3u8"), QStringLiteral("pls"),
                                    QStringLiteral("xspf"), QStringLiteral("wpl"),  QStringLiteral("smil")};
  return Known.contains(Extension(aFileName));
}

bool IsPlaylistContentType(const QString& aContentType) {
  const QString Type = aContentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
  static const QStringList Known = {
      QStringLiteral("audio/x-mpegurl"),       QStringLiteral("audio/mpegurl"),
      QStringLiteral("application/x-mpegurl"), QStringLiteral("application/vnd.apple.mpegurl"),
      QStringLiteral("audio/x-scpls"),         QStringLiteral("application/xspf+xml"),
      QStringLiteral("application/vnd.ms-wpl"), QStringLiteral("application/smil+xml")};
  return Known.contains(Type);
}

bool ReadPlaylist(const QByteArray& aData, const QString& aSourceURI, bool aRemoteSource, TPlaylist& aPlaylist,
                  QString& aError) {
  aPlaylist = TPlaylist();
  aError.clear();
  if (aData.size() > kMaxPlaylistBytes) {
    aError = QStringLiteral("the playlist is larger than %1 bytes").arg(kMaxPlaylistBytes);
    return false;
  }
  const TResolver Resolver(aSourceURI, aRemoteSource);
  TCollector Out(Resolver, aPlaylist);
  switch (DetectPlaylistFormat(aData, aSourceURI)) {
    case TPlaylistFormat::pfM3U: ReadM3U(DecodeText(aData), Out); break;
    case TPlaylistFormat::pfPLS: ReadPLS(DecodeText(aData), aPlaylist, Out); break;
    case TPlaylistFormat::pfXSPF: ReadXSPF(aData, aPlaylist, Out); break;
    case TPlaylistFormat::pfWPL: ReadWPL(aData, aPlaylist, Out); break;
    case TPlaylistFormat::pfUnknown: aError = QStringLiteral("the file is no playlist"); return false;
  }
  if (aPlaylist.Items.isEmpty()) {
    aError = aPlaylist.Refused > 0 ? QStringLiteral("the playlist names only entries that may not be played")
                                   : QStringLiteral("the playlist has no entries");
    return false;
  }
  return true;
}

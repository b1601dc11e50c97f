/*
 * Turns a piece of text into a page type number by its form alone. A switch is read from its
 * letter. An address goes by its scheme, and when the scheme is unknown or names a file, the work
 * passes on to the extension, then to the media type of that extension, then to a page type. The
 * caller's default and pair of web types are handed down each step unchanged, and nothing is kept
 * between calls.
 */
#include "app/uCommandLinePageTypes.h"

#include <exception>

#include "app/uAppLog.h"
#include "ui/pages/uPageTypes.h"
#include "foundation/uContentType.h"
#include "foundation/uFileExtensions.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"

namespace {

// Scheme ids of the table that the address classification tells apart besides
// those the address object names.
constexpr qint32 kSchemeChromeExtension = 15;

}  // namespace

// The length is tested first, so both characters exist when they are read. With this order "/W"
// gives aWeb.Web, "-z" gives aDefault and "-ww" gives kNoPageType, which lets a caller tell an
// unknown switch from a text that is none.
int GetSwitchPageType(const QString& aText, int aDefault, const TWebPageTypes& aWeb) {
  if (aText.size() != 2 || (aText[0] != QLatin1Char('-') && aText[0] != QLatin1Char('/'))) return kNoPageType;
  switch (aText[1].toLower().unicode()) {
    case 'c': return kPageTypeChat;
    case 'd': return kPageTypeDNS;
    case 'e': return kPageTypeEmail;
    case 'f': return kPageTypeFTP;
    case 'h': return kPageTypeWhois;
    case 'm': return kPageTypeMediaPlayer;
    case 'n': return kPageTypeNNTP;
    case 'p': return aWeb.PrivateWeb;
    case 's': return kPageTypeFeed;
    case 't': return kPageTypeTelnet;
    case 'w': return aWeb.Web;
    default: return aDefault;
  }
}

// A dot counts only after the last separator of either kind: in "C:\a.b\readme" the dot is at 4
// and the separator at 6, so the result is empty. With neither present both are -1 and the result
// is empty too; "a.tar.gz" gives ".gz".
QString PathExtension(const QString& aPath) {
  const qsizetype Slash = std::max(aPath.lastIndexOf(QLatin1Char('/')), aPath.lastIndexOf(QLatin1Char('\\')));
  const qsizetype Dot = aPath.lastIndexOf(QLatin1Char('.'));
  return Dot > Slash ? aPath.mid(Dot) : QString();
}

int GetExtensionPageType(const QString& aExtension, int aDefault, const TWebPageTypes& aWeb) {
  if (aExtension.isEmpty()) return aDefault;
  const QString MediaType = GetMimeTypeFromExtension(aExtension, QString());
  if (MediaType.isEmpty()) return aDefault;
  TContentType Type;
  Type.SetAsString(MediaType);
  // A PDF goes to the Chromium page type whatever web type the caller passed, so it has to be
  // answered apart from the types below that follow aWeb.
  if (Type.PDFMIMEType()) return kPageTypeChromiumWeb;
  if (Type.ImageMIMEType() || Type.HTMLMIMEType() || Type.XHTMLMIMEType() || Type.PlainTextMIMEType() ||
      Type.RichTextFormatMIMEType() || Type.StyleMIMEType() || Type.JavascriptMIMEType() || Type.XMLMIMEType() ||
      Type.FeedMIMEType() || Type.JSONMIMEType() || Type.URLMIMEType())
    return aWeb.Web;
  if (Type.PlaylistMIMEType() || Type.AudioMIMEType() || Type.VideoMIMEType()) return kPageTypeMediaPlayer;
  if (Type.RFC822MIMEType()) return kPageTypeMessageViewer;
  return aDefault;
}

// The quotes must go before the extension is taken, or "song.mp3" in quotes would end in .mp3 plus
// a quote and match no media type.
int GetFileNamePageType(const QString& aFileName, int aDefault, const TWebPageTypes& aWeb) {
  return GetExtensionPageType(PathExtension(RemoveQuotes(aFileName)), aDefault, aWeb);
}

int GetURIPageType(const QString& aText, int aDefault, const TWebPageTypes& aWeb) {
  TURI URI;
  URI.SetURI(aText);
  switch (URI.Scheme()) {
    case kSchemeAbout:
    case kSchemeCid:
    case kSchemeData:
    case kSchemeHttp:
    case kSchemeHttps: return aWeb.Web;
    case kSchemeChrome:
    case kSchemeChromeExtension: return kPageTypeChromiumWeb;
    case kSchemeDns: return kPageTypeDNS;
    case kSchemeFile: return GetExtensionPageType(PathExtension(URI.FileName()), aDefault, aWeb);
    case kSchemeFtp: return kPageTypeFTP;
    case kSchemeIrc:
    case kSchemeIrcs: return kPageTypeChat;
    case kSchemeMailTo: return kPageTypeEmailMsgEditor;
    case kSchemeNntp: return kPageTypeNNTP;
    case kSchemePop: return kPageTypeEmail;
    case kSchemeTelnet: return kPageTypeTelnet;
    case kSchemeWhois: return kPageTypeWhois;
    // Hands on the whole original text, not a parsed part of it, so a quoted file name still
    // reaches the quote removal.
    case kSchemeUnknown: return GetFileNamePageType(aText, aDefault, aWeb);
    default: return aDefault;
  }
}

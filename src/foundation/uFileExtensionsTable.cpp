// Generated once from the media-type and extension tables; the rows are data, not code.
#include "foundation/uFileExtensionsTable.h"

// Rows for top-level type 0, scanned from the top by MediaTypeExtension until the subtype id
// matches. The ids rise, but the scan does not rely on that; it relies on an id standing here
// once, as a second row with the same id would not be reached. Extensions may repeat: ids 69 and
// 911 both give ".js", and 934 and 935 both give ".rar". The declared count has to follow the
// rows: one row too many does not compile, one too few leaves a zero-filled row with id 0 and a
// null extension.
const TExtensionById kExtensionsByApplicationId[kExtensionsByApplicationIdCount] = {
    {3, ".ez"},  // andrew-inset
    {69, ".js"},  // javascript
    {74, ".hqx"},  // mac-binhex40
    {80, ".mathml"},  // mathml+xml
    {109, ".m3u"},  // mpegurl
    {112, ".doc"},  // msword
    {122, ".oda"},  // oda
    {124, ".ogg"},  // ogg
    {127, ".pdf"},  // pdf
    {133, ".p10"},  // pkcs10
    {144, ".ps"},  // postscript
    {153, ".rdf"},  // rdf+xml
    {163, ".rtf"},  // rtf
    {174, ".setpay"},  // set-payment-initiation
    {176, ".setreg"},  // set-registration-initiation
    {185, ".smil"},  // smil
    {192, ".gram"},  // srgs
    {193, ".grxml"},  // srgs+xml
    {495, ".mif"},  // vnd.mif
    {515, ".xul"},  // vnd.mozilla.xul+xml
    {519, ".xls"},  // vnd.ms-excel
    {531, ".ppt"},  // vnd.ms-powerpoint
    {537, ".mpp"},  // vnd.ms-project
    {545, ".wks"},  // vnd.ms-works
    {854, ".wbxml"},  // vnd.wap.wbxml
    {855, ".wmlc"},  // vnd.wap.wmlc
    {856, ".wmlsc"},  // vnd.wap.wmlscriptc
    {892, ".vxml"},  // voicexml+xml
    {906, ".z"},  // x-compress
    {908, ".gtar"},  // x-gtar
    {909, ".gz"},  // x-gzip
    {911, ".js"},  // x-javascript
    {915, ".m3u"},  // x-mpegurl
    {919, ".mdb"},  // x-msaccess
    {920, ".crd"},  // x-mscardfile
    {921, ".clp"},  // x-msclip
    {923, ".dll"},  // x-msdownload
    {924, ".mvb"},  // x-msmediaview
    {925, ".wmf"},  // x-msmetafile
    {926, ".mny"},  // x-msmoney
    {927, ".pub"},  // x-mspublisher
    {928, ".scd"},  // x-msschedule
    {929, ".trm"},  // x-msterminal
    {930, ".wri"},  // x-mswrite
    {932, ".p12"},  // x-pkcs12
    {934, ".rar"},  // x-rar
    {935, ".rar"},  // x-rar-compressed
    {936, ".swf"},  // x-shockwave-flash
    {939, ".sit"},  // x-stuffit
    {940, ".tar"},  // x-tar
    {941, ".cer"},  // x-x509-ca-cert
    {945, ".zip"},  // x-zip-compressed
    {956, ".xhtml"},  // xhtml+xml
    {958, ".xml"},  // xml
    {959, ".dtd"},  // xml-dtd
    {963, ".xslt"},  // xslt+xml
    {964, ".xspf"},  // xspf+xml
};

// Rows for top-level type 1. A subtype id means something only together with its top-level type:
// 144 is ".rpm" here but ".ps" in the application table, so rows cannot be moved between tables
// with their ids unchanged. Going to an extension and back need not return the same type: ids 65
// and 139 both give ".m3u", which kMediaTypesOfExtensions turns into application/x-mpegurl.
const TExtensionById kExtensionsByAudioId[kExtensionsByAudioIdCount] = {
    {12, ".au"},  // basic
    {63, ".mp3"},  // mpeg
    {65, ".m3u"},  // mpegurl
    {66, ".oga"},  // ogg
    {134, ".aif"},  // x-aiff
    {135, ".flac"},  // x-flac
    {137, ".mka"},  // x-matroska
    {139, ".m3u"},  // x-mpegurl
    {141, ".wma"},  // x-ms-wma
    {143, ".ra"},  // x-pn-realaudio
    {144, ".rpm"},  // x-pn-realaudio-plugin
    {145, ".pls"},  // x-scpls
    {146, ".wav"},  // x-wav
};

// Rows for top-level type 3. Id 0 is a real subtype here and gives ".bmp", so 0 cannot serve as a
// mark for a missing subtype. Several spellings of one format meet in one extension: eight ids
// give ".bmp" and four, 6, 7, 37 and 51, give ".ico". On the way back they become a single type,
// image/bmp or image/x-icon, so a picture of id 7 saved as ".ico" is read again as image/x-icon
// unless the registry says otherwise.
const TExtensionById kExtensionsByImageId[kExtensionsByImageIdCount] = {
    {0, ".bmp"},  // bmp
    {1, ".cgm"},  // cgm
    {5, ".gif"},  // gif
    {6, ".ico"},  // ico
    {7, ".ico"},  // icon
    {8, ".ief"},  // ief
    {10, ".jpg"},  // jpeg
    {11, ".jpg"},  // jpg
    {15, ".bmp"},  // ms-bmp
    {17, ".png"},  // png
    {20, ".svg"},  // svg+xml
    {22, ".tiff"},  // tiff
    {27, ".djv"},  // vnd.djvu
    {37, ".ico"},  // vnd.microsoft.icon
    {46, ".wbmp"},  // vnd.wap.wbmp
    {48, ".webp"},  // webp
    {49, ".bmp"},  // x-bitmap
    {50, ".bmp"},  // x-bmp
    {51, ".ico"},  // x-icon
    {52, ".bmp"},  // x-ms-bmp
    {54, ".bmp"},  // x-win-bitmap
    {55, ".bmp"},  // x-windows-bmp
    {56, ".bmp"},  // x-xbitmap
};

// Rows for top-level type 4, which has rows by id but no table by text: ExtensionsOfType pairs it
// with an empty span, so an unknown message subtype ends with an empty extension whatever its
// text. A delivery report gets ".txt", which leads back to text/plain and not to
// message/delivery-status. A message of id 14 gets ".eml", which does lead back to message/rfc822.
const TExtensionById kExtensionsByMessageId[kExtensionsByMessageIdCount] = {
    {1, ".txt"},  // delivery-status
    {14, ".eml"},  // rfc822
};

// Rows for top-level type 7. Where a type has several extensions this table settles on one: id 10
// gives ".htm", though ".html", ".shtml" and ".stm" also stand for text/html in the other
// direction. Id 14 gives ".txt", so a ".c" file known only by its type text/plain would be given
// ".txt". Ids 11 and 12 give ".ico" and ".js", whose types on the way back are image/x-icon and
// application/x-javascript, outside the text group.
const TExtensionById kExtensionsByTextId[kExtensionsByTextIdCount] = {
    {1, ".ics"},  // calendar
    {2, ".css"},  // css
    {3, ".csv"},  // csv
    {10, ".htm"},  // html
    {11, ".ico"},  // ico
    {12, ".js"},  // javascript
    {14, ".txt"},  // plain
    {19, ".rtx"},  // richtext
    {23, ".sgml"},  // sgml
    {25, ".tsv"},  // tab-separated-values
    {29, ".url"},  // url
    {30, ".vcf"},  // vcard
    {52, ".wml"},  // vnd.wap.wml
    {53, ".wmls"},  // vnd.wap.wmlscript
    {54, ".opml"},  // x-opml
};

// Rows for top-level type 8. Id 24 gives ".mpg" for a type that six extensions lead to, among them
// ".mp2" and ".mpeg"; id 21 gives ".ts", and ".mts" and ".m2ts" lead to the same type. A subtype
// whose id is known but has no row here gets an empty extension, since kExtensionsByVideoText is
// tried only for the unknown id. A change here affects MediaTypeExtension alone; finding the type
// of an extension goes through kMediaTypesOfExtensions.
const TExtensionById kExtensionsByVideoId[kExtensionsByVideoIdCount] = {
    {21, ".ts"},  // mp2t
    {22, ".mp4"},  // mp4
    {24, ".mpg"},  // mpeg
    {28, ".ogv"},  // ogg
    {31, ".mov"},  // quicktime
    {58, ".mxu"},  // vnd.mpegurl
    {69, ".webm"},  // webm
    {70, ".divx"},  // x-divx
    {71, ".flv"},  // x-flv
    {72, ".mkv"},  // x-matroska
    {73, ".asf"},  // x-ms-asf
    {78, ".avi"},  // x-msvideo
};

// Reached only when the subtype id is the unknown one, after the scan by id. If a subtype listed
// here is given an id of its own, its row has to move to kExtensionsByApplicationId, or the lookup
// returns empty before it gets here. Texts are compared whole, so "x-troff" and "x-troff-man" do
// not get in each other's way whatever their order. A row holds the subtype alone, without
// "application/" and without parameters. Two rows may share an extension: "x-cdf" and "x-netcdf"
// both give ".cdf", which leads back to application/x-cdf.
const TExtensionByText kExtensionsByApplicationText[kExtensionsByApplicationTextCount] = {
    {"bmp", ".bmp"},
    {"x-bmp", ".bmp"},
    {"x-win-bitmap", ".bmp"},
    {"ico", ".ico"},
    {"internet-property-stream", ".acx"},
    {"olescript", ".axs"},
    {"x-bcpio", ".bcpio"},
    {"vnd.ms-pkiseccat", ".cat"},
    {"x-cdf", ".cdf"},
    {"x-netcdf", ".cdf"},
    {"x-cpio", ".cpio"},
    {"mac-compactpro", ".cpt"},
    {"x-pkcs7-crl", ".crl"},
    {"x-csh", ".csh"},
    {"x-director", ".dir"},
    {"x-dvi", ".dvi"},
    {"envoy", ".evy"},
    {"fractals", ".fif"},
    {"x-hdf", ".hdf"},
    {"winhlp", ".hlp"},
    {"hta", ".hta"},
    {"x-iphone", ".iii"},
    {"x-internet-signup", ".ins"},
    {"x-latex", ".latex"},
    {"x-troff-man", ".man"},
    {"x-troff-me", ".me"},
    {"x-troff-ms", ".ms"},
    {"vnd.ms-outlook", ".msg"},
    {"x-pkcs7-certificates", ".p7b"},
    {"x-pkcs7-mime", ".p7c"},
    {"x-pkcs7-certreqresp", ".p7r"},
    {"x-pkcs7-signature", ".p7s"},
    {"x-chess-pgn", ".pgn"},
    {"x-httpd-php", ".php"},
    {"x-httpd-php-source", ".phps"},
    {"ynd.ms-pkipko", ".pko"},
    {"x-perfmon", ".pma"},
    {"vnd.openxmlformats-officedocument.presentationml.presentation", ".pptx"},
    {"pics-rules", ".prf"},
    {"x-troff", ".roff"},
    {"x-sh", ".sh"},
    {"x-shar", ".shar"},
    {"x-koan", ".skd"},
    {"x-futuresplash", ".spl"},
    {"x-wais-source", ".src"},
    {"vnd.ms-pkicertstore", ".sst"},
    {"vnd.ms-pkistl", ".stl"},
    {"x-sv4cpio", ".sv4cpio"},
    {"x-sv4crc", ".sv4crc"},
    {"x-tcl", ".tcl"},
    {"x-tex", ".tex"},
    {"x-texinfo", ".texinfo"},
    {"x-compressed", ".tgz"},
    {"x-ustar", ".ustar"},
    {"x-cdlink", ".vcd"},
};

// Text rows for top-level type 1. "midi" and "mid" have separate extensions, and the other
// direction keeps them apart too: ".midi" stands for audio/midi and ".mid" for audio/mid, so both
// survive the way there and back. "flac" needs its row although kExtensionsByAudioId has ".flac":
// that row is for x-flac, id 135, while ".flac" leads back to audio/flac, the spelling listed
// here.
const TExtensionByText kExtensionsByAudioText[kExtensionsByAudioTextCount] = {
    {"flac", ".flac"},
    {"midi", ".midi"},
    {"mid", ".mid"},
    {"x-ms-wmv", ".wmv"},
};

// Text rows for top-level type 3. The first eleven rows have a counterpart in
// kMediaTypesOfExtensions: "pipeg" gives ".jfif", for instance, and ".jfif" gives image/pipeg.
// "heif" and "heic" have none: the type of a ".heic" file comes from the registry, or else it is
// the default the caller passed. A new row therefore serves one direction only; the other needs a
// row of its own in that table.
const TExtensionByText kExtensionsByImageText[kExtensionsByImageTextCount] = {
    {"x-cmx", ".cmx"},
    {"cis-cod", ".cod"},
    {"pipeg", ".jfif"},
    {"x-portable-bitmap", ".pbm"},
    {"x-portable-graymap", ".pgm"},
    {"x-portable-anymap", ".pnm"},
    {"x-portable-pixmap", ".ppm"},
    {"x-cmu-raster", ".ras"},
    {"x-rgb", ".rgb"},
    {"x-xpixmap", ".xpm"},
    {"x-xwindowdump", ".xwd"},
    {"heif", ".heif"},
    {"heic", ".heic"},
};

// Text rows for top-level type 7. All six lead back to the same type through
// kMediaTypesOfExtensions: "h323" gives ".323", and ".323" gives text/h323. Letter case in the
// incoming subtype does not matter, so "H323" finds the same row, while the extension is handed
// out exactly as written here. The strings have to stay within Latin-1, as they are converted with
// fromLatin1, which would garble UTF-8 bytes above 127.
const TExtensionByText kExtensionsByTextText[kExtensionsByTextTextCount] = {
    {"h323", ".323"},
    {"x-setext", ".etx"},
    {"x-component", ".htc"},
    {"webviewhtml", ".htt"},
    {"scriptlet", ".sct"},
    {"iuls", ".uls"},
};

// Text rows for top-level type 8. "ogv" and "flv" are further spellings beside subtypes that have
// ids: video/ogg, id 28, gives ".ogv" and video/x-flv, id 71, gives ".flv" as well. On the way
// back the spelling with an id wins: video/flv becomes ".flv", then video/x-flv, then ".flv"
// again, so the extension stays stable even though the type text changes.
const TExtensionByText kExtensionsByVideoText[kExtensionsByVideoTextCount] = {
    {"x-la-asf", ".lsf"},
    {"x-sgi-movie", ".movie"},
    {"x-m4v", ".m4v"},
    {"ogv", ".ogv"},
    {"flv", ".flv"},
};

// The way from extension to media type, read once to fill the hash in MediaTypesByExtension and
// not scanned per call. Rows are grouped by media type, and their order matters only if an
// extension occurs twice, where the upper row counts. The key needs its leading dot, since the
// lookup matches the whole text. Several extensions may share a type: ".jpe", ".jpeg" and ".jpg"
// give image/jpeg, which goes back to ".jpg" alone. The chemical, model, x-conference and x-world
// types occur only here, so MediaTypeExtension has no extension for them.
const TMediaTypeOfExtension kMediaTypesOfExtensions[kMediaTypesOfExtensionsCount] = {
    {".ez", "application/andrew-inset"},
    {".evy", "application/envoy"},
    {".fif", "application/fractals"},
    {".hta", "application/hta"},
    {".acx", "application/internet-property-stream"},
    {".hqx", "application/mac-binhex40"},
    {".cpt", "application/mac-compactpro"},
    {".mathml", "application/mathml+xml"},
    {".doc", "application/msword"},
    {".dot", "application/msword"},
    {".oda", "application/oda"},
    {".ogg", "application/ogg"},
    {".ogx", "application/ogg"},
    {".axs", "application/olescript"},
    {".pdf", "application/pdf"},
    {".prf", "application/pics-rules"},
    {".p10", "application/pkcs10"},
    {".ai", "application/postscript"},
    {".eps", "application/postscript"},
    {".ps", "application/postscript"},
    {".rdf", "application/rdf+xml"},
    {".rtf", "application/rtf"},
    {".setpay", "application/set-payment-initiation"},
    {".setreg", "application/set-registration-initiation"},
    {".smi", "application/smil"},
    {".smil", "application/smil"},
    {".gram", "application/srgs"},
    {".grxml", "application/srgs+xml"},
    {".mif", "application/vnd.mif"},
    {".xul", "application/vnd.mozilla.xul+xml"},
    {".xla", "application/vnd.ms-excel"},
    {".xlc", "application/vnd.ms-excel"},
    {".xlm", "application/vnd.ms-excel"},
    {".xls", "application/vnd.ms-excel"},
    {".xlt", "application/vnd.ms-excel"},
    {".xlw", "application/vnd.ms-excel"},
    {".msg", "application/vnd.ms-outlook"},
    {".sst", "application/vnd.ms-pkicertstore"},
    {".cat", "application/vnd.ms-pkiseccat"},
    {".stl", "application/vnd.ms-pkistl"},
    {".pot", "application/vnd.ms-powerpoint"},
    {".pps", "application/vnd.ms-powerpoint"},
    {".ppt", "application/vnd.ms-powerpoint"},
    {".mpp", "application/vnd.ms-project"},
    {".wcm", "application/vnd.ms-works"},
    {".wdb", "application/vnd.ms-works"},
    {".wks", "application/vnd.ms-works"},
    {".wps", "application/vnd.ms-works"},
    {".pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {".docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {".wbxml", "application/vnd.wap.wbxml"},
    {".wmlc", "application/vnd.wap.wmlc"},
    {".wmlsc", "application/vnd.wap.wmlscriptc"},
    {".vxml", "application/voicexml+xml"},
    {".hlp", "application/winhlp"},
    {".bcpio", "application/x-bcpio"},
    {".cdf", "application/x-cdf"},
    {".vcd", "application/x-cdlink"},
    {".pgn", "application/x-chess-pgn"},
    {".z", "application/x-compress"},
    {".zleml", "application/x-compress"},
    {".tgz", "application/x-compressed"},
    {".cpio", "application/x-cpio"},
    {".csh", "application/x-csh"},
    {".dcr", "application/x-director"},
    {".dir", "application/x-director"},
    {".dxr", "application/x-director"},
    {".dvi", "application/x-dvi"},
    {".spl", "application/x-futuresplash"},
    {".gtar", "application/x-gtar"},
    {".gz", "application/x-gzip"},
    {".hdf", "application/x-hdf"},
    {".php", "application/x-httpd-php"},
    {".php3", "application/x-httpd-php"},
    {".php4", "application/x-httpd-php"},
    {".phtml", "application/x-httpd-php"},
    {".phps", "application/x-httpd-php-source"},
    {".ins", "application/x-internet-signup"},
    {".isp", "application/x-internet-signup"},
    {".iii", "application/x-iphone"},
    {".js", "application/x-javascript"},
    {".skd", "application/x-koan"},
    {".skm", "application/x-koan"},
    {".skp", "application/x-koan"},
    {".skt", "application/x-koan"},
    {".latex", "application/x-latex"},
    {".m3u", "application/x-mpegurl"},
    {".m3u8", "application/x-mpegurl"},
    {".mdb", "application/x-msaccess"},
    {".crd", "application/x-mscardfile"},
    {".clp", "application/x-msclip"},
    {".dll", "application/x-msdownload"},
    {".m13", "application/x-msmediaview"},
    {".m14", "application/x-msmediaview"},
    {".mvb", "application/x-msmediaview"},
    {".wmf", "application/x-msmetafile"},
    {".mny", "application/x-msmoney"},
    {".pub", "application/x-mspublisher"},
    {".scd", "application/x-msschedule"},
    {".trm", "application/x-msterminal"},
    {".wri", "application/x-mswrite"},
    {".nc", "application/x-netcdf"},
    {".pma", "application/x-perfmon"},
    {".pmc", "application/x-perfmon"},
    {".pml", "application/x-perfmon"},
    {".pmr", "application/x-perfmon"},
    {".pmw", "application/x-perfmon"},
    {".p12", "application/x-pkcs12"},
    {".pfx", "application/x-pkcs12"},
    {".p7b", "application/x-pkcs7-certificates"},
    {".spc", "application/x-pkcs7-certificates"},
    {".p7r", "application/x-pkcs7-certreqresp"},
    {".crl", "application/x-pkcs7-crl"},
    {".p7c", "application/x-pkcs7-mime"},
    {".p7m", "application/x-pkcs7-mime"},
    {".p7s", "application/x-pkcs7-signature"},
    {".sh", "application/x-sh"},
    {".shar", "application/x-shar"},
    {".swf", "application/x-shockwave-flash"},
    {".sit", "application/x-stuffit"},
    {".sv4cpio", "application/x-sv4cpio"},
    {".sv4crc", "application/x-sv4crc"},
    {".tar", "application/x-tar"},
    {".tcl", "application/x-tcl"},
    {".tex", "application/x-tex"},
    {".texi", "application/x-texinfo"},
    {".texinfo", "application/x-texinfo"},
    {".roff", "application/x-troff"},
    {".t", "application/x-troff"},
    {".tr", "application/x-troff"},
    {".man", "application/x-troff-man"},
    {".me", "application/x-troff-me"},
    {".ms", "application/x-troff-ms"},
    {".ustar", "application/x-ustar"},
    {".src", "application/x-wais-source"},
    {".cer", "application/x-x509-ca-cert"},
    {".crt", "application/x-x509-ca-cert"},
    {".der", "application/x-x509-ca-cert"},
    {".zip", "application/x-zip-compressed"},
    {".xht", "application/xhtml+xml"},
    {".xhtml", "application/xhtml+xml"},
    {".xml", "application/xml"},
    {".xsl", "application/xml"},
    {".dtd", "application/xml-dtd"},
    {".xslt", "application/xslt+xml"},
    {".xspf", "application/xspf+xml"},
    {".pko", "application/ynd.ms-pkipko"},
    {".au", "audio/basic"},
    {".snd", "audio/basic"},
    {".flac", "audio/flac"},
    {".mid", "audio/mid"},
    {".rmi", "audio/mid"},
    {".kar", "audio/midi"},
    {".midi", "audio/midi"},
    {".mp3", "audio/mpeg"},
    {".mpga", "audio/mpeg"},
    {".oga", "audio/ogg"},
    {".opus", "audio/ogg"},
    {".spx", "audio/ogg"},
    {".aif", "audio/x-aiff"},
    {".aifc", "audio/x-aiff"},
    {".aiff", "audio/x-aiff"},
    {".mka", "audio/x-matroska"},
    {".wma", "audio/x-ms-wma"},
    {".wmv", "audio/x-ms-wmv"},
    {".ra", "audio/x-pn-realaudio"},
    {".ram", "audio/x-pn-realaudio"},
    {".rm", "audio/x-pn-realaudio"},
    {".rpm", "audio/x-pn-realaudio-plugin"},
    {".pls", "audio/x-scpls"},
    {".wav", "audio/x-wav"},
    {".pdb", "chemical/x-pdb"},
    {".xyz", "chemical/x-xyz"},
    {".bmp", "image/bmp"},
    {".cgm", "image/cgm"},
    {".cod", "image/cis-cod"},
    {".gif", "image/gif"},
    {".ief", "image/ief"},
    {".jpe", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},
    {".jfif", "image/pipeg"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".tif", "image/tiff"},
    {".tiff", "image/tiff"},
    {".djv", "image/vnd.djvu"},
    {".djvu", "image/vnd.djvu"},
    {".wbmp", "image/vnd.wap.wbmp"},
    {".webp", "image/webp"},
    {".ras", "image/x-cmu-raster"},
    {".cmx", "image/x-cmx"},
    {".ico", "image/x-icon"},
    {".pnm", "image/x-portable-anymap"},
    {".pbm", "image/x-portable-bitmap"},
    {".pgm", "image/x-portable-graymap"},
    {".ppm", "image/x-portable-pixmap"},
    {".rgb", "image/x-rgb"},
    {".xbm", "image/x-xbitmap"},
    {".xpm", "image/x-xpixmap"},
    {".xwd", "image/x-xwindowdump"},
    {".eml", "message/rfc822"},
    {".mht", "message/rfc822"},
    {".mhtml", "message/rfc822"},
    {".nws", "message/rfc822"},
    {".iges", "model/iges"},
    {".igs", "model/iges"},
    {".mesh", "model/mesh"},
    {".msh", "model/mesh"},
    {".silo", "model/mesh"},
    {".ics", "text/calendar"},
    {".ifb", "text/calendar"},
    {".css", "text/css"},
    {".csv", "text/csv"},
    {".323", "text/h323"},
    {".htm", "text/html"},
    {".html", "text/html"},
    {".shtml", "text/html"},
    {".stm", "text/html"},
    {".uls", "text/iuls"},
    {".asc", "text/plain"},
    {".bas", "text/plain"},
    {".c", "text/plain"},
    {".h", "text/plain"},
    {".txt", "text/plain"},
    {".rtx", "text/richtext"},
    {".sct", "text/scriptlet"},
    {".sgm", "text/sgml"},
    {".sgml", "text/sgml"},
    {".tsv", "text/tab-separated-values"},
    {".url", "text/url"},
    {".vcf", "text/vcard"},
    {".wml", "text/vnd.wap.wml"},
    {".wmls", "text/vnd.wap.wmlscript"},
    {".htt", "text/webviewhtml"},
    {".htc", "text/x-component"},
    {".opml", "text/x-opml"},
    {".etx", "text/x-setext"},
    {".m2ts", "video/mp2t"},
    {".mts", "video/mp2t"},
    {".ts", "video/mp2t"},
    {".mp4", "video/mp4"},
    {".mp2", "video/mpeg"},
    {".mpa", "video/mpeg"},
    {".mpe", "video/mpeg"},
    {".mpeg", "video/mpeg"},
    {".mpg", "video/mpeg"},
    {".mpv2", "video/mpeg"},
    {".ogv", "video/ogg"},
    {".mov", "video/quicktime"},
    {".qt", "video/quicktime"},
    {".mxu", "video/vnd.mpegurl"},
    {".webm", "video/webm"},
    {".divx", "video/x-divx"},
    {".f4v", "video/x-flv"},
    {".flv", "video/x-flv"},
    {".lsf", "video/x-la-asf"},
    {".lsx", "video/x-la-asf"},
    {".mk3d", "video/x-matroska"},
    {".mkv", "video/x-matroska"},
    {".asf", "video/x-ms-asf"},
    {".asr", "video/x-ms-asf"},
    {".asx", "video/x-ms-asf"},
    {".avi", "video/x-msvideo"},
    {".movie", "video/x-sgi-movie"},
    {".ice", "x-conference/x-cooltalk"},
    {".flr", "x-world/x-vrml"},
    {".vrml", "x-world/x-vrml"},
    {".wrl", "x-world/x-vrml"},
    {".wrz", "x-world/x-vrml"},
    {".xaf", "x-world/x-vrml"},
    {".xof", "x-world/x-vrml"},
};

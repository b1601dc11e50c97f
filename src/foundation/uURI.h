#pragma once
// The address value object. Every fetch, link, tab, bookmark, cookie and "mailto:"
// passes through it. Components are kept percent-encoded, each escape carrying one
// UTF-16 code unit ("%XX" below 256, "%UXXXX" above), never a UTF-8 sequence: the
// stored texts and hashes depend on that form. A TURI takes no lock; an owner that
// shares one between threads guards it. It reads GlobalSchemeList without a lock.
// Nothing here reports an error: a text that is not a valid address still yields an
// object with the components that could be read, except that an authority that cannot
// be read leaves nothing but the scheme (the address is invalid, never complete).
#include <QString>
#include <QStringList>
#include <memory>

class TFormDataSetList;

// Scheme ids of the scheme table that the address object tests.
constexpr qint32 kSchemeAbout = 2;
constexpr qint32 kSchemeBlob = 8;
constexpr qint32 kSchemeChrome = 14;
constexpr qint32 kSchemeCid = 16;
constexpr qint32 kSchemeData = 21;
constexpr qint32 kSchemeDns = 24;
constexpr qint32 kSchemeFile = 31;
constexpr qint32 kSchemeFilesystem = 32;
constexpr qint32 kSchemeFtp = 34;
constexpr qint32 kSchemeHttp = 43;
constexpr qint32 kSchemeHttps = 44;
constexpr qint32 kSchemeImap = 50;
constexpr qint32 kSchemeIrc = 53;
constexpr qint32 kSchemeIrcs = 54;
constexpr qint32 kSchemeMailTo = 68;
constexpr qint32 kSchemeNntp = 88;
constexpr qint32 kSchemePop = 92;
constexpr qint32 kSchemeSmtp = 108;
constexpr qint32 kSchemeSntp = 111;
constexpr qint32 kSchemeTelnet = 120;
constexpr qint32 kSchemeWhois = 133;
// No scheme, or one the table does not know.
constexpr qint32 kSchemeUnknown = 146;
// The code page that asks for one escape per UTF-16 code unit in form queries.
constexpr int kNoFormCodePage = 0xFFFF;

// Trims the characters at or below U+0020 from both ends, as the address parsers do.
QString TrimURIText(const QString& aText);
// The SHA-256 digest of the text as 64 upper-case hexadecimal digits; the text counts
// as ASCII, each code unit above U+007F as "?". Empty when the digest fails.
QString SHA256Text(const QString& aText);

class TURI {
 public:
  TURI() = default;
  TURI(const TURI&) = delete;
  TURI& operator=(const TURI&) = delete;
  virtual ~TURI() = default;

  // The full text, rebuilt from the components.
  QString URI() const;
  // Parses aValue afresh: every component read before is dropped first.
  virtual void SetURI(const QString& aValue);

  // "scheme://authority/" and "scheme://authority".
  QString PartialURI() const;
  QString Origin() const;
  // The form caches compare: lower-case host, no user information, port or fragment.
  QString CanonicalURI() const;
  QString URI_NoFrag() const;
  QString Authority() const;
  QString CanonicalAuthority() const;

  const QString& SchemeStr() const { return FSchemeStr; }
  qint32 Scheme() const { return FScheme; }
  // Sets the id, the table's name for it (empty outside 0 to 144) and the flag.
  void SetScheme(qint32 aValue);
  const QString& Username() const { return FUsername; }
  const QString& Password() const { return FPassword; }
  // Decoded, then encoded again; the flag is set even for an empty text.
  void SetUsername(const QString& aValue);
  void SetPassword(const QString& aValue);
  QString Host() const;
  // The host parse: the flag follows whether at least one label results.
  void SetHost(const QString& aValue);
  qint32 Port() const { return FPort; }
  // 1 to 65535; any other value is ignored.
  void SetPort(qint32 aValue);
  const QString& Query() const { return FQuery; }
  const QString& Fragment() const { return FFragment; }
  // Stores the text only: the fragment flag is not set.
  void SetFragment(const QString& aValue) {
    KeepHashedText();
    FFragment = aValue;
  }

  // The owned lists; nullptr when absent, which readers take as empty.
  const QStringList* Segments() const { return FSegments.get(); }
  const QStringList* Labels() const { return FLabels.get(); }
  // A copy of the strings as they are (nullptr gives an empty list); sets the path flag.
  void SetSegments(const QStringList* aValue);
  // Frees the segment list; the path flag stays as it is.
  void DestroySegments() {
    KeepHashedText();
    FSegments.reset();
  }

  QString Path() const;
  // The path split into segments; sets the path flag.
  void SetPath(const QString& aValue);
  QString DecodedPath() const;
  // The path without its last segment and without a closing "/".
  QString FolderPath() const;
  QString DecodedFolderPath() const;
  // For "file" addresses only: the decoded path, a local file path; empty otherwise.
  QString FilePath() const;
  // A local file path made into a "file:///" address and parsed.
  void SetFilePath(const QString& aValue);
  // The last segment, decoded; empty without segments.
  QString FileName() const;

  QString DecodedURI() const;
  QString DecodedHost() const;
  QString DecodedUsername() const;
  QString DecodedPassword() const;
  QString DecodedAuthority() const;

  const QString& RawPath() const { return FRawPath; }
  void SetRawPath(const QString& aValue) {
    KeepHashedText();
    FRawPath = aValue;
  }
  bool AbsPath() const { return FAbsPath; }
  void SetAbsPath(bool aValue) {
    KeepHashedText();
    FAbsPath = aValue;
  }

  // The hashes follow the text only through SetURI and MergeBaseURI
  // (and RecalculateSHA256Hash for SHA256Hash).
  quint64 Hash() const { return FHash; }
  quint32 Hash_high() const { return static_cast<quint32>(FHash >> 32); }
  quint32 Hash_low() const { return static_cast<quint32>(FHash); }
  // Worked out when first asked for: most parsed addresses never need it.
  const QString& SHA256Hash() const;
  void RecalculateSHA256Hash(const QString& aURI) {
    FSHA256Hash = SHA256Text(aURI);
    FHashedText.clear();
    FPendingSHA256 = TPendingSHA256::None;
  }

  // Present, which is not the same as non-empty.
  bool HasScheme() const { return Has(TComponent::Scheme); }
  bool HasUsername() const { return Has(TComponent::Username); }
  bool HasPassword() const { return Has(TComponent::Password); }
  bool HasHost() const { return Has(TComponent::Host); }
  bool HasPort() const { return Has(TComponent::Port); }
  bool HasPath() const { return Has(TComponent::Path); }
  bool HasQuery() const { return Has(TComponent::Query); }
  bool HasFragment() const { return Has(TComponent::Fragment); }

  // A scheme and a host, or a "data" address with a path.
  bool IsComplete() const;
  bool IsCompleteMailTo() const;
  // Four labels the resolver reads as an IPv4 address; the parse stores every number
  // form ("0x7f.1", "2130706433") as four decimal labels.
  bool IsIPv4() const;
  // The explicit port, else the scheme's well-known one (0 when none).
  qint32 RealPort() const;

  // The segment at the 0-based index, decoded; empty outside the list.
  QString GetDecodedSegment(int idx) const;
  // Splits the query at "&" into parallel name and value lists (both emptied first),
  // each decoded. False for an empty query, a missing list, or no name at all.
  bool GetDecodedQuery(QStringList* aRsltQryNames, QStringList* aRsltQryValues) const;
  // Resolves this object, a reference, against the base in place.
  void MergeBaseURI(const TURI* aBaseURI);
  // Completes an address the user typed: default scheme, a host (and port, for
  // "localhost:8080") taken from the first segment, and with aAddComLabel a ".com"
  // label after a host of one bare word.
  void Fix(qint32 aDefaultScheme, bool aAddComLabel);
  // Same scheme, host, user name, password and real port.
  bool SameConnectionData(const TURI* aURI) const;
  bool SameConnectionData(const QString& aURI) const;
  // Appends the form-encoded pairs of the form data set to the query. aCodePage is the
  // page of the form's document, or kNoFormCodePage for one escape per code unit.
  void AddQuery(const TFormDataSetList* aFormDataSetList, int aCodePage);
  // Appends one pair when both texts are non-empty.
  void AddQuery(const QString& aName, const QString& aValue, int aCodePage);
  // Appends one path segment; a "/" inside it is escaped.
  void AddSegment(const QString& aSegment);
  // The host-suffix and path-prefix expressions of the safe-browsing look-up, appended
  // to aURIs when not yet there, and the SHA-256 text of every entry of aURIs appended
  // to aHashes. True when aURIs is non-empty and aHashes was given.
  bool HashedExpressions(QStringList* aURIs, QStringList* aHashes) const;

 private:
  enum class TComponent : quint8 { Scheme, Username, Password, Host, Port, Path, Query, Fragment };
  bool Has(TComponent aComponent) const { return (FComponents & Bit(aComponent)) != 0; }
  void Include(TComponent aComponent) { FComponents |= Bit(aComponent); }
  void Exclude(TComponent aComponent) { FComponents &= static_cast<quint8>(~Bit(aComponent)); }
  static quint8 Bit(TComponent aComponent) { return static_cast<quint8>(1u << static_cast<unsigned>(aComponent)); }

  // What the authority step came to. Absent: no "//" with an authority after it, the
  // path step reads on. Invalid: an authority that is there but cannot be read (bad
  // user information, a refused host label, a port that is no number); the address is
  // then invalid.
  enum class TAuthorityResult { Accepted, Absent, Invalid };

  void Reset();
  bool ParseScheme(const QString& aText, qsizetype& idx);
  TAuthorityResult ParseAuthority(const QString& aText, qsizetype& idx);
  bool ParseHost(QStringView aText);
  // False for a piece the IDN rules refuse.
  [[nodiscard]] bool AddHostLabel(QStringView aPiece);
  // Keeps only the scheme: nothing of a refused authority may be used.
  void MakeInvalid();
  void SplitPath(const QString& aText);
  void RemoveDotSegments();
  void NormalizeLabels();
  // A host in a numeric IPv4 form becomes its four decimal labels.
  void NormalizeIPv4();
  void UpdateHashes();
  // Before a change to a component: the SHA-256 digest not yet worked out must still
  // be that of the text the last parse or merge gave.
  void KeepHashedText();
  void AppendToQuery(const QString& aPairs);
  QString BuildURI(bool aWithFragment, bool aDecodedAuthority) const;
  // The text of BuildURI appended to a QString or a TStringHasher.
  template <typename TText>
  void AppendURI(TText& aTarget, bool aWithFragment, bool aDecodedAuthority) const;
  // The encoded authority and path appended to the text, as Authority() and Path() give them.
  template <typename TText>
  void AppendAuthority(TText& aTarget) const;
  template <typename TText>
  void AppendPath(TText& aTarget) const;

  qint32 FScheme = kSchemeUnknown;
  QString FSchemeStr;
  QString FUsername;
  QString FPassword;
  qint32 FPort = 0;
  QString FQuery;
  QString FFragment;
  QString FRawPath;
  quint8 FComponents = 0;
  quint64 FHash = 0;
  // Where the SHA-256 text not yet worked out comes from: the components as they are
  // (nothing changed since the last parse or merge), or FHashedText, kept when one
  // changed. Made on demand (the text is then dropped); one object is read by one
  // thread at a time.
  enum class TPendingSHA256 : quint8 { None, FromComponents, FromText };
  mutable QString FSHA256Hash;
  mutable QString FHashedText;
  mutable TPendingSHA256 FPendingSHA256 = TPendingSHA256::None;
  std::unique_ptr<QStringList> FSegments;
  std::unique_ptr<QStringList> FLabels;
  bool FAbsPath = false;
  // Set by a parse whose authority was refused; MergeBaseURI and Fix leave such an
  // address as it is.
  bool FInvalid = false;
};

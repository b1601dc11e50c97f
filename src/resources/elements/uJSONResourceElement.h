#pragma once
// A client of the Safe Browsing API, version 4, over JSON: the request bodies of a
// threat-match search, a full-hash search and a list-update fetch (compact, members
// in a fixed order), and the readers of the answers into threat records, list
// updates and the wait durations the service asks for. Nothing in the program creates
// one yet: its creator sets the address, JSONType, Hashes and the list-state source.
//
// The answer is parsed with QJsonDocument from UTF-8. ParsingRslt is the number of
// bytes read for valid JSON, else -1 minus the offset where the reader stopped; a
// text that is not valid JSON yields no members at all (the reader keeps no partial
// object).
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "resources/elements/uResourceKindViews.h"
#include "resources/elements/uSafeBrowsingListStates.h"
#include "resources/elements/uSafeBrowsingResourceElement.h"

// Request types (JSONType).
constexpr quint8 JSON_TYPE_NONE = 0;
constexpr quint8 JSON_TYPE_THREAT_MATCHES = 1;
constexpr quint8 JSON_TYPE_FULL_HASHES = 2;
constexpr quint8 JSON_TYPE_LIST_UPDATES = 3;
// Fetched by GET without a body; no answer is read.
constexpr quint8 JSON_TYPE_GET = 4;

// The fetch child thread reads the request through IJSONResourceKind.
class TJSONResourceElement : public TSafeBrowsingResourceElement, public IJSONResourceKind {
 public:
  explicit TJSONResourceElement(quint32 aID);

  bool IsJSON() const override { return true; }
  bool IsSafeBrowsing() const override { return false; }
  qint32 ResourceType() const override { return 19; }
  QString DefaultExtension() const override { return QStringLiteral(".json"); }
  // The body of the request type, built anew at every read; empty for types 0, 4 and
  // any other.
  QString POSTData() const override;
  qint32 JSONRequestType() const override { return JSONType; }
  // A content type is known and it is none or JSON.
  bool GetIsExpectedContentType() const override;
  void ProcessElement() override;
  // Decodes and reads the answer: status 3 and contents, or status 6.
  void ProcessElementNoInc();

  quint8 JSONType = JSON_TYPE_NONE;
  // Where the list states are read and written; none reads them as empty.
  ISafeBrowsingListStates* ListStates = nullptr;
  QString MalwareListState() const;
  void SetMalwareListState(const QString& aValue);
  QString SocEngListState() const;
  void SetSocEngListState(const QString& aValue);

  // The SHA-256 digests (hexadecimal) to check in a full-hash search; writing copies.
  const QStringList* Hashes() const { return FHashes.get(); }
  void SetHashes(const QStringList* aHashes);

  const TSafeBrowsingThreatArray& Threats() const { return FThreats; }
  const TSafeBrowsingListUpdate& MalwareUpdate() const { return FMalwareUpdate; }
  const TSafeBrowsingListUpdate& SocEngUpdate() const { return FSocEngUpdate; }
  qint32 MinimumWait() const { return FMinimumWait; }
  qint32 NegativeCacheDuration() const { return FNegCacheDur; }
  qint32 ParsingRslt() const { return FParsingRslt; }

  // Reads the decoded answer by JSONType; false for types without an answer.
  [[nodiscard]] bool ParseResponse(const QString& aText);

  // The bodies.
  QString GetThreatMatchesBody() const;
  QString GetFullHashesBody() const;
  QString GetListUpdatesBody() const;
  // The first 8 hexadecimal digits (4 bytes) in base64; a pair that is not
  // hexadecimal gives 0, an odd last digit is dropped.
  static QString HexPrefixToBase64(const QString& aHash);

  // Member readers: "" or 0 for a missing member.
  // The value's JSON text with one pair of quotes removed (a string's characters, a
  // number's digits).
  static QString JSONMemberText(const QJsonObject& aObject, const QString& aName);
  static QString JSONMemberString(const QJsonObject& aObject, const QString& aName);
  // A whole number's value; 0 for any other value.
  static qint32 JSONMemberInteger(const QJsonObject& aObject, const QString& aName);
  // A string member decoded from base64, as upper-case hexadecimal.
  static QString JSONMemberBase64Hex(const QJsonObject& aObject, const QString& aName);
  // "300s" gives 300000, "1.5s" 1500; anything else, or beyond 32 bits, 0.
  static qint32 DurationToMilliseconds(const QString& aText);

 private:
  QJsonObject ReadObject(const QString& aText);
  [[nodiscard]] bool ParseThreatMatchesResponse(const QString& aText);
  [[nodiscard]] bool ParseFullHashesResponse(const QString& aText);
  [[nodiscard]] bool ParseListUpdatesResponse(const QString& aText);
  [[nodiscard]] bool ParseThreatMatches(const QJsonArray& aMatches);
  [[nodiscard]] bool ParseThreatMatch(const QJsonObject& aMatch, TSafeBrowsingThreat& aThreat);
  [[nodiscard]] bool ParseListUpdate(const QJsonObject& aUpdate);
  [[nodiscard]] bool ParseThreatEntrySets(const QJsonArray& aSets, TSafeBrowsingThreatEntrySet& aRecord);
  [[nodiscard]] bool ParseThreatEntrySet(const QJsonObject& aSet, TSafeBrowsingThreatEntrySet& aRecord);
  [[nodiscard]] bool ParseRawHashes(const QJsonObject& aRawHashes, TSafeBrowsingThreatEntrySet& aRecord);
  [[nodiscard]] bool ParseRawIndices(const QJsonObject& aRawIndices, TSafeBrowsingThreatEntrySet& aRecord);
  // The checks the answers would need before they are used (the checksum and the
  // full digests) are not defined: both steps refuse, so such answers end at 6.
  bool FinishFullHashes() { return false; }
  bool FinishListUpdates() { return false; }

  TSafeBrowsingThreatArray FThreats;
  std::unique_ptr<QStringList> FHashes;
  TSafeBrowsingListUpdate FMalwareUpdate;
  TSafeBrowsingListUpdate FSocEngUpdate;
  qint32 FMinimumWait = 0;
  qint32 FNegCacheDur = 0;
  qint32 FParsingRslt = 0;
};

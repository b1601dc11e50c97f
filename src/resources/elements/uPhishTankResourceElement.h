#pragma once
// The downloaded list of known phishing sites: a gzip (or zlib) CSV file whose
// second column is the address. Processing takes every address out of it and hands
// the whole list to the central service object, which has the phishtank.db thread
// replace its table with it. The file itself is never written to disk.
#include <QString>
#include <QStringList>

#include "resources/elements/uFileResourceElement.h"

// Where the addresses go; the central service object implements it.
class IPhishingListManager {
 public:
  // Hands the addresses to the phishing-list database, which replaces its whole
  // table; false when it was not taken.
  [[nodiscard]] virtual bool PhishTank_UpdateURIs(const QStringList& aURIs) = 0;

 protected:
  ~IPhishingListManager() = default;
};

// The second field of one CSV line: the text between the first two commas found
// outside double quotes, trimmed, and without one enclosing pair of quotes (then
// trimmed again). Doubled quotes inside stay as they are. Empty without two such
// commas.
QString GetCSVURLField(const QString& aLine);

// Every line after the header gives one entry, its address field (empty when the
// line has none). False when that leaves no entry.
[[nodiscard]] bool GetPhishingURLs(const QStringList& aLines, QStringList& aURIs);

// The lines of a list file: a byte-order mark decides the encoding, without one
// the system's ANSI code page. Line ends are CR LF, LF or CR.
QStringList PhishingListLines(const QByteArray& aBytes);

// An uncompressed list larger than this is refused: today's full list is a few tens
// of megabytes, so the cap only stops a crafted archive from filling the memory.
constexpr qint64 kPhishingListMaxSize = 512LL * 1024 * 1024;

class TPhishTankResourceElement : public TFileResourceElement {
 public:
  explicit TPhishTankResourceElement(quint32 aID) : TFileResourceElement(aID) {}

  // On a task child thread: parses and hands the list over, status 3 (6 on any
  // failure), then tells the job scheduler.
  void ProcessElement() override;
  // Decompress, split and hand over, under the raw data's lock.
  [[nodiscard]] bool ParsePhishingList();

  void SetPhishingListManager(IPhishingListManager* aValue) { FPhishingListManager = aValue; }

 private:
  IPhishingListManager* FPhishingListManager = nullptr;
};

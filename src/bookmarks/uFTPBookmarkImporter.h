#pragma once
// The importer thread of the FTP bookmark manager: FTP sites in XBEL files, with
// every connection setting in a metadata block of ours.
#include "bookmarks/uProfileBookmarkImporter.h"

// Marks a metadata block as our FTP site data; it never changes.
inline constexpr char kFTPBookmarkOwnerID[] = "https://quillmere.example/xbel/ftp";

class TFTPBookmarkImporter : public TProfileBookmarkImporter {
 public:
  using TProfileBookmarkImporter::TProfileBookmarkImporter;

 protected:
  std::unique_ptr<TCommonBookmark> NewEntry() const override;
  QString OwnerID() const override { return QLatin1StringView(kFTPBookmarkOwnerID); }
  QString HrefScheme() const override { return QStringLiteral("ftp"); }
  QString EntryHost(const TCommonBookmark& aEntry) const override;
  void SetEntryHost(TCommonBookmark& aEntry, const QString& aHost) const override;
  const TProfileField* Fields(int& aCount) const override;
  // A site without a block of ours: port 21, active mode, no TLS, no proxy; the
  // other settings are the profile's defaults.
  void ApplyPresets(TCommonBookmark& aEntry) const override;
  bool BlockResetsMissingFields() const override { return true; }
};

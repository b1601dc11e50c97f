#pragma once
// The scheduled version check: fetches the text of the newest release's version
// ("major.minor.build") and keeps whether it is newer than this program.
#include <QString>

#include "resources/elements/uTextResourceElement.h"

// This program's version as one number: major × 1,000,000 + minor × 1,000 + build.
constexpr qint32 kProgVersion = 3003000;

// The version text (trimmed) as one number; false for a text without two dots or
// with nothing after the second. A piece that is not an optional sign and digits
// counts as 0 ("3.3.x" is 3003000).
[[nodiscard]] bool VersionTextToNumber(const QString& aText, qint64& aNumber);

class TVersionCheckResourceElement : public TTextResourceElement {
 public:
  explicit TVersionCheckResourceElement(quint32 aID) : TTextResourceElement(aID) {}

  bool IsText() const override { return false; }
  bool IsVersion() const override { return true; }
  qint32 ResourceType() const override { return 15; }
  QString DefaultExtension() const override { return QStringLiteral(".txt"); }
  QString GetDefaultFileName() const override { return QStringLiteral("version.txt"); }
  // A content type that is none, plain text or HTML.
  bool GetIsExpectedContentType() const override;
  // Only thread owners hear of it (RESOURCE_FINISHED_JOB_MSG).
  void OwnerSetCompleted() override;
  // Reads the version; a text that is no version is a result too (not newer).
  void ProcessElement() override;

  bool NewVerAvlbl() const { return FNewVerAvlbl; }
  static constexpr qint32 ProgVersion() { return kProgVersion; }

 private:
  bool FNewVerAvlbl = false;
};

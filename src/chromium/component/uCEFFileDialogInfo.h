#pragma once
// A pending file-dialog request of the runtime, kept while the tab shows its own
// dialog: mode, title, default path, accept filters and the runtime's callback. It
// turns the accept filters (".png", "Images|.png;.jpg", "image/png") into the
// "description|patterns|…" filter text of the program's file dialogs. Used on the
// main thread under its owner's lock.
#include <QString>
#include <QStringList>

#include <cstdint>

#include "chromium/wrappers/uCEFFileDialogCallback.h"

enum class TCEFDialogType { dtOpen, dtOpenMultiple, dtOpenFolder, dtSave };

class TCEFFileDialogInfo {
 public:
  TCEFFileDialogInfo() = default;
  TCEFFileDialogInfo(const TCEFFileDialogInfo&) = delete;
  TCEFFileDialogInfo& operator=(const TCEFFileDialogInfo&) = delete;
  virtual ~TCEFFileDialogInfo();

  // Forgets the request (the default descriptions stay); an unanswered callback
  // stays unanswered.
  void Clear();

  [[nodiscard]] std::uint32_t Mode() const { return FMode; }
  void SetMode(std::uint32_t aMode) { FMode = aMode; }
  [[nodiscard]] const QString& Title() const { return FTitle; }
  void SetTitle(const QString& aTitle) { FTitle = aTitle; }
  [[nodiscard]] const QString& DefaultFilePath() const { return FDefaultFilePath; }
  void SetDefaultFilePath(const QString& aPath) { FDefaultFilePath = aPath; }
  // Copies aFilters; nothing for null.
  void SetAcceptFilters(const QStringList* aFilters);
  [[nodiscard]] const TRefPtr<ICefFileDialogCallback>& Callback() const { return FCallback; }
  void SetCallback(const TRefPtr<ICefFileDialogCallback>& aCallback) { FCallback = aCallback; }

  // The runtime's mode 1 opens several files, 2 a folder, 3 saves; anything else
  // opens one file.
  [[nodiscard]] TCEFDialogType DialogType() const;
  [[nodiscard]] QString DialogFilter() const { return GetDialogFilter(); }

  // Each accept filter's entry, then the all-files entry, joined by "|".
  [[nodiscard]] virtual QString GetDialogFilter() const;
  [[nodiscard]] virtual QString ConvertAcceptFilter(const QString& aFilter) const;
  // The default description of files of a media type, by its start.
  [[nodiscard]] virtual QString GetDefaultFilterDescription(const QString& aMimeType) const;

  QString DefaultAudioFileDesc = QStringLiteral("Audio files");
  QString DefaultVideoFileDesc = QStringLiteral("Video files");
  QString DefaultTextFileDesc = QStringLiteral("Text files");
  QString DefaultImageFileDesc = QStringLiteral("Image files");
  QString DefaultAllFileDesc = QStringLiteral("All files");
  QString DefaultUnknownFileDesc = QStringLiteral("Unknown files");

 private:
  [[nodiscard]] QString ConvertDescribedFilter(const QString& aFilter) const;
  [[nodiscard]] QString ConvertExtension(const QString& aExtension) const;
  [[nodiscard]] QString ConvertMimeType(const QString& aMimeType) const;

  std::uint32_t FMode = 0;
  QString FTitle;
  QString FDefaultFilePath;
  QStringList FAcceptFilters;
  TRefPtr<ICefFileDialogCallback> FCallback;
};

/*
 * Takes an attachment's bytes in through LoadFromStream and carries them to disk on a click.
 * SaveAttachmentClick copies them under StreamCS, SaveReceivedBytes asks for a target and for
 * leave to replace, and WriteReceivedFile does the file system work. The lock is held while the
 * bytes are copied, not while a dialog is open. SafeProposedName shapes only the suggestion in the
 * dialog; the path the user confirms is the one written.
 */
#include "mail/ui/uAttachmentPanel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <exception>

#include "foundation/uFileNames.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMailUiLog.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uImgLibrary.h"

namespace {

// Sizes at 96 dots per inch.
constexpr int kButtonBarHeight = 28;
constexpr int kButtonLeft = 3, kButtonTop = 3, kButtonWidth = 23, kButtonHeight = 22, kGlyphSize = 16;
constexpr int kSaveHintSlot = 1112;
constexpr int kSaveGlyph = 190;
constexpr int kAllFilesSlot = 580;
constexpr int kSavingTitleSlot = 398, kFileExistsSlot = 399, kReplaceSlot = 400;
// A file name takes at most this many bytes on the file systems we write to.
constexpr int kMaxNameBytes = 255;
// Saved files are readable and writable by their owner, readable by others,
// never executable.
constexpr mode_t kSavedFileMode = 0644;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

QString SafeProposedName(const QString& aFileName) {
  QString Name = aFileName;
  Name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // With no slash lastIndexOf gives -1, so mid(0) keeps the whole name. A name ending in a slash
  // leaves nothing and gets the fallback below.
  Name = SanitizeFileName(Name.mid(Name.lastIndexOf(QLatin1Char('/')) + 1)).trimmed();
  if (Name.isEmpty() || Name == QLatin1String(".") || Name == QLatin1String("..")) Name = QStringLiteral("attachment");
  // The limit counts UTF-8 bytes while the cuts go by UTF-16 units, so the size is measured again
  // after each cut. 300 letters "a" plus ".pdf" lose 49 letters and end as 251 letters plus
  // ".pdf".
  while (Name.toUtf8().size() > kMaxNameBytes) {
    const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
    // The extension stays when it is short; the stem gives way.
    const qsizetype Cut = Dot > 0 && Name.size() - Dot <= 16 ? Dot - 1 : Name.size() - 1;
    Name.remove(Cut, 1);
    // Half a surrogate pair is no character: when the low half was cut, the high half before it
    // goes too.
    if (Cut > 0 && Name.at(Cut - 1).isHighSurrogate()) Name.remove(Cut - 1, 1);
  }
  return Name;
}

TAttachmentPanel::TAttachmentPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

TAttachmentPanel::~TAttachmentPanel() { StreamCS.MarkDestroyed(); }

void TAttachmentPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  {
    const TCSGuard Guard(&StreamCS);
    FStream.clear();
  }
  FButtonPanel = TComponent::CreateOwned<TPanel>(*this);
  FButtonPanel->SetParent(this);
  FButtonPanel->SetAlign(alTop);
  FButtonPanel->SetHeight(ScaleToScreen(kButtonBarHeight));
  FButtonPanel->SetColor(clBtnFace);
  FButtonPanel->SetShowCaption(false);
  FButtonPanel->SetTabStop(false);
  FSaveBtn = TComponent::CreateOwned<TSpeedButton>(*this);
  FSaveBtn->SetParent(FButtonPanel);
  FSaveBtn->SetBounds(ScaleToScreen(kButtonLeft), ScaleToScreen(kButtonTop), ScaleToScreen(kButtonWidth),
                      ScaleToScreen(kButtonHeight));
  FSaveBtn->SetFlat(true);
  FSaveBtn->SetShowHint(true);
  FSaveBtn->SetHint(Slot(kSaveHintSlot));
  // The call is virtual, so a derived viewer that overrides SaveAttachmentClick gets the click.
  FSaveBtn->OnClick = [this](TObject*) { SaveAttachmentClick(); };
}

void TAttachmentPanel::DestroyObjects() {
  {
    const TCSGuard Guard(&StreamCS);
    FStream.clear();
  }
  TTabContentsPanel::DestroyObjects();
}

void TAttachmentPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  // The button is null until CreateObjects has run, and the image library may be absent.
  if (GlobalImgLibrary != nullptr && FSaveBtn != nullptr)
    GlobalImgLibrary->LoadImage(kSaveGlyph, FSaveBtn, clBtnFace, true, ScaleToScreen(kGlyphSize),
                                ScaleToScreen(kGlyphSize));
}

void TAttachmentPanel::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  if (FSaveBtn != nullptr) FSaveBtn->SetHint(Slot(kSaveHintSlot));
}

bool TAttachmentPanel::LoadFromStream(const QByteArray& aStream) {
  const TCSGuard Guard(&StreamCS);
  if (!Guard) return false;
  // QByteArray shares its data, so this takes a reference and not a second copy of the attachment.
  FStream = aStream;
  return true;
}

void TAttachmentPanel::SaveAttachmentClick() {
  // The copy lets the lock go before the dialogs open; a load during the dialog replaces FStream
  // but leaves these bytes as they were.
  QByteArray Bytes;
  {
    const TCSGuard Guard(&StreamCS);
    if (!Guard) return;
    Bytes = FStream;
  }
  SaveReceivedBytes(*this, ParentFormHandle(), FFileName, Bytes, FOriginURL);
}

void SaveReceivedBytes(TTabContentsPanel& aPanel, win::HWND aOwner, const QString& aFileName, const QByteArray& aBytes,
                       const QString& aOriginURL) {
  TSaveDialog Dialog(nullptr);
  Dialog.SetFilter(Slot(kAllFilesSlot) + QStringLiteral("|*.*"));
  Dialog.SetFileName(SafeProposedName(aFileName));
  if (aPanel.DownloadManager() != nullptr)
    Dialog.SetInitialDir(ManagerSettings(aPanel.DownloadManager())->DownloadsDir());
  if (!Dialog.Execute(aOwner) || Dialog.FileName().isEmpty()) return;
  const QFileInfo Target(Dialog.FileName());
  // exists() follows links and is false for one whose target is gone, so the link itself is asked
  // for as well.
  if ((Target.exists() || Target.isSymLink()) &&
      !aPanel.ShowQuestionMsg(Slot(kSavingTitleSlot),
                              Slot(kFileExistsSlot) + QStringLiteral("\r\n\r\n") + Slot(kReplaceSlot)))
    return;
  QString Error;
  // A save that did not happen must not look as if it had.
  if (!WriteReceivedFile(Dialog.FileName(), aBytes, aOriginURL, Error)) aPanel.ShowErrorMsg(Slot(kSavingTitleSlot), Error);
}

bool WriteReceivedFile(const QString& aFileName, const QByteArray& aBytes, const QString& aOriginURL,
                       QString& aError) {
  const QByteArray Path = QFile::encodeName(aFileName);
  struct stat Existing {};
  // lstat looks at the name itself: a link to a folder counts as a link and is removed, while a
  // real folder is refused. If lstat fails, the open below reports what is wrong.
  if (::lstat(Path.constData(), &Existing) == 0) {
    if (S_ISDIR(Existing.st_mode)) {
      aError = QString::fromLocal8Bit(std::strerror(EISDIR));
      return false;
    }
    // The user agreed to replace it; a link is replaced, not followed.
    if (::unlink(Path.constData()) != 0) {
      aError = QString::fromLocal8Bit(std::strerror(errno));
      return false;
    }
  }
  // O_EXCL makes the open fail if something has taken the name since the unlink, so nothing
  // unasked is overwritten. The process umask may narrow the mode further.
  const int File = ::open(Path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kSavedFileMode);
  if (File < 0) {
    aError = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  qsizetype Written = 0;
  // write may take less than it was given: if 4096 of 10000 bytes go out, the next turn starts at
  // 4096 with 5904 left. Empty input skips the loop and leaves an empty file.
  while (Written < aBytes.size()) {
    const ssize_t Step = ::write(File, aBytes.constData() + Written, static_cast<size_t>(aBytes.size() - Written));
    if (Step < 0 && errno == EINTR) continue;
    if (Step <= 0) {
      // The text is taken before close, which may change errno.
      aError = QString::fromLocal8Bit(std::strerror(errno));
      ::close(File);
      return false;
    }
    Written += Step;
  }
  if (!aOriginURL.isEmpty()) {
    const QByteArray Origin = aOriginURL.toUtf8();
    // Some file systems keep no attributes; the file itself is what counts.
    if (::fsetxattr(File, "user.xdg.origin.url", Origin.constData(), static_cast<size_t>(Origin.size()), 0) != 0)
      qCInfo(lcMailUi, "attachment: no origin mark on %s: %s", qPrintable(aFileName), std::strerror(errno));
  }
  // Some file systems report a delayed write error only at close, so a failure here counts as a
  // failed save.
  if (::close(File) != 0) {
    aError = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  return true;
}

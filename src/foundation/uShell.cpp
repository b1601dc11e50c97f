#include "foundation/uShell.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <vector>

#include "foundation/uCodePages.h"
#include "foundation/uLocaleInfo.h"
#include "platform/win/FileStreams.h"
#include "platform/win/Shell.h"

namespace {

constexpr const char16_t* kShellFolderIds[kShellFolderCount] = {
    u"{BB64F8A7-BEE7-4E1A-AB8D-7D8273F7FDB6}", u"{D4480A50-BA28-11d1-8E75-00C04FA31A86}",
    u"{D20EA4E1-3957-11d2-A40B-0C5020524153}", u"{7A9D77BD-5403-11d2-8785-2E0420524153}",
    u"{4234d49b-0245-4df3-b780-3893943456e1}", u"{9C60DE1E-E5FC-40f4-A487-460851A8D915}",
    u"{0142e4d0-fb7a-11dc-ba4a-000ffe7ab428}", u"{D9EF8727-CAC2-4e60-809E-86F80A666C91}",
    u"{28803F59-3A75-4058-995F-4EE5503B023C}", u"{85BBD920-42A0-1069-A2E4-08002B30309D}",
    u"{B2C761C6-29BC-4f19-9251-E6195265BAF1}", u"{437ff9c0-a07f-4fa0-af80-84b6c6440a16}",
    u"{d34a6ca6-62c2-4c34-8a7c-14709c1ad938}", u"{20d04fe0-3aea-1069-a2d8-08002b30309d}",
    u"{38A98528-6CBF-4CA9-8DC0-B1E1D10F7B1B}", u"{5399E694-6CE5-4D6C-8FCE-1D8870FDCBA0}",
    u"{F90C627B-7280-45DB-BC26-CCE7BDD620A4}", u"{ED7BA470-8E54-465E-825C-99712043E01C}",
    u"{26EE0668-A00A-44D7-9371-BEB064C98683}", u"{21EC2020-3AEA-1069-A2DD-08002B30309D}",
    u"{1206F5F1-0569-412C-8FEC-3204630DFB70}", u"{E2E7934B-DCE5-43C4-9576-7FE4F75E7480}",
    u"{17cd9488-1228-4b2f-88ce-4298e93e0966}", u"{b155bdf8-02f0-451e-9a26-ae317cfd7779}",
    u"{74246bfc-4c96-11d0-abef-0020af6b0b7a}", u"{A8A91A66-3A7D-4424-8D24-04E180695C7A}",
    u"{C555438B-3C23-4769-A71F-B6D3D9B6053A}", u"{D555645E-D4F8-4c29-A827-D93C859C4F2A}",
    u"{2559a1f5-21d7-11d4-bdaf-00c04f60b9f0}", u"{96AE8D84-A250-4520-95A5-A47A7E3C548B}",
    u"{323CA680-C24D-4099-B94D-446DD2D7249E}", u"{F6B6E965-E9B2-444B-9286-10C9152EDBC5}",
    u"{6DFD7C5C-2451-11d3-A299-00C04F8EF6AF}", u"{93412589-74D4-4E4E-AD0E-E0CB621440FD}",
    u"{BD84B380-8CA2-1069-AB1D-08000948F534}", u"{ED228FDF-9EA8-4870-83b1-96b02CFE0D52}",
    u"{15eae92e-f17a-4431-9f28-805e482dafd4}", u"{2559a1f1-21d7-11d4-bdaf-00c04f60b9f0}",
    u"{6785BFAC-9D2D-4be5-B7E2-59937E8FB80A}", u"{87D66A43-7B11-4A28-9811-C86EE395ACF7}",
    u"{A0275511-0E86-4ECA-97C2-ECD8F1221D08}", u"{d450a8a1-9568-45c7-9c0e-b4f9fb4537bd}",
    u"{A3DD4F92-658A-410F-84FD-6FBBBEF2FFFE}", u"{725BE8F7-668E-4C7B-8F90-46BDB0936430}",
    u"{BF782CC9-5A52-4A17-806C-2A894FFEEAC5}", u"{031E4825-7B94-4dc3-B131-E946B44C8DD5}",
    u"{E9950154-C418-419e-A90A-20C5287AE24B}", u"{289AF617-1CC3-42A6-926C-E6A863F0E3BA}",
    u"{5ea4f148-308c-46d7-98a9-49041b1dd468}", u"{6C8EEC18-8D75-41B2-A177-8831D59D2D50}",
    u"{F02C1A0D-BE21-4350-88B0-7367FC96EF3C}", u"{8E908FC9-BECC-40f6-915B-F4CA0E70D03D}",
    u"{7007ACC7-3202-11D1-AAD2-00805FC1270E}", u"{38A98528-6CBF-4CA9-8DC0-B1E1D10F7B1B}",
    u"{208D2C60-3AEA-1069-A2D7-08002B30309D}", u"{05d7b0f4-2121-4eff-bf6b-ed3f69b894d9}",
    u"{AFDB1F70-2A4C-11d2-9039-00C04F8EEB3E}", u"{F82DF8F7-8B9F-442E-A48C-818EA735FF9B}",
    u"{78F3955E-3B90-4184-BD14-5397C15F1EFC}", u"{ED834ED6-4B5A-4bfe-8F11-A626DCB6A921}",
    u"{40419485-C444-4567-851A-2DD7BFA1684D}", u"{35786D3C-B075-49b9-88DD-029876E11C01}",
    u"{025A5937-A6BE-4686-A844-36FE4BEC8B6D}", u"{f8c2ab3b-17bc-41da-9758-339d7dbf2d88}",
    u"{ed50fc29-b964-48a9-afb3-15ebb9b97f36}", u"{2227A280-3AEA-1069-A2DE-08002B30309D}",
    u"{7b81be6a-ce2b-4676-a29e-eb907a5126c5}", u"{7be9d83c-a729-4d97-b5a7-1b7313c39e0a}",
    u"{865e5e76-ad83-4dca-a109-50dc2113ce9a}", u"{4336a54d-038b-4685-ab02-99bb52d3fb8b}",
    u"{22877a6d-37a1-461a-91b0-dbda5aaebc99}", u"{9FE63AFD-59CF-4419-9775-ABCC3849F861}",
    u"{645FF040-5081-101B-9F08-00AA002F954E}", u"{62d8ed13-c9d0-4ce8-a914-47dd628fb1b0}",
    u"{241D7C96-F8BF-4F85-B01F-E2B043341A4B}", u"{a6482830-08eb-41e2-84c1-73920c2badb9}",
    u"{2965e715-eb66-4719-b53f-1672673bbefa}", u"{2559a1f3-21d7-11d4-bdaf-00c04f60b9f0}",
    u"{2559a1f8-21d7-11d4-bdaf-00c04f60b9f0}", u"{2559a1f0-21d7-11d4-bdaf-00c04f60b9f0}",
    u"{9343812e-1c37-4a49-a12e-4b2d810d956b}", u"{2559a1f7-21d7-11d4-bdaf-00c04f60b9f0}",
    u"{3080F90D-D7AD-11D9-BD98-0000947B0257}", u"{F2DDFC82-8F12-4CDD-B7DC-D4FE1425AA4D}",
    u"{58E3C745-D971-4081-9034-86E34B30836A}", u"{F942C606-0914-47AB-BE56-1321B8035096}",
    u"{3080F90E-D7AD-11D9-BD98-0000947B0257}", u"{9C73F5E5-7AE7-4E32-A8E8-8D23B85255BF}",
    u"{2E9E59C0-B437-4981-A647-9C34B9B90891}", u"{BB06C0E4-D293-4f75-8A90-CB05B6477EEE}",
    u"{80F3F1D5-FECA-45F3-BC32-752C152E456E}", u"{0DF44EAA-FF21-4412-828E-260A8728E7F1}",
    u"{D17D1D6D-CC3F-4815-8FE3-607E7D5D10B3}", u"{C58C4893-3BE0-4B45-ABB5-A63E4B8C8651}",
    u"{60632754-c523-4b62-b45c-4172da012619}", u"{59031a47-3f72-44a7-89c5-5595fe6b30ee}",
    u"{1f3427c8-5c10-4210-aa03-2ee45287d668}", u"{3080F90E-D7AD-11D9-BD98-0000947B0257}",
    u"{D8559EB9-20C0-410E-BEDA-7ED416AECC2A}", u"{67718415-c450-4f3c-bf8a-b487642dc39b}",
    u"{B98A2BEA-7D42-4558-8BD1-832F41BAC6FD}", u"{4026492F-2F69-46B8-B9BF-5654FC07E423}",
    u"{5ea4f148-308c-46d7-98a9-49041b1dd468}", u"{E95A4861-D57A-4be1-AD0F-35267E261739}",
    u"{8E0C279D-0BD1-43C3-9EBD-31C3DC5B8A77}", u"{36eef7db-88ad-4e81-ad49-0e313f0c35f8}",
    u"{ED7BA470-8E54-465E-825C-99712043E01C}",
};

// A user name of 255 characters or more does not fit the name buffer of the design.
constexpr qsizetype kMaxUserNameLength = 254;
// Short computer names hold 15 characters.
constexpr qsizetype kMaxComputerNameLength = 15;
constexpr int kUtf8CodePage = 65001;
// When the system does not say how large an account entry can be; far more than
// any needs.
constexpr long kDefaultAccountBufferSize = 16384;

}  // namespace

const QString kZoneIdentifierStream = QStringLiteral("Zone.Identifier");
const QString kInternetZoneMark = QStringLiteral("[ZoneTransfer]\rZoneId=3");

QString ShellFolderName(int aIndex) {
  if (aIndex < 0 || aIndex >= kShellFolderCount) return {};
  return QStringLiteral("Shell:::") + QString::fromUtf16(kShellFolderIds[aIndex]);
}

bool ShellOpen(win::HWND, const QString& aFile, const QString& aParameters) {
  if (aFile.isEmpty() && aParameters.isEmpty()) return false;
  if (aFile.isEmpty()) return win::ShellExecuteOpen(aParameters, QString());
  return win::ShellExecuteOpen(aFile, aParameters);
}

bool ShellOpenEx(win::HWND, const QString& aFile, const QString& aParameters) {
  if (aFile.isEmpty()) return false;
  return win::ShellExecuteOpen(aFile, aParameters);
}

bool OpenShellFolder(win::HWND aOwner, int aIndex) {
  if (aIndex < 0 || aIndex >= kShellFolderCount) return false;
  return ShellOpen(aOwner, ShellFolderName(aIndex), QString());
}

bool WriteAlternateStream(const QString& aFileName, const QString& aStreamName, const QString& aText) {
  const qsizetype Zero = aText.indexOf(QChar(u'\0'));
  const QStringView Text = QStringView(aText).left(Zero >= 0 ? Zero : aText.size());
  // Lines end at CR, LF or CR LF; a break at the very end starts no further line.
  QString Lines;
  qsizetype Start = 0;
  while (Start < Text.size()) {
    qsizetype End = Start;
    while (End < Text.size() && Text[End] != u'\r' && Text[End] != u'\n') ++End;
    Lines += Text.mid(Start, End - Start);
    Lines += QStringLiteral("\r\n");
    if (End < Text.size() && Text[End] == u'\r' && End + 1 < Text.size() && Text[End + 1] == u'\n') ++End;
    Start = End + 1;
  }
  QByteArray Bytes;
  if (!Lines.isEmpty()) {
    const int AnsiCodePage = GetDefaultAnsiCodePage();
    // A locale served through Unicode only has no ANSI code page; UTF-8 keeps its text.
    const int CodePage = AnsiCodePage == 0 || AnsiCodePage == 0xFFFF ? kUtf8CodePage : AnsiCodePage;
    if (!WideToBytes(Lines, CodePage, Bytes, 0)) return false;
  }
  return win::WriteFileStream(aFileName, aStreamName, Bytes);
}

bool SendToRecycleBin(const QString& aPath) {
  if (aPath.isEmpty() || !QFileInfo(aPath).exists()) return false;
  return QFile::moveToTrash(aPath);
}

bool RenameFileSilently(const QString& aOldPath, const QString& aNewPath) {
  if (aOldPath.isEmpty() || aNewPath.isEmpty()) return false;
  const QByteArray From = QFile::encodeName(aOldPath);
  const QByteArray To = QFile::encodeName(aNewPath);
  if (renameat2(AT_FDCWD, From.constData(), AT_FDCWD, To.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // A file system that cannot rename atomically without replacing: make sure there
  // is nothing to replace, then rename.
  struct stat Info {};
  if (lstat(To.constData(), &Info) == 0 || errno != ENOENT) return false;
  return rename(From.constData(), To.constData()) == 0;
}

QString GetVolumeLabel(QChar) { return {}; }

QString GetComputerNameText() {
  char Name[HOST_NAME_MAX + 1] = {};
  if (gethostname(Name, sizeof Name - 1) != 0) return {};
  QString Text = QString::fromLocal8Bit(Name);
  const qsizetype Dot = Text.indexOf(u'.');
  if (Dot >= 0) Text.truncate(Dot);
  return Text.left(kMaxComputerNameLength).toUpper();
}

QString GetWindowsUserName() {
  const QString Unknown = QStringLiteral("Unknown");
  long BufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
  if (BufferSize <= 0) BufferSize = kDefaultAccountBufferSize;
  std::vector<char> Buffer(static_cast<size_t>(BufferSize));
  passwd Entry{};
  passwd* Found = nullptr;
  if (getpwuid_r(geteuid(), &Entry, Buffer.data(), Buffer.size(), &Found) != 0 || !Found || !Found->pw_name) {
    return Unknown;
  }
  const QString Name = QString::fromLocal8Bit(Found->pw_name);
  if (Name.isEmpty() || Name.size() > kMaxUserNameLength) return Unknown;
  return Name;
}

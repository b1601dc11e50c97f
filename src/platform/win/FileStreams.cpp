/*
 * Stores and fetches short named marks on a file through Linux extended attributes. Both calls
 * check their arguments first, then make a single system call on the path, and translate a failing
 * errno into the Windows-style last error that callers read.
 */
#include "platform/win/FileStreams.h"

#include <sys/xattr.h>

#include <cerrno>

#include "platform/win/LastError.h"

namespace win {
namespace {

// The most a stream may hold here: ext4 keeps an attribute in one block, and a
// stream is a short mark, never a file's content.
constexpr ssize_t kMaxStreamSize = 4096;

// The "user." prefix is the attribute namespace open to ordinary processes; a stream "Mark"
// becomes "user.Mark".
QByteArray AttributeName(const QString& aStreamName) { return "user." + aStreamName.toUtf8(); }

void SetLastErrorFromErrno(int aErrno) {
  switch (aErrno) {
    case ENOENT:
    case ENOTDIR:
    case ENODATA: SetLastError(ERROR_FILE_NOT_FOUND); break;
    case EACCES:
    case EPERM:
    case EROFS: SetLastError(ERROR_ACCESS_DENIED); break;
    default: SetLastError(ERROR_INVALID_PARAMETER); break;
  }
}

}  // namespace

bool WriteFileStream(const QString& aFileName, const QString& aStreamName, const QByteArray& aData) {
  // Exactly 4096 bytes still pass and 4097 do not, so what is written here fits the reader's
  // buffer. Empty data is allowed and makes an empty stream.
  if (aFileName.isEmpty() || aStreamName.isEmpty() || aData.size() > kMaxStreamSize) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const QByteArray Path = aFileName.toLocal8Bit();
  if (setxattr(Path.constData(), AttributeName(aStreamName).constData(), aData.constData(),
               static_cast<size_t>(aData.size()), 0) != 0) {
    SetLastErrorFromErrno(errno);
    return false;
  }
  return true;
}

bool ReadFileStream(const QString& aFileName, const QString& aStreamName, QByteArray& aData) {
  if (aFileName.isEmpty() || aStreamName.isEmpty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const QByteArray Path = aFileName.toLocal8Bit();
  QByteArray Buffer(kMaxStreamSize, '\0');
  // An attribute longer than the buffer is not cut short: the call fails with ERANGE, reported as
  // ERROR_INVALID_PARAMETER, and aData stays untouched.
  const ssize_t Size = getxattr(Path.constData(), AttributeName(aStreamName).constData(), Buffer.data(),
                                static_cast<size_t>(Buffer.size()));
  if (Size < 0) {
    SetLastErrorFromErrno(errno);
    return false;
  }
  Buffer.truncate(Size);
  aData = Buffer;
  return true;
}

}  // namespace win

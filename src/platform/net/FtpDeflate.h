#pragma once
// The compressed transfer mode of FTP (MODE Z): the bytes of one listing, download
// or upload travel as one zlib stream over the data connection, ended with the
// transfer.
#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <memory>

#include "platform/net/NetResult.h"

namespace net {

// Unpacks the stream a server sends, piece by piece as it arrives.
class TFtpInflater {
 public:
  TFtpInflater();
  TFtpInflater(const TFtpInflater&) = delete;
  TFtpInflater& operator=(const TFtpInflater&) = delete;
  ~TFtpInflater();

  // Unpacks aInput and hands every unpacked piece to aOutput (whose failure ends
  // the call with its result). Damaged data, or data past the stream's end, fail.
  [[nodiscard]] TNetResult Feed(QByteArrayView aInput, const std::function<TNetResult(QByteArrayView)>& aOutput);
  // At the end of the data connection: fails when the stream was cut short. A
  // transfer of no bytes at all is an empty file.
  [[nodiscard]] TNetResult Finish() const;

 private:
  struct TState;
  const std::unique_ptr<TState> FState;
};

// Packs what a client sends.
class TFtpDeflater {
 public:
  TFtpDeflater();
  TFtpDeflater(const TFtpDeflater&) = delete;
  TFtpDeflater& operator=(const TFtpDeflater&) = delete;
  ~TFtpDeflater();

  // Packs aInput, appending what is ready to aOutput; with aLast the stream ends
  // and aOutput gets the rest.
  [[nodiscard]] TNetResult Feed(QByteArrayView aInput, bool aLast, QByteArray& aOutput);

 private:
  struct TState;
  const std::unique_ptr<TState> FState;
};

}  // namespace net

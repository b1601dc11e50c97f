#pragma once
// A bounded byte buffer: reads past its end give 0 and writes past it do nothing,
// so that a walker over untrusted bytes never leaves the buffer.
#include <QByteArray>
#include <QtGlobal>

class QIODevice;

class TDataBuffer {
 public:
  TDataBuffer() = default;
  virtual ~TDataBuffer() = default;

  // The whole stream, read from its start; the stream ends at position 0. False
  // for a missing or empty stream or one that cannot be read whole.
  [[nodiscard]] bool LoadFromStream(QIODevice* aStream);
  // A copy of aLength bytes of aBuffer from aStart; false (nothing changed) when
  // the buffer is empty or shorter than aStart + aLength.
  [[nodiscard]] bool LoadFromBuffer(const QByteArray& aBuffer, quint32 aStart, quint32 aLength);
  // 0 past the end.
  quint8 GetData(quint32 aIndex) const;
  void SetData(quint32 aIndex, quint8 aValue);
  quint32 DataLength() const { return static_cast<quint32>(FBuffer.size()); }
  const QByteArray& Buffer() const { return FBuffer; }

 private:
  QByteArray FBuffer;
};

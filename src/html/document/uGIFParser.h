#pragma once
// The block structure of a GIF file, walked without decoding a pixel: header,
// screen descriptor, colour tables, extensions, images with their data sub-blocks
// and the trailer. Each block is kept as a copy of its bytes; the image elements
// ask only for the disposal method of each image, taken from the graphic control
// extension before it. Every length is checked against the file before use.
#include <QString>
#include <memory>
#include <vector>

#include "html/document/uDataBuffer.h"

class QIODevice;

constexpr quint8 GIF_EXTENSION_INTRODUCER = 0x21;
constexpr quint8 GIF_IMAGE_SEPARATOR = 0x2C;
constexpr quint8 GIF_TRAILER = 0x3B;
constexpr quint8 GIF_GRAPHIC_CONTROL_LABEL = 0xF9;
constexpr quint8 GIF_COMMENT_LABEL = 0xFE;

class TGIFBlock : public TDataBuffer {
 public:
  TGIFBlock(quint8 aCode, quint8 aLabel) : FCode(aCode), FLabel(aLabel) {}

  // True when the bytes from aStart on spell the text (Latin-1).
  bool CheckString(const QString& aString, quint32 aStart) const;
  // A block terminator (a 0 byte) at aIndex.
  bool GetBlockEnd(quint32 aIndex) const { return aIndex < DataLength() && GetData(aIndex) == 0; }
  quint8 BlockCode() const { return FCode; }
  quint8 BlockLabel() const { return FLabel; }
  const std::vector<std::unique_ptr<TGIFBlock>>& SubBlocks() const { return FSubBlocks; }
  void AddSubBlock(std::unique_ptr<TGIFBlock> aBlock) { FSubBlocks.push_back(std::move(aBlock)); }

 private:
  std::vector<std::unique_ptr<TGIFBlock>> FSubBlocks;
  quint8 FCode;
  quint8 FLabel;
};

class TGIFParser {
 public:
  // Walks the whole file; true only when it reaches the trailer. The blocks found
  // before a failure stay.
  [[nodiscard]] bool Parse(QIODevice* aStream);
  // One disposal method per image, in file order, into the entries the array
  // has; entries past the last image keep their values. False for an empty array
  // or before a walk.
  [[nodiscard]] bool CopyDisposalMethod(std::vector<quint8>& aDispMethodArray) const;
  const TGIFBlock* HeaderBlock() const { return FHeaderBlock.get(); }

 private:
  std::unique_ptr<TGIFBlock> FHeaderBlock;
};

/*
 * Splits a GIF stream into its blocks and reads the disposal method of each image from them. Parse
 * loads the whole stream into the header block, walks it from behind the global colour table and
 * adds a copy of each extension and image as a sub-block. CopyDisposalMethod goes through those
 * sub-blocks, so Parse has to run first.
 */
#include "html/document/uGIFParser.h"

namespace {

// A packed byte with bit 7 set announces a colour table of 3 x 2^(bits 0-2 + 1) bytes.
qint64 ColorTableSize(quint8 aPacked) { return (aPacked & 0x80) != 0 ? 3LL << ((aPacked & 7) + 1) : 0; }

// The bytes of a chain of data sub-blocks from aStart up to its terminator, and
// whether the terminator is there. Reads past the end give 0 and end the chain.
bool SubBlocks(const TGIFBlock& aFile, qint64 aStart, qint64& aSum) {
  aSum = 0;
  const qint64 Length = aFile.DataLength();
  for (;;) {
    const qint64 At = aStart + aSum;
    const quint8 Size = At < Length ? aFile.GetData(static_cast<quint32>(At)) : 0;
    if (Size == 0) break;
    // The size byte counts too: a chain 3, a, b, c, 0 gives 4, the offset of its terminator.
    aSum += Size + 1;
  }
  const qint64 End = aStart + aSum;
  return End < Length && aFile.GetBlockEnd(static_cast<quint32>(End));
}

quint8 ByteAt(const TGIFBlock& aFile, qint64 aIndex) {
  return aIndex >= 0 && aIndex < aFile.DataLength() ? aFile.GetData(static_cast<quint32>(aIndex)) : 0;
}

}  // namespace

bool TGIFBlock::CheckString(const QString& aString, quint32 aStart) const {
  for (qsizetype k = 0; k < aString.size(); ++k)
    if (qint64(aStart) + k >= DataLength() || GetData(static_cast<quint32>(aStart + k)) != aString.at(k).unicode())
      return false;
  return true;
}

bool TGIFParser::Parse(QIODevice* aStream) {
  FHeaderBlock = std::make_unique<TGIFBlock>(0, 0);
  TGIFBlock& File = *FHeaderBlock;
  if (!File.LoadFromStream(aStream) || !File.CheckString(QStringLiteral("GIF"), 0)) return false;
  const qint64 Length = File.DataLength();
  // The header takes 6 bytes and the screen descriptor 7, with the packed byte at 10. A packed
  // 0x91 means a table of 12 bytes, so blocks start at 25.
  qint64 Pos = 13 + ColorTableSize(ByteAt(File, 10));
  while (Pos < Length) {
    const quint8 Code = ByteAt(File, Pos);
    quint8 Label = 0;
    qint64 BlockLength = 0;
    bool Valid = false;
    qint64 Sum = 0;
    if (Code == GIF_EXTENSION_INTRODUCER) {
      Label = ByteAt(File, Pos + 1);
      if (Label == GIF_GRAPHIC_CONTROL_LABEL) {
        const qint64 Size = ByteAt(File, Pos + 2);
        Valid = Pos + Size + 3 < Length && File.GetBlockEnd(static_cast<quint32>(Pos + Size + 3));
        // Introducer, label, size byte and terminator add 4; the usual size of 4 makes 8 bytes.
        BlockLength = Size + 4;
      } else if (Label == GIF_COMMENT_LABEL) {
        Valid = SubBlocks(File, Pos + 2, Sum);
        BlockLength = Sum + 3;
      } else {
        // Plain text, application and unknown extensions: a fixed part, then data.
        const qint64 Size = ByteAt(File, Pos + 2);
        Valid = SubBlocks(File, Pos + Size + 3, Sum);
        BlockLength = Size + Sum + 4;
      }
    } else if (Code == GIF_IMAGE_SEPARATOR) {
      const qint64 Table = ColorTableSize(ByteAt(File, Pos + 9));
      Valid = SubBlocks(File, Pos + Table + 11, Sum);
      // The 10-byte descriptor, the code size byte and the terminator make 12 besides table and
      // data.
      BlockLength = Table + Sum + 12;
    } else {
      return Code == GIF_TRAILER;
    }
    if (!Valid || Pos + BlockLength > Length) return false;
    auto Block = std::make_unique<TGIFBlock>(Code, Label);
    if (!Block->LoadFromBuffer(File.Buffer(), static_cast<quint32>(Pos), static_cast<quint32>(BlockLength)))
      return false;
    File.AddSubBlock(std::move(Block));
    Pos += BlockLength;
  }
  // Data that ends without a trailer fails, though the blocks read so far stay in the header
  // block.
  return false;
}

bool TGIFParser::CopyDisposalMethod(std::vector<quint8>& aDispMethodArray) const {
  if (aDispMethodArray.empty() || !FHeaderBlock) return false;
  const TGIFBlock* Control = nullptr;
  std::size_t Image = 0;
  for (const auto& Block : FHeaderBlock->SubBlocks()) {
    if (Image >= aDispMethodArray.size()) break;
    if (Block->BlockCode() == GIF_EXTENSION_INTRODUCER && Block->BlockLabel() == GIF_GRAPHIC_CONTROL_LABEL) {
      Control = Block.get();
    } else if (Block->BlockCode() == GIF_IMAGE_SEPARATOR) {
      // Bits 2 to 4 of the packed byte hold the method: 0x09 gives 2.
      aDispMethodArray[Image] = Control != nullptr ? static_cast<quint8>((Control->GetData(3) >> 2) & 7) : 0;
      // A control block applies to the next image only.
      Control = nullptr;
      ++Image;
    }
  }
  return true;
}

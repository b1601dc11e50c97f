#pragma once
// zlib compression of whole streams (stored messages and cards, downloaded lists).
// Streams are open, seekable QIODevices; nullptr is "no stream".
#include <QtGlobal>

class QIODevice;

// Compressed data stored by this program (messages, vCards) expands to far less than
// this; the cap only keeps a damaged or crafted blob from exhausting memory.
constexpr qint64 kStoredTextDecompressLimit = 512LL * 1024 * 1024;

// Kind 1: the zlib form (RFC 1950, default level) of the whole source, written into
// the target from its current position. Any other kind: false.
[[nodiscard]] bool CompressStream(QIODevice* aSource, QIODevice* aTarget, int aKind);
// Kind 1 takes zlib input; kind 2 takes zlib or gzip (RFC 1952), told apart by the
// header, and reads every member of a gzip file. Bytes after the end of the stream
// (after its last member) are an error. The output is written into the target from its
// current position; output beyond aMaxSize bytes is an error (what was written stays).
// Any other kind: false.
[[nodiscard]] bool DecompressStream(QIODevice* aSource, QIODevice* aTarget, int aKind, qint64 aMaxSize);

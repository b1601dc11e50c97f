/* Stream readers and writers, over files, memory or a handler the program implements.
 * whence is SEEK_SET 0, SEEK_CUR 1 or SEEK_END 2; seek answers 0 on success. */
#ifndef QUILL_CEF_STREAM_H
#define QUILL_CEF_STREAM_H

#include "platform/runtimes/chromium/capi/cef_base.h"

typedef struct _cef_read_handler_t {
  cef_base_ref_counted_t base;
  size_t(CEF_CALLBACK* read)(struct _cef_read_handler_t* self, void* ptr, size_t size, size_t n);
  int(CEF_CALLBACK* seek)(struct _cef_read_handler_t* self, int64_t offset, int whence);
  int64_t(CEF_CALLBACK* tell)(struct _cef_read_handler_t* self);
  int(CEF_CALLBACK* eof)(struct _cef_read_handler_t* self);
  int(CEF_CALLBACK* may_block)(struct _cef_read_handler_t* self);
} cef_read_handler_t;

typedef struct _cef_stream_reader_t {
  cef_base_ref_counted_t base;
  size_t(CEF_CALLBACK* read)(struct _cef_stream_reader_t* self, void* ptr, size_t size, size_t n);
  int(CEF_CALLBACK* seek)(struct _cef_stream_reader_t* self, int64_t offset, int whence);
  int64_t(CEF_CALLBACK* tell)(struct _cef_stream_reader_t* self);
  int(CEF_CALLBACK* eof)(struct _cef_stream_reader_t* self);
  int(CEF_CALLBACK* may_block)(struct _cef_stream_reader_t* self);
} cef_stream_reader_t;

typedef struct _cef_write_handler_t {
  cef_base_ref_counted_t base;
  size_t(CEF_CALLBACK* write)(struct _cef_write_handler_t* self, const void* ptr, size_t size, size_t n);
  int(CEF_CALLBACK* seek)(struct _cef_write_handler_t* self, int64_t offset, int whence);
  int64_t(CEF_CALLBACK* tell)(struct _cef_write_handler_t* self);
  int(CEF_CALLBACK* flush)(struct _cef_write_handler_t* self);
  int(CEF_CALLBACK* may_block)(struct _cef_write_handler_t* self);
} cef_write_handler_t; /* 80 bytes */

typedef struct _cef_stream_writer_t {
  cef_base_ref_counted_t base;
  size_t(CEF_CALLBACK* write)(struct _cef_stream_writer_t* self, const void* ptr, size_t size, size_t n);
  int(CEF_CALLBACK* seek)(struct _cef_stream_writer_t* self, int64_t offset, int whence);
  int64_t(CEF_CALLBACK* tell)(struct _cef_stream_writer_t* self);
  int(CEF_CALLBACK* flush)(struct _cef_stream_writer_t* self);
  int(CEF_CALLBACK* may_block)(struct _cef_stream_writer_t* self);
} cef_stream_writer_t;

#endif

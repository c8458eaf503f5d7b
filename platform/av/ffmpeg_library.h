// FFmpeg, loaded when the first movie is opened instead of when the program starts. Its
// libraries bring about a hundred others of their own (codecs, network and image libraries),
// whose loading and relocation took the larger part of the game's start-up and some 15 MB of its
// memory, for movies that only the capture announcement plays. The functions the movie decoder
// calls are looked up once; the libraries stay loaded from then on. The capture announcement
// has its movie opened on a thread of its own while it prepares its box (av::PrepareMovie),
// which loads them there.
#pragma once

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace av {

// Each function of the decoder, X(name), as a pointer of the function's own type.
#define TZ2_FFMPEG_FUNCTIONS(X)    \
  X(av_log_set_level)              \
  X(avformat_open_input)           \
  X(avformat_find_stream_info)     \
  X(av_find_best_stream)           \
  X(avformat_close_input)          \
  X(av_read_frame)                 \
  X(avcodec_alloc_context3)        \
  X(avcodec_parameters_to_context) \
  X(avcodec_open2)                 \
  X(avcodec_free_context)          \
  X(av_packet_alloc)               \
  X(av_packet_free)                \
  X(av_packet_unref)               \
  X(avcodec_receive_frame)         \
  X(avcodec_send_packet)           \
  X(av_frame_alloc)                \
  X(av_frame_free)                 \
  X(av_frame_unref)                \
  X(sws_getCachedContext)          \
  X(sws_scale)                     \
  X(sws_freeContext)

struct FfmpegLibrary {
#define TZ2_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
  TZ2_FFMPEG_FUNCTIONS(TZ2_FFMPEG_POINTER)
#undef TZ2_FFMPEG_POINTER
};

// The loaded functions, or null when a library or a function cannot be had (the reason in
// `error`, and in every later call: the load is tried once).
const FfmpegLibrary* LoadFfmpeg(std::string* error);

}  // namespace av

// The captured-base movies: short MJPEG AVI files written with FFmpeg, byte for byte the same
// on every run (bit-exact encoder and muxer, no clock read).
#include <cstdio>
#include <string>

#include "tools/sampledata/media_files.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace {

// 24 frames at 12 a second make two seconds. Width and height must stay even, since the colour
// planes are half the size each way.
constexpr int kWidth = 296, kHeight = 176, kFrames = 24, kFps = 12;

// After the context is allocated, failures only clear `ok`; later steps are skipped and control
// still reaches the shared cleanup, whose free functions accept null. `hue` moves the two colour
// planes in opposite directions from the neutral 128.
bool WriteMovie(const std::string& path, int hue) {
  const AVOutputFormat* avi = av_guess_format("avi", nullptr, nullptr);
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
  if (avi == nullptr || codec == nullptr) {
    std::fprintf(stderr, "sampledata: FFmpeg has no AVI muxer or MJPEG encoder\n");
    return false;
  }
  AVFormatContext* fmt = nullptr;
  if (avformat_alloc_output_context2(&fmt, avi, nullptr, path.c_str()) < 0) return false;
  fmt->flags |= AVFMT_FLAG_BITEXACT;
  AVStream* st = avformat_new_stream(fmt, nullptr);
  AVCodecContext* enc = avcodec_alloc_context3(codec);
  AVFrame* frame = av_frame_alloc();
  AVPacket* pkt = av_packet_alloc();
  bool ok = st && enc && frame && pkt;
  if (ok) {
    enc->width = kWidth;
    enc->height = kHeight;
    enc->pix_fmt = AV_PIX_FMT_YUVJ420P;
    // One tick is one frame, so the frame index serves directly as its timestamp.
    enc->time_base = AVRational{1, kFps};
    enc->framerate = AVRational{kFps, 1};
    enc->flags |= AV_CODEC_FLAG_BITEXACT;
    // A single thread and a fixed quantiser keep the output independent of the machine's core
    // count and of rate control.
    enc->thread_count = 1;
    enc->qmin = enc->qmax = 4;
    enc->flags |= AV_CODEC_FLAG_QSCALE;
    enc->global_quality = FF_QP2LAMBDA * 4;
    // The stream's parameters are copied after opening, when the encoder has settled them.
    ok = avcodec_open2(enc, codec, nullptr) >= 0 &&
         avcodec_parameters_from_context(st->codecpar, enc) >= 0;
    st->time_base = enc->time_base;
  }
  if (ok) {
    av_dict_set(&fmt->metadata, "encoder", "", 0);
    ok = avio_open(&fmt->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0;
  }
  AVDictionary* opts = nullptr;
  av_dict_set(&opts, "fflags", "bitexact", 0);
  ok = ok && avformat_write_header(fmt, &opts) >= 0;
  // The muxer leaves the options it did not use in the dictionary, so it is freed on success and
  // failure alike.
  av_dict_free(&opts);
  if (ok) {
    // The format and size must be set before av_frame_get_buffer, which sizes the planes from
    // them.
    frame->format = enc->pix_fmt;
    frame->width = kWidth;
    frame->height = kHeight;
    ok = av_frame_get_buffer(frame, 0) >= 0;
  }
  // The extra pass at i == kFrames sends a null frame, which tells the encoder to hand out what it
  // still holds.
  for (int i = 0; ok && i <= kFrames; ++i) {
    AVFrame* send = nullptr;
    if (i < kFrames) {
      // The encoder may still hold a reference to the last picture; this gives the frame its own
      // buffer before it is redrawn.
      ok = av_frame_make_writable(frame) >= 0;
      // A dark sky, a ground strip, and a bright bar sweeping across.
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          // The bar is 24 pixels wide and moves 12 a frame: columns 0 to 23 first, 276 to the
          // right edge at 295 last.
          bool bar = x >= i * 12 && x < i * 12 + 24 && y > 40 && y < 136;
          int luma = bar ? 220 : (y > 130 ? 90 : 40);
          frame->data[0][y * frame->linesize[0] + x] = static_cast<uint8_t>(luma);
        }
      for (int y = 0; y < kHeight / 2; ++y)
        for (int x = 0; x < kWidth / 2; ++x) {
          frame->data[1][y * frame->linesize[1] + x] = static_cast<uint8_t>(128 + hue);
          frame->data[2][y * frame->linesize[2] + x] = static_cast<uint8_t>(128 - hue);
        }
      frame->pts = i;
      send = frame;
    }
    ok = ok && avcodec_send_frame(enc, send) >= 0;
    while (ok) {
      int r = avcodec_receive_packet(enc, pkt);
      // Neither code is a failure: the encoder wants another frame, or has been emptied.
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) break;
      if (r < 0) {
        ok = false;
        break;
      }
      // Writing the header may change the stream's time base, so the timestamps are converted from
      // the encoder's.
      av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
      pkt->stream_index = st->index;
      ok = av_interleaved_write_frame(fmt, pkt) >= 0;
    }
  }
  ok = ok && av_write_trailer(fmt) >= 0;
  // Freeing the format context does not close the file opened by avio_open.
  if (fmt && fmt->pb) avio_closep(&fmt->pb);
  av_packet_free(&pkt);
  av_frame_free(&frame);
  avcodec_free_context(&enc);
  avformat_free_context(fmt);
  if (!ok) std::fprintf(stderr, "sampledata: cannot write the movie %s\n", path.c_str());
  return ok;
}

}  // namespace

bool GenerateMediaMovies(const std::string& folder) {
  // WriteFolderMarker creates the folder it writes into, whereas avio_open creates none.
  if (!WriteFolderMarker(folder, "AVI")) return false;
  const char* names[5] = {"Headq.avi", "City.avi", "Radar.avi", "Airport.avi", "Port.avi"};
  // The tint runs -40, -20, 0, 20, 40, so the colour bytes stay between 88 and 168.
  for (int i = 0; i < 5; ++i)
    if (!WriteMovie(folder + "Avi/" + names[i], (i - 2) * 20)) return false;
  return true;
}

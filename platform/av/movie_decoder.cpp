/*
 * Opens a movie's video stream through FFmpeg functions and hands out its pictures one at a time
 * as tightly packed 32-bit pixels. Open builds a local Impl and installs it only after every step
 * has succeeded, so a non-null impl_ means a decoder ready to read. NextFrame asks the codec for a
 * picture, feeds it packets while it wants more, drains it at the end of the file, then converts
 * the result. Reading only goes forward: starting over takes another Open.
 */
#include "platform/av/movie_decoder.h"

#include <cstring>
#include <utility>

#include "platform/av/ffmpeg_library.h"
#include "platform/av/host_file.h"

namespace av {

struct MovieDecoder::Impl {
  explicit Impl(const FfmpegLibrary& library) : ff(library) {}
  // Held by reference, so the function table must outlive each Impl, whose destructor still calls
  // through it.
  const FfmpegLibrary& ff;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  std::vector<uint8_t> scaled;
  int stream = -1;
  // Set once the file gives no more packets and the codec is only handing over pictures it held
  // back.
  bool flushing = false;
  // Latched at the end or on an error; NextFrame then returns false until the movie is opened
  // again.
  bool finished = false;

  // Also runs for an Impl abandoned halfway through Open; these FFmpeg functions accept pointers
  // that are still null.
  ~Impl() {
    ff.sws_freeContext(scaler);
    ff.av_frame_free(&frame);
    ff.av_packet_free(&packet);
    ff.avcodec_free_context(&codec);
    ff.avformat_close_input(&format);
  }
};

MovieDecoder::MovieDecoder() = default;
MovieDecoder::~MovieDecoder() = default;

void MovieDecoder::Close() {
  impl_.reset();
  width_ = height_ = 0;
}

bool MovieDecoder::is_open() const { return impl_ != nullptr; }

// The sizes must travel with impl_, because NextFrame compares each decoded picture against them.
void MovieDecoder::Swap(MovieDecoder& other) {
  std::swap(impl_, other.impl_);
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(frame_ms_, other.frame_ms_);
  std::swap(error_, other.error_);
}

// The earlier movie is closed first, so a failed Open leaves the decoder closed with the reason in
// error_.
bool MovieDecoder::Open(const std::string& game_path) {
  Close();
  error_.clear();
  std::string path = ResolveHostPath(game_path);
  if (path.empty()) {
    error_ = "movie file not found: " + game_path;
    return false;
  }
  const FfmpegLibrary* ff = LoadFfmpeg(&error_);
  if (ff == nullptr) return false;
  ff->av_log_set_level(AV_LOG_ERROR);
  auto impl = std::make_unique<Impl>(*ff);
  if (ff->avformat_open_input(&impl->format, path.c_str(), nullptr, nullptr) < 0) {
    error_ = "not a movie file: " + path;
    return false;
  }
  if (ff->avformat_find_stream_info(impl->format, nullptr) < 0) {
    error_ = "movie streams unreadable: " + path;
    return false;
  }
  const AVCodec* decoder = nullptr;
  impl->stream = ff->av_find_best_stream(impl->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (impl->stream < 0 || decoder == nullptr) {
    error_ = "no video stream in " + path;
    return false;
  }
  AVStream* st = impl->format->streams[impl->stream];
  impl->codec = ff->avcodec_alloc_context3(decoder);
  if (impl->codec == nullptr || ff->avcodec_parameters_to_context(impl->codec, st->codecpar) < 0 ||
      ff->avcodec_open2(impl->codec, decoder, nullptr) < 0) {
    error_ = "cannot decode the video of " + path;
    return false;
  }
  int w = impl->codec->width, h = impl->codec->height;
  // The bound also limits memory: at 4096 × 4096 the padded buffer in NextFrame takes about 67
  // million bytes.
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) {
    error_ = "movie size out of range in " + path;
    return false;
  }
  impl->packet = ff->av_packet_alloc();
  impl->frame = ff->av_frame_alloc();
  if (impl->packet == nullptr || impl->frame == nullptr) {
    error_ = "out of memory";
    return false;
  }
  AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
  frame_ms_ = 100;
  if (rate.num > 0 && rate.den > 0) {
    // Rounds to the nearest millisecond: 15/1 gives (1000 + 7) / 15 = 67, and 30000/1001 gives
    // 1016000 / 30000 = 33. A rate above 2000 gives 0 and keeps the default of 100.
    int64_t ms = (1000LL * rate.den + rate.num / 2) / rate.num;
    if (ms >= 1 && ms <= 10000) frame_ms_ = static_cast<uint32_t>(ms);
  }
  width_ = w;
  height_ = h;
  impl_ = std::move(impl);
  return true;
}

bool MovieDecoder::NextFrame(std::vector<uint32_t>* pixels) {
  if (!impl_ || impl_->finished) return false;
  Impl& m = *impl_;
  for (;;) {
    int got = m.ff.avcodec_receive_frame(m.codec, m.frame);
    if (got == 0) break;
    // Anything but EAGAIN, whether the end of the stream or a decoding error, finishes the movie.
    if (got != AVERROR(EAGAIN)) {
      m.finished = true;
      return false;
    }
    // A drained codec can be fed nothing more, so asking for input now must end the loop.
    if (m.flushing) {
      m.finished = true;
      return false;
    }
    int read = m.ff.av_read_frame(m.format, m.packet);
    // End of file and read errors are treated alike. The null packet tells the codec to release
    // its delayed pictures, which the loop then collects.
    if (read < 0) {
      m.flushing = true;
      m.ff.avcodec_send_packet(m.codec, nullptr);
      continue;
    }
    // Packets of other streams, such as sound, are dropped, but each packet read must be
    // unreferenced before the next.
    if (m.packet->stream_index == m.stream) m.ff.avcodec_send_packet(m.codec, m.packet);
    m.ff.av_packet_unref(m.packet);
  }
  // A change of size in mid-stream ends the movie, since callers size their bitmaps from width()
  // and height().
  if (m.frame->width != width_ || m.frame->height != height_) {
    m.ff.av_frame_unref(m.frame);
    m.finished = true;
    return false;
  }
  m.scaler = m.ff.sws_getCachedContext(m.scaler, width_, height_,
                                       static_cast<AVPixelFormat>(m.frame->format), width_, height_,
                                       AV_PIX_FMT_BGR0, SWS_POINT, nullptr, nullptr, nullptr);
  if (m.scaler == nullptr) {
    m.ff.av_frame_unref(m.frame);
    m.finished = true;
    return false;
  }
  // The scaler may write a little past each row: it gets a padded buffer of its own.
  const int stride = FFALIGN(width_ * 4, 64);
  // At 318 × 240 a row of 1272 bytes becomes a stride of 1280, and the buffer holds 241 such rows
  // plus 64 bytes.
  m.scaled.assign(static_cast<size_t>(stride) * (height_ + 1) + 64, 0);
  uint8_t* dst[4] = {m.scaled.data(), nullptr, nullptr, nullptr};
  int dst_stride[4] = {stride, 0, 0, 0};
  m.ff.sws_scale(m.scaler, m.frame->data, m.frame->linesize, 0, height_, dst, dst_stride);
  m.ff.av_frame_unref(m.frame);
  pixels->resize(static_cast<size_t>(width_) * height_);
  // Copied row by row to leave out the padding, as the caller's rows follow each other without
  // gaps.
  for (int y = 0; y < height_; ++y)
    std::memcpy(pixels->data() + static_cast<size_t>(y) * width_,
                m.scaled.data() + static_cast<size_t>(y) * stride, static_cast<size_t>(width_) * 4);
  return true;
}

}  // namespace av

// Movie files decoded with FFmpeg into 32-bit frames (B, G, R, X in memory, top row first).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace av {

class MovieDecoder {
 public:
  MovieDecoder();
  ~MovieDecoder();
  MovieDecoder(const MovieDecoder&) = delete;
  MovieDecoder& operator=(const MovieDecoder&) = delete;

  // Opens the first video stream of a file (a game path). False with the reason in error().
  bool Open(const std::string& game_path);
  void Close();
  bool is_open() const;
  // Exchanges what the two decoders hold (an open movie opened on another thread taken over).
  void Swap(MovieDecoder& other);

  int width() const { return width_; }
  int height() const { return height_; }
  // Milliseconds per frame (from the stream's frame rate; 100 when it gives none).
  uint32_t frame_ms() const { return frame_ms_; }
  const std::string& error() const { return error_; }

  // Decodes the next frame into `pixels` (width × height words); false at the end or on error.
  bool NextFrame(std::vector<uint32_t>* pixels);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_ = 0;
  int height_ = 0;
  uint32_t frame_ms_ = 100;
  std::string error_;
};

}  // namespace av

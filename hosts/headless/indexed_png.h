// A screenshot as a palette PNG: one byte per pixel, the colour index.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// `pixels`: width * height indices 0..15; `rgb`: 16 colours as 0xRRGGBB.
// No time or text chunks, so equal pictures give equal files. The PNG's
// bytes, made in memory; false only if libpng fails (it says nothing).
bool EncodeIndexedPng(const uint8_t* pixels, int width, int height, const uint32_t rgb[16],
                      std::string& png);
// The same written to `path` as WriteOutputFile writes (output_file.h).
// Returns false with `error` set when the file cannot be written.
bool WriteIndexedPng(const std::string& path, const uint8_t* pixels, int width, int height,
                     const uint32_t rgb[16], std::string& error);

}  // namespace host

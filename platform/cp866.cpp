#include "platform/cp866.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace pc {
namespace {

// One conversion direction, opened once for the whole run.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`; an input sequence that cannot be converted becomes '?',
  // skipping `skip(first byte)` input bytes.
  template <typename Skip>
  std::string Convert(std::string_view in, Skip skip) {
    std::string out;
    out.reserve(in.size() * 2);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, dst - buffer);
      if (rc != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (a sequence cut at the end): one '?' for it.
      size_t n = std::min(srcLeft, skip(static_cast<unsigned char>(*src), src, srcLeft));
      src += n;
      srcLeft -= n;
      out.push_back('?');
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

// Length of the UTF-8 sequence starting at `s`, or 1 for a stray byte.
size_t Utf8SequenceLength(unsigned char lead, const char* s, size_t left) {
  size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
  for (size_t i = 1; i < n; ++i) {
    if (i >= left || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return i;
  }
  return n;
}

}  // namespace

std::string Cp866(std::string_view utf8) {
  static Converter converter("CP866", "UTF-8");
  return converter.Convert(utf8, Utf8SequenceLength);
}

std::string Cp866ToUtf8(std::string_view cp866) {
  static Converter converter("UTF-8", "CP866");
  return converter.Convert(cp866, [](unsigned char, const char*, size_t) { return size_t{1}; });
}

}  // namespace pc

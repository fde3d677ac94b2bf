// Compiles the UTF-8 message source (data/message.txt.src) into the
// program's "message.txt": all 40 lines in code page 866, ended by CR LF.
//
//   message_compiler SOURCE OUT
//
// Source lines: NN "text" gives message line NN (1..40) as the text between
// the first and the last double quote. Lines not given are empty. Blank lines
// and lines starting with '#' are comments.
#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "resources/messages.h"
#include "tools/compilers/fail.h"

namespace {

using compilers::Fail;

// UTF-8 -> CP866; false if a character has no CP866 code.
bool ToCp866(const std::string& utf8, std::string& out) {
  iconv_t cd = iconv_open("CP866", "UTF-8");
  if (cd == iconv_t(-1)) return false;
  std::vector<char> buffer(utf8.size() + 1);
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* to = buffer.data();
  size_t toLeft = buffer.size();
  const bool ok = iconv(cd, &in, &inLeft, &to, &toLeft) != size_t(-1) && inLeft == 0;
  iconv_close(cd);
  out.assign(buffer.data(), size_t(to - buffer.data()));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: message_compiler SOURCE OUT\n";
    return 2;
  }
  const std::string path = argv[1];
  std::ifstream in(path);
  if (!in) Fail(path, "cannot open");
  std::vector<std::string> lines(res::MESSAGE_LINE_COUNT + 1);
  std::vector<bool> given(res::MESSAGE_LINE_COUNT + 1, false);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = path + ":" + std::to_string(lineNo);
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
    const size_t open = line.find('"');
    const size_t close = line.rfind('"');
    if (open == std::string::npos || close == open) Fail(where, "expected NN \"text\"");
    int number = 0;
    try {
      size_t used = 0;
      number = std::stoi(line.substr(0, open), &used);
      if (line.substr(0, open).find_first_not_of(" \t", used) != std::string::npos) number = 0;
    } catch (const std::exception&) {
    }
    if (number < 1 || number > res::MESSAGE_LINE_COUNT) Fail(where, "line number not in 1..40");
    if (given[size_t(number)]) Fail(where, "line " + std::to_string(number) + " given twice");
    given[size_t(number)] = true;
    if (!ToCp866(line.substr(open + 1, close - open - 1), lines[size_t(number)]))
      Fail(where, "text has a character that code page 866 lacks");
    if (lines[size_t(number)].size() > res::MESSAGE_LINE_LENGTH)
      Fail(where, "text longer than 70 characters");
  }
  std::ofstream out(argv[2], std::ios::binary);
  for (int n = 1; n <= res::MESSAGE_LINE_COUNT; ++n) out << lines[size_t(n)] << "\r\n";
  if (!out) Fail(argv[2], "cannot write");
  return 0;
}

// How a data compiler stops on bad input: the place and what is wrong on one
// line of standard error, exit status 1, so that the build fails there.
#pragma once

#include <cstdlib>
#include <iostream>
#include <string>

namespace compilers {

[[noreturn]] inline void Fail(const std::string& where, const std::string& message) {
  std::cerr << where << ": " << message << "\n";
  std::exit(1);
}

}  // namespace compilers

// How bourse-headless writes a shot or state file: never through a link,
// never into anything but a file. The bytes go to a new file beside the
// target, made for them alone, which then takes the target's name; a
// symbolic link, a FIFO, a device or a directory of that name is refused and
// left as it is, so that a planted link cannot send them into someone
// else's file and a FIFO cannot keep the run waiting.
#pragma once

#include <string>
#include <string_view>

namespace host {

// Returns false with `error` ("cannot write 'PATH': why", one line) when
// `path` is not written; nothing of it is left behind then.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace host

// The readable sources of the pictures (data/pictures/*.txt): named texts
// and the panel buttons' faces. UTF-8 in the file, CP866 once read.
//
//   # comment
//   KEYWORD  text to the end of the line
//   button   N  X1 Y1 X2 Y2  KEY  WORD      (KEY "-": the face has no key)
#pragma once

#include <map>
#include <string>
#include <vector>

namespace pics {

struct ButtonFace {
  int number = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string key;  // empty: none
  std::string word;
};

struct PictureSource {
  std::string path;
  std::map<std::string, std::string> texts;
  std::vector<ButtonFace> buttons;  // in the order of the file
};

// False with a message naming the file and line when the source is bad.
bool ReadPictureSource(const std::string& path, PictureSource& source, std::string& error);

// The text of `keyword`; a missing one is an error for the caller to report.
bool FindText(const PictureSource& source, const std::string& keyword, std::string& text,
              std::string& error);

}  // namespace pics

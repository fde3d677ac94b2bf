// The document sources as the player reads them: each topic's lines with the
// markup gone (colour spans open, links down to their labels, hidden
// stretches dropped), for tests that hold what the texts say to the model.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace doctext {

inline const std::string DOCUMENT_SOURCES = std::string(BOURSE_SOURCE_DIR) + "/data/documents";

// Topic number -> its visible lines, from every source file named.
std::map<int, std::vector<std::string>> ReadTopics(const std::vector<std::string>& files);

// One source line without its markup.
std::string Visible(const std::string& line);

// The lines joined by blanks, runs of blanks made one.
std::string Joined(const std::vector<std::string>& lines);

// The paragraphs of a topic (runs of lines between blank ones), each joined.
std::vector<std::string> Paragraphs(const std::vector<std::string>& lines);

std::string ReadFile(const std::string& path);

}  // namespace doctext

// news_effects: measures what each news event does to its company's price on
// the game's own market model and prints the table that the news texts are
// worded from (data/documents/news_effects.txt).
//
//   news_effects [--games N] [--seed S]
#include <charconv>
#include <cstdio>
#include <string_view>

#include "tools/documents/news_measure.h"
#include "tools/documents/news_table.h"

namespace {

constexpr const char* USAGE =
    "Usage: news_effects [--games N] [--seed S]\n"
    "\n"
    "Plays N seeded games (default 1000, seeds S to S + N - 1, S default 1), sets\n"
    "off every news event at every news turn of each, and prints what the events\n"
    "did to their companies' prices. The table kept with the document sources is\n"
    "the one made with the defaults.\n";

template <typename T>
bool Number(std::string_view s, T& value) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

int main(int argc, char** argv) {
  docs::MeasureOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--games" && hasValue && Number(argv[i + 1], options.games) && options.games > 0) {
      ++i;
    } else if (arg == "--seed" && hasValue && Number(argv[i + 1], options.firstSeed)) {
      ++i;
    } else {
      std::fputs(USAGE, arg == "--help" ? stdout : stderr);
      return arg == "--help" ? 0 : 2;
    }
  }
  const std::string table = docs::TableText(docs::Measure(options), options);
  std::fwrite(table.data(), 1, table.size(), stdout);
  return 0;
}

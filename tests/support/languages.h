// Tests run once per language (TEST_P over lang::LANGUAGES): the test's name
// and printout give the language, and each finds its language's set of the
// built data files.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "lang/language.h"

namespace lang {

inline void PrintTo(const LanguageInfo& info, std::ostream* out) {
  *out << info.name;
}

}  // namespace lang

namespace testsupport {

inline std::string LanguageName(const testing::TestParamInfo<lang::LanguageInfo>& info) {
  return info.param.name;
}

// The built set of `info`'s language: the data directory, or its folder.
inline std::string BuiltDataSet(const lang::LanguageInfo& info) {
  const std::string folder = info.dataFolder;
  return std::string(BOURSE_DATA_DIR) + (folder.empty() ? "" : "/" + folder);
}

}  // namespace testsupport

// Instantiates the TEST_Ps of `suite` once per language.
#define BOURSE_EACH_LANGUAGE(suite)                                              \
  INSTANTIATE_TEST_SUITE_P(Languages, suite, testing::ValuesIn(lang::LANGUAGES), \
                           testsupport::LanguageName)

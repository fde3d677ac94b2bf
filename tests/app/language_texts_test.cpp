// The program's table of texts in every language: what it draws stays in
// the box it is drawn in, and the answer keys say one thing each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lang/texts.h"
#include "platform/cp866.h"
#include "shell/answer_keys.h"
#include "tests/support/languages.h"

namespace {

constexpr int GLYPH = 8;

class LanguageTexts : public testing::TestWithParam<lang::LanguageInfo> {
 protected:
  static const lang::ProgramTexts& T() { return lang::TextsOf(GetParam().language); }
  static int Cells(const char* utf8) { return int(pc::Cp866(utf8).size()); }
};
BOURSE_EACH_LANGUAGE(LanguageTexts);

TEST_P(LanguageTexts, EveryTextStaysInItsBox) {
  const lang::ProgramTexts& t = T();
  // The quit question's box (383..538) and the title's line for the resume
  // question (200..440).
  EXPECT_GE(t.quitQuestionX, 383);
  EXPECT_LE(t.quitQuestionX + GLYPH * Cells(t.quitQuestion), 539);
  EXPECT_LE(Cells(t.resumeQuestion), 30);
  // The report's box, 50..520: each line with its widest number.
  constexpr int LEFT = 51, RIGHT = 520, MONEY = 8, CASH = 9;
  const struct {
    const lang::ReportLine& line;
    int number;
  } lines[] = {{t.startCash, MONEY}, {t.cashNow, CASH}, {t.unchanged, MONEY}};
  for (const auto& [line, number] : lines) {
    SCOPED_TRACE(line.before);
    const int start = line.x + GLYPH * Cells(line.before);
    EXPECT_GE(line.x, LEFT);
    EXPECT_LE(start + GLYPH * (number + Cells(line.after)), RIGHT);
    EXPECT_LE(std::abs(line.underlineX - start), GLYPH);  // under the number
  }
  EXPECT_GE(t.besidesX, LEFT);
  EXPECT_LE(t.besidesX + GLYPH * Cells(t.besides), RIGHT);
  for (const char* change : {t.rose, t.fell}) {
    EXPECT_GE(t.changeX, LEFT);
    EXPECT_LE(t.changeX + GLYPH * (Cells(change) + MONEY + Cells(t.to) + MONEY), RIGHT);
  }
  // The quotes heading in the quotes window (41 cells), the buy heading
  // before the "/" at 279.
  EXPECT_LE(Cells(t.quotesHeading), 41);
  EXPECT_GT(t.buyHeadingX, 217);
  EXPECT_LT(t.buyHeadingX, 279);
}

TEST_P(LanguageTexts, TheAnswerKeysSayYesOrNo) {
  lang::SetLanguage(GetParam().language);
  const std::string yes = pc::Cp866(T().yesKeys), no = pc::Cp866(T().noKeys);
  EXPECT_EQ(yes.size(), 4u);
  EXPECT_EQ(no.size(), 4u);
  for (char c : yes) {
    EXPECT_TRUE(shell::IsYesKey(uint8_t(c)));
    EXPECT_FALSE(shell::IsNoKey(uint8_t(c)));
  }
  for (char c : no) {
    EXPECT_TRUE(shell::IsNoKey(uint8_t(c)));
    EXPECT_FALSE(shell::IsYesKey(uint8_t(c)));
  }
  EXPECT_FALSE(shell::IsYesKey(0));  // an extended key
  EXPECT_FALSE(shell::IsYesKey(' '));
  lang::SetLanguage(lang::Language::Russian);
}

}  // namespace

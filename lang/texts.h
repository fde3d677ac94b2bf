// The program's own texts, one table per language: everything it draws or
// writes itself (the message file, the pictures and the documents are each
// language's data). Russian is the game's own and is exactly what it always
// drew. The texts are UTF-8 here; the program turns them into code page 866
// where it draws or writes them.
#pragma once

#include <array>
#include <cstdint>

#include "lang/language.h"

namespace lang {

// A line of the report: where it starts, and where the line under its
// number starts (pixels of the screen).
struct ReportLine {
  const char* before;  // the text before the number
  const char* after;   // and after it
  int x;
  int underlineX;
};

struct ProgramTexts {
  // The game's name, as the desktop window's title shows it.
  const char* windowTitle;

  // The board's panels: the quotes heading, the heading of the company and
  // shares columns of the order and offers tables, and the offers table's
  // second heading row under the shares column.
  const char* quotesHeading;
  const char* companyShares;
  const char* offered;
  // Where the buy heading (message line 21) starts over the quantity and
  // price columns, so that it meets the "/" and the sell heading at 279.
  int buyHeadingX;

  // The calendar: the month names, 1 = January (0 unused), each no wider
  // than the calendar's bar.
  std::array<const char*, 13> monthNames;

  // The quit question, where it starts in its box, and its choices.
  const char* quitQuestion;
  int quitQuestionX;
  const char* quitChoices;
  // The keys that answer a question yes or no: the language's letter, upper
  // and lower case, and the character the key that carries it types in the
  // other layout.
  const char* yesKeys;
  const char* noKeys;

  // The question whether to go on with the game left unfinished, with its
  // choices: one line of at most 30 characters over the title's prompt.
  const char* resumeQuestion;

  // The report (its rows are the same in every language).
  ReportLine startCash;  // the cash at the start
  ReportLine cashNow;    // and now
  ReportLine unchanged;  // the shares are worth what they were (no text after)
  const char* besides;   // the shares' change: its first line
  int besidesX;
  const char* rose;  // its second line: rose or fell, from, to
  const char* fell;
  const char* to;
  int changeX;

  // What the program tells viewers outside the picture: after a close, the
  // month and the cash; with the report, the capital then and now.
  const char* monthClosed;   // + month name + " " + year
  const char* cashStatus;    // + cash + "."
  const char* capitalStart;  // + capital + "\n"
  const char* capitalNow;    // + capital

  // What start-up says of a data file it cannot use: before and after its
  // name.
  std::array<const char*, 2> fileNotFound;
  std::array<const char*, 2> fileDamaged;
  std::array<const char*, 2> fileNoMemory;

  // The fatal errors of the documents, the bitmap font, the stroked font
  // and the window table.
  const char* badFileName;
  const char* badTopicNumber;
  const char* strokedFontRejected;
  std::array<const char*, 3> windowErrors;  // bad number, exists, does not exist
};

// The kinds of fault start-up finds in a data file.
enum class FileProblem : uint8_t {
  NotFound,  // not there, or not a file that can be read (a directory, a FIFO, a device)
  Damaged,   // there, but not what it must be
  NoMemory,  // sound, but larger than memory can hold
};

extern const ProgramTexts RUSSIAN_TEXTS;
extern const ProgramTexts ENGLISH_TEXTS;

// The table of `language`, and of the language in force.
const ProgramTexts& TextsOf(Language language);
const ProgramTexts& Texts();

// The words of the line about a file with `problem`, in the language in
// force: before and after its name.
const std::array<const char*, 2>& FileProblemWords(FileProblem problem);

}  // namespace lang
